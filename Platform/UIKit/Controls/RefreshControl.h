#pragma once
// The pull-to-refresh control of a scroll view: pulling the content down past kTriggerDistance and letting
// go starts refreshing and sends value-changed; the screen calls endRefreshing when done.

#include "UIKit/Controls/Control.h"
#include "UIKit/Core/AttributedString.h"

#include <optional>

namespace ui {

class RefreshControl : public Control {
public:
    RefreshControl();

    [[nodiscard]] std::string className() const override { return "UIRefreshControl"; }

    // How far beyond the top the content must be pulled (points) for a release to refresh.
    static constexpr double kTriggerDistance = 60;
    static constexpr double kHeight = 60;

    [[nodiscard]] bool isRefreshing() const { return refreshing_; }
    // From code: shows the control as refreshing; sends nothing.
    void beginRefreshing();
    void endRefreshing();
    [[nodiscard]] const std::optional<AttributedString>& attributedTitle() const { return attributedTitle_; }
    void setAttributedTitle(std::optional<AttributedString> title) { attributedTitle_ = std::move(title); }

    // A pull released at `pullDistance` beyond the top: starts refreshing and sends value-changed when far
    // enough and not refreshing already. Returns whether it started.
    bool pullReleased(double pullDistance);

private:
    bool refreshing_ = false;
    std::optional<AttributedString> attributedTitle_;
};

} // namespace ui
