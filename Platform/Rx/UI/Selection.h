#pragma once
// Selection in table and collection views as streams (through the views' delegate proxies): the index path
// the user selected, or the item shown there by a reloading data source.

#include "Rx/UI/CollectionViewDelegateProxy.h"
#include "Rx/UI/ItemModelSource.h"
#include "Rx/UI/TableViewDelegateProxy.h"

#include <memory>

namespace rx {

[[nodiscard]] Observable<ui::IndexPath> itemSelected(const std::shared_ptr<ui::TableView>& tableView);
[[nodiscard]] Observable<ui::IndexPath> itemSelected(const std::shared_ptr<ui::CollectionView>& collectionView);

// The selected item, read from the view's data source (one of the reloading data sources over Item).
template <class Item> [[nodiscard]] Observable<Item> modelSelected(const std::shared_ptr<ui::TableView>& tableView) {
    std::weak_ptr<ui::TableView> weak = tableView;
    return itemSelected(tableView).compactMap([weak](const ui::IndexPath& indexPath) -> std::optional<Item> {
        auto view = weak.lock();
        auto source = view ? std::dynamic_pointer_cast<ItemModelSource<Item>>(view->dataSource()) : nullptr;
        return source ? source->modelAt(indexPath) : std::nullopt;
    });
}

template <class Item>
[[nodiscard]] Observable<Item> modelSelected(const std::shared_ptr<ui::CollectionView>& collectionView) {
    std::weak_ptr<ui::CollectionView> weak = collectionView;
    return itemSelected(collectionView).compactMap([weak](const ui::IndexPath& indexPath) -> std::optional<Item> {
        auto view = weak.lock();
        auto source = view ? std::dynamic_pointer_cast<ItemModelSource<Item>>(view->dataSource()) : nullptr;
        return source ? source->modelAt(indexPath) : std::nullopt;
    });
}

} // namespace rx
