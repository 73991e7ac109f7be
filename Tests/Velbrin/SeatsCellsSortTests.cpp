// The sort sheet of the event page and the sort chooser of the seats screen: the orders offered, the
// marked order, a choice, a cancel, the explanation rows, and the sheet's slide-in presentation.

#include "SeatsCellsTestSupport.h"

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLEventPageSeatsSortSheetViewController.h"
#include "Source/Controllers/Seats/VLSeatsSortViewController.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLLabel.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <gtest/gtest.h>

using namespace seats_cells_test;
namespace uit = ui::testing;

namespace {

// Records what a sort screen tells its delegate.
class SortDelegate : public VLEventPageSeatsSortSheetViewControllerDelegate, public VLSeatsSortViewControllerDelegate {
public:
    void sortWithEventSortType(long sortType) override { log.push_back("sort " + std::to_string(sortType)); }
    void sortCancelButtonDidClick() override { log.push_back("cancel"); }
    std::vector<std::string> log;
};

struct Offer {
    bool generalAdmission;
    bool bestValue;
    std::vector<std::string> identifiers;
    std::vector<std::string> titles;
};

const std::vector<Offer> kOffers{
    {true, true, {"LowestPriceCell"}, {"Lowest price"}},
    {true, false, {"LowestPriceCell"}, {"Lowest price"}},
    {false, false, {"LowestPriceCell", "RowCell"}, {"Lowest price", "Row"}},
    {false,
     true,
     {"BestValueCell", "LowestPriceCell", "BestSeatCell", "RowCell"},
     {"Best value", "Lowest price", "Best seat", "Row"}},
};

std::shared_ptr<VLSeatSortTableViewCell> row(const std::shared_ptr<ui::View>& root, const std::string& identifier) {
    return std::dynamic_pointer_cast<VLSeatSortTableViewCell>(uit::findView(root, identifier));
}

class SortSheetTests : public SeatsCellsTest {
protected:
    std::shared_ptr<VLEventPageSeatsSortSheetViewController> present(HostScreen& host, bool ga, bool bestValue,
                                                                     long selected) {
        auto sheet = std::make_shared<VLEventPageSeatsSortSheetViewController>();
        sheet->setIsGeneralAdmissionEvent(ga);
        sheet->setShouldShowSortWithBestValue(bestValue);
        sheet->setSelectedSortType(selected);
        sheet->setDelegate(delegate);
        sheet->prepareCustomPresentation();
        host.present(sheet, true);
        EXPECT_TRUE(uit::waitForAnimations());
        return sheet;
    }
    std::shared_ptr<SortDelegate> delegate = std::make_shared<SortDelegate>();
};

TEST_F(SortSheetTests, OffersTheOrdersThatFitTheEventWithTheCurrentOneMarked) {
    for (const auto& offer : kOffers) {
        SCOPED_TRACE(testing::Message() << "GA " << offer.generalAdmission << " best value " << offer.bestValue);
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
            auto sheet = present(host, offer.generalAdmission, offer.bestValue, 1);
            EXPECT_TRUE(uit::isTextVisible(window, "Sort by"));
            std::vector<std::string> ids, titles;
            for (long sortType : sheet->cellArray()) {
                ids.push_back(VLSeatSortOptionList::accessibilityIdentifierForSortType(sortType));
                auto cell = row(window, ids.back());
                ASSERT_NE(cell, nullptr) << ids.back();
                titles.push_back(cell->bestValueLabel()->text());
                const bool hasInfo = ids.back() == "BestValueCell" || ids.back() == "BestSeatCell";
                EXPECT_EQ(cell->detailButton()->isHidden(), !hasInfo) << ids.back();
                const bool current = ids.back() == "LowestPriceCell";
                EXPECT_EQ(cell->checkMarkImageView()->isHidden(), !current) << ids.back();
                EXPECT_EQ(cell->bestValueLabel()->textColor(),
                          current ? VLColor::velBrinPinkColor() : VLColor::velbrinSlateColor());
            }
            EXPECT_EQ(ids, offer.identifiers);
            EXPECT_EQ(titles, offer.titles);
        });
    }
}

TEST_F(SortSheetTests, SlidesUpOverAFadedBackdropSizedToItsOptions) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto sheet = present(host, false, true, 0);
        EXPECT_TRUE(sheet->isPresenting());
        EXPECT_DOUBLE_EQ(sheet->transitionDuration(nullptr), 1.0);
        const double options = sheet->sortTableView()->contentSize().height;
        EXPECT_DOUBLE_EQ(options, 4 * 50);
        EXPECT_DOUBLE_EQ(sheet->sortTableViewHeightConstraint()->constant(), options);
        const double height = sheet->actionSheetContainerHeightConstraint()->constant();
        EXPECT_DOUBLE_EQ(height, VLEventPageSeatsSortSheetViewController::kSheetHeightWithoutOptions + options);
        EXPECT_DOUBLE_EQ(sheet->actionSheetContainerTopConstraint()->constant(), -height);
        EXPECT_DOUBLE_EQ(sheet->backdropView()->alpha(), 1);
        EXPECT_DOUBLE_EQ(sheet->actionSheetContainer()->frame().maxY(), window->bounds().size.height);
        EXPECT_EQ(sheet->backdropView()->backgroundColor(), ui::Color::blackColor().colorWithAlphaComponent(0.5));

        host.dismiss(true);
        EXPECT_TRUE(uit::runUntil([&] { return host.presentedViewController() == nullptr; }));
        EXPECT_FALSE(sheet->isPresenting());
        EXPECT_DOUBLE_EQ(sheet->backdropView()->alpha(), 0);
        EXPECT_DOUBLE_EQ(sheet->actionSheetContainerTopConstraint()->constant(), window->bounds().size.height);
    });
}

