#include "Foundation/Dispatch/Clock.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Core/LayoutConstraint.h"

#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {

// A table model of sections of row titles that records what the table tells it.
class Model : public ns::Object, public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::vector<std::string>> sections{{}};
    std::vector<std::string> log;
    std::optional<double> fixedHeight;
    long displayed = 0;
    std::optional<IndexPath> redirect;
    bool vetoSelection = false;

    long numberOfSectionsInTableView(TableView&) override { return static_cast<long>(sections.size()); }
    long numberOfRowsInSection(TableView&, long s) override {
        return static_cast<long>(sections[static_cast<std::size_t>(s)].size());
    }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& p) override {
        auto cell = table.dequeueReusableCell("Cell", p);
        cell->textLabel()->setText(sections[static_cast<std::size_t>(p.section)][static_cast<std::size_t>(p.row)]);
        return cell;
    }
    std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath&) override { return fixedHeight; }
    void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) override { ++displayed; }
    void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath&) override { --displayed; }
    std::optional<IndexPath> willSelectRowAtIndexPath(TableView&, const IndexPath& p) override {
        log.push_back("willSelect " + std::to_string(p.row));
        if (vetoSelection) {
            return std::nullopt;
        }
        return redirect ? redirect : std::optional<IndexPath>(p);
    }
    std::optional<IndexPath> willDeselectRowAtIndexPath(TableView&, const IndexPath& p) override {
        log.push_back("willDeselect " + std::to_string(p.row));
        return p;
    }
    void didSelectRowAtIndexPath(TableView&, const IndexPath& p) override {
        log.push_back("didSelect " + std::to_string(p.row));
    }
    void didDeselectRowAtIndexPath(TableView&, const IndexPath& p) override {
        log.push_back("didDeselect " + std::to_string(p.row));
    }
};

struct TableFixture : ::testing::Test {
    std::shared_ptr<Model> model = std::make_shared<Model>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect{0, 0, 390, 844});
    int cellsMade = 0;
    std::shared_ptr<ns::ManualClock> clock = std::make_shared<ns::ManualClock>();

    void TearDown() override { ns::Clock::setCurrentForTesting(nullptr); }
    void SetUp() override {
        ns::Clock::setCurrentForTesting(clock);
        table->registerCellFactory("Cell", [this](const std::string& id) {
            ++cellsMade;
            return std::make_shared<TableViewCell>(TableViewCellStyleDefault, id);
        });
        table->setDataSource(model);
        table->setDelegate(model);
    }
    void rows(long count) {
        model->sections = {{}};
        for (long i = 0; i < count; ++i) {
            model->sections[0].push_back("Row " + std::to_string(i));
        }
    }
    std::string titleAt(long row) {
        auto cell = table->cellForRowAtIndexPath({0, row});
        return cell ? cell->textLabel()->text() : "<none>";
    }
};

} // namespace

TEST_F(TableFixture, OnlyVisibleRowsExistAndScrollingReusesTheirCells) {
    rows(10000);
    table->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table->contentSize().height, 10000 * 44);
    const auto first = table->indexPathsForVisibleRows();
    ASSERT_EQ(first.size(), 20u); // 844 / 44 = 19.2
    EXPECT_EQ(first.front(), (IndexPath{0, 0}));
    EXPECT_EQ(cellsMade, 20);
    EXPECT_EQ(model->displayed, 20);

    for (double y = 0; y <= 44 * 9980; y += 397) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }
    EXPECT_LE(cellsMade, 21);
    EXPECT_LE(table->subviews().size(), 25u);
    EXPECT_EQ(model->displayed, static_cast<long>(table->visibleCells().size()));

    table->scrollToRowAtIndexPath({0, 5000}, TableViewScrollPositionTop, false);
    table->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 5000 * 44);
    EXPECT_EQ(titleAt(5000), "Row 5000");
    auto cell = table->cellForRowAtIndexPath({0, 5001});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(table->indexPathForCell(cell), (IndexPath{0, 5001}));
    EXPECT_EQ(cell->frame(), (Rect{0, 5001 * 44, 390, 44}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 4000}), nullptr);

    table->scrollToRowAtIndexPath({0, 9999}, TableViewScrollPositionMiddle, false);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 10000 * 44 - 844); // clamped to the end
    EXPECT_THROW(table->scrollToRowAtIndexPath({0, 10000}, TableViewScrollPositionTop, false), ns::AssertionFailure);
}

