#include "UIKit/Core/Image.h"
#include "UIKit/Core/JPEGDecoder.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Bundle.h"
#include "UIKit/Core/BitmapContext.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>
#include <sstream>

namespace ui {

namespace {

std::string& imagesDirectory() {
    static std::string dir;
    return dir;
}

std::map<std::string, std::weak_ptr<Image>>& cache() {
    static std::map<std::string, std::weak_ptr<Image>> c;
    return c;
}

struct ReadCursor {
    std::string_view bytes;
    std::size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    if (cursor->offset + length > cursor->bytes.size()) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, cursor->bytes.data() + cursor->offset, length);
    cursor->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const Image::Bitmap> bitmapFromSurface(cairo_surface_t* surface) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    cairo_surface_t* argb = surface;
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    cairo_surface_flush(argb);
    auto bitmap = std::make_shared<Image::Bitmap>();
    bitmap->width = cairo_image_surface_get_width(argb);
    bitmap->height = cairo_image_surface_get_height(argb);
    bitmap->stride = cairo_image_surface_get_stride(argb);
    const auto* data = cairo_image_surface_get_data(argb);
    bitmap->pixels.assign(data,
                          data + static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height));
    if (argb != surface) {
        cairo_surface_destroy(argb);
    }
    return bitmap;
}

bool isPNG(std::string_view bytes) {
    return bytes.size() > 8 && bytes.substr(1, 3) == "PNG";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

double scaleFromName(const std::string& path) {
    if (path.find("@3x.") != std::string::npos) {
        return 3;
    }
    if (path.find("@2x.") != std::string::npos) {
        return 2;
    }
    return 1;
}

} // namespace

std::uint32_t Image::Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    std::uint32_t v;
    std::memcpy(&v, pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + x * 4u, 4);
    return v;
}

Color Image::Bitmap::colorAt(int x, int y) const {
    const std::uint32_t v = pixel(x, y);
    const double a = ((v >> 24) & 0xFF) / 255.0;
    if (a == 0) {
        return Color::clearColor();
    }
    return {((v >> 16) & 0xFF) / 255.0 / a, ((v >> 8) & 0xFF) / 255.0 / a, (v & 0xFF) / 255.0 / a, a};
}

Image::Image(std::shared_ptr<const Bitmap> bitmap, double scale, ImageOrientation orientation)
    : bitmap_(std::move(bitmap)), scale_(scale > 0 ? scale : 1), orientation_(orientation) {}

std::string Image::description() const {
    const Size s = size();
    return ns::format("<UIImage:%p %s{%g, %g}>", static_cast<const void*>(this),
                      name_.empty() ? "anonymous " : ("named(" + name_ + ") ").c_str(), s.width, s.height);
}

static void resetImagesDirectory() {
    Image::setImagesDirectory({});
}

void Image::setImagesDirectory(std::string directory) {
    ns::enlistSharedState<&resetImagesDirectory>("ui::Image::imagesDirectory");
    imagesDirectory() = std::move(directory);
    cache().clear();
}

std::shared_ptr<Image> Image::imageNamed(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::string key(name);
    if (auto it = cache().find(key); it != cache().end()) {
        if (auto image = it->second.lock()) {
            return image;
        }
    }
    std::string dir = imagesDirectory();
    if (dir.empty()) {
        dir = ns::Bundle::mainBundle()->resourcePath() + "/Images";
    }
    namespace fs = std::filesystem;
    const fs::path base(dir);
    std::vector<fs::path> candidates;
    for (const char* suffix : {"@3x.png", "@2x.png", ".png", "@3x.jpg", "@2x.jpg", ".jpg", ".jpeg"}) {
        candidates.push_back(base / (key + suffix));
    }
    // Asset-catalogue style folders: name.imageset/<any image>.
    const fs::path set = base / (key + ".imageset");
    std::error_code ec;
    if (fs::is_directory(set, ec)) {
        for (const auto& entry : fs::directory_iterator(set, ec)) {
            candidates.push_back(entry.path());
        }
    }
    for (const auto& path : candidates) {
        if (!fs::is_regular_file(path, ec)) {
            continue;
        }
        if (auto image = imageWithContentsOfFile(path.string())) {
            image->name_ = key;
            cache()[key] = image;
            return image;
        }
    }
    // The platform answers nil for a name no resource has, and the design's screens rely on it (a row without
    // its image, animation frames that stop at the first gap).
    return nullptr;
}

std::shared_ptr<Image> Image::imageWithContentsOfFile(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.empty()) {
        return nullptr;
    }
    return imageWithData(bytes, scaleFromName(path));
}

std::shared_ptr<Image> Image::imageWithData(std::string_view bytes, double scale) {
    if (isJPEG(bytes)) {
        auto bitmap = decodeJPEG(bytes);
        return bitmap ? std::make_shared<Image>(std::move(bitmap), scale) : nullptr;
    }
    if (!isPNG(bytes)) {
        return nullptr;
    }
    ReadCursor cursor{bytes, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readChunk, &cursor);
    auto bitmap = bitmapFromSurface(surface);
    cairo_surface_destroy(surface);
    if (!bitmap) {
        return nullptr;
    }
    return std::make_shared<Image>(std::move(bitmap), scale);
}

