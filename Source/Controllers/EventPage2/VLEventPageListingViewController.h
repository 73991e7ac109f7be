#pragma once
// The event page's listing table: a line saying whether prices include fees, the mapped listings, then the
// listings the map cannot place under a header of their own. While loading it shows placeholder rows and
// ignores taps; the top visible row is the highlighted one (the map follows it); reaching the last row of a
// section asks for more.

#include "Source/Controllers/EventPage2/VLEventPageCellConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageListingServiceProvider.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>

class VLEventPageListingViewController : public ui::ViewController,
                                         public VLServiceable,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
public:
    static constexpr long kLoadingRows = 6;
    [[nodiscard]] std::string className() const override { return "VLEventPageListingViewController"; }

    void viewDidLoad() override;

    [[nodiscard]] const std::shared_ptr<VLEventPageCellConfiguration>& cellConfig() const { return cellConfig_; }
    void setCellConfig(std::shared_ptr<VLEventPageCellConfiguration> v) { cellConfig_ = std::move(v); }
    [[nodiscard]] const std::string& feesIncludeLabelText() const { return feesIncludeLabelText_; }
    void setFeesIncludeLabelText(const std::string& text);
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading);
    // Reloads, then picks the highlighted row again.
    void reloadView();

    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    [[nodiscard]] std::shared_ptr<VLBlendedListing> highlightedListing() const { return highlighted_.lock(); }

    long numberOfSectionsInTableView(ui::TableView& tableView) override;
    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, long section) override;
    void willDisplayCell(ui::TableView& tableView, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    [[nodiscard]] std::shared_ptr<VLEventPageListingServiceProvider> service() const {
        return serviceDelegateAs<VLEventPageListingServiceProvider>();
    }
    [[nodiscard]] const VLEventPageListingServiceProvider::Listings& rows(long section) const;
    [[nodiscard]] bool showsPlaceholders() const;
    void updateHighlightedRow();

    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::Label> feesLabel_;
    std::shared_ptr<VLEventPageCellConfiguration> cellConfig_;
    std::string feesIncludeLabelText_;
    bool isLoading_ = false;
    std::optional<ui::IndexPath> highlightedPath_;
    std::weak_ptr<VLBlendedListing> highlighted_;
};
