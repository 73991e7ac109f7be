#pragma once
// The base of the table screens that list paged search results: owns one data controller, lays its items
// out as sections, keeps a loading row at the end while more can be loaded (showing that row asks for the
// next page), explains an empty result, or a result found only in other places, in the table header, and
// reloads when the chosen location or dates change. Abstract: subclasses give the data controller, the
// query, the cells and the location texts.

#include "VLSearch/Search/DataControllers/VLBaseDataController.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include "Foundation/IO/Notification.h"
#include "Foundation/IO/ObserverToken.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>


// Posted (no sender, no user info) whenever a page with items has been laid out.
inline const std::string VLSearchNewDataNotificationKey = "VLSearchNewDataNotificationKey";
inline const std::string VLBaseResultsLoadingText = "velbrin_generic_loading";
inline const std::string VLBaseResultsSearchingAllLocationsText = "velbrin_search_searching_all_locations";
inline constexpr double VLBaseResultsRowHeight = 44.0;

class VLBaseResultsViewController : public VLBaseViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public VLBaseDataControllerDelegate {
public:
    using Items = VLBaseDataControllerDelegate::Items;

    // Observes the location and date-range changes for its whole life; a reload is due on first appearance.
    VLBaseResultsViewController();
    ~VLBaseResultsViewController() override;

    // Every results screen loads the same interface.
    [[nodiscard]] static std::string nibName() { return "VLBaseResultsViewController"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    [[nodiscard]] std::shared_ptr<ui::TableView> tableView() const { return tableView_.lock(); }
    // One inner list per data section.
    [[nodiscard]] const std::vector<Items>& groupsOfData() const { return groupsOfData_; }
    void setGroupsOfData(std::vector<Items> v) { groupsOfData_ = std::move(v); }
    // Made by getNewDataController on first use.
    [[nodiscard]] const std::shared_ptr<VLBaseDataController>& dataController();
    void setDataController(std::shared_ptr<VLBaseDataController> v) { dataController_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& searchString() const { return searchString_; }
    void setSearchString(std::optional<std::string> v) { searchString_ = std::move(v); }
    [[nodiscard]] bool showSearchStringInSearchBar() const { return showSearchStringInSearchBar_; }
    void setShowSearchStringInSearchBar(bool v) { showSearchStringInSearchBar_ = v; }
    [[nodiscard]] bool showNoResultsViewInTableViewHeader() const { return showNoResultsViewInTableViewHeader_; }
    void setShowNoResultsViewInTableViewHeader(bool v) { showNoResultsViewInTableViewHeader_ = v; }
    [[nodiscard]] bool needsUpdate() const { return needsUpdate_; }
    void setNeedsUpdate(bool v) { needsUpdate_ = v; }

    // --- Set-up ---
    void setupDataController();
    virtual void setupTableView();
    void setupHeaderView();

    // --- Reloading ---
    // A new run with the screen's current query.
    void reloadData();
    // At once when on screen, else at the next appearance.
    void reloadWhenNeeded();
    void locationChanged(const ns::Notification& notification);
    void dateRangeChanged(const ns::Notification& notification);

    // --- Data controller ---
    void didLoadData(const Items& data, const VLNetworkErrorPtr& error) override;
    // Reloads the table; no alert.
    virtual void handleFetchError(const VLNetworkErrorPtr& error);

    // --- Table ---
    long numberOfSectionsInTableView(ui::TableView& tableView) override;
    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, long section) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, long section) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    // --- No-results texts and views ---
    [[nodiscard]] virtual std::string noResultsMessage() const;
    [[nodiscard]] virtual std::string expandResultsMessage() const;
    [[nodiscard]] virtual std::string noResultsForLocationTitle();
    // None when there is nothing to explain.
    [[nodiscard]] std::shared_ptr<ui::View> noResultsMessageView();
    [[nodiscard]] virtual long sectionForNoResultsMessage() const { return 0; }
    [[nodiscard]] std::shared_ptr<ui::View> viewForHeaderWithLeftTitle(const std::string& leftTitle,
                                                                       const std::optional<std::string>& rightTitle);

    // --- Subclass hooks ---
    [[nodiscard]] virtual std::shared_ptr<VLBaseDataController> getNewDataController() = 0;
    // Built anew on each call, so that it carries the current location and dates.
    [[nodiscard]] virtual std::shared_ptr<VLSearchQuery> searchQuery() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<ui::TableViewCell> cellForIndexPath(const ui::IndexPath& indexPath);
    virtual void configureCell(ui::TableViewCell& cell, const std::shared_ptr<ns::Object>& data,
                               const ui::IndexPath& indexPath) = 0;
    [[nodiscard]] virtual std::optional<std::string> titleForSection(long /*section*/) { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> subtitleForSection(long /*section*/) { return std::nullopt; }
    // A format with one %@ for the place.
    [[nodiscard]] virtual std::string resultsNearLocationString() = 0;
    [[nodiscard]] virtual std::string resultsInOtherLocationsString() = 0;
    [[nodiscard]] bool sectionIsData(long section) const;
    // Whether the screen shows a section index (its titles then stand in the headers).
    [[nodiscard]] bool implementsSectionIndexTitles();

    // One page load reported to analytics (the base screen's tracking).
    // The base screen's page-view report, counted.
    virtual void trackPageLoad();
    [[nodiscard]] int pageLoadCount() const { return pageLoadCount_; }

    [[nodiscard]] std::string className() const override { return "VLBaseResultsViewController"; }

private:
    void setupNotification();
    [[nodiscard]] std::shared_ptr<ui::TableViewCell> loadingCell(ui::TableView& tableView);

    std::weak_ptr<ui::TableView> tableView_;
    std::vector<Items> groupsOfData_;
    std::shared_ptr<VLBaseDataController> dataController_;
    std::optional<std::string> searchString_;
    bool showSearchStringInSearchBar_ = false;
    bool showNoResultsViewInTableViewHeader_ = true;
    bool needsUpdate_ = true;
    int pageLoadCount_ = 0;
    ns::ObserverToken locationObserver_;
    ns::ObserverToken dateObserver_;
};
