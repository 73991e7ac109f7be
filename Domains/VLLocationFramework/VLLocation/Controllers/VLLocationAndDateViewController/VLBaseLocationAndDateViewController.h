#pragma once
// The common base of the small bars with a location button and a date button (Home header, landing
// pages, result lists): the buttons show the app-wide chosen location and search dates, the location
// button opens the location picker, the date button the preset-date sheet (and through it the calendar).
// The bar keeps nothing itself: the picker stores the location, the bar the calendar's and the sheet's
// ranges, and every bar follows the two stores' notifications. Not shown on its own.

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerViewController.h"

#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"
#include "VLUIKit/Controllers/DatePickerController/VLDatePickerController.h"
#include "VLUIKit/LocationAndDateTransitionManager.h"
#include "VLUIKit/Views/VLDatePickerView.h"

#include "VLCore/Models/VLDateRange.h"

#include "Foundation/IO/ObserverToken.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Button.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum VLLocationAndDateViewControllerType : long {
    VLLocationAndDateViewControllerTypeHappeningTonight = 0,
    VLLocationAndDateViewControllerTypeRecentlyViewed = 1,
    VLLocationAndDateViewControllerTypeVenues = 2,
    VLLocationAndDateViewControllerTypeDefault = 3,
};

// The screen that hosts a bar. Every method is optional; the two presentation methods answer whether they
// are implemented (false: the bar presents and dismisses by itself), trackingPageName answers nullopt when
// not implemented (then nothing is tracked).
class VLLocationAndDateViewControllerDelegate {
public:
    virtual ~VLLocationAndDateViewControllerDelegate() = default;
    virtual void selectedLocation() {}
    virtual void selectedDate() {}
    virtual bool displayViewController(const std::shared_ptr<ui::ViewController>& /*controller*/) { return false; }
    virtual bool dismissViewController(const std::shared_ptr<ui::ViewController>& /*controller*/) { return false; }
    [[nodiscard]] virtual std::optional<std::string> trackingPageName() { return std::nullopt; }
};

class VLBaseLocationAndDateViewController : public ui::ViewController,
                                            public VLDatePickerViewDelegate,
                                            public VLLocationPickerViewControllerDelegate,
                                            public ActionSheetTransitioningDelegate {
public:
    // Observes the chosen-location and search-date notifications for the bar's whole life.
    VLBaseLocationAndDateViewController();
    [[nodiscard]] std::string className() const override { return "VLBaseLocationAndDateViewController"; }

    void viewDidLoad() override;

    [[nodiscard]] std::shared_ptr<VLLocationAndDateViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLLocationAndDateViewControllerDelegate>& d) { delegate_ = d; }
    [[nodiscard]] long type() const { return type_; }
    [[nodiscard]] const std::optional<std::string>& locationPlaceholder() const { return locationPlaceholder_; }
    [[nodiscard]] const std::optional<std::string>& datePlaceholder() const { return datePlaceholder_; }
    // Only 1 (dark) is told apart from the others.
    [[nodiscard]] long colorTheme() const { return colorTheme_; }
    void setColorTheme(long theme) { colorTheme_ = theme; }

    [[nodiscard]] std::shared_ptr<ui::Button> locationButton() const { return locationButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> dateButton() const { return dateButton_.lock(); }
    [[nodiscard]] const std::shared_ptr<VLDatePickerController>& datePickerVC() const { return datePickerVC_; }
    [[nodiscard]] const std::shared_ptr<VLLocationPickerViewController>& locationPickerVC() const {
        return locationPickerVC_;
    }
    [[nodiscard]] const std::shared_ptr<LocationAndDateTransitionManager>& transitionManager() const {
        return transitionManager_;
    }

    // Before the view loads only stores the values (viewDidLoad applies them); after, applies the type.
    void setupForViewControllerType(long type, const std::optional<std::string>& locationPlaceholder,
                                    const std::optional<std::string>& datePlaceholder);
    virtual void setupLocationButton();
    virtual void setupDateButton();
    virtual void disableLocationButtonWithPlaceholder(const std::optional<std::string>& placeholder);
    virtual void enableLocationButton();
    virtual void disableDateButtonWithPlaceholder(const std::optional<std::string>& placeholder);
    virtual void enableDateButton();

    void selectLocation();
    void selectDate();
    void showDateFilters();
    // The calendar (from the preset sheet's custom row).
    void showDatePicker();
    void trackClickOnFilter(const std::string& filterName);
    void trackDateFilterTap();
    void trackDateRangeUpdate(const std::shared_ptr<VLDateRange>& range);

    void locationPickerDidSelectLocation(VLLocationPickerViewController& picker,
                                         const std::shared_ptr<VLLocationModel>& location) override;
    void didCancelSelectLocation(VLLocationPickerViewController& picker) override;
    void datePicker(VLDatePickerView& picker, const std::shared_ptr<VLDateRange>& range) override;
    void updateLocationButtonTitle();
    void dateRangeChanged();

    // --- Preset date sheet (VLBaseLocationAndDateViewController+PresetDateFilters.cpp) ---
    void showPresetFilters();
    void handleActionSelection(ActionSheetViewController::Action& action);
    void actionSheetDidDismiss(ActionSheetTransitionManager& manager) override;

protected:
    // The bar's "interface file": sets the two button outlets (and a subclass's own); runs before the
    // base's viewDidLoad work.
    virtual void buildInterface() = 0;
    void setLocationButton(const std::shared_ptr<ui::Button>& button) { locationButton_ = button; }
    void setDateButton(const std::shared_ptr<ui::Button>& button) { dateButton_ = button; }
    // The location button's text: the chosen location's, else the all-locations text.
    [[nodiscard]] static std::string locationTitle();
    // The delegate's page name; nullopt when there is no delegate or it does not give one.
    [[nodiscard]] std::optional<std::string> trackingPageNameOfDelegate() const;

private:
    void present(const std::shared_ptr<ui::ViewController>& picker);
    void trackDateRangeOptionSelect(long option);
    void trackDateRangeEvent(const std::string& detail);
    // The calendar, once the preset sheet has finished leaving (a screen presents one at a time).
    void showDatePickerOnceSheetHasGone(int attemptsLeft);

    std::weak_ptr<VLLocationAndDateViewControllerDelegate> delegate_;
    long type_ = VLLocationAndDateViewControllerTypeDefault;
    std::optional<std::string> locationPlaceholder_;
    std::optional<std::string> datePlaceholder_;
    long colorTheme_ = 0;
    std::weak_ptr<ui::Button> locationButton_;
    std::weak_ptr<ui::Button> dateButton_;
    std::shared_ptr<VLDatePickerController> datePickerVC_;
    std::shared_ptr<VLLocationPickerViewController> locationPickerVC_;
    std::shared_ptr<LocationAndDateTransitionManager> transitionManager_;
    std::weak_ptr<ActionSheetViewController> presetSheet_;
    std::vector<ns::ObserverToken> observers_;
};
