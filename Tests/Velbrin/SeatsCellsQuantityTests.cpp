// The quantity button row and the quantity cell of the full filter page: which buttons are drawn where,
// which one is marked, what a tap reports, and the scroll to a chosen quantity out of sight.

#include "SeatsCellsTestSupport.h"

#include "Source/Views/VLQuantitiesFilterView.h"
#include "Source/Views/VLSeatQuantitiesFilterCell.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Layout.h"

#include <cmath>
#include <limits>

using namespace seats_cells_test;
namespace uit = ui::testing;

namespace {

class QuantityLog : public VLQuantitiesFilterViewDelegate,
                    public VLSeatQuantitiesFilterCellDelegate,
                    public ns::Object {
public:
    void filterTicketWithQuantity(long long quantity) override { row.push_back(quantity); }
    void updateFilterQuantity(long long quantity) override { cell.push_back(quantity); }
    std::vector<long long> row, cell;
};

class QuantityRowTests : public SeatsCellsTest {
protected:
    // The row, 375 points wide, in the host's view.
    static std::shared_ptr<VLQuantitiesFilterView> addRow(HostScreen& host) {
        auto row = VLView::nibInstance<VLQuantitiesFilterView>();
        host.view()->addSubview(row);
        row->setFrame({0, 100, 375, 30});
        row->layoutIfNeeded();
        return row;
    }
    static std::vector<std::shared_ptr<ui::Button>> buttons(const VLQuantitiesFilterView& row) {
        std::vector<std::shared_ptr<ui::Button>> result;
        for (const auto& view : row.quantityChoiceScrollView()->subviews()) {
            if (auto button = std::dynamic_pointer_cast<ui::Button>(view)) {
                result.push_back(button);
            }
        }
        return result;
    }
    static long long anyWidth() {
        const auto title = VLString::localized(VLLocalizedStringKeyAnyForNumberOfTicketsInEventFilter);
        const auto box = ui::AttributedString(title, {.font = VLFont::boldVelbrinFontOfSize(15)})
                             .boundingRectWithSize({std::numeric_limits<double>::max(), 30});
        return static_cast<long long>(box.size.width + 30);
    }
};

TEST_F(QuantityRowTests, DrawsAButtonPerAvailableQuantityWithoutGaps) {
    const long long any = anyWidth();
    const double firstAfterAny = std::trunc(20.0 + static_cast<double>(any) + 10);
    struct Case {
        std::vector<long long> quantities;
        bool addAny;
        long long selected;
        std::vector<std::string> titles;
        std::vector<double> xs;
        std::string marked; // "" for none
        double contentWidth;
    };
    const std::vector<Case> cases{
        {{2, 4, 6}, false, 4, {"2", "4", "6"}, {20, 85, 150}, "4", 225},
        {{2, 4, 6},
         true,
         0,
         {"Any", "2", "4", "6"},
         {20, firstAfterAny, firstAfterAny + 65, firstAfterAny + 130},
         "Any",
         40.0 + static_cast<double>(any) + 3 * 65},
        {{1, 2}, false, 0, {"1", "2"}, {20, 85}, "", 160},
        {{1, 2}, true, 3, {"Any", "1", "2"}, {20, firstAfterAny, firstAfterAny + 65}, "", 40.0 + any + 2 * 65},
        {{}, true, 0, {"Any"}, {20}, "Any", 40.0 + static_cast<double>(any)},
        {{}, false, 0, {}, {}, "", 30},
    };
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto row = addRow(host);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.titles.size() << " buttons, any " << c.addAny);
            row->loadUIWithQuanitiesAvailable(c.quantities, c.selected, c.addAny);
            std::vector<std::string> titles, marked;
            std::vector<double> xs;
            for (const auto& button : buttons(*row)) {
                titles.push_back(button->titleForState(ui::ControlStateNormal).value_or(""));
                xs.push_back(button->frame().origin.x);
                EXPECT_EQ(button->accessibilityIdentifier(), "QuantityButton" + titles.back());
                EXPECT_EQ(button->frame().size.height, 30);
                EXPECT_EQ(button->frame().size.width, titles.back() == "Any" ? static_cast<double>(any) : 55);
                EXPECT_EQ(button->tag(), titles.back() == "Any" ? 1000 : std::stol(titles.back()));
                if (button->backgroundColor() == VLColor::velbrinSlateColor()) {
                    marked.push_back(titles.back());
                }
            }
            EXPECT_EQ(titles, c.titles);
            EXPECT_EQ(xs, c.xs);
            EXPECT_EQ(marked, c.marked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.marked});
            EXPECT_DOUBLE_EQ(row->quantityChoiceScrollView()->contentSize().width, c.contentWidth);
            EXPECT_DOUBLE_EQ(row->quantityChoiceScrollView()->contentOffset().x, 0);
        }
    });
}

