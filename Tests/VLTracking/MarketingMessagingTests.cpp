// The marketing-messaging side of tracking: the messaging manager's set-up and push forwarding, pencil
// banners and the checkout term from in-app messages, jumbotron content cards, and their visibility streams.

#include "TrackingTestSupport.h"

#include "VLTracking/Data/BrazeMessagingDataStores.h"
#include "VLTracking/Models/VLBrazeContentCardManager.h"
#include "VLTracking/Models/VLBrazeInAppMessageManager.h"
#include "VLTracking/Models/VLBrazeManager.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "MarketingMessaging/SDK.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/SandboxRouting.h"
#include "Rx/Recorder.h"

#include <atomic>
#include <filesystem>

using namespace tracktest;
using messaging::ContentCard;
using messaging::InAppMessage;

namespace {

messaging::SDK& sdk() {
    return messaging::SDK::shared();
}

std::vector<std::string> loggedEvents() {
    std::vector<std::string> names;
    for (const auto& entry : sdk().logged()) {
        names.push_back(entry.name + (entry.properties ? " " + entry.properties->jsonString() : ""));
    }
    return names;
}

std::shared_ptr<InAppMessage> message(std::string text, ns::Value extras = ns::Value::object(),
                                      std::optional<ns::URL> uri = {}) {
    return std::make_shared<InAppMessage>(std::move(text), std::move(extras), std::move(uri));
}

std::shared_ptr<InAppMessage> banner(std::string text) {
    return message(std::move(text), ns::Value::object({{"type", "pencil_banner"}, {"bgColor", "#FFEEDD"}}),
                   ns::URL::URLWithString("velbrin://eventid=1001"));
}

// The experiments manager of the process with the content-card flag on or off.
void contentCardFlag(bool on) {
    VLOptimizelyManager::resetSharedInstanceForTesting();
    const std::string datafile = std::string(R"({"revision": "1", "experiments": [], "featureFlags": [
        {"key": "DNFFE-764-braze_content_card", "enabled": )") + (on ? "true" : "false") + "}]}";
    VLOptimizelyManager::sharedInstance()->setupWithSDKKey("sdk-key-test-0000000000", ns::Data::fromString(datafile));
}

class MessagingTest : public TrackingTest {
protected:
    void SetUp() override {
        TrackingTest::SetUp();
        sdk().clearForTesting();
    }
    void TearDown() override {
        sdk().clearForTesting();
        TrackingTest::TearDown();
    }
};

// --- The messaging manager ---

TEST_F(MessagingTest, ServicePushesAreRecognisedByShape) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"ab": {"c": "campaign-1"}})", true},
        {R"({"ab": {"c": 3}})", false},
        {R"({"ab": "c"})", false},
        {R"({"ab": {}})", false},
        {R"({"aps": {"alert": "hi"}})", false},
        {R"([])", false},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(VLBrazeManager::isNotificationFromBraze(*ns::Value::parseJSON(json, true)), expected) << json;
    }
}

TEST_F(MessagingTest, StartUsesTheSettingsAndMakesTheContentCardManager) {
    VLBrazeManager::startInApplication(ns::Value());
    auto state = sdk().state();
    EXPECT_EQ(state.starts, 1);
    EXPECT_EQ(state.apiKey.size(), 36u) << "a UUID text from the settings";
    EXPECT_EQ(state.options["minimumTriggerTimeInterval"].integerValue(), 0);
    EXPECT_FALSE(state.options["endpoint"].stringValue().empty());
    EXPECT_EQ(sdk().contentCardsController().refreshRequests(), 1) << "the card manager asked for the first cards";

    VLBrazeManager::updateUserGUID("guid-7");
    VLBrazeManager::updateUserAuthorization(true);
    VLBrazeManager::registerDeviceToken(ns::Data::fromString("\x01\xAB"));
    int fetched = 0;
    int responded = 0;
    VLBrazeManager::registerApplicationDidReceiveRemoteNotification(
        ns::Value::object({{"ab", ns::Value::object({{"c", "x"}})}}), [&](messaging::FetchResult) { ++fetched; });
    VLBrazeManager::userNotificationCenterDidReceiveNotificationResponse(ns::Value::object(), "open",
                                                                         [&] { ++responded; });
    state = sdk().state();
    EXPECT_EQ(state.userId, "guid-7");
    EXPECT_EQ(state.pushAuthorization, true);
    EXPECT_EQ(state.deviceToken, "01ab");
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(responded, 1);
    EXPECT_EQ(state.notifications.size(), 2u);
}

