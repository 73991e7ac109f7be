// The zero-inventory screens: the newer event page's page and the older seats screen's view. A buyer asks to
// be notified (the owner signs in, creates or finds the price alert, or fails), removes the notification, or
// goes to selling; the screen shows each state and never stays spinning after an answer.

#include "EventPageFiltersSupport.h"

#include "Source/Controllers/EventPage2/Empty/VLEventPageEmptyViewController.h"
#include "Source/Controllers/Seats/VLNoInventoryEventView.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <cmath>
#include <numbers>

namespace {

using namespace eventpagetest;

// The zero-inventory service: records the requests; the test answers as the network would.
class RecordingEmptyService : public VLEventPageEmptyViewServiceProvider, public VLNoInventoryEventViewDelegate {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return page; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return page; }
    void createNotification() override { log.push_back("create"); }
    void deleteNotification() override { log.push_back("delete"); }
    void offerTickets() override { log.push_back("sell"); }
    std::shared_ptr<VLEventPageEmptyViewController> page = std::make_shared<VLEventPageEmptyViewController>();
    std::vector<std::string> log;
};

class ZeroInventoryTest : public EventPageTest {
protected:
    void SetUp() override {
        EventPageTest::SetUp();
        service->page->setServiceDelegate(service);
    }
    const VLZeroInventoryViews& views() const { return service->page->outlets(); }
    std::string notifyTitle() const {
        return views().notifyButton.lock()->titleForState(ui::ControlStateNormal).value_or("<none>");
    }
    bool spinning() const {
        auto spinner = views().loadingImage.lock();
        return !spinner->isHidden() && spinner->layer()->animationForKey("rotationAnimation") != nullptr;
    }
    std::string detail() const { return views().detailLabel.lock()->text(); }
    bool notifiedShown() const { return uit::isVisible(views().notifiedViewContainer.lock()); }
    bool notifyShown() const { return uit::isVisible(views().notifyButton.lock()); }

    std::shared_ptr<RecordingEmptyService> service = std::make_shared<RecordingEmptyService>();
};

TEST_F(ZeroInventoryTest, BuyerGetsNotifiedAndRemovesTheNotification) {
    auto page = service->page;
    show(page, [&] {
        EXPECT_TRUE(uit::isTextVisible(page->view(), "No tickets right now"));
        EXPECT_EQ(detail(), "Want to know when tickets are available?");
        EXPECT_EQ(notifyTitle(), "Get notified");
        EXPECT_TRUE(notifyShown());
        EXPECT_FALSE(notifiedShown());
        EXPECT_FALSE(spinning());

        ASSERT_TRUE(uit::tap("NoInventoryGetNotifiedButton"));
        EXPECT_EQ(service->log, std::vector<std::string>{"create"});
        EXPECT_EQ(notifyTitle(), "") << "blank under the spinner";
        EXPECT_TRUE(notifyShown());
        EXPECT_TRUE(spinning());
        const auto rotation = std::dynamic_pointer_cast<ui::BasicAnimation>(
            views().loadingImage.lock()->layer()->animationForKey("rotationAnimation"));
        ASSERT_TRUE(rotation);
        EXPECT_EQ(rotation->keyPath, "transform.rotation.z");
        EXPECT_EQ(std::get<double>(rotation->toValue), 2 * std::numbers::pi);
        EXPECT_EQ(rotation->speed, 20);
        EXPECT_EQ(rotation->duration, 10);
        EXPECT_TRUE(std::isinf(rotation->repeatCount));

        page->showNotifiedView(true); // the alert was created
        EXPECT_TRUE(notifiedShown());
        EXPECT_FALSE(notifyShown());
        EXPECT_FALSE(spinning());
        EXPECT_EQ(detail(), "We'll let you know when tickets are available.");
        EXPECT_TRUE(uit::isTextVisible(page->view(), "Notification added"));

        ASSERT_TRUE(uit::tap("DeleteNotificationButton"));
        EXPECT_EQ(service->log.back(), "delete");
        EXPECT_FALSE(notifiedShown());
        EXPECT_FALSE(notifyShown());
        EXPECT_TRUE(spinning());
        EXPECT_EQ(views().notifiedLableLeadingConstraint.lock()->constant(), 20);
        EXPECT_EQ(views().checkImageLeadingConstraint.lock()->constant(), 20);
        EXPECT_EQ(views().notifyLabel.lock()->alpha(), 0);

        page->showNotifiedView(false); // deleted
        EXPECT_TRUE(notifyShown());
        EXPECT_FALSE(notifiedShown());
        EXPECT_FALSE(spinning());
        EXPECT_EQ(notifyTitle(), "Get notified");
        EXPECT_EQ(detail(), "Want to know when tickets are available?");
    });
}