TEST_F(QuantityRowTests, ATapMovesTheMarkAndReportsTheQuantity) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto row = addRow(host);
        auto log = std::make_shared<QuantityLog>();
        row->setDelegate(log);
        row->loadUIWithQuanitiesAvailable({1, 2, 4}, 0);
        ASSERT_TRUE(uit::tap("QuantityButton2"));
        auto any = std::dynamic_pointer_cast<ui::Button>(uit::findView(row, "QuantityButtonAny"));
        auto two = std::dynamic_pointer_cast<ui::Button>(uit::findView(row, "QuantityButton2"));
        EXPECT_EQ(any->backgroundColor(), ui::Color::whiteColor());
        EXPECT_EQ(any->titleColorForState(ui::ControlStateNormal), VLColor::velbrinSlateColor());
        EXPECT_EQ(two->backgroundColor(), VLColor::velbrinSlateColor());
        EXPECT_EQ(two->titleColorForState(ui::ControlStateNormal), VLColor::velBrinWhiteTextColor());
        EXPECT_EQ(row->selectedQuantity(), 2);
        ASSERT_TRUE(uit::tap("QuantityButton2"));
        ASSERT_TRUE(uit::tap("QuantityButtonAny"));
        EXPECT_EQ(two->backgroundColor(), ui::Color::whiteColor());
        EXPECT_EQ(log->row, (std::vector<long long>{2, 2, 0}));
        EXPECT_EQ(row->selectedQuantity(), 0);

        // Setting the quantity directly redraws nothing.
        row->setSelectedQuantity(4);
        EXPECT_EQ(std::dynamic_pointer_cast<ui::Button>(uit::findView(row, "QuantityButton4"))->backgroundColor(),
                  ui::Color::whiteColor());
    });
}

TEST_F(QuantityRowTests, AChosenQuantityBeyondTheEdgeIsScrolledIntoView) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto row = addRow(host);
        row->loadUIWithQuanitiesAvailable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, false);
        auto nine = uit::findView(row, "QuantityButton9");
        ASSERT_NE(nine, nullptr);
        EXPECT_GT(nine->frame().maxX(), 375);
        const double offset = row->quantityChoiceScrollView()->contentOffset().x;
        EXPECT_GE(offset + 375, nine->frame().maxX());
        EXPECT_LE(offset, nine->frame().origin.x);
    });
}

TEST_F(QuantityRowTests, TheCellCaptionsTheRowAndPassesEachTapOn) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto cell = VLView::nibInstance<VLSeatQuantitiesFilterCell>();
        ASSERT_NE(cell, nullptr);
        host.view()->addSubview(cell);
        cell->setFrame({0, 80, 375, 110});
        auto log = std::make_shared<QuantityLog>();
        cell->setDelegate(log);
        cell->setQuantitiesAvailable({1, 2, 3}, 2);
        cell->layoutIfNeeded();
        auto caption = cell->quantityLabel();
        EXPECT_EQ(caption->text(), "Number of tickets");
        EXPECT_EQ(caption->accessibilityIdentifier(), "QuantityFilterLabel");
        EXPECT_EQ(caption->font(), VLFont::boldVelbrinFontOfSize(20));
        EXPECT_DOUBLE_EQ(cell->quantitiesFilterView()->frame().size.height, VLQuantityHeight);
        EXPECT_TRUE(cell->quantitiesFilterView()->addAnyButton());
        EXPECT_DOUBLE_EQ(cell->quantitiesFilterView()->quantityChoiceScrollView()->contentOffset().x, 0)
            << "a chosen quantity in sight scrolls nothing";
        ASSERT_TRUE(uit::tap("QuantityButton3"));
        ASSERT_TRUE(uit::tap("QuantityButtonAny"));
        EXPECT_EQ(log->cell, (std::vector<long long>{3, 0}));
        EXPECT_EQ(cell->selectedQuantity(), 0);
    });
}

} // namespace
