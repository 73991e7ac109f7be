#include "Rx/UI/Selection.h"

namespace rx {

Observable<ui::IndexPath> itemSelected(const std::shared_ptr<ui::TableView>& tableView) {
    return TableViewDelegateProxy::proxy(tableView)->itemSelected();
}

Observable<ui::IndexPath> itemSelected(const std::shared_ptr<ui::CollectionView>& collectionView) {
    return CollectionViewDelegateProxy::proxy(collectionView)->itemSelected();
}

} // namespace rx
