#pragma once
// Binds streams of lists to table and collection views through reloading data sources: each list that
// arrives replaces the whole content and reloads the view, on the main thread. The binding keeps its data
// source alive (views hold data sources weakly) and takes it off the view when disposed.

#include "Rx/MainScheduler.h"
#include "Rx/Observable.h"
#include "Rx/UI/CollectionViewSectionedReloadDataSource.h"
#include "Rx/UI/TableViewSectionedReloadDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace rx {
namespace detail {

template <class View, class DataSource, class Source>
Disposable bindReloading(const Source& sections, const std::shared_ptr<View>& view,
                         const std::shared_ptr<DataSource>& dataSource) {
    using Sections = ObservableElement<Source>;
    std::weak_ptr<View> weakView = view;
    view->setDataSource(dataSource);
    auto subscription = toObservable(sections)
                            .observeOn(MainScheduler::instance())
                            .subscribe([weakView, dataSource](const Sections& list) {
                                if (auto view = weakView.lock()) {
                                    dataSource->setSections(list);
                                    view->reloadData();
                                }
                            });
    return Disposable::create(subscription, Disposable::create([weakView, dataSource] {
                                  MainScheduler::instance()->schedule([weakView, dataSource] {
                                      auto view = weakView.lock();
                                      if (view && view->dataSource() == dataSource) {
                                          view->setDataSource({});
                                          view->reloadData();
                                      }
                                  });
                              }));
}

// The cell maker of bindItems, for either kind of view: dequeues by `cellIdentifier` and hands a Cell to
// `configure(row, item, cell)`.
template <class Cell, class Item, class F> auto dequeueAndConfigure(std::string cellIdentifier, F configure) {
    return [cellIdentifier = std::move(cellIdentifier),
            configure = std::move(configure)](auto&, auto& view, const ui::IndexPath& indexPath, const Item& item) {
        auto cell = view.dequeueReusableCell(cellIdentifier, indexPath);
        if (auto typed = std::dynamic_pointer_cast<Cell>(cell)) {
            configure(indexPath.row, item, *typed);
        }
        return cell;
    };
}

// Each list from `items` as one section of `Section` (SectionModel<Unit, Item>).
template <class Section, class Source> auto asOneSection(const Source& items) {
    using Item = typename Section::ItemType;
    return toObservable(items).map([](const std::vector<Item>& list) {
        return std::vector<Section>{Section{Unit{}, list}};
    });
}

} // namespace detail

// Each list of sections from `sections` (any stream of std::vector<Section>) is shown by `dataSource`.
template <class Source, class Section>
Disposable bindSections(const Source& sections, const std::shared_ptr<ui::TableView>& tableView,
                        const std::shared_ptr<TableViewSectionedReloadDataSource<Section>>& dataSource) {
    return detail::bindReloading(sections, tableView, dataSource);
}
template <class Source, class Section>
Disposable bindSections(const Source& sections, const std::shared_ptr<ui::CollectionView>& collectionView,
                        const std::shared_ptr<CollectionViewSectionedReloadDataSource<Section>>& dataSource) {
    return detail::bindReloading(sections, collectionView, dataSource);
}

// Each list from `items` fills one section; every row is a cell dequeued by `cellIdentifier`, of type Cell,
// set up by `configure(row, item, cell)`.
template <class Cell = ui::TableViewCell, class Source, class F>
Disposable bindItems(const Source& items, const std::shared_ptr<ui::TableView>& tableView, std::string cellIdentifier,
                     F configure) {
    using Section = SectionModel<Unit, typename detail::ObservableElement<Source>::value_type>;
    auto dataSource = std::make_shared<TableViewSectionedReloadDataSource<Section>>(
        detail::dequeueAndConfigure<Cell, typename Section::ItemType>(std::move(cellIdentifier), std::move(configure)));
    return bindSections(detail::asOneSection<Section>(items), tableView, dataSource);
}

template <class Cell = ui::CollectionViewCell, class Source, class F>
Disposable bindItems(const Source& items, const std::shared_ptr<ui::CollectionView>& collectionView,
                     std::string cellIdentifier, F configure) {
    using Section = SectionModel<Unit, typename detail::ObservableElement<Source>::value_type>;
    auto dataSource = std::make_shared<CollectionViewSectionedReloadDataSource<Section>>(
        detail::dequeueAndConfigure<Cell, typename Section::ItemType>(std::move(cellIdentifier), std::move(configure)));
    return bindSections(detail::asOneSection<Section>(items), collectionView, dataSource);
}

} // namespace rx
