#include "Foundation/Core/Exception.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui;

namespace {

class Items : public ns::Object, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
public:
    std::vector<long> counts{0};
    std::vector<Size> sizes;           // per item of section 0, when given
    std::optional<double> lineSpacing; // per section, when given
    std::vector<std::string> log;

    long numberOfSectionsInCollectionView(CollectionView&) override { return static_cast<long>(counts.size()); }
    long numberOfItemsInSection(CollectionView&, long s) override { return counts[static_cast<std::size_t>(s)]; }
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& cv, const IndexPath& p) override {
        return cv.dequeueReusableCell("Item", p);
    }
    std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewLayout&, const IndexPath& p) override {
        if (sizes.empty()) {
            return std::nullopt;
        }
        return sizes[static_cast<std::size_t>(p.row)];
    }
    std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, long) override {
        return lineSpacing;
    }
    void didSelectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
        log.push_back("select " + std::to_string(p.row));
    }
    void didDeselectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
        log.push_back("deselect " + std::to_string(p.row));
    }
};

struct FlowCase {
    const char* name;
    CollectionViewScrollDirection direction;
    Size bounds;
    Size itemSize;
    double interitem;
    double line;
    EdgeInsets insets;
    long count;
    std::vector<Size> delegateSizes;
    std::optional<double> delegateLine;
    Size header;
    Size footer;
    std::vector<Rect> frames;
    Size content;
};

} // namespace

TEST(CollectionViewFlowLayoutTest, PlacesItemsInLines) {
    const FlowCase cases[] = {
        {"vertical rows are spread to the edges",
         CollectionViewScrollDirectionVertical,
         {320, 480},
         {100, 50},
         10,
         10,
         {},
         5,
         {},
         {},
         {},
         {},
         {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 60, 100, 50}, {220, 60, 100, 50}},
         {320, 110}},
        {"section insets; a lone item is centred",
         CollectionViewScrollDirectionVertical,
         {300, 480},
         {80, 40},
         5,
         8,
         {10, 20, 10, 20},
         4,
         {},
         {},
         {},
         {},
         {{20, 10, 80, 40}, {110, 10, 80, 40}, {200, 10, 80, 40}, {110, 58, 80, 40}},
         {300, 108}},
        {"horizontal columns",
         CollectionViewScrollDirectionHorizontal,
         {300, 100},
         {50, 40},
         10,
         15,
         {},
         3,
         {},
         {},
         {},
         {},
         {{0, 0, 50, 40}, {0, 60, 50, 40}, {65, 30, 50, 40}},
         {115, 100}},
        {"delegate sizes and line spacing; items centred across their line",
         CollectionViewScrollDirectionVertical,
         {200, 400},
         {10, 10},
         10,
         10,
         {},
         3,
         {{100, 30}, {90, 50}, {150, 20}},
         4.0,
         {},
         {},
         {{0, 10, 100, 30}, {110, 0, 90, 50}, {25, 54, 150, 20}},
         {200, 74}},
        {"header and footer",
         CollectionViewScrollDirectionVertical,
         {100, 300},
         {100, 100},
         10,
         10,
         {},
         1,
         {},
         {},
         {0, 30},
         {0, 20},
         {{0, 30, 100, 100}},
         {100, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layout = std::make_shared<CollectionViewFlowLayout>();
        layout->setScrollDirection(c.direction);
        layout->setItemSize(c.itemSize);
        layout->setMinimumInteritemSpacing(c.interitem);
        layout->setMinimumLineSpacing(c.line);
        layout->setSectionInset(c.insets);
        layout->setHeaderReferenceSize(c.header);
        layout->setFooterReferenceSize(c.footer);
        auto items = std::make_shared<Items>();
        items->counts = {c.count};
        items->sizes = c.delegateSizes;
        items->lineSpacing = c.delegateLine;
        auto cv = std::make_shared<CollectionView>(Rect{{0, 0}, c.bounds}, layout);
        cv->registerClass<CollectionViewCell>("Item");
        cv->setDataSource(items);
        cv->setDelegate(items);
        cv->layoutIfNeeded();
        EXPECT_EQ(layout->collectionViewContentSize(), c.content);
        EXPECT_EQ(cv->contentSize(), c.content);
        for (long i = 0; i < c.count; ++i) {
            EXPECT_EQ(cv->layoutAttributesForItemAtIndexPath({0, i})->frame(), c.frames[static_cast<std::size_t>(i)])
                << "item " << i;
            auto cell = cv->cellForItemAtIndexPath({0, i});
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->frame(), c.frames[static_cast<std::size_t>(i)]);
        }
        if (c.header.height > 0) {
            EXPECT_EQ(
                cv->layoutAttributesForSupplementaryElementOfKind(CollectionElementKindSectionHeader, {0, 0})->frame(),
                (Rect{0, 0, c.bounds.width, c.header.height}));
        }
    }
}

