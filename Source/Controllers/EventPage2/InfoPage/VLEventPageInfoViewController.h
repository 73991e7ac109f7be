#pragma once
// The event info page, as far as it hosts its cells: the title cell, and the teams/artists cell when the event
// has performers, with the inner table of at most three performer rows that the page serves.

#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoSellAndPriceAlertCell.h"
#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoTeamCell.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>
#include <string>

class VLEvent;

class VLEventPageInfoViewControllerDelegate {
public:
    virtual ~VLEventPageInfoViewControllerDelegate() = default;
    virtual void showSellFlow() {}
    virtual void showPriceAlert() {}
    // The list of all the event's performers under the title.
    virtual void showAllPerformers(const std::shared_ptr<VLEvent>& event, const std::string& title) {}
};

class VLEventPageInfoViewController : public VLBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public VLEventInfoSellAndPriceAlertCellDelegate,
                                      public VLEventInfoTeamCellDelegate {
public:
    explicit VLEventPageInfoViewController(std::shared_ptr<VLEvent> event);
    [[nodiscard]] std::string className() const override { return "VLEventPageInfoViewController"; }

    void loadView() override;
    void viewDidLoad() override;

    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    void sellAction() override;
    void priceAlertAction() override;
    void showAllPerformerPage() override;
    void favoriteAction();

    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    [[nodiscard]] const std::shared_ptr<VLEventInfoSellAndPriceAlertCell>& titleCell() const { return titleCell_; }
    [[nodiscard]] const std::shared_ptr<VLEventInfoTeamCell>& teamCell() const { return teamCell_; }
    void setDelegate(std::weak_ptr<VLEventPageInfoViewControllerDelegate> d) { delegate_ = std::move(d); }

private:
    [[nodiscard]] std::size_t performerCount() const;

    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<VLEventInfoSellAndPriceAlertCell> titleCell_;
    std::shared_ptr<VLEventInfoTeamCell> teamCell_;
    std::weak_ptr<VLEventPageInfoViewControllerDelegate> delegate_;
};