TEST_F(SortSheetTests, AnotherOrderGoesToTheDelegateOnceTheCurrentOneLeavesTheSheetOpen) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto sheet = present(host, false, true, 1);
        ASSERT_TRUE(uit::tap("LowestPriceCell"));
        EXPECT_TRUE(delegate->log.empty());
        EXPECT_EQ(host.presentedViewController(), sheet) << "the sheet never dismisses itself";
        ASSERT_TRUE(uit::tap("RowCell"));
        EXPECT_EQ(delegate->log, (std::vector<std::string>{"sort 3"}));
        EXPECT_EQ(sheet->selectedSortType(), 3);
        EXPECT_EQ(host.presentedViewController(), sheet);
    });
}

TEST_F(SortSheetTests, AGeneralAdmissionEventSortedByPriceHasNothingToChoose) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto sheet = present(host, true, true, 1);
        ASSERT_TRUE(uit::tap("LowestPriceCell"));
        EXPECT_TRUE(delegate->log.empty());
        EXPECT_EQ(host.presentedViewController(), sheet);
    });
}

TEST_F(SortSheetTests, CloseButtonAndBackdropBothCancel) {
    for (const std::string control : {"QuantityFilterCloseButton", "SortSheetBackdrop"}) {
        SCOPED_TRACE(control);
        delegate->log.clear();
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
            auto sheet = present(host, false, true, 0);
            auto value = row(window, "BestValueCell");
            ASSERT_TRUE(uit::tap(value->detailButton()));
            ASSERT_TRUE(value->shouldShowExplanation());
            if (control == "SortSheetBackdrop") {
                // Above the sheet, on the dimmed part.
                ASSERT_TRUE(uit::tapAt(window, {20, 40}));
            } else {
                ASSERT_TRUE(uit::tap(control));
            }
            EXPECT_EQ(delegate->log, (std::vector<std::string>{"cancel"}));
            EXPECT_FALSE(value->shouldShowExplanation());
            EXPECT_EQ(host.presentedViewController(), sheet);
        });
    }
}

TEST_F(SortSheetTests, AnExplanationGrowsItsRowUntilAChoiceClosesIt) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto sheet = present(host, false, true, 1);
        auto value = row(window, "BestValueCell");
        ASSERT_NE(value, nullptr);
        const auto before = sheet->sortTableView()->rectForRowAtIndexPath({0, 0}).size.height;
        EXPECT_DOUBLE_EQ(before, 50);
        ASSERT_TRUE(uit::tap(value->detailButton()));
        auto label = value->detailBestValueLabel();
        EXPECT_EQ(label->text(), "We find the best tickets based on historical data, price and location in the venue.");
        EXPECT_FALSE(label->isHidden());
        EXPECT_FALSE(value->triangleMark()->isHidden());
        ui::Label measured;
        measured.setFont(label->font());
        measured.setFrame({0, 0, value->bounds().size.width - 60, 0});
        const double grown = 50 + VLLabel::heightForText(measured, label->text()) + 20;
        EXPECT_GT(grown, 70);
        EXPECT_DOUBLE_EQ(value->height(), grown);
        EXPECT_DOUBLE_EQ(sheet->sortTableView()->rectForRowAtIndexPath({0, 0}).size.height, grown);
        EXPECT_DOUBLE_EQ(sheet->actionSheetContainerHeightConstraint()->constant(),
                         VLEventPageSeatsSortSheetViewController::kSheetHeightWithoutOptions + 200)
            << "the sheet keeps its height; the table scrolls";

        ASSERT_TRUE(uit::tap(value));
        EXPECT_FALSE(value->shouldShowExplanation());
        EXPECT_TRUE(label->isHidden());
        EXPECT_DOUBLE_EQ(sheet->sortTableView()->rectForRowAtIndexPath({0, 0}).size.height, 50);
        EXPECT_EQ(delegate->log, (std::vector<std::string>{"sort 0"}));
    });
}

TEST(SortOptionTexts, UnknownOrdersHaveNoTitleAndNoIdentifier) {
    for (long sortType : {-1L, 4L, 7L}) {
        EXPECT_EQ(VLSeatSortOptionList::titleForSortType(sortType), "");
        EXPECT_EQ(VLSeatSortOptionList::accessibilityIdentifierForSortType(sortType), "");
    }
    EXPECT_EQ(VLSeatSortOptionList::accessibilityIdentifierForSortType(2), "BestSeatCell");
}

