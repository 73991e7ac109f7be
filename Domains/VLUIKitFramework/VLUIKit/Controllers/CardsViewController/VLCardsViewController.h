#pragma once
// The screen of a long multi-step flow whose steps are grouped into cards: a header row, then one row per
// card with its step number, title, description and state. Rows beyond the reached progress are veiled.
// Abstract: a subclass supplies the header row and handles the choice of a row.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"
#include "VLUIKit/Controllers/CardsViewController/VLCardChildTableViewCell.h"
#include "VLUIKit/Controllers/CardsViewController/VLCardChildViewController.h"

#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>
#include <vector>

class VLCardsViewController : public VLBaseViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
public:
    using Cards = std::vector<std::shared_ptr<VLCardChildViewController>>;

    [[nodiscard]] std::string className() const override { return "VLCardsViewController"; }

    static constexpr double kTallCardHeight = 155;

    void viewDidLoad() override;
    void reload();
    [[nodiscard]] const Cards& arrayOfCards() const { return arrayOfCards_; }
    void setArrayOfCards(Cards cards);
    [[nodiscard]] unsigned long numberOfCards() const { return arrayOfCards_.size(); }
    // One past the last complete card (0 when none is complete): rows up to it are reachable.
    [[nodiscard]] long currentActiveRowNumber() const;
    // Abstract: the header row's cell (asked at each display, not dequeued) and its height.
    [[nodiscard]] virtual std::shared_ptr<ui::TableViewCell> headerCell();
    [[nodiscard]] virtual double headerHeight();

    void setupTableView();
    void setupConstraints();
    [[nodiscard]] std::vector<ui::LayoutConstraintPtr> constraintsForTableView();

    [[nodiscard]] std::shared_ptr<ui::TableView> tableView() const { return tableView_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr cardTableViewBottomConstraint() const {
        return cardTableViewBottomConstraint_.lock();
    }
    void setCardTableViewBottomConstraint(const ui::LayoutConstraintPtr& constraint) {
        cardTableViewBottomConstraint_ = constraint;
    }

    long numberOfSectionsInTableView(ui::TableView& tableView) override { return 2; }
    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    std::weak_ptr<ui::TableView> tableView_;
    Cards arrayOfCards_;
    std::weak_ptr<ui::LayoutConstraint> cardTableViewBottomConstraint_;
};