// A rich push's content with "ab" "att" as given.
un::NotificationContent richPush(ns::Value att) {
    un::NotificationContent content;
    content.title = "Your seats";
    content.userInfo = ns::Value::object({{"ab", ns::Value::object({{"c", "x"}, {"att", std::move(att)}})}});
    return content;
}

// Runs the rich-push routine and waits for its one callback.
std::vector<un::NotificationContent> handleRichPush(const un::NotificationContent& content) {
    auto calls = std::make_shared<std::vector<un::NotificationContent>>();
    auto mutex = std::make_shared<std::mutex>();
    VLBrazeManager::toHandleNotificationContent(content, [calls, mutex](un::NotificationContent done) {
        std::lock_guard lock(*mutex);
        calls->push_back(std::move(done));
    });
    ns::RunLoop::main().runUntil([&] {
        std::lock_guard lock(*mutex);
        return !calls->empty();
    }, 10);
    ns::RunLoop::main().runUntil([] { return false; }, 0.1); // a second callback would arrive by now
    std::lock_guard lock(*mutex);
    return *calls;
}

TEST_F(MessagingTest, RichPushMediaIsAttachedOnceOrTheContentStaysAsItWas) {
    vltest::routeClientsToSandbox();
    const std::string image = "https://api.velbrin.localhost/sandbox/image.png";

    auto done = handleRichPush(richPush(ns::Value::object({{"url", image}, {"type", "jpg"}})));
    ASSERT_EQ(done.size(), 1u);
    ASSERT_EQ(done[0].attachments.size(), 1u);
    EXPECT_EQ(done[0].attachments[0].identifier, "");
    EXPECT_TRUE(ns::text::hasSuffix(done[0].attachments[0].path, ".jpg"));
    EXPECT_TRUE(std::filesystem::exists(done[0].attachments[0].path));
    EXPECT_EQ(done[0].title, "Your seats");

    const std::vector<ns::Value> unchanged = {
        ns::Value::object({{"url", image}}),                                          // no type: no download
        ns::Value::object({{"url", "https://api.velbrin.localhost/sandbox/missing"}, {"type", "png"}}), // 404
        ns::Value::object({{"url", image}, {"type", "txt"}}), // not media: no attachment
        ns::Value("not a dictionary"),
    };
    for (const auto& att : unchanged) {
        done = handleRichPush(richPush(att));
        ASSERT_EQ(done.size(), 1u) << att.jsonString();
        EXPECT_TRUE(done[0].attachments.empty()) << att.jsonString();
        EXPECT_EQ(done[0].userInfo, richPush(att).userInfo);
    }
}

// --- Pencil banners and the checkout term ---

class InAppMessageTest : public MessagingTest {
protected:
    void SetUp() override {
        MessagingTest::SetUp();
        manager = VLBrazeInAppMessageManager::sharedManager();
        center->addObserver(
            observer, [this](const ns::Notification& n) { posted.push_back(n.userInfo()["position"]); },
            VLBrazePencilBannerInAppMessageUpdatedNotification);
    }
    void arrive(const std::shared_ptr<InAppMessage>& m) { sdk().inAppMessageController().receive(m); }

    std::shared_ptr<ns::NotificationCenter> center = ns::NotificationCenter::defaultCenter();
    std::shared_ptr<ns::Object> observer = std::make_shared<ns::Object>();
    std::vector<ns::Value> posted;
    std::shared_ptr<VLBrazeInAppMessageManager> manager;
};

