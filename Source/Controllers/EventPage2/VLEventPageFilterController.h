#pragma once
// The filter bar's service: makes the bar chosen by the filter-forward experiment, keeps it in step with the
// page's filter, sort and loading state, and opens the filter page, the sort page and the quantity sheet.
// Filters applied there or removed from the chip row go to the coordinator.

#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterServiceProvider.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterViewController.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageQuantityFilterSheetViewController.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLEvent;
class VLNavigationRouter;

class VLEventPageFilterControllerDelegate {
public:
    virtual ~VLEventPageFilterControllerDelegate() = default;
    virtual void filterListingsWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) = 0;
    virtual void sortListingsWithSortType(long sortType) = 0;
};

class VLEventPageFilterController : public ns::Object,
                                    public VLEventPageFilterServiceProvider,
                                    public VLEventPageQuantityFilterSheetViewControllerDelegate {
public:
    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }
    [[nodiscard]] const std::shared_ptr<VLEventPageFilterViewController>& filterViewController() const {
        return viewController_;
    }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& viewController) override;

    void setRouter(std::shared_ptr<VLNavigationRouter> router) { router_ = std::move(router); }
    void setEvent(std::shared_ptr<VLEvent> event) { event_ = std::move(event); }
    void setFilterDelegate(const std::shared_ptr<VLEventPageFilterControllerDelegate>& d) { filterDelegate_ = d; }

    void setIsLoading(bool loading);
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    void setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter);
    [[nodiscard]] long sortType() const { return sortType_; }
    void setSortType(long sortType);
    // Refresh the quantity and price labels (of the test-variation bars; the default bar has none).
    void setQuantity() {}
    void setPriceRange() {}
    [[nodiscard]] double heightForFilterView() const;

    void showFilterPage() override;
    void showSortPage() override;
    void showNewQuantityPage();
    void updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override;
    void filterTicketsWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filter) override;
    void filterCancelButtonDidClick() override;

    [[nodiscard]] std::string className() const override { return "VLEventPageFilterController"; }

private:
    void refreshBar();
    std::shared_ptr<VLEventPageFilterViewController> viewController_;
    std::shared_ptr<VLNavigationRouter> router_;
    std::shared_ptr<VLEvent> event_;
    std::weak_ptr<VLEventPageFilterControllerDelegate> filterDelegate_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    long sortType_ = 0;
    bool isLoading_ = false;
};
