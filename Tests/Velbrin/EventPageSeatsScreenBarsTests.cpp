// The older seats screen as host of its filter and sort bar and of its zero-inventory view: the placeholder
// while the quantity picker is up, the sort kept on the bar, the sort page's choice, and an event without
// tickets offering a notification (which never leaves the view spinning) or selling.

#include "EventPageFiltersSupport.h"

#include "Source/Controllers/EventPage2/VLSeatsSortViewController.h"
#include "Source/Controllers/Seats/VLSeatsController.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicketInfo.h"

#include "UIKit/Controllers/NavigationController.h"

namespace {

using namespace eventpagetest;

std::shared_ptr<VLEvent> eventWithTickets(std::optional<long long> total) {
    auto event = std::make_shared<VLEvent>();
    event->setEventId("9000001");
    event->setName("The Lantern Fold - Live");
    auto info = std::make_shared<VLTicketInfo>();
    info->setTotalTickets(total);
    event->setTicketInfo(info);
    return event;
}

using SeatsScreenTest = EventPageTest;

TEST_F(SeatsScreenTest, BarShowsItsPlaceholderUntilTheScreenHasLoadedAndFollowsTheSort) {
    auto seats = std::make_shared<VLSeatsController>(eventWithTickets(40));
    seats->setShowsQuantityPreselect(true);
    seats->setIsLoading(true);
    auto navigation = std::make_shared<ui::NavigationController>(seats);
    show(navigation, [&] {
        seats->setupFilterBar();
        seats->setupFilterBar(); // once only
        ASSERT_TRUE(seats->filterBar());
        EXPECT_EQ(seats->filterBarContainer()->subviews().size(), 1u);
        seats->view()->layoutIfNeeded();
        EXPECT_TRUE(uit::isVisible(seats->filterBar()->loadingContainer()));
        EXPECT_EQ(seats->filterBar()->delegate().get(), static_cast<VLEventFilterViewDelegate*>(seats.get()));

        seats->setupFilterView();
        seats->removeShimmeringView();
        EXPECT_EQ(seats->filterBar()->loadingContainer(), nullptr);
        seats->setSortType(3);
        EXPECT_EQ(seats->filterBar()->sortButton()->titleForState(ui::ControlStateNormal), "ROW");

        ASSERT_TRUE(uit::tap("SortButton"));
        ASSERT_TRUE(uit::waitForAnimations());
        auto sortPage = std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController());
        ASSERT_TRUE(sortPage);
        auto sort = std::dynamic_pointer_cast<VLSeatsSortViewController>(sortPage->viewControllers().front());
        ASSERT_TRUE(sort);
        sort->choose(1);
        EXPECT_EQ(seats->sortType(), 1);
        EXPECT_EQ(seats->filterBar()->sortButton()->titleForState(ui::ControlStateNormal), "PRICE");
    });
}

TEST_F(SeatsScreenTest, AnEventWithoutTicketsOffersNotificationAndSelling) {
    EXPECT_TRUE(std::make_shared<VLSeatsController>(eventWithTickets(std::nullopt))->shouldShowEmptyInventoryPage());
    EXPECT_FALSE(std::make_shared<VLSeatsController>(eventWithTickets(3))->shouldShowEmptyInventoryPage());
    auto seats = std::make_shared<VLSeatsController>(eventWithTickets(0));
    auto navigation = std::make_shared<ui::NavigationController>(seats);
    show(navigation, [&] {
        ASSERT_TRUE(seats->shouldShowEmptyInventoryPage());
        seats->showEmptyInventoryPage();
        auto view = seats->noInventoryEventView();
        ASSERT_TRUE(view);
        EXPECT_TRUE(uit::isTextVisible(seats->view(), "No tickets right now"));
        EXPECT_TRUE(uit::isTextVisible(seats->view(), "Get notified"));
        EXPECT_FALSE(view->outlets().notifiedViewContainer.lock()->isHidden() &&
                     view->outlets().notifyButton.lock()->isHidden());

        view->createNotification(); // the get-notified tap
        EXPECT_TRUE(view->outlets().loadingImage.lock()->isHidden()) << "never left spinning";
        EXPECT_TRUE(uit::isTextVisible(seats->view(), "Get notified"));

        ASSERT_TRUE(uit::tap(view->outlets().sellButton.lock()));
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_NE(navigation->presentedViewController(), nullptr) << "the sell flow opens";
    });
}

TEST_F(SeatsScreenTest, PriceRecommendationShowsOnlyTheIllustrationAndHeadline) {
    auto seats = std::make_shared<VLSeatsController>(eventWithTickets(0));
    seats->setUsedForPriceRecommendation(true);
    show(seats, [&] {
        seats->showEmptyInventoryPage();
        EXPECT_TRUE(uit::isTextVisible(seats->view(), "No tickets right now"));
        EXPECT_FALSE(uit::isTextVisible(seats->view(), "Get notified"));
        EXPECT_FALSE(uit::isTextVisible(seats->view(), "Sell tickets"));
        EXPECT_FALSE(uit::isTextVisible(seats->view(), "Want to know when tickets are available?"));
    });
}

} // namespace
