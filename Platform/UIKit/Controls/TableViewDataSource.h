#pragma once
// Where a table view gets its sections, rows and cells. Methods other than the row count and the cell
// have default bodies; those whose absence matters answer std::nullopt by default.

#include "UIKit/Controls/IndexPath.h"
#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual long numberOfSectionsInTableView(TableView& tableView) { return 1; }
    virtual long numberOfRowsInSection(TableView& tableView, long section) = 0;
    // Must not return null.
    virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) = 0;

    virtual std::optional<std::string> titleForHeaderInSection(TableView& tableView, long section) {
        return std::nullopt;
    }
    virtual std::optional<std::string> titleForFooterInSection(TableView& tableView, long section) {
        return std::nullopt;
    }
    virtual std::optional<bool> canEditRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<bool> canMoveRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return std::nullopt;
    }
    // nullopt: not implemented (rows then offer no delete swipe).
    virtual std::optional<bool> commitEditingStyle(TableView& tableView, TableViewCellEditingStyle style,
                                                   const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual void moveRowAtIndexPath(TableView& tableView, const IndexPath& from, const IndexPath& to) {}
    virtual std::vector<std::string> sectionIndexTitlesForTableView(TableView& tableView) { return {}; }
};

} // namespace ui