// --- The seats screen's chooser -----------------------------------------------------------------------

class SortChooserTests : public SeatsCellsTest {
protected:
    std::shared_ptr<VLSeatsSortViewController> present(HostScreen& host, bool ga, bool bestValue, long selected) {
        auto chooser = std::make_shared<VLSeatsSortViewController>();
        chooser->setIsGeneralAdmissionEvent(ga);
        chooser->setShouldShowSortWithBestValue(bestValue);
        chooser->setSelectedSortType(selected);
        chooser->setDelegate(delegate);
        host.present(chooser, true);
        EXPECT_TRUE(uit::waitForAnimations());
        return chooser;
    }
    std::shared_ptr<SortDelegate> delegate = std::make_shared<SortDelegate>();
};

TEST_F(SortChooserTests, ListsTheOffersAndMarksOnlyAnOrderItHas) {
    for (const auto& offer : kOffers) {
        SCOPED_TRACE(testing::Message() << "GA " << offer.generalAdmission << " best value " << offer.bestValue);
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
            // Best value in force: a general-admission event has no row for it.
            auto chooser = present(host, offer.generalAdmission, offer.bestValue, 0);
            EXPECT_EQ(chooser->title(), "Sort");
            std::vector<std::string> ids;
            long marked = 0;
            for (long sortType : chooser->cellArray()) {
                ids.push_back(VLSeatSortOptionList::accessibilityIdentifierForSortType(sortType));
                auto cell = row(window, ids.back());
                ASSERT_NE(cell, nullptr);
                marked += cell->cellSelected() ? 1 : 0;
            }
            EXPECT_EQ(ids, offer.identifiers);
            EXPECT_EQ(marked, offer.identifiers.front() == "BestValueCell" ? 1 : 0);
            const bool plain = offer.generalAdmission || !offer.bestValue;
            EXPECT_DOUBLE_EQ(chooser->heightForActionView(), plain ? 100 : 200);
            EXPECT_EQ(chooser->showBestSeatCellForIndexPath({0, 2}), !plain);
        });
    }
}

TEST_F(SortChooserTests, AChoiceClosesTheChooserAndOnlyANewOrderIsReported) {
    for (const auto& [tapped, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"LowestPriceCell", {}}, {"BestSeatCell", {"sort 2"}}}) {
        SCOPED_TRACE(tapped);
        delegate->log.clear();
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
            auto chooser = present(host, false, true, 1);
            ASSERT_TRUE(uit::tap(tapped));
            EXPECT_TRUE(uit::runUntil([&] { return host.presentedViewController() == nullptr; }));
            EXPECT_EQ(delegate->log, expected);
        });
    }
}

TEST_F(SortChooserTests, CancelTellsTheDelegateAndCloses) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto chooser = present(host, false, true, 1);
        chooser->cancelButtonDidClick();
        EXPECT_EQ(delegate->log, (std::vector<std::string>{"cancel"}));
        EXPECT_TRUE(uit::runUntil([&] { return host.presentedViewController() == nullptr; }));
    });
}

TEST_F(SortChooserTests, AnOpenExplanationResizesTheListAndItsHeightConstraint) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto chooser = present(host, false, true, 1);
        auto height = chooser->sortTableView()->heightAnchor().constraintEqualToConstant(200);
        chooser->setIPadTableViewHeightConstraint(height);
        auto seat = row(window, "BestSeatCell");
        ASSERT_TRUE(uit::tap(seat->detailButton()));
        EXPECT_GT(seat->height(), 70);
        EXPECT_DOUBLE_EQ(chooser->heightForActionView(), 50 + 100 + seat->height());
        EXPECT_DOUBLE_EQ(height->constant(), chooser->heightForActionView());
        EXPECT_DOUBLE_EQ(chooser->sortTableView()->rectForRowAtIndexPath({0, 2}).size.height, seat->height());
    });
}

TEST_F(SortChooserTests, SlidesInUnderTheBarAndOutAboveTheView) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto chooser = std::make_shared<VLSeatsSortViewController>();
        chooser->setShouldShowSortWithBestValue(true);
        host.addChildViewController(chooser);
        host.view()->addSubview(chooser->view());
        chooser->view()->setFrame(host.view()->bounds());
        chooser->slideIn();
        EXPECT_TRUE(uit::waitForAnimations());
        EXPECT_EQ(chooser->view()->backgroundColor(), ui::Color::blackColor().colorWithAlphaComponent(0.4));
        EXPECT_DOUBLE_EQ(chooser->sortTableView()->frame().origin.y, 94);

        bool completed = false;
        chooser->slideOutWithCompletion([&] { completed = true; });
        EXPECT_TRUE(uit::runUntil([&] { return completed; }));
        EXPECT_EQ(chooser->view()->superview(), nullptr);
        EXPECT_DOUBLE_EQ(chooser->sortTableView()->frame().origin.y, -200);
    });
}

} // namespace
