#pragma once
// What a profiled screen offers: a session from start to end with network calls, breadcrumbs, pauses and an
// optional on-screen toast. Every operation is optional; the defaults do nothing.

#include "VLUIKit/Controllers/BaseViewController/VLPerformanceProfile.h"

#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <string>
#include <vector>

namespace ns {
class Notification;
}
namespace ui {
class TextView;
}

class VLViewControllerProfiling {
public:
    virtual ~VLViewControllerProfiling() = default;
    virtual void startPerformanceProfiling() {}
    virtual void startPerformanceProfilingWithKey(const std::string& key) {}
    virtual void updateBreadcrumbWithKey(const std::string& key) {}
    virtual void endPerformanceProfiling() {}
    virtual void pauseProfiling() {}
    virtual void resumeProfiling() {}
    virtual void addPerformanceTrackingForNetworkingCall(const ns::Notification& notification) {}
    [[nodiscard]] virtual std::vector<std::shared_ptr<VLPerformanceProfile>>& arrayOfPerformanceTimes() = 0;
    virtual void setArrayOfPerformanceTimes(std::vector<std::shared_ptr<VLPerformanceProfile>> times) = 0;
    [[nodiscard]] virtual std::shared_ptr<ui::TextView> toast() = 0;
    virtual void setToast(std::shared_ptr<ui::TextView> toast) = 0;
    [[nodiscard]] virtual ui::LayoutConstraintPtr toastHeightConstraint() const = 0;
    virtual void setToastHeightConstraint(ui::LayoutConstraintPtr constraint) = 0;
};
