#include "HostScreen.h"
#include "StepCardsFlow.h"

#include "Foundation/Core/Exception.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Testing/UITesting.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;
using namespace stepcards;

class CardsViewControllerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        app.window->setRootViewController(makeFlow(host));
        app.window->layoutWindowIfNeeded();
        ASSERT_TRUE(uit::runUntil([&] { return host->isAppeared(); }));
    }
    std::shared_ptr<VLCardChildTableViewCell> row(long index) {
        return std::dynamic_pointer_cast<VLCardChildTableViewCell>(
            host->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(index, 1)));
    }
    // The row's state as a person sees it: veiled, open (pencil) or complete (success mark).
    std::string state(long index) {
        auto cell = row(index);
        if (!cell) {
            return "off screen";
        }
        if (!cell->isEnabled()) {
            return "veiled";
        }
        return cell->stateImageView()->accessibilityIdentifier() == "StepCompleteImageView" ? "complete" : "open";
    }
    std::vector<std::string> states() { return {state(0), state(1), state(2)}; }
    std::shared_ptr<ui::ViewController> top() { return host->navigationController()->topViewController(); }
    bool tapCard(const std::string& identifier) {
        const bool tapped = uit::tap(identifier);
        uit::runUntil([&] { return !host->navigationController()->isTransitioning(); });
        return tapped;
    }
    std::string shownStep() {
        auto step = std::dynamic_pointer_cast<TicketStep>(top());
        return step ? step->stepTitle() : "card list";
    }
    void finishStep() {
        ASSERT_TRUE(uit::tap("StepContinueButton"));
        ASSERT_TRUE(uit::runUntil([&] { return !host->navigationController()->isTransitioning(); }));
        app.window->layoutWindowIfNeeded();
    }

    std::shared_ptr<SellFlowHost> host;
};

TEST_F(CardsViewControllerTest, CardsOpenCompleteAndReopenStepByStep) {
    EXPECT_EQ(states(), (std::vector<std::string>{"open", "veiled", "veiled"}));
    EXPECT_EQ(row(0)->stepLabel()->text(), "STEP 1");
    EXPECT_EQ(row(2)->stepLabel()->text(), "STEP 3");

    // A veiled card refuses the tap.
    ASSERT_TRUE(tapCard("PricingCard"));
    EXPECT_EQ(shownStep(), "card list");

    ASSERT_TRUE(tapCard("DeliveryCard"));
    EXPECT_EQ(shownStep(), "Delivery method");
    finishStep();
    EXPECT_EQ(shownStep(), "card list");
    EXPECT_EQ(states(), (std::vector<std::string>{"complete", "open", "veiled"}));

    ASSERT_TRUE(tapCard("ListingDetailsCard"));
    EXPECT_EQ(shownStep(), "Seats");
    finishStep();
    EXPECT_EQ(shownStep(), "Splits") << "the card's next step follows";
    finishStep();
    EXPECT_EQ(shownStep(), "card list");
    EXPECT_EQ(states(), (std::vector<std::string>{"complete", "complete", "open"}));

    // A complete card opens again from its first step; it stays complete.
    const int listsBefore = host->card(1)->stepListsMade;
    ASSERT_TRUE(tapCard("DeliveryCard"));
    EXPECT_EQ(shownStep(), "Delivery method");
    finishStep();
    EXPECT_EQ(shownStep(), "card list");
    EXPECT_EQ(host->card(1)->stepListsMade, listsBefore + 1) << "the associated card's steps were made again";
    EXPECT_EQ(states(), (std::vector<std::string>{"complete", "open", "veiled"}))
        << "its new steps are not answered yet";
}

