#pragma once
// Puts a two-button location and date bar above any list screen without that screen knowing: the wrapper
// is the screen that is pushed or presented, the bar sits at its top above a separator and the wrapped
// screen fills the rest. It presents the bar's pickers full screen, names the page after the wrapped
// screen and passes on the wrapped screen's navigation-bar wishes. The wrapped screen learns of choices
// from the location and date-range notifications.

#include "VLLocation/Controllers/VLLocationAndDateViewController/VLLocationAndDateViewController.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <optional>
#include <string>

// What a wrapped screen may tell the wrapper. A screen derived from VLBaseViewController already gives its
// page name; others may give one here (nullopt: the class name is used).
class VLLocationDateMainViewControllerDelegate {
public:
    virtual ~VLLocationDateMainViewControllerDelegate() = default;
    [[nodiscard]] virtual std::optional<std::string> trackingPageName() { return std::nullopt; }
};

class VLExploreLocationAndDateWrapperViewController : public ui::ViewController,
                                                      public VLLocationAndDateViewControllerDelegate,
                                                      public VLCustomHeaderProtocol,
                                                      public VLColorThemeProtocol {
public:
    [[nodiscard]] static std::shared_ptr<VLExploreLocationAndDateWrapperViewController>
    wrapViewController(const std::shared_ptr<ui::ViewController>& mainViewController, bool withTopSpace);
    [[nodiscard]] std::string className() const override { return "VLExploreLocationAndDateWrapperViewController"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    [[nodiscard]] const std::shared_ptr<ui::ViewController>& mainViewController() const { return mainViewController_; }
    void setMainViewController(std::shared_ptr<ui::ViewController> controller) {
        mainViewController_ = std::move(controller);
    }
    [[nodiscard]] const std::shared_ptr<VLLocationAndDateViewController>& locationAndDateViewController() const {
        return locationAndDateViewController_;
    }
    // Takes the bar's type first, then hands the bar the remembered type and placeholders.
    void setLocationAndDateViewController(const std::shared_ptr<VLLocationAndDateViewController>& bar);
    [[nodiscard]] bool withTopSpace() const { return withTopSpace_; }
    void setWithTopSpace(bool value) { withTopSpace_ = value; }
    [[nodiscard]] long wrapperColorTheme() const { return wrapperColorTheme_; }
    void setWrapperColorTheme(long theme) { wrapperColorTheme_ = theme; }
    [[nodiscard]] long setupViewControllerType() const { return setupViewControllerType_; }
    [[nodiscard]] const std::optional<std::string>& disabledLocationPlaceholder() const {
        return disabledLocationPlaceholder_;
    }
    [[nodiscard]] const std::optional<std::string>& disabledDatePlaceholder() const { return disabledDatePlaceholder_; }
    [[nodiscard]] const std::optional<std::string>& savedPageTitle() const { return savedPageTitle_; }

    void setupForViewControllerType(long type, const std::optional<std::string>& locationPlaceholder,
                                    const std::optional<std::string>& datePlaceholder);
    void disableLocationButtonWithPlaceholder(const std::optional<std::string>& placeholder);
    void disableDateButtonWithPlaceholder(const std::optional<std::string>& placeholder);
    void enableLocationButton();
    void enableDateButton();

    // The bar's delegate.
    bool displayViewController(const std::shared_ptr<ui::ViewController>& controller) override;
    bool dismissViewController(const std::shared_ptr<ui::ViewController>& controller) override;
    [[nodiscard]] std::optional<std::string> trackingPageName() override;

    // From the wrapped screen (0 and no without one); setting shouldUseCustomHeader changes nothing.
    [[nodiscard]] VLColorTheme colorTheme() const override;
    [[nodiscard]] bool shouldUseCustomHeader() const override;
    void setShouldUseCustomHeader(bool value) { shouldUseCustomHeader_ = value; }
    void trackingBackClicked();

    [[nodiscard]] std::shared_ptr<ui::View> locationAndDateContainer() const {
        return locationAndDateContainer_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::View> viewContainer() const { return viewContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> separator() const { return separator_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr locationAndDateHeightConstraint() const {
        return locationAndDateHeightConstraint_.lock();
    }
    [[nodiscard]] ui::LayoutConstraintPtr locationAndDateContainerTopSpaceConstraint() const {
        return locationAndDateContainerTopSpaceConstraint_.lock();
    }

private:
    void setupLocationAndDateView();
    void setupMainViewController();

    std::shared_ptr<ui::ViewController> mainViewController_;
    std::shared_ptr<VLLocationAndDateViewController> locationAndDateViewController_;
    bool withTopSpace_ = false;
    long wrapperColorTheme_ = 0;
    long setupViewControllerType_ = VLLocationAndDateViewControllerTypeDefault;
    std::optional<std::string> disabledLocationPlaceholder_;
    std::optional<std::string> disabledDatePlaceholder_;
    std::optional<std::string> savedPageTitle_;
    bool shouldUseCustomHeader_ = false;
    std::weak_ptr<ui::View> locationAndDateContainer_;
    std::weak_ptr<ui::View> viewContainer_;
    std::weak_ptr<ui::View> separator_;
    std::weak_ptr<ui::LayoutConstraint> locationAndDateHeightConstraint_;
    std::weak_ptr<ui::LayoutConstraint> locationAndDateContainerTopSpaceConstraint_;
};
