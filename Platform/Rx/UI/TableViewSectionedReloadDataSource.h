#pragma once
// A table view data source over a list of sections that reloads the whole table for each new list: no
// titles, editing or moving. `configureCell` makes the cell of an item (usually by dequeueing).

#include "Rx/UI/SectionModel.h"
#include "Rx/UI/detail/SectionedItems.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"

#include <functional>
#include <memory>

namespace rx {

template <class Section>
class TableViewSectionedReloadDataSource : public ui::TableViewDataSource, public detail::SectionedItems<Section> {
public:
    using Item = typename Section::ItemType;
    using ConfigureCell = std::function<std::shared_ptr<ui::TableViewCell>(
        TableViewSectionedReloadDataSource&, ui::TableView&, const ui::IndexPath&, const Item&)>;

    explicit TableViewSectionedReloadDataSource(ConfigureCell configureCell)
        : configureCell_(std::move(configureCell)) {}

    long numberOfSectionsInTableView(ui::TableView&) override { return this->sectionCount(); }
    long numberOfRowsInSection(ui::TableView&, long section) override { return this->itemCount(section); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override {
        return configureCell_(*this, tableView, indexPath, this->itemAt(indexPath));
    }

private:
    ConfigureCell configureCell_;
};

} // namespace rx