TEST_F(InAppMessageTest, TheNextBannerIsFiledUnderThePositionRequestedLast) {
    manager->triggerPencilBannerForHome();
    manager->triggerPencilBannerForExplore();
    EXPECT_EQ(loggedEvents(), (std::vector<std::string>{R"(requestPencilBanner {"position":"Home"})",
                                                        R"(requestPencilBanner {"position":"Explore"})"}));
    EXPECT_FALSE(manager->pencilBannerForExplore()) << "nothing before the banner arrives";

    arrive(banner("Presale starts Friday"));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].unsignedValue(), 2u);
    EXPECT_FALSE(manager->pencilBannerForHome());
    EXPECT_EQ(manager->lastTriggerPosition(), 0u);
    EXPECT_TRUE(sdk().inAppMessageController().displayed().empty()) << "the SDK does not show a banner";

    const auto explore = manager->pencilBannerForExplore();
    ASSERT_TRUE(explore);
    EXPECT_EQ((*explore)["message"].stringValue(), "Presale starts Friday");
    EXPECT_EQ((*explore)["bgColor"].stringValue(), "#FFEEDD");
    EXPECT_EQ((*explore)["link"].stringValue(), "velbrin://eventid=1001");
    EXPECT_TRUE((*explore)["explore"].boolValue());
    EXPECT_FALSE(explore->contains("home"));
    const std::string id = (*explore)["otherInfo"][VLBrazePencilBannerInfoKeyId].stringValue();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id, ns::text::uppercased(id));
    EXPECT_EQ((*manager->pencilBannerForExplore())["otherInfo"][VLBrazePencilBannerInfoKeyId].stringValue(), id)
        << "the same id on every read";

    // A banner without colour or link leaves those keys out; Home's carries "home" only.
    manager->triggerPencilBannerForHome();
    arrive(message("Plain", ns::Value::object({{"type", "pencil_banner"}})));
    const auto home = manager->pencilBannerForHome();
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->contains("bgColor"));
    EXPECT_FALSE(home->contains("link"));
    EXPECT_TRUE((*home)["home"].boolValue());
    EXPECT_FALSE(home->contains("explore"));
    EXPECT_NE((*home)["otherInfo"][VLBrazePencilBannerInfoKeyId].stringValue(), id);
}

TEST_F(InAppMessageTest, ABannerNobodyAskedForIsDroppedAndOtherMessagesAreShown) {
    arrive(banner("Unasked"));
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(manager->pencilBannerPool().empty());
    EXPECT_TRUE(sdk().inAppMessageController().displayed().empty());

    auto numbered = message("Numbered type", ns::Value::object({{"type", 3}}));
    arrive(numbered);
    EXPECT_EQ(sdk().inAppMessageController().shown(), numbered) << "a type that is not a text is the SDK's to show";

    // A second message waits; after the first is closed the next shows a second later.
    ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>());
    auto next = message("Next");
    arrive(next);
    EXPECT_EQ(sdk().inAppMessageController().waiting(), 1u);
    sdk().inAppMessageController().dismissShown();
    auto clock = std::static_pointer_cast<ns::ManualClock>(ns::Clock::current());
    clock->advance(0.9);
    EXPECT_EQ(sdk().inAppMessageController().shown(), nullptr);
    clock->advance(0.2);
    EXPECT_EQ(sdk().inAppMessageController().shown(), next);
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(InAppMessageTest, EventDetailNeedsAnIdAndKeepsItsBannerOtherwise) {
    manager->triggerPencilBannerForEventDetail("1001");
    arrive(banner("Event banner"));
    ASSERT_TRUE(manager->pencilBannerForEventDetail());
    const auto before = loggedEvents().size();
    manager->triggerPencilBannerForEventDetail("");
    manager->triggerPencilBannerForEventDetail(std::nullopt);
    EXPECT_EQ(loggedEvents().size(), before);
    const auto held = manager->pencilBannerForEventDetail();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->contains("home"));
    EXPECT_FALSE(held->contains("explore"));
    EXPECT_EQ(loggedEvents().back(), R"(requestPencilBannerWithId {"event_id":"1001"})");
}

TEST_F(InAppMessageTest, DisplayAndClickReachTheHeldBannerOnly) {
    manager->triggerPencilBannerForHome();
    auto shown = banner("Shown");
    arrive(shown);
    const ns::Value info = (*manager->pencilBannerForHome())["otherInfo"];
    manager->logClickPencilBanner(info);
    EXPECT_EQ(shown->clicks(), 1);
    manager->logDisplayPencilBanner(info);
    EXPECT_EQ(shown->impressions(), 0) << "the impression goes through the main queue";
    drainMainQueue();
    EXPECT_EQ(shown->impressions(), 1);
    manager->logClosePencilBanner(info);

    manager->triggerPencilBannerForHome(); // empties Home: the shown banner is no longer found
    manager->logClickPencilBanner(info);
    EXPECT_EQ(shown->clicks(), 1);
    EXPECT_EQ(manager->findPencilBannerInAppMessage(ns::Value::object({{VLBrazePencilBannerInfoKeyId, 5}})), nullptr);
}

