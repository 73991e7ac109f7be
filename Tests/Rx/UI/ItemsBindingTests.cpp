// Lists bound to table and collection views through reloading data sources, and selection streams through
// the delegate proxies beside a screen's own delegate. Headless: the views are laid out without a window.

#include "Foundation/Dispatch/RunLoop.h"
#include "Rx/BehaviorRelay.h"
#include "Rx/DisposeBag.h"
#include "Rx/Recorder.h"
#include "Rx/UI/ItemsBinding.h"
#include "Rx/UI/Selection.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "UIKit/Controls/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

class ItemsBindingTests : public ::testing::Test {
protected:
    void SetUp() override {
        ns::RunLoop::main().removeAllForTesting();
        table_->registerClass<ui::TableViewCell>("Cell");
    }
    void TearDown() override { ns::RunLoop::main().removeAllForTesting(); }

    Rows shownRows() {
        table_->layoutIfNeeded();
        Rows rows;
        for (const auto& path : table_->indexPathsForVisibleRows()) {
            rows.push_back(table_->cellForRowAtIndexPath(path)->textLabel()->text());
        }
        return rows;
    }

    std::shared_ptr<ui::TableView> table_ = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 480});
};

// A screen's own delegate, kept working behind the proxy.
class ScreenDelegate : public ui::TableViewDelegate {
public:
    std::vector<long> selectedRows;
    void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override {
        selectedRows.push_back(indexPath.row);
    }
    std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 60; }
};

TEST_F(ItemsBindingTests, tableShowsEachListOfTheRelay) {
    rx::BehaviorRelay<Rows> rows(Rows{"a", "b"});
    auto binding = rx::bindItems(rows, table_, "Cell", [](long row, const std::string& item, ui::TableViewCell& cell) {
        cell.textLabel()->setText(std::to_string(row) + item);
    });
    EXPECT_EQ(shownRows(), (Rows{"0a", "1b"}));
    rows.accept(Rows{"c"});
    EXPECT_EQ(shownRows(), (Rows{"0c"}));
    rows.accept(Rows{});
    EXPECT_EQ(table_->numberOfRowsInSection(0), 0);

    binding.dispose();
    ns::RunLoop::main().runPending();
    EXPECT_EQ(table_->dataSource(), nullptr);
}

TEST_F(ItemsBindingTests, sectionedDataSourceReloadsAllSections) {
    using Section = rx::SectionModel<std::string, int>;
    auto dataSource = std::make_shared<rx::TableViewSectionedReloadDataSource<Section>>(
        [](auto&, ui::TableView& view, const ui::IndexPath& indexPath, const int& item) {
            auto cell = view.dequeueReusableCell("Cell", indexPath);
            cell->textLabel()->setText(std::to_string(item));
            return cell;
        });
    rx::BehaviorRelay<std::vector<Section>> sections({{"first", {1, 2}}, {"second", {3}}});
    rx::DisposeBag bag;
    rx::bindSections(sections, table_, dataSource).disposed(bag);
    EXPECT_EQ(table_->numberOfSections(), 2);
    EXPECT_EQ(shownRows(), (Rows{"1", "2", "3"}));
    sections.accept({{"only", {9}}});
    EXPECT_EQ(table_->numberOfSections(), 1);
    EXPECT_EQ(shownRows(), (Rows{"9"}));
}

TEST_F(ItemsBindingTests, selectionStreamsWorkBesideTheScreensDelegate) {
    auto screen = std::make_shared<ScreenDelegate>();
    table_->setDelegate(screen);
    rx::BehaviorRelay<Rows> rows(Rows{"a", "b", "c"});
    rx::DisposeBag bag;
    rx::bindItems(rows, table_, "Cell", [](long, const std::string& item, ui::TableViewCell& cell) {
        cell.textLabel()->setText(item);
    }).disposed(bag);
    rx::Recorder<std::string> models;
    models.subscribe(rx::modelSelected<std::string>(table_));
    rx::Recorder<ui::IndexPath> paths;
    paths.subscribe(rx::itemSelected(table_));

    table_->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table_->rectForRowAtIndexPath(ui::IndexPath::forRow(1, 0)).size.height, 60);
    table_->tapRowAtIndexPath(ui::IndexPath::forRow(1, 0));
    table_->tapRowAtIndexPath(ui::IndexPath::forRow(2, 0));
    EXPECT_EQ(models.values(), (Rows{"b", "c"}));
    EXPECT_EQ(paths.count(), 2u);
    EXPECT_EQ(screen->selectedRows, (std::vector<long>{1, 2}));
    // Asking again gives the same proxy, still in front of the screen's delegate.
    EXPECT_EQ(rx::TableViewDelegateProxy::proxy(table_)->forwardToDelegate(), screen);
}

TEST_F(ItemsBindingTests, collectionViewShowsEachListAndReportsSelection) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize(ui::Size{100, 50});
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 320, 480}, layout);
    collection->registerClass<ui::CollectionViewCell>("Card");
    rx::BehaviorRelay<std::vector<int>> items(std::vector<int>{1, 2, 3});
    std::vector<int> configured;
    rx::DisposeBag bag;
    rx::bindItems(items, collection, "Card", [&](long, const int& item, ui::CollectionViewCell&) {
        configured.push_back(item);
    }).disposed(bag);
    collection->layoutIfNeeded();
    EXPECT_EQ(collection->numberOfItemsInSection(0), 3);
    items.accept({7});
    collection->layoutIfNeeded();
    EXPECT_EQ(collection->numberOfItemsInSection(0), 1);
    EXPECT_EQ(configured.back(), 7);

    rx::Recorder<int> selected;
    selected.subscribe(rx::modelSelected<int>(collection));
    collection->tapItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    EXPECT_EQ(selected.values(), std::vector<int>{7});
}

} // namespace
