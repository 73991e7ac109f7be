#pragma once
// The sort options of an event as rows of sort option cells, shared by the event page's sort sheet and the
// seats screen's sort chooser: which orders the event offers, their titles and identifiers, the two rows
// with an explanation (made on first use and kept, so an open explanation survives reloads) and the
// choice of a row.

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortTableViewCell.h"

#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

class VLSeatSortOptionList : public ui::TableViewDataSource,
                             public ui::TableViewDelegate,
                             public VLSeatSortTableViewCellDelegate {
public:
    static constexpr double kSortCellHeight = 50;

    // The localised title of a listing sort type; "" for a value outside 0 to 3.
    [[nodiscard]] static std::string titleForSortType(long sortType);
    [[nodiscard]] static std::string accessibilityIdentifierForSortType(long sortType);
    // The strings-table key of the explanation of best value and best seat; "" for the others.
    [[nodiscard]] static std::string explanationKeyForSortType(long sortType);

    [[nodiscard]] bool isGeneralAdmissionEvent() const { return isGeneralAdmissionEvent_; }
    void setIsGeneralAdmissionEvent(bool v) { isGeneralAdmissionEvent_ = v; }
    [[nodiscard]] bool shouldShowSortWithBestValue() const { return shouldShowSortWithBestValue_; }
    void setShouldShowSortWithBestValue(bool v) { shouldShowSortWithBestValue_ = v; }
    [[nodiscard]] long selectedSortType() const { return selectedSortType_; }
    void setSelectedSortType(long v) { selectedSortType_ = v; }

    // The orders offered, top to bottom.
    [[nodiscard]] std::vector<long> cellArray() const;
    [[nodiscard]] double sortCellHeight() const { return kSortCellHeight; }
    // The two explanation rows, each made on first use; their selected look is set again at every fetch.
    [[nodiscard]] std::shared_ptr<VLSeatSortTableViewCell> bestValueCell();
    [[nodiscard]] std::shared_ptr<VLSeatSortTableViewCell> bestSeatCell();
    void hideExplanationForCell(const std::shared_ptr<VLSeatSortTableViewCell>& cell);
    // Closes the explanations of the rows made so far (none is made for it).
    void hideBestValueExplanation() { hideExplanationForCell(bestValueCell_); }
    void hideExplanations() {
        hideExplanationForCell(bestValueCell_);
        hideExplanationForCell(bestSeatCell_);
    }

    // The option table as the controller set it up.
    [[nodiscard]] virtual std::shared_ptr<ui::TableView> optionTableView() const = 0;

    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    // Registers the option cell's interface file on the table.
    void registerOptionCell(ui::TableView& tableView) const;
    // The controller's answer to a chosen row; `changed` is false when it was the order already in force.
    virtual void didChooseSortType(long sortType, bool changed) = 0;
    // The list as the cells' delegate (the controller that derives from it).
    [[nodiscard]] virtual std::weak_ptr<VLSeatSortTableViewCellDelegate> optionCellDelegate() = 0;

private:
    [[nodiscard]] std::shared_ptr<VLSeatSortTableViewCell>
    explanationCell(std::shared_ptr<VLSeatSortTableViewCell>& cell, long sortType);

    bool isGeneralAdmissionEvent_ = false;
    bool shouldShowSortWithBestValue_ = false;
    long selectedSortType_ = 0;
    std::shared_ptr<VLSeatSortTableViewCell> bestValueCell_;
    std::shared_ptr<VLSeatSortTableViewCell> bestSeatCell_;
};