TEST_F(InAppMessageTest, WaiverBecomesTheCheckoutTermUntilTheNextCheckoutView) {
    arrive(message("By buying you accept the venue's rules.", ns::Value::object({{"type", "waiver"}})));
    EXPECT_EQ(manager->checkoutSupplementalTerm(), "By buying you accept the venue's rules.");
    EXPECT_TRUE(sdk().inAppMessageController().displayed().empty());
    manager->logDisplayCheckoutSupplementalTerm();
    EXPECT_EQ(manager->checkoutSuppmentalTerm()->impressions(), 1);

    manager->triggerCheckoutPageView(ns::Value::object({{"event_id", "1001"}}));
    EXPECT_FALSE(manager->checkoutSupplementalTerm());
    EXPECT_EQ(loggedEvents().back(), R"(CheckoutView {"event_id":"1001"})");
    manager->logDisplayCheckoutSupplementalTerm(); // nothing held: nothing to log
}

// --- Jumbotron content cards ---

std::shared_ptr<ContentCard> card(std::string id, std::optional<std::string> slot, bool viewed = false,
                                  ContentCard::Kind kind = ContentCard::Kind::CaptionedImage,
                                  const char* type = "jumbotron") {
    ContentCard::Fields fields;
    fields.kind = kind;
    fields.id = std::move(id);
    fields.title = "Title " + fields.id;
    fields.imageURL = "https://static.velbrin.test/" + fields.id + ".jpg";
    fields.url = "velbrin://eventid=" + fields.id;
    fields.extras.set("type", type);
    if (slot) {
        fields.extras.set("slot", *slot);
    }
    fields.viewed = viewed;
    return std::make_shared<ContentCard>(std::move(fields));
}

std::vector<std::string> ids(const std::vector<VLBrazeJumbotronData>& shown) {
    std::vector<std::string> out;
    for (const auto& data : shown) {
        out.push_back(data.values["id"].stringValue());
    }
    return out;
}

class ContentCardTest : public MessagingTest {
protected:
    void SetUp() override {
        MessagingTest::SetUp();
        manager = VLBrazeContentCardManager::sharedManager();
    }
    std::shared_ptr<VLBrazeContentCardManager> manager;
};

TEST_F(ContentCardTest, OneCardPerSlotInNumericOrder) {
    auto ten = card("ten", "10");
    auto two = card("two", "2");
    auto oneA = card("oneA", "1");
    auto oneB = card("oneB", "1");
    auto seenThree = card("seenThree", "3", true);
    auto newThree = card("newThree", "3");
    auto noSlot = card("noSlot", std::nullopt);
    auto emptySlot = card("emptySlot", "");
    auto classic = card("classic", "4", false, ContentCard::Kind::Classic);
    auto other = card("other", "5", false, ContentCard::Kind::CaptionedImage, "hero");
    sdk().contentCardsController().deliver({ten, two, oneA, oneB, seenThree, newThree, noSlot, emptySlot, classic, other});

    const auto shown = manager->jumbotronCards();
    EXPECT_EQ(ids(shown), (std::vector<std::string>{"oneB", "two", "newThree", "ten"}));
    EXPECT_TRUE(oneA->dismissed());
    EXPECT_TRUE(seenThree->dismissed()) << "the viewed card gives way to the unviewed one";
    EXPECT_FALSE(noSlot->dismissed());
    EXPECT_FALSE(emptySlot->dismissed());
    EXPECT_FALSE(classic->dismissed());

    // Impressions once per card, however often the cards are read.
    EXPECT_EQ(two->impressions(), 1);
    EXPECT_TRUE(two->viewed());
    (void)manager->jumbotronCards();
    EXPECT_EQ(two->impressions(), 1);

    const auto& first = shown[0].values;
    EXPECT_EQ(first["imageUrl"].stringValue(), "https://static.velbrin.test/oneB.jpg");
    EXPECT_EQ(first["imageMessage"].stringValue(), "Title oneB");
    EXPECT_EQ(first["clickAction"].stringValue(), "velbrin://eventid=oneB");
    EXPECT_EQ(first["type"].stringValue(), "BrazeJumbotron");
    manager->logClickJumbotron(shown[0].otherInfo);
    EXPECT_EQ(oneB->clicks(), 1);
    manager->logClickJumbotron({});
}