TEST(CollectionViewTest, ReusesCellsAndChecksUpdates) {
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->setItemSize({100, 100});
    auto items = std::make_shared<Items>();
    items->counts = {1000};
    auto cv = std::make_shared<CollectionView>(Rect{0, 0, 320, 480}, layout);
    int made = 0;
    cv->registerCellFactory("Item", [&](const std::string&) {
        ++made;
        return std::make_shared<CollectionViewCell>();
    });
    cv->setDataSource(items);
    cv->setDelegate(items);
    cv->layoutIfNeeded();
    // 3 items a row, rows 110 points apart: rows 0…4 meet the first 480 points.
    EXPECT_EQ(cv->indexPathsForVisibleItems().size(), 15u);
    for (double y = 0; y < 30000; y += 233) {
        cv->setContentOffset({0, y});
        cv->layoutIfNeeded();
    }
    EXPECT_LE(made, 18);
    const auto visible = cv->indexPathsForVisibleItems();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(cv->cellForItemAtIndexPath(visible.front())->frame(),
              cv->layoutAttributesForItemAtIndexPath(visible.front())->frame());

    cv->tapItemAtIndexPath(visible.front());
    cv->tapItemAtIndexPath(visible.back());
    EXPECT_EQ(items->log, (std::vector<std::string>{"select " + std::to_string(visible.front().row),
                                                    "deselect " + std::to_string(visible.front().row),
                                                    "select " + std::to_string(visible.back().row)}));

    EXPECT_THROW(cv->deleteItemsAtIndexPaths({{0, 0}}), ns::AssertionFailure);
    items->counts = {999};
    cv->deleteItemsAtIndexPaths({{0, 0}});
    EXPECT_EQ(cv->numberOfItemsInSection(0), 999);
    EXPECT_EQ(cv->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, visible.back().row - 1}}));
}

// A reload inside a batch must leave later batches whole: each is checked once, against its final counts.
TEST(CollectionViewTest, ReloadInsideABatchLeavesLaterBatchesWhole) {
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->setItemSize({100, 100});
    auto items = std::make_shared<Items>();
    items->counts = {3};
    auto cv = std::make_shared<CollectionView>(Rect{0, 0, 320, 480}, layout);
    cv->registerClass<CollectionViewCell>("Item");
    cv->setDataSource(items);
    cv->layoutIfNeeded();

    cv->performBatchUpdates([&] {
        items->counts = {5};
        cv->reloadData();
    });
    EXPECT_EQ(cv->numberOfItemsInSection(0), 5);

    items->counts = {7};
    cv->performBatchUpdates([&] {
        cv->insertItemsAtIndexPaths({{0, 5}});
        cv->insertItemsAtIndexPaths({{0, 6}});
    });
    EXPECT_EQ(cv->numberOfItemsInSection(0), 7);
    cv->layoutIfNeeded();
    EXPECT_EQ(cv->indexPathsForVisibleItems().size(), 7u);
}

namespace {

// A cell sized by its constraints: a label 8 points inside the content view.
class ChipCell : public CollectionViewCell {
public:
    explicit ChipCell(const Rect& frame) : CollectionViewCell(frame) {
        label = std::make_shared<Label>();
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(label);
        LayoutConstraint::activateConstraints({
            label->topAnchor().constraintEqualToAnchor(contentView()->topAnchor(), 8),
            label->bottomAnchor().constraintEqualToAnchor(contentView()->bottomAnchor(), -8),
            label->leadingAnchor().constraintEqualToAnchor(contentView()->leadingAnchor(), 8),
            label->trailingAnchor().constraintEqualToAnchor(contentView()->trailingAnchor(), -8),
        });
    }
    std::shared_ptr<Label> label;
};

class Chips : public ns::Object, public CollectionViewDataSource {
public:
    std::vector<std::string> words{"a", "longer words", "mid"};
    long numberOfItemsInSection(CollectionView&, long) override { return static_cast<long>(words.size()); }
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& cv, const IndexPath& p) override {
        auto cell = cv.dequeueReusableCellAs<ChipCell>("Chip", p);
        cell->label->setText(words[static_cast<std::size_t>(p.row)]);
        return cell;
    }
};

} // namespace

TEST(CollectionViewTest, CellsSizeThemselvesWithEstimatedSizes) {
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->setEstimatedItemSize(CollectionViewFlowLayoutAutomaticSize);
    layout->setMinimumInteritemSpacing(4);
    auto chips = std::make_shared<Chips>();
    auto cv = std::make_shared<CollectionView>(Rect{0, 0, 1000, 300}, layout);
    cv->registerClass<ChipCell>("Chip");
    cv->setDataSource(chips);
    cv->layoutIfNeeded();
    for (long i = 0; i < 3; ++i) {
        Label probe;
        probe.setText(chips->words[static_cast<std::size_t>(i)]);
        const Size text = probe.intrinsicContentSize();
        EXPECT_EQ(cv->layoutAttributesForItemAtIndexPath({0, i})->size(), (Size{text.width + 16, text.height + 16}))
            << chips->words[static_cast<std::size_t>(i)];
        EXPECT_EQ(cv->cellForItemAtIndexPath({0, i})->frame().size, (Size{text.width + 16, text.height + 16}));
    }
}