TEST_F(TableFixture, UpdatesMustMatchTheDataSourceCounts) {
    rows(5);
    table->layoutIfNeeded();
    table->selectRowAtIndexPath(IndexPath{0, 3}, false, TableViewScrollPositionNone);

    // The model was not changed: deleting a row does not add up.
    try {
        table->deleteRowsAtIndexPaths({{0, 1}}, TableViewRowAnimationAutomatic);
        FAIL() << "no assertion";
    } catch (const ns::AssertionFailure& e) {
        EXPECT_EQ(e.message(),
                  "Invalid update: invalid number of rows in section 0. The number of rows contained in an existing "
                  "section after the update (5) must be equal to the number of rows contained in that section before "
                  "the update (5), plus or minus the number of rows inserted or deleted from that section (0 "
                  "inserted, 1 deleted) and plus or minus the number of rows moved into or out of that section (0 "
                  "moved in, 0 moved out).");
    }

    // A batch that adds up: cells and selection move with their rows; only new rows are asked for.
    const int madeBefore = cellsMade;
    model->sections[0].erase(model->sections[0].begin() + 1);
    model->sections[0].insert(model->sections[0].begin(), "New");
    bool completed = false;
    table->performBatchUpdates(
        [&] {
            table->deleteRowsAtIndexPaths({{0, 1}}, TableViewRowAnimationFade);
            table->insertRowsAtIndexPaths({{0, 0}}, TableViewRowAnimationFade);
        },
        [&](bool finished) { completed = finished; });
    EXPECT_EQ(titleAt(0), "New");
    EXPECT_EQ(titleAt(1), "Row 0");
    EXPECT_EQ(titleAt(2), "Row 2");
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3})->isSelected(), true);
    EXPECT_EQ(cellsMade, madeBefore); // the deleted row's cell came back from the pool
    EXPECT_EQ(model->displayed, 5);
    EXPECT_FALSE(completed);
    clock->advance(0.3);
    EXPECT_TRUE(completed);

    // Sections are checked too.
    model->sections.push_back({"A"});
    try {
        table->insertRowsAtIndexPaths({{1, 0}}, TableViewRowAnimationNone);
        FAIL() << "no assertion";
    } catch (const ns::AssertionFailure& e) {
        EXPECT_NE(e.message().find("Invalid update: invalid number of sections."), std::string::npos) << e.message();
    }
    table->insertSections({1}, TableViewRowAnimationNone);
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
}

// A reload inside a batch drops the changes gathered so far; the batch still ends where it began.
TEST_F(TableFixture, ReloadInsideABatchKeepsTheBatchOpen) {
    rows(3);
    table->layoutIfNeeded();
    rows(5);
    table->beginUpdates();
    table->insertRowsAtIndexPaths({{0, 3}}, TableViewRowAnimationNone);
    table->reloadData();
    table->endUpdates();
    EXPECT_EQ(table->numberOfRowsInSection(0), 5);

    model->sections[0].push_back("Row 5");
    model->sections[0].push_back("Row 6");
    table->performBatchUpdates([&] {
        table->insertRowsAtIndexPaths({{0, 5}}, TableViewRowAnimationNone);
        table->insertRowsAtIndexPaths({{0, 6}}, TableViewRowAnimationNone);
    });
    EXPECT_EQ(table->numberOfRowsInSection(0), 7);
    EXPECT_THROW(table->endUpdates(), ns::AssertionFailure);
}

TEST_F(TableFixture, SelectionCallsTheDelegateInOrder) {
    rows(4);
    table->layoutIfNeeded();
    table->tapRowAtIndexPath({0, 1});
    table->tapRowAtIndexPath({0, 2});
    EXPECT_EQ(model->log, (std::vector<std::string>{"willSelect 1", "didSelect 1", "willSelect 2", "willDeselect 1",
                                                    "didDeselect 1", "didSelect 2"}));
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isSelected());

    model->log.clear();
    model->redirect = IndexPath{0, 0};
    table->tapRowAtIndexPath({0, 3});
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 0}}));
    model->redirect.reset();
    model->vetoSelection = true;
    table->tapRowAtIndexPath({0, 3});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 0}));

    // Selecting from code tells nobody; multiple selection toggles.
    model->vetoSelection = false;
    model->log.clear();
    table->setAllowsMultipleSelection(true);
    table->selectRowAtIndexPath(IndexPath{0, 1}, false, TableViewScrollPositionNone);
    table->tapRowAtIndexPath({0, 1});
    EXPECT_EQ(model->log, (std::vector<std::string>{"willDeselect 1", "didDeselect 1"}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 0}}));

    table->reloadData();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

