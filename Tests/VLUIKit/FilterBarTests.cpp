#include "VLUIKit/Controllers/FilterBar/VLFilterBarCollectionViewController.h"

#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLViewController.h"

#include <gtest/gtest.h>

namespace uit = ui::testing;
using Bar = VLFilterBarCollectionViewController;

namespace {

struct Selections : VLFilterCollectionViewControllerDelegate {
    std::vector<std::string> filters;
    void selectedFilter(const std::string& filter) override { filters.push_back(filter); }
};

// A category page as the bar's user: the bar in a 320 x 44 container at the top.
class CategoryScreen : public ui::ViewController {
public:
    CategoryScreen(std::vector<std::string> filters, std::optional<std::string> starting, VLFilterBarAlignmentType type,
                   VLFilterBarColorSet colors)
        : filters_(std::move(filters)), starting_(std::move(starting)), type_(type), colors_(colors) {}
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        container = std::make_shared<ui::View>();
        ui::Layout()
            .add(view(), {container})
            .pinToSafeArea(container, ui::LayoutEdgeTop | ui::LayoutEdgeLeading)
            .size(container, {320, Bar::kBarHeight})
            .activate();
        bar = Bar::viewControllerWithFilters(filters_, starting_, selections, {0, 0, 320, Bar::kBarHeight}, type_,
                                             colors_);
        VLViewController::addViewToContainer(*bar, *container, *this, true);
    }
    std::shared_ptr<Selections> selections = std::make_shared<Selections>();
    std::shared_ptr<ui::View> container;
    std::shared_ptr<Bar> bar;

private:
    std::vector<std::string> filters_;
    std::optional<std::string> starting_;
    VLFilterBarAlignmentType type_;
    VLFilterBarColorSet colors_;
};

double labelWidth(const std::string& text) {
    ui::Label label;
    label.setFont(VLFont::mediumVelBrinFontOfSize(14));
    label.setText(text);
    label.sizeToFit();
    return label.frame().size.width + Bar::kLabelExtraWidth;
}

class FilterBarTests : public ::testing::Test {
protected:
    void SetUp() override { ui::View::setAnimationsEnabled(false); }
    void TearDown() override { ui::View::setAnimationsEnabled(true); }
    static void onScreen(const std::shared_ptr<CategoryScreen>& screen,
                         const std::function<void(const std::shared_ptr<ui::Window>&)>& body) {
        uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>& window) {
            uit::runUntil([&] {
                const auto& bar = screen->bar;
                return bar->selectedFilter().has_value() && !bar->isSelecting() && !bar->startingFilter();
            });
            body(window);
        });
    }
    // Labels take no touches themselves: the finger lands on their cell.
    static bool tapLabel(const std::shared_ptr<ui::Window>& window, const std::shared_ptr<ui::Label>& label) {
        const ui::Rect r = label->convertRectToView(label->bounds(), window.get());
        return uit::tapAt(window, {r.midX(), r.midY()});
    }
    static std::shared_ptr<ui::Label> label(const std::shared_ptr<ui::Window>& window, int index) {
        return std::dynamic_pointer_cast<ui::Label>(uit::findView(window, "FilterLabel" + std::to_string(index)));
    }
};

TEST_F(FilterBarTests, CentredBarPutsTheChosenFilterInTheMiddle) {
    const std::vector<std::string> filters{"All sports", "Football", "Basketball"};
    auto screen = std::make_shared<CategoryScreen>(filters, std::nullopt, VLFilterBarAlignmentTypeCenter,
                                                   VLFilterBarColorSetLight);
    onScreen(screen, [&](const std::shared_ptr<ui::Window>& window) {
        auto bar = screen->bar;
        const double a = labelWidth(filters[0]), b = labelWidth(filters[1]), c = labelWidth(filters[2]);
        const double inset = (320 - a) / 2;
        EXPECT_DOUBLE_EQ(bar->collectionViewEdgeInsets().left, inset);
        EXPECT_DOUBLE_EQ(bar->collectionViewEdgeInsets().right, (320 - c) / 2);
        // With nothing chosen, the label nearest the middle (the first) is selected and reported.
        EXPECT_EQ(bar->selectedFilter(), filters[0]);
        EXPECT_EQ(screen->selections->filters, (std::vector<std::string>{filters[0]}));

        bar->selectFilter(filters[2]);
        EXPECT_TRUE(bar->isSelecting());
        ASSERT_TRUE(uit::runUntil([&] { return !bar->isSelecting(); }));
        EXPECT_NEAR(bar->collectionView()->contentOffset().x, a + b + 20 + c / 2 - (160 - inset), 0.5);
        EXPECT_EQ(bar->selectedFilter(), filters[2]);
        EXPECT_EQ(screen->selections->filters.back(), filters[2]);
        auto selected = label(window, 2);
        ASSERT_NE(selected, nullptr);
        EXPECT_TRUE(selected->font().isBold());
        EXPECT_EQ(bar->underlineView()->superview(), selected);
        EXPECT_EQ(bar->underlineView()->frame(), (ui::Rect{0, 39, selected->frame().size.width, 5}));
        EXPECT_EQ(bar->underlineView()->backgroundColor(), VLColor::velBrinSecondaryColor());
        EXPECT_FALSE(label(window, 0)->font().isBold());

        // Swipes of the page below move one filter at a time and stop at the ends.
        bar->selectRightFilter();
        EXPECT_FALSE(bar->isSelecting()) << "nothing right of the last";
        bar->selectLeftFilter();
        ASSERT_TRUE(uit::runUntil([&] { return !bar->isSelecting(); }));
        EXPECT_EQ(bar->selectedFilter(), filters[1]);
        // A filter that is not in the bar selects the first.
        bar->selectFilter("Hockey");
        ASSERT_TRUE(uit::runUntil([&] { return !bar->isSelecting(); }));
        EXPECT_EQ(bar->selectedFilter(), filters[0]);
    });
}

