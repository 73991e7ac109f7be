#pragma once
// The screen base class of the whole system: page-view, click, interaction and error reports with the
// numbered analytics variables (a screen only names itself), the gateway error alert and a two-button
// alert, navigation-stack operations behind one overridable switch, the custom-header and colour-theme
// flags the navigation controller reads before each show, and the performance-profiling operations.

#include "VLUIKit/Controllers/BaseViewController/VLViewControllerProfiling.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/ObserverToken.h"
#include "UIKit/Controllers/AdaptivePresentationControllerDelegate.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/TextView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLNetworkError;

enum VLColorTheme : long {
    VLColorThemeLight = 0,
    VLColorThemeDark = 1,
    VLColorThemeTransparent = 2,
};

// The screen draws its own header: the navigation bar hides while it shows.
class VLCustomHeaderProtocol {
public:
    virtual ~VLCustomHeaderProtocol() = default;
    [[nodiscard]] virtual bool shouldUseCustomHeader() const = 0;
};

// The navigation bar theme the screen wants.
class VLColorThemeProtocol {
public:
    virtual ~VLColorThemeProtocol() = default;
    [[nodiscard]] virtual VLColorTheme colorTheme() const = 0;
};

class VLBaseViewController : public ui::ViewController,
                             public VLCustomHeaderProtocol,
                             public VLColorThemeProtocol,
                             public VLViewControllerProfiling,
                             public ui::AdaptivePresentationControllerDelegate {
public:
    using Block = std::function<void()>;
    using Parameters = std::optional<ns::Value>;

    VLBaseViewController();
    ~VLBaseViewController() override;
    [[nodiscard]] std::string className() const override { return "VLBaseViewController"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    [[nodiscard]] ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyleDefault; }

    // MARK: Alerts
    // Shows the error's message and reports it ("Unknown" when it gives no tracking text).
    void handleGatewayError(const std::shared_ptr<VLNetworkError>& error);
    // Empty titles and null blocks count as none. Inside an extension the alert goes on the screen's view.
    void showAlertViewWithTitle(const std::string& title, const std::string& message, const std::string& cancelTitle,
                                Block cancelAction, const std::string& actionButtonTitle, Block actionCompletion);

    // MARK: Navigation
    void pushController(const std::shared_ptr<ui::ViewController>& controller, bool animated);
    void swapTopViewController(const std::shared_ptr<ui::ViewController>& controller);
    void removeTopViewController();
    // The one switch of the three operations above.
    [[nodiscard]] virtual bool allowsNavigation() const { return true; }
    void dismissViewController();
    // Pushes whatever allowsNavigation says.
    void showViewController(const std::shared_ptr<ui::ViewController>& controller);

    // MARK: Tracking
    // The class name until one is set (and kept once asked).
    [[nodiscard]] virtual std::string trackingPageName();
    void setTrackingPageName(std::optional<std::string> name) { trackingPageName_ = std::move(name); }
    [[nodiscard]] virtual std::optional<std::string> trackingParentName() const { return trackingParentName_; }
    void setTrackingParentName(std::optional<std::string> name) { trackingParentName_ = std::move(name); }

    [[nodiscard]] ns::Value trackingParametersForPageLoad();
    void trackPageLoad();
    void trackPageLoadWithAdditionalParameters(const Parameters& parameters);
    void trackClick(const std::string& click);
    void trackClick(const std::string& click, const std::optional<std::string>& prop62);
    void trackClick(const std::string& click, const std::optional<std::string>& prop62, const Parameters& additional);
    void trackName(const std::string& name, const std::optional<std::string>& prop61);
    void trackName(const std::string& name, const std::optional<std::string>& prop61,
                   const std::optional<std::string>& prop62);
    // Asserts on a missing description ("errorDescription must not be nil").
    void trackErrorWithDescription(const std::optional<std::string>& description, long code,
                                   const Parameters& additional);
    // The general report: absent values stay out; the additional entries win.
    void trackName(const std::string& name, const std::optional<std::string>& prop1,
                   const std::optional<std::string>& prop11, const std::optional<std::string>& prop61,
                   const std::optional<std::string>& prop62, const std::optional<std::string>& prop63,
                   const Parameters& additional);
    void sendParameters(const ns::Value& parameters, const std::string& key);

    // MARK: Flags
    [[nodiscard]] bool sellFlow() const { return sellFlow_; }
    void setSellFlow(bool sellFlow) { sellFlow_ = sellFlow; }
    [[nodiscard]] bool shouldUseCustomHeader() const override { return shouldUseCustomHeader_; }
    void setShouldUseCustomHeader(bool value) { shouldUseCustomHeader_ = value; }
    [[nodiscard]] VLColorTheme colorTheme() const override { return colorTheme_; }
    void setColorTheme(VLColorTheme theme) { colorTheme_ = theme; }

    // MARK: Performance profiling (VLBaseViewController+PerformanceProfiling.cpp)
    void startPerformanceProfilingWithKey(const std::string& key) override;
    void startPerformanceProfiling() override;
    void pauseProfiling() override;
    void resumeProfiling() override;
    void updateBreadcrumbWithKey(const std::string& key) override;
    void endPerformanceProfiling() override;
    // A task resumed (started) or completed, as the URL loading system announces them.
    void addPerformanceTrackingForNetworkingCall(const ns::Notification& notification) override;
    void updateToastWithAttributedString(const ui::AttributedString& text);
    [[nodiscard]] std::vector<std::shared_ptr<VLPerformanceProfile>>& arrayOfPerformanceTimes() override {
        return arrayOfPerformanceTimes_;
    }
    void setArrayOfPerformanceTimes(std::vector<std::shared_ptr<VLPerformanceProfile>> times) override {
        arrayOfPerformanceTimes_ = std::move(times);
    }
    // Made on first read, and only while the visual switch is on (null otherwise).
    [[nodiscard]] std::shared_ptr<ui::TextView> toast() override;
    void setToast(std::shared_ptr<ui::TextView> toast) override { toast_ = std::move(toast); }
    [[nodiscard]] ui::LayoutConstraintPtr toastHeightConstraint() const override { return toastHeightConstraint_; }
    void setToastHeightConstraint(ui::LayoutConstraintPtr constraint) override {
        toastHeightConstraint_ = std::move(constraint);
    }

private:
    void stopObservingNetworkCalls();

    bool sellFlow_ = false;
    std::optional<std::string> trackingPageName_;
    std::optional<std::string> trackingParentName_;
    bool shouldUseCustomHeader_ = false;
    VLColorTheme colorTheme_ = VLColorThemeLight;

    std::vector<std::shared_ptr<VLPerformanceProfile>> arrayOfPerformanceTimes_;
    std::shared_ptr<ui::TextView> toast_;
    ui::LayoutConstraintPtr toastHeightConstraint_;
    std::vector<ns::ObserverToken> networkObservers_;
};
