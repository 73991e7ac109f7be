#pragma once
// A spinner that shows work in progress; hidden while stopped unless told otherwise.

#include "UIKit/Core/View.h"

namespace ui {

enum ActivityIndicatorViewStyle : long {
    ActivityIndicatorViewStyleWhiteLarge = 0,
    ActivityIndicatorViewStyleWhite = 1,
    ActivityIndicatorViewStyleGray = 2,
    ActivityIndicatorViewStyleMedium = 100,
    ActivityIndicatorViewStyleLarge = 101,
};

class ActivityIndicatorView : public View {
public:
    explicit ActivityIndicatorView(ActivityIndicatorViewStyle style = ActivityIndicatorViewStyleMedium);
    explicit ActivityIndicatorView(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIActivityIndicatorView"; }

    [[nodiscard]] ActivityIndicatorViewStyle activityIndicatorViewStyle() const { return style_; }
    void setActivityIndicatorViewStyle(ActivityIndicatorViewStyle style);
    [[nodiscard]] Color color() const;
    void setColor(std::optional<Color> color);
    [[nodiscard]] bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool value);

    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return animating_; }

    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size) const override { return intrinsicContentSize(); }

private:
    ActivityIndicatorViewStyle style_;
    std::optional<Color> color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

} // namespace ui
