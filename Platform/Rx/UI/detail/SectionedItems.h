#pragma once
// The list of sections behind the reloading table and collection data sources: what they count, and the
// item at an index path.

#include "Rx/UI/ItemModelSource.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace rx::detail {

template <class Section> class SectionedItems : public ItemModelSource<typename Section::ItemType> {
public:
    using Item = typename Section::ItemType;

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

protected:
    [[nodiscard]] long sectionCount() const { return static_cast<long>(sections_.size()); }
    [[nodiscard]] long itemCount(long section) const {
        return static_cast<long>(sections_.at(static_cast<std::size_t>(section)).items.size());
    }

private:
    std::vector<Section> sections_;
};

} // namespace rx::detail
