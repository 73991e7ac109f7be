#pragma once
// A table view data source over a list of sections that reloads the whole table for each new list: no
// titles, editing or moving. `configureCell` makes the cell of an item (usually by dequeueing).

#include "Rx/UI/ItemModelSource.h"
#include "Rx/UI/SectionModel.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rx {

template <class Section>
class TableViewSectionedReloadDataSource : public ui::TableViewDataSource,
                                           public ItemModelSource<typename Section::ItemType> {
public:
    using Item = typename Section::ItemType;
    using ConfigureCell = std::function<std::shared_ptr<ui::TableViewCell>(
        TableViewSectionedReloadDataSource&, ui::TableView&, const ui::IndexPath&, const Item&)>;

    explicit TableViewSectionedReloadDataSource(ConfigureCell configureCell)
        : configureCell_(std::move(configureCell)) {}

    [[nodiscard]] const std::vector<Section>& sectionModels() const { return sections_; }
    void setSections(std::vector<Section> sections) { sections_ = std::move(sections); }
    [[nodiscard]] const Item& itemAt(const ui::IndexPath& indexPath) const {
        return sections_.at(static_cast<std::size_t>(indexPath.section))
            .items.at(static_cast<std::size_t>(indexPath.row));
    }
    [[nodiscard]] std::optional<Item> modelAt(const ui::IndexPath& indexPath) const override {
        if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections_.size()) {
            return std::nullopt;
        }
        const auto& items = sections_[static_cast<std::size_t>(indexPath.section)].items;
        if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= items.size()) {
            return std::nullopt;
        }
        return items[static_cast<std::size_t>(indexPath.row)];
    }

    long numberOfSectionsInTableView(ui::TableView&) override { return static_cast<long>(sections_.size()); }
    long numberOfRowsInSection(ui::TableView&, long section) override {
        return static_cast<long>(sections_.at(static_cast<std::size_t>(section)).items.size());
    }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override {
        return configureCell_(*this, tableView, indexPath, itemAt(indexPath));
    }

private:
    ConfigureCell configureCell_;
    std::vector<Section> sections_;
};

} // namespace rx