TEST_F(CardsViewControllerTest, RowHeightsVeilsAndReuse) {
    auto& table = *host->tableView();
    EXPECT_EQ(host->heightForRowAtIndexPath(table, ui::IndexPath::forRow(0, 0)), 88);
    EXPECT_EQ(host->heightForRowAtIndexPath(table, ui::IndexPath::forRow(0, 1)), 119);
    EXPECT_EQ(host->heightForRowAtIndexPath(table, ui::IndexPath::forRow(1, 1)), 155) << "description has a line break";
    EXPECT_EQ(host->numberOfRowsInSection(table, 0), 1);
    EXPECT_EQ(host->numberOfRowsInSection(table, 1), 3);

    // A disabled card is veiled even when reached.
    host->card(0)->enabled = false;
    auto first = row(0);
    auto title = first->titleLabel();
    host->reload();
    app.window->layoutWindowIfNeeded();
    EXPECT_EQ(state(0), "veiled");
    EXPECT_FALSE(row(0)->disableView()->isHidden());
    EXPECT_EQ(row(0)->disableView()->alpha(), 0.7);
    EXPECT_EQ(row(0)->accessibilityIdentifier(), "DeliveryCard");
    // Reuse keeps the views, changes only their texts and states.
    auto cell = row(1);
    const auto count = cell->subviews().size();
    auto kept = cell->titleLabel();
    cell->setupWithController(*host->card(2), 2);
    EXPECT_EQ(cell->subviews().size(), count);
    EXPECT_EQ(cell->titleLabel(), kept);
    EXPECT_EQ(kept->text(), "Pricing");
    EXPECT_EQ(cell->stepLabel()->text(), "STEP 3");
    EXPECT_EQ(cell->accessibilityIdentifier(), "PricingCard");
    EXPECT_NE(title, nullptr);
}

TEST(CardsRules, ActiveRowAndNextStep) {
    struct Case {
        std::vector<bool> complete;
        long activeRow;
    };
    for (const auto& c :
         std::vector<Case>{{{}, 0}, {{true, false, false}, 1}, {{false, true}, 2}, {{false, true, false}, 2}}) {
        auto host = std::make_shared<SellFlowHost>();
        VLCardsViewController::Cards cards;
        for (bool complete : c.complete) {
            auto card = std::make_shared<SampleCard>("t", "d", "id", std::vector<std::string>{"only"});
            std::dynamic_pointer_cast<TicketStep>(card->children().front())->setIsComplete(complete);
            cards.push_back(card);
        }
        host->setArrayOfCards(cards);
        EXPECT_EQ(host->currentActiveRowNumber(), c.activeRow);
        EXPECT_EQ(host->numberOfCards(), c.complete.size());
        for (const auto& card : cards) {
            EXPECT_EQ(card->parent(), host);
        }
    }

    auto card = std::make_shared<SampleCard>("t", "d", "id", std::vector<std::string>{"one", "two"});
    for (const auto& step : card->children()) {
        std::dynamic_pointer_cast<TicketStep>(step)->setIsComplete(true);
    }
    EXPECT_EQ(card->nextChildController(), nullptr) << "complete and not revisited";
    card->setRevisit(true);
    EXPECT_EQ(card->nextChildController(), card->children()[0]);
    EXPECT_EQ(card->nextChildController(), card->children()[1]);
    EXPECT_EQ(card->nextChildController(), nullptr);

    auto other = std::make_shared<SampleCard>("t", "d", "id", std::vector<std::string>{});
    card->addAssociatedChildCardController(card);
    card->addAssociatedChildCardController(other);
    EXPECT_EQ(card->associatedChildCardControllers().size(), 1u) << "never itself";
    other.reset();
    EXPECT_TRUE(card->associatedChildCardControllers().empty()) << "held weakly";

    auto bare = std::make_shared<VLCardsViewController>();
    EXPECT_THROW((void)bare->headerCell(), ns::AssertionFailure);
    EXPECT_THROW((void)bare->headerHeight(), ns::AssertionFailure);
    auto abstractCard = std::make_shared<VLCardChildViewController>();
    EXPECT_THROW((void)abstractCard->childViewControllers(), ns::AssertionFailure);
    EXPECT_THROW((void)abstractCard->isComplete(), ns::AssertionFailure);
}

} // namespace
} // namespace vluikit_test
