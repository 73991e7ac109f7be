#pragma once
// A small red pill or circle with white text (a count or a short value) pinned to a corner of another view:
// sized from its text plus padding and kept inside the corner, or of a fixed size centred on the corner
// with an offset.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

enum VLBadgeCorner : unsigned long {
    VLBadgeCornerTopLeft = 0,
    VLBadgeCornerBottomLeft = 1,
    VLBadgeCornerTopRight = 2,
    VLBadgeCornerBottomRight = 3,
};

class VLBadgeView : public ui::View {
public:
    [[nodiscard]] std::string className() const override { return "VLBadgeView"; }

    // Added to the host and pinned inside the corner; reads "0" until given a number or value.
    [[nodiscard]] static std::shared_ptr<VLBadgeView>
    badgeViewAttachedToView(const std::shared_ptr<ui::View>& view, VLBadgeCorner corner, const ui::EdgeInsets& padding);
    // Added to the host, centred on the corner moved by the offset; the host stops clipping.
    [[nodiscard]] static std::shared_ptr<VLBadgeView> badgeViewAttachedToView(const std::shared_ptr<ui::View>& view,
                                                                              VLBadgeCorner corner, ui::Size fixedSize,
                                                                              ui::Vector offset);

    [[nodiscard]] const std::shared_ptr<ui::Label>& textLabel();
    // The system font of size 12 until set.
    [[nodiscard]] ui::Font font();
    void setFont(const ui::Font& font);
    [[nodiscard]] const ui::EdgeInsets& padding() const { return padding_; }
    [[nodiscard]] ui::Size fixedSize() const { return fixedSize_; }
    [[nodiscard]] double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    [[nodiscard]] const std::optional<ui::Color>& borderColor() const { return borderColor_; }
    void setBorderColor(const ui::Color& color);
    [[nodiscard]] unsigned long badgeNumber() const { return badgeNumber_; }
    void setBadgeNumber(unsigned long number);
    [[nodiscard]] const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(const std::string& value);

    [[nodiscard]] ui::Size intrinsicContentSize() const override;
    void sizeToFitIntrinsic();
    void setFrame(const ui::Rect& frame) override;
    void setBounds(const ui::Rect& bounds) override;

private:
    void textChanged();
    void roundCorners();

    std::shared_ptr<ui::Label> textLabel_;
    std::optional<ui::Font> font_;
    ui::EdgeInsets padding_;
    ui::Size fixedSize_;
    double borderWidth_ = 0;
    std::optional<ui::Color> borderColor_;
    unsigned long badgeNumber_ = 0;
    std::optional<std::string> badgeValue_;
};
