// The order screens' seat tile (its two looks, the animated change, the parts made once) and the row/seat
// text block.

#include "SeatsCellsTestSupport.h"

#include "Source/Components/Tabs/My Tickets/DetailView/Actions/Transfer/VLSeatPickerCell.h"
#include "Source/Models/VLOrder.h"

#include "VLUtilities/UI/VLColor.h"

#include "Foundation/Dispatch/Clock.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

using namespace seats_cells_test;

namespace {

class SeatPickerTests : public SeatsCellsTest {
protected:
    static std::shared_ptr<VLSeatPickerCell> tile(HostScreen& host) {
        auto cell = std::make_shared<VLSeatPickerCell>(ui::Rect{{20, 100}, VLSeatPickerCell::cellSize()});
        host.view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
};

TEST_F(SeatPickerTests, ChosenAndUnchosenLooks) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto cell = tile(host);
        EXPECT_EQ(VLSeatPickerCell::cellSize(), (ui::Size{75, 75}));
        cell->setOrderItem(std::make_shared<VLOrderItem>("14"));
        EXPECT_EQ(cell->seatLabel()->text(), "14");
        cell->setOrderItem(std::make_shared<VLOrderItem>());
        EXPECT_EQ(cell->seatLabel()->text(), "-");
        EXPECT_EQ(cell->backgroundColor(), ui::Color::clearColor());

        struct Look {
            bool chosen;
            ui::Color border;
            double cardTop;
            std::string icon;
            ui::Color text;
            double badgeAlpha;
            double badgeBottom;
        };
        for (const auto& look :
             {Look{true, VLColor::velbrinAquaColor(), 0, "seat-picker-selected", VLColor::velbrinSlateColor(), 1, 75},
              Look{false, VLColor::velbrinGray20Color(), 5, "seat-picker-unselected", VLColor::velbrinGray50Color(), 0,
                   80}}) {
            SCOPED_TRACE(look.chosen);
            cell->setItemSelected(look.chosen);
            EXPECT_EQ(cell->itemSelected(), look.chosen);
            EXPECT_EQ(cell->containerView()->layer()->borderColor(), look.border);
            EXPECT_DOUBLE_EQ(cell->containerView()->frame().origin.y, look.cardTop);
            EXPECT_EQ(cell->containerView()->frame().size, (ui::Size{70, 70}));
            EXPECT_EQ(cell->seatIcon()->image()->name(), look.icon);
            EXPECT_EQ(cell->seatLabel()->textColor(), look.text);
            EXPECT_DOUBLE_EQ(cell->selectedIcon()->alpha(), look.badgeAlpha);
            EXPECT_DOUBLE_EQ(cell->selectedIcon()->frame().maxY(), look.badgeBottom);
            EXPECT_DOUBLE_EQ(cell->selectedIcon()->frame().maxX(), 75);
        }
        EXPECT_DOUBLE_EQ(cell->containerView()->layer()->cornerRadius(), 6);
        EXPECT_DOUBLE_EQ(cell->seatIcon()->frame().origin.y, 13);
        EXPECT_DOUBLE_EQ(cell->seatLabel()->frame().maxY(), 70 - 13);
    });
}

TEST_F(SeatPickerTests, PartsAreMadeOnceWhateverTheSuperview) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto cell = tile(host);
        auto other = std::make_shared<ui::View>(ui::Rect{0, 300, 200, 200});
        host.view()->addSubview(other);
        other->addSubview(cell);
        host.view()->addSubview(cell);
        for (const auto& part : {cell->containerView(), std::static_pointer_cast<ui::View>(cell->selectedIcon())}) {
            EXPECT_EQ(std::ranges::count(cell->subviews(), part), 1) << "added once";
            EXPECT_EQ(part->superview(), cell);
        }
    });
}

// Notes the animation duration in force whenever the tile lays itself out.
class RecordingPickerCell : public VLSeatPickerCell {
public:
    using VLSeatPickerCell::VLSeatPickerCell;
    void layoutSubviews() override {
        VLSeatPickerCell::layoutSubviews();
        durations.push_back(ui::View::inheritedAnimationDuration());
    }
    std::vector<double> durations;
};

TEST_F(SeatPickerTests, AnAnimatedChoiceChangesInsideAQuarterSecondAnimation) {
    ui::View::setAnimationsEnabled(true);
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto cell = std::make_shared<RecordingPickerCell>(ui::Rect{{20, 100}, VLSeatPickerCell::cellSize()});
        host.view()->addSubview(cell);
        cell->layoutIfNeeded();
        cell->durations.clear();
        cell->setItemSelected(true, true);
        EXPECT_TRUE(cell->itemSelected()) << "end values at once";
        EXPECT_DOUBLE_EQ(cell->selectedIcon()->alpha(), 1);
        EXPECT_EQ(cell->durations, (std::vector<double>{0.25}));
        cell->durations.clear();
        cell->setItemSelected(false, false);
        EXPECT_EQ(cell->durations, (std::vector<double>{0}));
        EXPECT_DOUBLE_EQ(cell->containerView()->frame().origin.y, 5);
    });
}

TEST(RowSeatView, TheSubtitleFollowsTheTitleByTheGapTheOwnerSets) {
    ui::View host(ui::Rect{0, 0, 320, 400});
    auto shared = std::make_shared<VLRowSeatView>();
    auto& view = *shared;
    host.addSubview(shared);
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    view.leadingAnchor().constraintEqualToAnchor(host.leadingAnchor())->setActive(true);
    view.topAnchor().constraintEqualToAnchor(host.topAnchor())->setActive(true);
    view.widthAnchor().constraintEqualToConstant(200)->setActive(true);
    view.titleLabel()->setText("Section 112");
    view.subtitleLabel()->setText("Row K, seats 3-4");
    view.textMarginVerticalConstraint()->setConstant(3);
    host.layoutIfNeeded();
    EXPECT_EQ(view.titleLabel()->textColor(), VLColor::velbrinSlateColor());
    EXPECT_EQ(view.subtitleLabel()->numberOfLines(), 0);
    EXPECT_DOUBLE_EQ(view.subtitleLabel()->frame().origin.y, view.titleLabel()->frame().maxY() + 3);
    EXPECT_DOUBLE_EQ(view.titleLabel()->frame().size.width, 200);
    EXPECT_DOUBLE_EQ(view.frame().size.height, view.subtitleLabel()->frame().maxY()) << "its height follows the texts";
}

} // namespace