TEST_F(ZeroInventoryTest, FailuresAndCancelledSignInNeverLeaveItSpinning) {
    auto page = service->page;
    show(page, [&] {
        // Sign-in cancelled: only removeLoadingView comes back.
        ASSERT_TRUE(uit::tap("NoInventoryGetNotifiedButton"));
        page->removeLoadingView();
        EXPECT_EQ(notifyTitle(), "Get notified");
        EXPECT_FALSE(spinning());
        EXPECT_TRUE(notifyShown());

        // Creating failed: removeLoadingView, then the state before.
        ASSERT_TRUE(uit::tap("NoInventoryGetNotifiedButton"));
        page->removeLoadingView();
        page->showNotifiedView(false);
        EXPECT_FALSE(spinning());
        EXPECT_TRUE(notifyShown());
        EXPECT_EQ(notifyTitle(), "Get notified");

        // Removing failed: the block slides back in from 20 points and fades in.
        page->showNotifiedView(true);
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tap("DeleteNotificationButton"));
        page->removeLoadingView();
        page->showNotifiedView(true);
        EXPECT_FALSE(spinning());
        EXPECT_TRUE(notifiedShown());
        EXPECT_EQ(views().notifiedLableLeadingConstraint.lock()->constant(), 10);
        EXPECT_EQ(views().checkImageLeadingConstraint.lock()->constant(), 0);
        EXPECT_EQ(views().notifyLabel.lock()->alpha(), 1);
        EXPECT_EQ(views().checkImage.lock()->alpha(), 1);
        EXPECT_EQ(service->log, (std::vector<std::string>{"create", "create", "delete"}));
    });
}

TEST_F(ZeroInventoryTest, AnExistingAlertShowsTheNotifiedBlockAtFirstDisplay) {
    auto page = service->page;
    page->setEventNotified(true); // the service sets it before the views exist
    show(page, [&] {
        EXPECT_TRUE(notifiedShown());
        EXPECT_FALSE(notifyShown());
        EXPECT_EQ(detail(), "Want to know when tickets are available?") << "until the next answer";
        ASSERT_TRUE(uit::tap("NoInventoryOfferTicketsButton"));
        EXPECT_EQ(service->log, std::vector<std::string>{"sell"});
        EXPECT_TRUE(notifiedShown()) << "selling changes nothing on the screen";
    });
}

TEST_F(ZeroInventoryTest, IllustrationRisesInOnEveryAppearanceToTheSamePlace) {
    auto page = service->page;
    (void)page->view();
    auto ticket = views().ticketImage.lock();
    EXPECT_EQ(ticket->alpha(), 0);
    EXPECT_EQ(views().ticketImageTopConstraint.lock()->constant(), 50);
    EXPECT_EQ(ticket->image()->name(), "ticket");
    show(page, [&] {
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_EQ(ticket->alpha(), 1);
        EXPECT_EQ(ticket->transform(), ui::AffineTransform::makeTranslation(0, -30));
        page->viewDidAppear(false);
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_EQ(ticket->transform(), ui::AffineTransform::makeTranslation(0, -30));
    });
}

TEST_F(ZeroInventoryTest, OlderViewDiffersInLookAndServesThePriceRecommendation) {
    auto view = VLNoInventoryEventView::loadFromNib();
    view->setNoInventoryDelegate(service);
    const auto& outlets = view->outlets();
    EXPECT_EQ(outlets.noTicketLabel.lock()->font(), VLFont::mediumVelbrinFontOfSize(16));
    EXPECT_EQ(outlets.detailLabel.lock()->textColor(), VLColor::velbrinGray50Color());
    EXPECT_EQ(outlets.detailLabel.lock()->font(), VLFont::velBrinFontOfSize(14));
    EXPECT_EQ(outlets.ticketImage.lock()->image()->name(), "ticketsillus");
    EXPECT_EQ(outlets.notifyButton.lock()->accessibilityIdentifier(), "");
    EXPECT_EQ(outlets.notifyLabel.lock()->accessibilityIdentifier(), "NotifyLabel");
    EXPECT_EQ(outlets.removeLabel.lock()->accessibilityIdentifier(), "RemoveLabel");
    EXPECT_EQ(service->page->outlets().notifyButton.lock(), nullptr) << "the page was never loaded";

    view->createNotification();
    const auto rotation = std::dynamic_pointer_cast<ui::BasicAnimation>(
        outlets.loadingImage.lock()->layer()->animationForKey("rotationAnimation"));
    ASSERT_TRUE(rotation);
    EXPECT_EQ(std::get<double>(rotation->toValue), static_cast<double>(static_cast<float>(2 * std::numbers::pi)));
    view->showNotifiedView(true);
    EXPECT_FALSE(outlets.notifiedViewContainer.lock()->isHidden());
    EXPECT_EQ(service->log, std::vector<std::string>{"create"});

    view->hideButtonsAndMessage();
    for (const auto& hidden :
         {std::static_pointer_cast<ui::View>(outlets.notifyButton.lock()), outlets.notifiedViewContainer.lock(),
          std::static_pointer_cast<ui::View>(outlets.sellButton.lock()),
          std::static_pointer_cast<ui::View>(outlets.detailLabel.lock())}) {
        EXPECT_TRUE(hidden->isHidden());
    }
    EXPECT_FALSE(outlets.noTicketLabel.lock()->isHidden());
    EXPECT_FALSE(outlets.ticketImage.lock()->isHidden());
}

TEST_F(ZeroInventoryTest, OlderViewMovesItsLabelsOnShortScreensOnly) {
    for (double height : {280.0, 300.0}) {
        auto view = VLNoInventoryEventView::loadFromNib();
        const double headline = view->outlets().noTicketLabelTopConstraint.lock()->constant();
        const double detailTop = view->outlets().detailLabelTopConstraint.lock()->constant();
        view->setFrame({0, 0, 375, height});
        view->updateConstraintsForLabel();
        EXPECT_EQ(view->outlets().noTicketLabelTopConstraint.lock()->constant(), height < 300 ? 165 : headline);
        EXPECT_EQ(view->outlets().detailLabelTopConstraint.lock()->constant(), height < 300 ? 5 : detailTop);
    }
}

} // namespace