TEST_F(FilterBarTests, EqualWidthBarSharesTheWidthAndDoesNotScroll) {
    const std::vector<std::string> filters{"All", "Rock", "Pop", "Jazz"};
    auto screen = std::make_shared<CategoryScreen>(filters, std::nullopt, VLFilterBarAlignmentTypeEqualWidth,
                                                   VLFilterBarColorSetLight);
    onScreen(screen, [&](const std::shared_ptr<ui::Window>& window) {
        auto bar = screen->bar;
        EXPECT_FALSE(bar->collectionView()->isScrollEnabled());
        EXPECT_EQ(bar->collectionViewEdgeInsets(), ui::EdgeInsets{});
        for (int i = 0; i < 4; ++i) {
            auto l = label(window, i);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->frame().size, (ui::Size{80, 44}));
            EXPECT_EQ(l->superview()->superview()->frame().origin.x, 80 * i) << "no spacing, no inset";
        }
        EXPECT_EQ(bar->selectedFilter(), "All");
        EXPECT_EQ(screen->selections->filters, (std::vector<std::string>{"All"}));
        bar->selectRightFilter();
        EXPECT_EQ(bar->selectedFilter(), "Rock");
        EXPECT_EQ(bar->collectionView()->contentOffset().x, 0);
        // A tap selects in place.
        ASSERT_TRUE(tapLabel(window, label(window, 3)));
        EXPECT_EQ(bar->selectedFilter(), "Jazz");
        EXPECT_EQ(screen->selections->filters, (std::vector<std::string>{"All", "Rock", "Jazz"}));
    });
}

TEST_F(FilterBarTests, StartingFilterWaitsForTheFirstLayoutAndNavigationColoursDimTheOthers) {
    const std::vector<std::string> filters{"All", "Followed teams", "Followed artists", "Venues"};
    auto screen = std::make_shared<CategoryScreen>(filters, "Venues", VLFilterBarAlignmentTypeCenter,
                                                   VLFilterBarColorSetNavigationBar);
    onScreen(screen, [&](const std::shared_ptr<ui::Window>& window) {
        auto bar = screen->bar;
        EXPECT_EQ(bar->selectedFilter(), "Venues");
        EXPECT_FALSE(bar->startingFilter().has_value());
        EXPECT_EQ(bar->collectionView()->backgroundColor(), VLColor::velBrinNavigationBarColor());
        auto old = label(window, 3);
        EXPECT_DOUBLE_EQ(old->alpha(), 1);
        ASSERT_TRUE(tapLabel(window, label(window, 2)));
        ASSERT_TRUE(uit::runUntil([&] { return !bar->isSelecting() && bar->selectedFilter() == "Followed artists"; }));
        EXPECT_DOUBLE_EQ(old->alpha(), 0.5);
        EXPECT_DOUBLE_EQ(label(window, 2)->alpha(), 1);
    });

    // Before the bar shows cells, a chosen filter is kept for the next layout.
    auto bar = std::make_shared<Bar>();
    bar->setFilters(filters);
    bar->selectFilter("Venues");
    EXPECT_EQ(bar->startingFilter(), std::optional<std::string>("Venues"));
    EXPECT_FALSE(bar->selectedFilter().has_value());
}

TEST_F(FilterBarTests, ScrollEndSnapsTheLabelNearestTheMiddle) {
    const std::vector<std::string> filters{"One", "Two", "Three", "Four", "Five"};
    auto screen = std::make_shared<CategoryScreen>(filters, std::nullopt, VLFilterBarAlignmentTypeCenter,
                                                   VLFilterBarColorSetLight);
    onScreen(screen, [&](const std::shared_ptr<ui::Window>&) {
        auto bar = screen->bar;
        auto collection = bar->collectionView();
        auto cellFrame = [&](long item) {
            return collection->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0))->frame();
        };
        // Put the middle line 3 points into the gap after "Two": its right edge is nearer than "Three"'s left.
        const double gapStart = cellFrame(1).maxX();
        collection->setContentOffset({gapStart + 3 - 160, 0});
        collection->layoutIfNeeded();
        bar->scrollViewDidScroll(*collection);
        EXPECT_EQ(bar->selectedFilter(), "Two") << "the selection follows the scroll";
        bar->scrollViewDidEndDecelerating(*collection);
        collection->layoutIfNeeded();
        const ui::Rect two = cellFrame(1);
        EXPECT_NEAR(collection->contentOffset().x, two.minX() - (320 - two.size.width) / 2, 0.5);
        // Exactly between the two (a tie): the first listed wins.
        collection->setContentOffset({gapStart + Bar::kSpacing / 2 - 160, 0});
        collection->layoutIfNeeded();
        EXPECT_EQ(bar->closestCollectionViewCell(), collection->cellForItemAtIndexPath(ui::IndexPath::forItem(1, 0)));
    });
}

TEST_F(FilterBarTests, MinimumWidthIsTheFittedLabelsPlusTwentyEach) {
    const std::vector<std::string> filters{"All", "Comedy", "Family shows"};
    double expected = 0;
    for (const auto& f : filters) {
        expected += labelWidth(f);
    }
    EXPECT_DOUBLE_EQ(Bar::minTotalWidthRequired(filters), expected);
    EXPECT_DOUBLE_EQ(Bar::minTotalWidthRequired({}), 0);
}

} // namespace