namespace {

// A cell that sizes itself through constraints: a wrapping label 10 points inside the content view.
class WrappingCell : public TableViewCell {
public:
    WrappingCell(TableViewCellStyle style, std::string_view id) : TableViewCell(style, id) {
        label = std::make_shared<Label>();
        label->setNumberOfLines(0);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(label);
        LayoutConstraint::activateConstraints({
            label->topAnchor().constraintEqualToAnchor(contentView()->topAnchor(), 10),
            label->bottomAnchor().constraintEqualToAnchor(contentView()->bottomAnchor(), -10),
            label->leadingAnchor().constraintEqualToAnchor(contentView()->leadingAnchor(), 10),
            label->trailingAnchor().constraintEqualToAnchor(contentView()->trailingAnchor(), -10),
        });
    }
    std::shared_ptr<Label> label;
};

class WrappingModel : public ns::Object, public TableViewDataSource {
public:
    std::vector<std::string> texts;
    long numberOfRowsInSection(TableView&, long) override { return static_cast<long>(texts.size()); }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& p) override {
        auto cell = table.dequeueReusableCellAs<WrappingCell>("Wrap", p);
        cell->label->setText(texts[static_cast<std::size_t>(p.row)]);
        return cell;
    }
};

} // namespace

TEST(TableViewAutomaticHeightTest, RowsTakeTheHeightOfTheirCellsOnceShown) {
    auto model = std::make_shared<WrappingModel>();
    model->texts = {"Short", std::string(40, 'x') + " " + std::string(300, 'w'), "Short again"};
    for (int i = 0; i < 200; ++i) {
        model->texts.push_back("Filler");
    }
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, 400});
    table->registerClass<WrappingCell>("Wrap");
    table->setRowHeight(TableViewAutomaticDimension);
    table->setEstimatedRowHeight(77);
    table->setDataSource(model);
    table->layoutIfNeeded();

    Label probe;
    probe.setNumberOfLines(0);
    probe.setText("Short");
    const double shortHeight = probe.sizeThatFits({300, 0}).height + 20;
    probe.setText(model->texts[1]);
    const double longHeight = probe.sizeThatFits({300, 0}).height + 20;
    ASSERT_GT(longHeight, 2 * shortHeight);

    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).size.height, shortHeight);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 1}).size.height, longHeight);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 2}).origin.y, shortHeight + longHeight);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 150}).size.height, 77); // not shown yet: the estimate
    EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath({0, 1})->frame().size.height, longHeight);
}

namespace {

class TitledSections : public Model {
public:
    std::optional<std::string> titleForHeaderInSection(TableView&, long section) override {
        return "Section " + std::to_string(section);
    }
    std::shared_ptr<View> viewForFooterInSection(TableView& table, long section) override {
        if (section != 1) {
            return nullptr;
        }
        auto footer = table.dequeueReusableHeaderFooterView("Footer");
        footer->textLabel()->setText("End of 1");
        return footer;
    }
    std::optional<double> heightForFooterInSection(TableView&, long section) override {
        return section == 1 ? 40.0 : 0.0;
    }
};

} // namespace

TEST(TableViewSectionsTest, HeadersComeFromTitlesOrViewsAndStickInPlainTables) {
    auto model = std::make_shared<TitledSections>();
    model->sections = {std::vector<std::string>(10, "a"), std::vector<std::string>(10, "b"),
                       std::vector<std::string>(10, "c")};
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, 300});
    table->registerClass<TableViewCell>("Cell");
    table->registerHeaderFooterClass<TableViewHeaderFooterView>("Footer");
    table->setDataSource(model);
    table->setDelegate(model);
    table->layoutIfNeeded();

    // Section 0: header 28 + 10 rows of 44; section 1 adds a 40-point footer.
    EXPECT_EQ(table->rectForHeaderInSection(1), (Rect{0, 468, 320, 28}));
    EXPECT_EQ(table->rectForFooterInSection(1), (Rect{0, 936, 320, 40}));
    EXPECT_DOUBLE_EQ(table->contentSize().height, 3 * 468 + 40);
    auto header = std::dynamic_pointer_cast<TableViewHeaderFooterView>(table->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textLabel()->text(), "Section 0");

    table->setContentOffset({0, 100});
    table->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table->headerViewForSection(0)->frame().origin.y, 100); // pinned to the top
    table->setContentOffset({0, 460});
    table->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table->headerViewForSection(0)->frame().origin.y, 440); // pushed up by the next one
    table->setContentOffset({0, 800});
    table->layoutIfNeeded();
    auto footer = std::dynamic_pointer_cast<TableViewHeaderFooterView>(table->footerViewForSection(1));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->textLabel()->text(), "End of 1");
    EXPECT_EQ(table->headerViewForSection(0), nullptr);
}
