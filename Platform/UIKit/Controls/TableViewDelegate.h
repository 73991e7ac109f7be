#pragma once
// What a table view asks and tells its delegate: heights, header and footer views, display, highlight and
// selection, editing. Questions whose absence matters answer std::nullopt by default (not implemented).

#include "UIKit/Controls/IndexPath.h"
#include "UIKit/Controls/ScrollViewDelegate.h"
#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>

namespace ui {

class TableView;
class SwipeActionsConfiguration;

class TableViewDelegate : public virtual ScrollViewDelegate {
public:
    // Heights; TableViewAutomaticDimension asks the cell (or header view) to size itself.
    virtual std::optional<double> heightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<double> estimatedHeightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<double> heightForHeaderInSection(TableView& tableView, long section) { return std::nullopt; }
    virtual std::optional<double> heightForFooterInSection(TableView& tableView, long section) { return std::nullopt; }
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, long section) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView& tableView, long section) { return nullptr; }

    virtual void willDisplayCell(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {}
    virtual void didEndDisplayingCell(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {}
    virtual void willDisplayHeaderView(TableView& tableView, View& view, long section) {}
    virtual void willDisplayFooterView(TableView& tableView, View& view, long section) {}
    virtual void didEndDisplayingHeaderView(TableView& tableView, View& view, long section) {}
    virtual void didEndDisplayingFooterView(TableView& tableView, View& view, long section) {}

    virtual std::optional<bool> shouldHighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual void didHighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void didUnhighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    // The row to select instead, or nullopt to select none. The default keeps the row.
    virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return indexPath;
    }
    virtual std::optional<IndexPath> willDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return indexPath;
    }
    virtual void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void didDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void accessoryButtonTappedForRowWithIndexPath(TableView& tableView, const IndexPath& indexPath) {}

    virtual std::optional<TableViewCellEditingStyle> editingStyleForRowAtIndexPath(TableView& tableView,
                                                                                   const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::shared_ptr<SwipeActionsConfiguration>
    trailingSwipeActionsConfigurationForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return nullptr;
    }
    virtual std::shared_ptr<SwipeActionsConfiguration>
    leadingSwipeActionsConfigurationForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return nullptr;
    }
    virtual void willBeginEditingRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void didEndEditingRowAtIndexPath(TableView& tableView, const std::optional<IndexPath>& indexPath) {}
};

} // namespace ui