std::shared_ptr<Image> Image::imageWithSize(Size size, double scale, bool opaque,
                                            const std::function<void(GraphicsContext&)>& draw) {
    BitmapContext context(size, scale, opaque);
    GraphicsContext::pushCurrent(&context);
    if (draw) {
        draw(context);
    }
    GraphicsContext::popCurrent();
    return context.makeImage();
}

std::shared_ptr<Image> Image::imageWithColor(const Color& color, Size size) {
    return imageWithSize(size, 1, false, [&](GraphicsContext& c) {
        c.setFillColor(color);
        c.fillRect(Rect({0, 0}, size));
    });
}

Size Image::size() const {
    if (!bitmap_) {
        return {};
    }
    const Size s{bitmap_->width / scale_, bitmap_->height / scale_};
    switch (orientation_) {
    case ImageOrientationLeft:
    case ImageOrientationRight:
    case ImageOrientationLeftMirrored:
    case ImageOrientationRightMirrored:
        return {s.height, s.width};
    default:
        return s;
    }
}

namespace {
std::shared_ptr<Image> copyOf(const Image& image) {
    return std::make_shared<Image>(image);
}
} // namespace

std::shared_ptr<Image> Image::imageWithRenderingMode(ImageRenderingMode mode) const {
    auto copy = copyOf(*this);
    copy->renderingMode_ = mode;
    return copy;
}

std::shared_ptr<Image> Image::resizableImageWithCapInsets(const EdgeInsets& insets, ImageResizingMode mode) const {
    auto copy = copyOf(*this);
    copy->capInsets_ = insets;
    copy->resizingMode_ = mode;
    return copy;
}

std::shared_ptr<Image> Image::stretchableImage(long leftCapWidth, long topCapHeight) const {
    const Size s = size();
    const double right = leftCapWidth > 0 ? s.width - leftCapWidth - 1 : 0;
    const double bottom = topCapHeight > 0 ? s.height - topCapHeight - 1 : 0;
    return resizableImageWithCapInsets({double(topCapHeight), double(leftCapWidth), bottom, right},
                                       ImageResizingModeStretch);
}

std::shared_ptr<Image> Image::imageWithTintColor(const Color& color) const {
    auto copy = copyOf(*this);
    copy->renderingMode_ = ImageRenderingModeAlwaysTemplate;
    copy->tint_ = color;
    return copy;
}

std::shared_ptr<Image> Image::imageWithOrientation(ImageOrientation orientation) const {
    auto copy = copyOf(*this);
    copy->orientation_ = orientation;
    return copy;
}

std::shared_ptr<Image> Image::uprightImage() const {
    if (orientation_ == ImageOrientationUp) {
        return copyOf(*this);
    }
    const Size s = size();
    Image plain(bitmap_, scale_);
    auto result = imageWithSize(s, scale_, false, [&](GraphicsContext& c) {
        const double w = s.width, h = s.height;
        // Map the stored pixels onto the upright canvas.
        switch (orientation_) {
        case ImageOrientationDown:
            c.translateCTM(w, h);
            c.rotateCTM(std::numbers::pi);
            break;
        case ImageOrientationLeft:
            c.translateCTM(0, h);
            c.rotateCTM(-std::numbers::pi / 2);
            break;
        case ImageOrientationRight:
            c.translateCTM(w, 0);
            c.rotateCTM(std::numbers::pi / 2);
            break;
        case ImageOrientationUpMirrored:
            c.translateCTM(w, 0);
            c.scaleCTM(-1, 1);
            break;
        case ImageOrientationDownMirrored:
            c.translateCTM(0, h);
            c.scaleCTM(1, -1);
            break;
        case ImageOrientationLeftMirrored:
            c.translateCTM(w, 0);
            c.scaleCTM(-1, 1);
            c.translateCTM(0, h);
            c.rotateCTM(-std::numbers::pi / 2);
            break;
        case ImageOrientationRightMirrored:
            c.translateCTM(w, 0);
            c.scaleCTM(-1, 1);
            c.translateCTM(w, 0);
            c.rotateCTM(std::numbers::pi / 2);
            break;
        default:
            break;
        }
        c.drawImage(plain, Rect(0, 0, bitmap_->width / scale_, bitmap_->height / scale_));
    });
    if (result) {
        result->renderingMode_ = renderingMode_;
        result->tint_ = tint_;
    }
    return result;
}

std::shared_ptr<Image> Image::imageScaledToSize(Size size) const {
    Image plain(bitmap_, scale_);
    return imageWithSize(size, scale_, false, [&](GraphicsContext& c) { c.drawImage(plain, Rect({0, 0}, size)); });
}

std::string Image::pngData() const {
    if (!bitmap_) {
        return {};
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(bitmap_->pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap_->width, bitmap_->height, bitmap_->stride);
    std::string out;
    cairo_surface_write_to_png_stream(surface, writeChunk, &out);
    cairo_surface_destroy(surface);
    return out;
}

bool Image::writePNG(const std::string& path) const {
    const std::string data = pngData();
    if (data.empty()) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

bool Image::isEqual(const ns::Object* other) const {
    const auto* o = dynamic_cast<const Image*>(other);
    if (!o) {
        return false;
    }
    if (o == this) {
        return true;
    }
    return o->bitmap_ == bitmap_ && o->scale_ == scale_ && o->orientation_ == orientation_ &&
           o->renderingMode_ == renderingMode_;
}

} // namespace ui
