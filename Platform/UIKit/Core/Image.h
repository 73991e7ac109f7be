#pragma once
// A bitmap image with a scale (points = pixels / scale), an orientation, a rendering mode for tinting and
// optional resizable cap insets. Decodes PNG (Cairo) and JPEG (libjpeg when available); named images
// come from the resources' Images folder.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class GraphicsContext;

enum ImageRenderingMode : long {
    ImageRenderingModeAutomatic = 0,
    ImageRenderingModeAlwaysOriginal,
    ImageRenderingModeAlwaysTemplate,
};

enum ImageOrientation : long {
    ImageOrientationUp = 0,
    ImageOrientationDown,
    ImageOrientationLeft,
    ImageOrientationRight,
    ImageOrientationUpMirrored,
    ImageOrientationDownMirrored,
    ImageOrientationLeftMirrored,
    ImageOrientationRightMirrored,
};

enum ImageResizingMode : long { ImageResizingModeTile = 0, ImageResizingModeStretch };

class Image : public ns::Object {
public:
    // Premultiplied ARGB32 pixels (native-endian 32-bit words, the layout Cairo uses), rows `stride` bytes apart.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int stride = 0;
        std::vector<std::uint8_t> pixels;
        [[nodiscard]] std::uint32_t pixel(int x, int y) const;
        // Unpremultiplied colour of a pixel.
        [[nodiscard]] Color colorAt(int x, int y) const;
    };

    Image(std::shared_ptr<const Bitmap> bitmap, double scale, ImageOrientation orientation = ImageOrientationUp);

    [[nodiscard]] std::string className() const override { return "UIImage"; }
    [[nodiscard]] std::string description() const override;

    // Looks `name` up in the resources' Images folder ("name@3x.png", "name@2x.png", "name.png", "name.jpg",
    // asset-catalogue style "name.imageset/…"); cached. A name no resource has gives a placeholder image
    // (isPlaceholder()) so that a missing resource shows on screen instead of leaving a hole; nullptr only for
    // an empty name.
    [[nodiscard]] static std::shared_ptr<Image> imageNamed(std::string_view name);
    // The stand-in for a missing named image: a light grey box with a crossed outline, at its natural size.
    static constexpr Size kPlaceholderSize{24, 24};
    [[nodiscard]] bool isPlaceholder() const { return placeholder_; }
    // Draws the placeholder look filling `rect` (contexts draw placeholder images with it, crisp at any size).
    static void drawPlaceholder(GraphicsContext& context, const Rect& rect);
    // Folder named images come from (default: $VELBRIN_RESOURCES/Images, else Resources/Images).
    static void setImagesDirectory(std::string directory);
    [[nodiscard]] static std::shared_ptr<Image> imageWithContentsOfFile(const std::string& path);
    [[nodiscard]] static std::shared_ptr<Image> imageWithData(std::string_view bytes, double scale = 1);
    // An image of `size` points at `scale` drawn by `draw` (a transparent bitmap unless `opaque`).
    [[nodiscard]] static std::shared_ptr<Image> imageWithSize(Size size, double scale, bool opaque,
                                                              const std::function<void(GraphicsContext&)>& draw);
    // A 1×1-point image of a colour (or of `size`).
    [[nodiscard]] static std::shared_ptr<Image> imageWithColor(const Color& color, Size size = {1, 1});

    [[nodiscard]] Size size() const; // points, after orientation
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] ImageOrientation imageOrientation() const { return orientation_; }
    [[nodiscard]] const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    [[nodiscard]] ImageRenderingMode renderingMode() const { return renderingMode_; }
    [[nodiscard]] EdgeInsets capInsets() const { return capInsets_; }
    [[nodiscard]] ImageResizingMode resizingMode() const { return resizingMode_; }
    [[nodiscard]] const std::optional<Color>& tintColor() const { return tint_; }
    [[nodiscard]] const std::string& name() const { return name_; }

    [[nodiscard]] std::shared_ptr<Image> imageWithRenderingMode(ImageRenderingMode mode) const;
    [[nodiscard]] std::shared_ptr<Image>
    resizableImageWithCapInsets(const EdgeInsets& insets, ImageResizingMode mode = ImageResizingModeTile) const;
    [[nodiscard]] std::shared_ptr<Image> stretchableImage(long leftCapWidth, long topCapHeight) const;
    // A template image drawn in `color`.
    [[nodiscard]] std::shared_ptr<Image> imageWithTintColor(const Color& color) const;
    [[nodiscard]] std::shared_ptr<Image> imageWithOrientation(ImageOrientation orientation) const;
    // The pixels redrawn upright (orientation Up).
    [[nodiscard]] std::shared_ptr<Image> uprightImage() const;
    // Redrawn at `size` points (scale kept).
    [[nodiscard]] std::shared_ptr<Image> imageScaledToSize(Size size) const;

    [[nodiscard]] std::string pngData() const;
    bool writePNG(const std::string& path) const;

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;

private:
    std::shared_ptr<const Bitmap> bitmap_;
    double scale_ = 1;
    ImageOrientation orientation_ = ImageOrientationUp;
    ImageRenderingMode renderingMode_ = ImageRenderingModeAutomatic;
    EdgeInsets capInsets_;
    ImageResizingMode resizingMode_ = ImageResizingModeTile;
    std::optional<Color> tint_;
    std::string name_;
    bool placeholder_ = false;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace ui