TEST_F(ContentCardTest, CardsWithoutSlotsStillCountAndEmptyFieldsReadEmpty) {
    sdk().contentCardsController().deliver({card("loose", std::nullopt)});
    EXPECT_TRUE(manager->hasJumbotronCards());
    EXPECT_TRUE(manager->jumbotronCards().empty());

    const auto bare = VLBrazeContentCardManager::jumbotronDataFromContentCard(ContentCard({}));
    for (const char* key : {"imageUrl", "imageMessage", "clickAction", "id"}) {
        EXPECT_EQ(bare.values[key].asString(), std::optional<std::string>("")) << key;
    }
}

TEST_F(ContentCardTest, OnlyASuccessfulRefreshIsAnnounced) {
    int announced = 0;
    auto observer = std::make_shared<ns::Object>();
    ns::NotificationCenter::defaultCenter()->addObserver(
        observer, [&](const ns::Notification& n) { announced += n.object() == manager ? 1 : 100; },
        VLBrazeJumpbotronUpdatedNotification);
    sdk().contentCardsController().deliver({}, false);
    EXPECT_EQ(announced, 0);
    sdk().contentCardsController().deliver({card("a", "1")}, true);
    EXPECT_EQ(announced, 1);
}

// --- Visibility streams ---

TEST_F(ContentCardTest, JumbotronVisibilityFollowsCardsAndFlag) {
    contentCardFlag(false);
    sdk().contentCardsController().deliver({card("a", "1")});
    rx::Recorder<bool> off;
    off.subscribe(BrazeJumbotronDataStore().observeVisible());
    EXPECT_EQ(off.values(), std::vector<bool>{false});

    contentCardFlag(true);
    rx::Recorder<bool> on;
    on.subscribe(BrazeJumbotronDataStore().observeVisible());
    EXPECT_EQ(on.values(), std::vector<bool>{true});
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLABTestConfigDidUpdateNotification);
    EXPECT_EQ(on.values(), std::vector<bool>{true}) << "silent until the first cards notice";

    sdk().contentCardsController().deliver({});
    EXPECT_EQ(on.values(), (std::vector<bool>{true, false}));
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLABTestConfigDidUpdateNotification);
    EXPECT_EQ(on.values(), (std::vector<bool>{true, false, false}));
}

TEST_F(InAppMessageTest, PencilBannerVisibilityPerPosition) {
    contentCardFlag(true);
    BrazePencilBannerDataStore store;
    rx::Recorder<bool> home;
    rx::Recorder<bool> explore;
    home.subscribe(store.observeHomePencilBannerVisible());
    explore.subscribe(store.observeExplorePencilBannerVisible());
    EXPECT_EQ(home.values(), std::vector<bool>{false});

    manager->triggerPencilBannerForExplore();
    arrive(banner("Explore banner"));
    EXPECT_EQ(home.values(), std::vector<bool>{false});
    EXPECT_EQ(explore.values(), (std::vector<bool>{false, true}));

    center->postNotificationName(VLBrazePencilBannerInAppMessageUpdatedNotification);
    center->postNotificationName(VLBrazePencilBannerInAppMessageUpdatedNotification, nullptr,
                                 ns::Value::object({{"position", "1"}}));
    EXPECT_EQ(home.values().size(), 1u) << "no position, or one that is not a number, counts as none";
    EXPECT_EQ(explore.values().size(), 2u);

    // A banner held for Home while the flag is off reads as not visible.
    manager->triggerPencilBannerForHome();
    arrive(banner("Home banner"));
    contentCardFlag(false);
    rx::Recorder<bool> flagOff;
    flagOff.subscribe(BrazePencilBannerDataStore().observeHomePencilBannerVisible());
    EXPECT_EQ(flagOff.values(), std::vector<bool>{false});
}

} // namespace
