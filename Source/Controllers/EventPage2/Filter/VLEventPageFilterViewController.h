#pragma once
// The newer event page's filter bar: a filter button and a sort button over the row of active-filter chips,
// with a shimmering placeholder while the page loads. Its height is 53 points, or 105 when the filter has
// anything the chip row would show.

#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterInfoController.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterServiceProvider.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class VLSeatFilterParameter;
namespace ui {
class Button;
class LayoutConstraint;
} // namespace ui

// Height of the chip row's container when chips show.
inline constexpr double VLEventFilterInfoHeight = 51;

class VLEventPageFilterViewController : public ui::ViewController,
                                        public VLEventPageFilterInfoControllerDelegate,
                                        public VLServiceable {
public:
    static constexpr double kHeightWithChips = 105;
    static constexpr double kHeightWithoutChips = 53;

    [[nodiscard]] std::string className() const override { return "VLEventPageFilterViewController"; }
    void loadView() override;
    void viewDidLoad() override;

    void updateUIBaseOnInformation(const std::shared_ptr<VLSeatFilterParameter>& filterParameter,
                                   const std::string& eventCountryCode);
    void showLoadingView();
    void hideLoadingView();
    [[nodiscard]] bool shouldShowFilterInfoView() const;
    double heightForFilterView();
    void updateSortLabelWithMessage(const std::string& message);
    void showFilterPage();
    void showSortPage();
    // The chip row removed a filter.
    void updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filterParameter) override;

    [[nodiscard]] std::shared_ptr<VLEventPageFilterServiceProvider> filterServiceDelegate() const {
        return serviceDelegateAs<VLEventPageFilterServiceProvider>();
    }
    [[nodiscard]] std::shared_ptr<ui::Button> filterButton() const { return filterButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> sortButton() const { return sortButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> loadingView() const { return loadingView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> topDivider() const { return topDivider_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> bottomDivider() const { return bottomDivider_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> buttonDivider() const { return buttonDivider_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> filterInfoViewDivider() const { return filterInfoViewDivider_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> filterInfoViewContainer() const { return filterInfoViewContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> infoViewContainerHeightConstraint() const {
        return infoViewContainerHeightConstraint_.lock();
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageFilterInfoController>& filterInfoViewController() const {
        return filterInfoViewController_;
    }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }

private:
    std::weak_ptr<ui::Button> filterButton_;
    std::weak_ptr<ui::Button> sortButton_;
    std::weak_ptr<ui::View> loadingView_;
    std::weak_ptr<ui::View> topDivider_;
    std::weak_ptr<ui::View> bottomDivider_;
    std::weak_ptr<ui::View> buttonDivider_;
    std::weak_ptr<ui::View> filterInfoViewDivider_;
    std::weak_ptr<ui::View> filterInfoViewContainer_;
    std::weak_ptr<ui::LayoutConstraint> infoViewContainerHeightConstraint_;
    std::shared_ptr<VLEventPageFilterInfoController> filterInfoViewController_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
};

// The single floating filters button (the filter-forward variation that shows it).
class VLEventPageFloatingFilterViewController : public ui::ViewController, public VLServiceable {
public:
    [[nodiscard]] std::string className() const override { return "VLEventPageFloatingFilterViewController"; }
    void loadView() override;
    void viewDidLoad() override;
    void showLoadingView();
    void hideLoadingView();
    void showFilterPage();
    [[nodiscard]] std::shared_ptr<ui::Button> floatingFilterButton() const { return floatingFilterButton_.lock(); }

private:
    std::weak_ptr<ui::Button> floatingFilterButton_;
};
