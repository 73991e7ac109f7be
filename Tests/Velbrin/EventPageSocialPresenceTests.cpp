// Social presence: the friend model and its three record shapes, the service against the sandbox (the user's
// GUID, reply shapes, failures), the friends bubble (counts, badge, one-time tooltip, reports) and the friends
// sheet (modes, segments, sizes, closing, connecting), and the seats screen that hosts both.

#include "EventPageSocialSupport.h"

#include "Source/Controllers/EventPage2/SocialPresence/VLFriend.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceFriendsViewController.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceManager.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceView.h"
#include "Source/Controllers/Seats/VLSeatsController.h"
#include "Source/Services/VLFacebookManager.h"

#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/ActivityViewController.h"
#include "UIKit/Controls/CollectionViewLayoutAttributes.h"
#include "UIKit/Core/AttributedString.h"

#include "Foundation/IO/UserDefaults.h"

#include <algorithm>

namespace {

using socialtest::SocialTest;
namespace uit = ui::testing;

ns::Value json(const std::string& text) {
    return ns::Value::parseJSON(text).value_or(ns::Value());
}

std::vector<std::string> names(const std::vector<VLFriendPtr>& friends) {
    std::vector<std::string> out;
    for (const auto& f : friends) {
        out.push_back(f->fullName());
    }
    return out;
}

VLFriendPtr person(const std::string& first, const std::string& last, const std::string& guid) {
    auto f = std::make_shared<VLFriend>();
    f->setFirstName(first);
    f->setLastName(last);
    f->setGuid(guid);
    return f;
}

} // namespace

// ---- Friend model ------------------------------------------------------------------------------------

TEST(FriendModel, NamesAndInitials) {
    struct Case {
        const char* record;
        const char* fullName;
        const char* initials;
    };
    const Case cases[] = {
        {R"({"firstName":"ada","lastName":"lovelace"})", "ada lovelace", "AL"},
        {R"({"lastName":"Lovelace"})", "Lovelace", "L"},
        {R"({"firstName":"Ada","lastName":""})", "Ada", "A"},
        {R"({})", "", ""},
        {R"({"firstName":"\u00e9lodie","lastName":"zola"})", "\u00e9lodie zola", "\u00e9Z"},
        {R"({"firstName":42,"lastName":"Hopper"})", "Hopper", "H"},
    };
    for (const auto& c : cases) {
        auto f = VLFriend::initWithDictionaryForSocialPresence(json(c.record));
        EXPECT_EQ(f->fullName(), c.fullName) << c.record;
        EXPECT_EQ(f->userAbbreviation(), c.initials) << c.record;
        EXPECT_FALSE(f->isActive());
        EXPECT_FALSE(f->connectionId());
    }
}

TEST(FriendModel, NamesAreKeptOnceRead) {
    auto f = person("Ada", "Lovelace", "g");
    EXPECT_EQ(f->fullName(), "Ada Lovelace");
    EXPECT_EQ(f->userAbbreviation(), "AL");
    f->setFirstName("Grace");
    EXPECT_EQ(f->fullName(), "Ada Lovelace");
    EXPECT_EQ(f->userAbbreviation(), "AL");
}

TEST(FriendModel, IdentityIsTheGuid) {
    auto a = VLFriend::initWithDictionaryForSocialPresence(json(R"({"firstName":"Ada","guid":"g1"})"));
    auto b = VLFriend::initWithDictionaryForSocialPresence(json(R"({"firstName":"Other","guid":"g1"})"));
    auto c = VLFriend::initWithDictionaryForSocialPresence(json(R"({"guid":"g2"})"));
    auto noGuid1 = VLFriend::initWithDictionaryForSocialPresence(json(R"({"firstName":"Ada"})"));
    auto noGuid2 = VLFriend::initWithDictionaryForSocialPresence(json(R"({"firstName":"Ada"})"));
    EXPECT_TRUE(a->isEqual(*b));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->isEqual(*c));
    EXPECT_FALSE(noGuid1->isEqual(*noGuid2));
    VLFriendSet set{a, b, c, noGuid1, noGuid2, nullptr};
    EXPECT_EQ(set.count(), 4U); // a and b are one person; friends without a GUID each count
    EXPECT_EQ(set.allObjects().front(), a);
}

TEST(FriendModel, PictureAndOtherRecordShapes) {
    auto withPicture = VLFriend::initWithDictionaryForSocialPresence(
        json(R"({"guid":"g","profileImageUrl":"https://static.velbrin.localhost/p.jpg"})"));
    ASSERT_TRUE(withPicture->profileImageUrl());
    EXPECT_EQ(withPicture->profileImageUrl()->absoluteString(), "https://static.velbrin.localhost/p.jpg");
    EXPECT_FALSE(VLFriend::initWithDictionaryForSocialPresence(json(R"({"guid":"g"})"))->profileImageUrl());

    auto connection = VLFriend::initWithConnectionDictionary(
        json(R"({"status":"active","connectionID":"c-9","user":{"firstName":"Ada","lastName":"L","userGuid":"u-1"}})"));
    EXPECT_TRUE(connection->isActive());
    EXPECT_EQ(connection->connectionId(), "c-9");
    EXPECT_EQ(connection->guid(), "u-1");
    EXPECT_EQ(connection->fullName(), "Ada L");
    EXPECT_FALSE(VLFriend::initWithConnectionDictionary(json(R"({"status":"pending"})"))->isActive());

    auto activity = VLFriend::initWithActivityDictionary(json(R"({"firstName":"Ada","userGuid":"u-2"})"));
    EXPECT_TRUE(activity->isActive());
    EXPECT_EQ(activity->guid(), "u-2");
    EXPECT_FALSE(activity->connectionId());
}

TEST(SocialPresenceReply, ShapesGiveListsInReplyOrder) {
    struct Case {
        const char* reply;
        std::vector<std::string> follows, purchases, views;
    };
    const Case cases[] = {
        {R"({})", {}, {}, {}},
        {R"({"response":{"docs":[]}})", {}, {}, {}},
        {R"({"response":{"docs":"x"}})", {}, {}, {}},
        {R"({"response":{"docs":[{"follows":[{"firstName":"B"},{"firstName":"A"}]},{"views":[{"firstName":"Z"}]}]}})",
         {"B", "A"},
         {},
         {}},
        {R"({"response":{"docs":[{"purchases":["text",{"firstName":"P"},7,null],"views":{"firstName":"V"}}]}})",
         {},
         {"P"},
         {}},
    };
    for (const auto& c : cases) {
        const auto result = VLSocialPresenceManager::resultFromResponse(json(c.reply));
        ASSERT_EQ(result.size(), 3U) << c.reply;
        EXPECT_EQ(names(result.at("follows")), c.follows) << c.reply;
        EXPECT_EQ(names(result.at("purchases")), c.purchases) << c.reply;
        EXPECT_EQ(names(result.at("views")), c.views) << c.reply;
    }
}

// ---- Service against the sandbox -----------------------------------------------------------------------

namespace {

struct Answer {
    int calls = 0;
    VLSocialPresenceManager::Result result;
    VLNetworkErrorPtr error;
    VLRequestPtr request;
};

std::shared_ptr<Answer> fetch(const std::string& eventId) {
    auto answer = std::make_shared<Answer>();
    answer->request = VLSocialPresenceManager::sharedInstance()->getSocialPresenceWithEventId(
        eventId,
        [answer](const VLSocialPresenceManager::Result& result) {
            answer->result = result;
            ++answer->calls;
        },
        [answer](const VLNetworkErrorPtr& error) {
            answer->error = error;
            ++answer->calls;
        });
    EXPECT_TRUE(uit::runUntil([answer] { return answer->calls > 0; }, 20));
    return answer;
}

} // namespace

TEST_F(SocialTest, SignedInRequestCarriesTheUserAndGetsTheFriends) {
    signIn(true);
    const auto answer = fetch("9000001");
    ASSERT_EQ(answer->calls, 1);
    ASSERT_FALSE(answer->error);
    const auto items = vlnettest::itemsOf(*answer->request);
    EXPECT_EQ(items.count("userGuid") ? items.at("userGuid") : "", "guid-1");
    EXPECT_NE(answer->request->url().absoluteString().find("/social/event/9000001"), std::string::npos);
    EXPECT_EQ(names(answer->result.at("follows")), (std::vector<std::string>{"Ada Lovelace", "Grace Hopper"}));
    EXPECT_EQ(answer->result.at("purchases").size(), 3U);
    EXPECT_EQ(names(answer->result.at("views")), (std::vector<std::string>{"Ada Lovelace", "Katherine Johnson"}));
    EXPECT_TRUE(answer->result.at("follows")[0]->isEqual(*answer->result.at("views")[0]));
}

TEST_F(SocialTest, SignedOutRequestGoesWithoutTheUser) {
    signOut();
    const auto answer = fetch("9000001");
    ASSERT_FALSE(answer->error);
    EXPECT_EQ(vlnettest::itemsOf(*answer->request).count("userGuid"), 0U);
    for (const char* key : {"follows", "purchases", "views"}) {
        EXPECT_TRUE(answer->result.at(key).empty()) << key;
    }
}

TEST_F(SocialTest, FailedAndMalformedRepliesNeverCrash) {
    signIn(true);
    const auto failed = fetch("sandbox-fault");
    EXPECT_EQ(failed->calls, 1);
    EXPECT_TRUE(failed->error);
    const auto malformed = fetch("sandbox-malformed");
    ASSERT_FALSE(malformed->error);
    EXPECT_TRUE(malformed->result.at("follows").empty());
    EXPECT_EQ(malformed->result.at("purchases").size(), 1U); // the one object among the wrong shapes
    EXPECT_TRUE(malformed->result.at("views").empty());
}

// ---- Bubble --------------------------------------------------------------------------------------------

namespace {

class TapRecorder : public VLSocialPresenceViewDelegate {
public:
    void onTapSocialPresenceViews() override {
        ++taps;
        reportsAtTap = SocialTest::reports().size();
    }
    int taps = 0;
    std::size_t reportsAtTap = 99;
};

// A bubble on a plain screen, rolled in with the counts set right after the roll starts, as the host does.
struct BubbleScreen {
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<VLSocialPresenceView> bubble = VLSocialPresenceView::initWithFrame({-50, 20, 40, 40});

    void roll(const std::shared_ptr<VLEvent>& event, const ns::Value& counts) {
        screen->view()->addSubview(bubble);
        bubble->setEvent(event);
        bubble->animateRollingToPoint({20, 20});
        bubble->setCountsDictionary(counts);
        (void)uit::waitForAnimations();
        ns::RunLoop::main().runPending();
    }
};

ns::Value counts(long total, long going, long interested) {
    return ns::Value::object({{"total", ns::Value(static_cast<long long>(total))},
                              {"going", ns::Value(static_cast<long long>(going))},
                              {"interested", ns::Value(static_cast<long long>(interested))}});
}

} // namespace

TEST_F(SocialTest, BubbleWithoutFriendsShowsNoBadgeAndReportsItsKind) {
    struct Case {
        bool signedIn, socialNetworkUser;
        const char* prop61;
        const char* prop62;
    };
    const Case cases[] = {
        {true, true, "Page View: Event Page SP No Friends", "Event Page SP No Friends"},
        {true, false, "Page View: Event Page SP No FB", "Event Page SP No FB"},
        {false, false, "Page View: Event Page SP No FB", "Event Page SP No FB"},
    };
    for (const auto& c : cases) {
        c.signedIn ? signIn(c.socialNetworkUser) : signOut();
        (void)reports();
        BubbleScreen s;
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>&) {
            s.roll(event("9000001"), ns::Value::object());
            EXPECT_EQ(s.bubble->frame().origin, (ui::Point{20, 20}));
            EXPECT_FALSE(s.bubble->badgeLabel());
            EXPECT_FALSE(s.bubble->toolTipView());
            const auto sent = reports();
            ASSERT_EQ(sent.size(), 1U) << c.prop61;
            EXPECT_EQ(sent[0].first, c.prop61);
            EXPECT_EQ(sent[0].second, c.prop62);
        });
    }
}

TEST_F(SocialTest, BubbleBadgeTooltipAndReportsWithFriends) {
    signIn(true);
    BubbleScreen s;
    uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>&) {
        s.roll(event("9000001"), counts(7, 3, 5));
        ASSERT_TRUE(s.bubble->badgeLabel());
        EXPECT_EQ(s.bubble->badgeLabel()->text(), "7");
        // One digit: the fitting width plus 5 stays under the minimum.
        EXPECT_EQ(s.bubble->badgeLabel()->frame(), (ui::Rect{40 - 7, -2, 20, 20}));
        ASSERT_TRUE(s.bubble->toolTipView());
        EXPECT_TRUE(ns::UserDefaults::standardUserDefaults()->boolForKey("VLSocialPresenceToolTipHasShown9000001"));
        const auto sent = reports();
        ASSERT_EQ(sent.size(), 2U);
        // The page view as the roll ends, the tooltip's once the badge has popped in.
        EXPECT_EQ(sent[0].first, "Page View: Event Page SP with Friends badge 7, going 3, interested 5");
        EXPECT_EQ(sent[0].second, "Event Page SP with Friends");
        EXPECT_EQ(sent[1].first, "Page View: Event Page SP with Friends Tooltip badge 7, going 3, interested 5");
    });
}

TEST_F(SocialTest, WideBadgeGrowsToTheRight) {
    signIn(true);
    BubbleScreen s;
    uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>&) {
        s.roll(event("9000001"), counts(1234, 1000, 234));
        ASSERT_TRUE(s.bubble->badgeLabel());
        EXPECT_EQ(s.bubble->badgeLabel()->frame().origin.x, 33);
        EXPECT_GT(s.bubble->badgeLabel()->frame().size.width, 20);
    });
}

TEST_F(SocialTest, TooltipShowsOncePerEventId) {
    signIn(true);
    const auto showsTooltip = [&](const std::optional<std::string>& id) {
        BubbleScreen s;
        bool shown = false;
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>&) {
            s.roll(event(id), counts(2, 1, 1));
            shown = s.bubble->toolTipView() != nullptr;
        });
        return shown;
    };
    EXPECT_TRUE(showsTooltip("9000001"));
    EXPECT_FALSE(showsTooltip("9000001"));
    EXPECT_TRUE(showsTooltip("9000002"));
    // Events without an id share one key.
    EXPECT_TRUE(showsTooltip(std::nullopt));
    EXPECT_FALSE(showsTooltip(std::nullopt));
    EXPECT_TRUE(ns::UserDefaults::standardUserDefaults()->boolForKey("VLSocialPresenceToolTipHasShown"));
}

TEST_F(SocialTest, TooltipWrapsPast175Points) {
    const ui::TextAttributes attributes{.font = VLFont::mediumVelbrinFontOfSize(15)};
    const auto shortSize = VLSocialPresenceView::toolTipContentSize(ui::AttributedString("3 friends", attributes));
    EXPECT_LT(shortSize.width, 175);
    EXPECT_EQ(shortSize.height, 36);
    const auto longSize = VLSocialPresenceView::toolTipContentSize(
        ui::AttributedString("12 of your friends are into this event, and more are looking", attributes));
    EXPECT_EQ(longSize.width, 175);
    EXPECT_GT(longSize.height, 36);
}

TEST_F(SocialTest, TapTellsTheHostThenReportsTheClick) {
    struct Case {
        bool socialNetworkUser;
        long total;
        const char* prop61;
        const char* prop62;
    };
    const Case cases[] = {
        {true, 3, "Click: Event Page SP Icon", "Event Page SP with Friends"},
        {true, 0, "Click: Event Page SP Icon", "Event Page SP No Friends"},
        {false, 3, "Click: Event Page SP No FB", "Event Page SP No FB"},
    };
    for (const auto& c : cases) {
        signIn(c.socialNetworkUser);
        BubbleScreen s;
        auto host = std::make_shared<TapRecorder>();
        s.bubble->setDelegate(host);
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>&) {
            s.roll(event("9000003"), counts(c.total, c.total, 0));
            (void)reports();
            ASSERT_TRUE(uit::tap(s.bubble));
            EXPECT_EQ(host->taps, 1);
            EXPECT_EQ(host->reportsAtTap, 0U); // the host heard first
            const auto sent = reports();
            ASSERT_EQ(sent.size(), 1U);
            EXPECT_EQ(sent[0].first, c.prop61);
            EXPECT_EQ(sent[0].second, c.prop62);
        });
    }
}

// ---- Friends sheet -------------------------------------------------------------------------------------

namespace {

class SheetHost : public VLSocialPresenceFriendsViewControllerDelegate {
public:
    void tapViewToCancel() override { calls.push_back("tapViewToCancel"); }
    void tapShareButton() override { calls.push_back("tapShareButton"); }
    void showSocialPresence() override { calls.push_back("showSocialPresence"); }
    void tapFacebookConnect() override { calls.push_back("tapFacebookConnect"); }
    std::vector<std::string> calls;
};

struct SheetScreen {
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<VLSocialPresenceFriendsViewController> sheet =
        std::make_shared<VLSocialPresenceFriendsViewController>();
    std::shared_ptr<SheetHost> host = std::make_shared<SheetHost>();

    SheetScreen(std::vector<VLFriendPtr> going, std::vector<VLFriendPtr> interested) {
        sheet->setGoingPeople(std::move(going));
        VLFriendSet set;
        set.addObjectsFromArray(interested);
        sheet->setInterestedPeople(set);
    }
    // As the seats screen opens it over its full bounds.
    void open() {
        sheet->setEvent(SocialTest::event("9000001"));
        sheet->setDelegate(host);
        auto root = screen->view();
        sheet->view()->setFrame(root->bounds());
        root->addSubview(sheet->view());
        screen->addChildViewController(sheet);
        (void)uit::waitForAnimations();
        ns::RunLoop::main().runPending();
        (void)uit::waitForAnimations();
    }
    [[nodiscard]] std::vector<std::string> segmentTitles() const {
        std::vector<std::string> titles;
        if (auto control = sheet->segmentedControl()) {
            for (const auto& button : uit::findViewsOfClass<ui::Button>(control)) {
                const auto texts = uit::visibleTexts(button);
                titles.push_back(texts.empty() ? std::string() : texts.front());
            }
        }
        return titles;
    }
    bool tapSegment(const std::string& title) const {
        for (const auto& button : uit::findViewsOfClass<ui::Button>(sheet->segmentedControl())) {
            const auto texts = uit::visibleTexts(button);
            if (!texts.empty() && texts.front() == title) {
                return uit::tap(button);
            }
        }
        return false;
    }
};

const auto ada = [] { return person("Ada", "Lovelace", "friend-ada"); };
const auto alan = [] { return person("Alan", "Turing", "friend-alan"); };
const auto grace = [] { return person("Grace", "Hopper", "friend-grace"); };

} // namespace

TEST_F(SocialTest, SheetModesFollowTheUserAndTheFriends) {
    using Mode = VLSocialPresenceFriendsViewController::Mode;
    struct Case {
        const char* name;
        bool socialNetworkUser;
        std::vector<VLFriendPtr> going, interested;
        Mode mode;
        std::vector<std::string> segments;
        std::vector<std::string> listed;
        const char* pageView;
        const char* kind;
    };
    const Case cases[] = {
        {"linked, no friends",
         true,
         {},
         {},
         Mode::Share,
         {},
         {},
         "Page View: Event Page SP Share",
         "Event Page SP Share"},
        {"linked, only interested",
         true,
         {},
         {grace()},
         Mode::List,
         {"Interested"},
         {"Grace Hopper"},
         "Page View: Event Page SP List badge 1, going 0, interested 1",
         "Event Page SP List"},
        // Ada is going and interested: listed under both, counted once in the badge.
        {"linked, both",
         true,
         {alan(), ada()},
         {ada(), grace()},
         Mode::List,
         {"Going", "Interested"},
         {"Alan Turing", "Ada Lovelace"},
         "Page View: Event Page SP List badge 3, going 2, interested 2",
         "Event Page SP List"},
        {"not linked",
         false,
         {alan()},
         {},
         Mode::Connect,
         {},
         {},
         "Page View: Event Page SP FB Connect",
         "Event Page SP FB Connect"},
    };
    for (const auto& c : cases) {
        signIn(c.socialNetworkUser);
        (void)reports();
        SheetScreen s(c.going, c.interested);
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>& window) {
            s.open();
            EXPECT_EQ(s.sheet->mode(), c.mode) << c.name;
            EXPECT_EQ(s.segmentTitles(), c.segments) << c.name;
            // Rows show in the list mode only.
            EXPECT_EQ(s.sheet->collectionView()->numberOfItemsInSection(1), static_cast<long>(c.listed.size()))
                << c.name;
            if (c.mode == Mode::List) {
                EXPECT_EQ(names(s.sheet->collectionViewDatasource()), c.listed) << c.name;
            }
            const auto sent = reports();
            ASSERT_FALSE(sent.empty()) << c.name;
            EXPECT_EQ(sent[0].first, c.pageView) << c.name;
            EXPECT_EQ(sent[0].second, c.kind) << c.name;
            // Raised over the dimmed background.
            EXPECT_EQ(s.sheet->collectionViewTop()->constant(), 100 + s.sheet->safeAreaInsetBottom()) << c.name;
            const bool share = c.mode == Mode::Share;
            const bool connect = c.mode == Mode::Connect;
            EXPECT_EQ(uit::findView(window->rootViewController()->view(), "VLSocialPresenceShareView") != nullptr,
                      share)
                << c.name;
            EXPECT_EQ(uit::findView(window->rootViewController()->view(), "VLSocialPresenceConnectFaceBookView") !=
                          nullptr,
                      connect)
                << c.name;
            for (const auto& listed : c.listed) {
                EXPECT_TRUE(uit::isTextVisible(window->rootViewController()->view(), listed)) << c.name << listed;
            }
        });
    }
}

TEST_F(SocialTest, SegmentsSwitchTheListAndReport) {
    signIn(true);
    SheetScreen s({alan()}, {ada(), grace()});
    uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>& window) {
        s.open();
        (void)reports();
        ASSERT_TRUE(s.tapSegment("Interested"));
        EXPECT_EQ(s.sheet->selectedIndex(), 1U);
        EXPECT_EQ(names(s.sheet->collectionViewDatasource()),
                  (std::vector<std::string>{"Ada Lovelace", "Grace Hopper"}));
        window->layoutWindowIfNeeded();
        EXPECT_TRUE(uit::isTextVisible(window->rootViewController()->view(), "Grace Hopper"));
        ASSERT_TRUE(s.tapSegment("Going"));
        EXPECT_EQ(names(s.sheet->collectionViewDatasource()), (std::vector<std::string>{"Alan Turing"}));
        const auto sent = reports();
        ASSERT_EQ(sent.size(), 2U);
        EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"Click Interested", "Event Page SP List"}));
        EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"Click Going", "Event Page SP List"}));
    });
}

TEST_F(SocialTest, SheetGeometryForHeightAndFriends) {
    signIn(true);
    struct Case {
        double height;
        std::size_t friends;
        double optional;
        double footer;
    };
    // S is 0 for a window-less sheet; O = min(0.75 H, 399).
    const Case cases[] = {{1000, 3, 399, 159}, {1000, 7, 399, 20}, {500, 1, 375, 255}, {500, 7, 375, 20}};
    for (const auto& c : cases) {
        std::vector<VLFriendPtr> going;
        for (std::size_t i = 0; i < c.friends; ++i) {
            going.push_back(person("F" + std::to_string(i), "L", "g" + std::to_string(i)));
        }
        auto sheet = std::make_shared<VLSocialPresenceFriendsViewController>();
        sheet->setGoingPeople(going);
        sheet->view()->setFrame({0, 0, 390, c.height});
        sheet->view()->layoutIfNeeded();
        EXPECT_EQ(sheet->optionalHeightOnScreen(), c.optional) << c.height;
        auto& cv = *sheet->collectionView();
        const auto footer = sheet->referenceSizeForFooterInSection(cv, *cv.collectionViewLayout(), 1);
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->height, c.footer) << c.height << " " << c.friends;
        EXPECT_EQ(sheet->referenceSizeForHeaderInSection(cv, *cv.collectionViewLayout(), 1)->height, 60);
        EXPECT_EQ(sheet->referenceSizeForHeaderInSection(cv, *cv.collectionViewLayout(), 0)->height, 0);
        EXPECT_EQ(sheet->sizeForItemAtIndexPath(cv, *cv.collectionViewLayout(), ui::IndexPath::forItem(0, 0))->height,
                  c.height);
    }
}

TEST_F(SocialTest, TapOutsideClosesTheSheetWithItsKind) {
    struct Case {
        bool socialNetworkUser;
        std::vector<VLFriendPtr> going;
        const char* click;
    };
    const Case cases[] = {
        {true, {alan()}, "Click: Collapse List Background Tap"},
        {true, {}, "Click: Collapse Share Background Tap"},
        {false, {alan()}, "Click: Collapse FB Connect Background Tap"},
    };
    for (const auto& c : cases) {
        signIn(c.socialNetworkUser);
        SheetScreen s(c.going, {});
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>& window) {
            s.open();
            (void)reports();
            // The dimmed strip above the sheet.
            ASSERT_TRUE(uit::tapAt(window, {200, 40}));
            (void)uit::waitForAnimations();
            ns::RunLoop::main().runPending();
            EXPECT_EQ(s.host->calls, (std::vector<std::string>{"tapViewToCancel"})) << c.click;
            EXPECT_EQ(s.sheet->collectionViewTop()->constant(), s.sheet->view()->bounds().size.height);
            const auto sent = reports();
            ASSERT_EQ(sent.size(), 1U) << c.click;
            EXPECT_EQ(sent[0].first, c.click);
        });
    }
}

TEST_F(SocialTest, ConnectingEndsByReloadingWhateverTheOutcome) {
    struct Case {
        long code; // -1: success
        const char* message;
        const char* linkReport; // nullptr: none
        bool alert;
    };
    const Case cases[] = {
        {-1, "", "FB Link: link success", false},
        {2, "", nullptr, false},
        {0, "That account is linked to someone else.", "FB Link: link failure fb account already linked", true},
        {3, "Something went wrong.", "FB Link: link failure unknown", true},
    };
    for (const auto& c : cases) {
        signIn(false);
        VLFacebookManager::sharedInstance()->setConnectAnswer(
            [c](VLFacebookManager::ConnectSuccess success, VLFacebookManager::ConnectFailure failure) {
                c.code < 0 ? success() : failure(c.code, c.message);
            });
        SheetScreen s({alan()}, {});
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>& window) {
            s.open();
            (void)reports();
            ASSERT_TRUE(uit::tap(uit::findView(window->rootViewController()->view(), "SocialPresenceConnectButton")));
            (void)uit::waitForAnimations();
            ns::RunLoop::main().runPending();
            EXPECT_EQ(s.host->calls,
                      (std::vector<std::string>{"tapFacebookConnect", "showSocialPresence", "tapViewToCancel"}))
                << c.code;
            const auto sent = reports();
            std::vector<std::string> texts;
            for (const auto& r : sent) {
                texts.push_back(r.first);
            }
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Click: Collapse FB Connect Background Tap"), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Click: Connect with FB"), texts.end());
            EXPECT_EQ(VLAlertView::currentAlertView() != nullptr, c.alert) << c.code;
        });
        VLAlertView::resetForTesting();
    }
}

// ---- The seats screen as host ---------------------------------------------------------------------------

TEST_F(SocialTest, SeatsScreenShowsFriendsAndOpensAndClosesTheSheet) {
    signIn(true);
    auto seats = std::make_shared<VLSeatsController>(event("9000001"));
    uit::runScreen(ui::DeviceProfile::phone(), seats, [&](const std::shared_ptr<ui::Window>& window) {
        ASSERT_TRUE(uit::runUntil(
            [&] { return seats->socialPresenceView() && seats->socialPresenceView()->badgeLabel(); }, 20));
        (void)uit::waitForAnimations();
        auto bubble = seats->socialPresenceView();
        EXPECT_EQ(bubble->badgeLabel()->text(), "6"); // 3 going, 3 interested (Ada once)
        EXPECT_EQ(bubble->goingCount(), 3);
        EXPECT_EQ(bubble->interestedCount(), 3);
        ASSERT_TRUE(uit::tap(bubble));
        (void)uit::waitForAnimations();
        ns::RunLoop::main().runPending();
        auto sheet = seats->socialPresenceFriendsViewController();
        ASSERT_TRUE(sheet->view()->superview());
        EXPECT_TRUE(uit::isTextVisible(window->rootViewController()->view(), "Alan Turing"));
        ASSERT_TRUE(uit::tapAt(window, {200, 40}));
        (void)uit::waitForAnimations();
        ns::RunLoop::main().runPending();
        EXPECT_FALSE(sheet->view()->superview());
        EXPECT_TRUE(seats->childViewControllers().empty());
    });
}

TEST_F(SocialTest, SeatsScreenWithoutFriendsDataStillShowsTheBubble) {
    struct Case {
        bool signedIn;
        const char* eventId;
    };
    const Case cases[] = {{false, "9000001"}, {true, "sandbox-fault"}, {true, "sandbox-malformed"}};
    for (const auto& c : cases) {
        c.signedIn ? signIn(true) : signOut();
        auto seats = std::make_shared<VLSeatsController>(event(c.eventId));
        uit::runScreen(ui::DeviceProfile::phone(), seats, [&](const std::shared_ptr<ui::Window>& window) {
            ASSERT_TRUE(uit::runUntil([&] { return seats->socialPresenceView() != nullptr; }, 20)) << c.eventId;
            uit::runUntil([] { return false; }, 0.5);
            (void)uit::waitForAnimations();
            // The malformed reply holds one going friend; the others none.
            const bool badge = std::string(c.eventId) == "sandbox-malformed";
            EXPECT_EQ(seats->socialPresenceView()->badgeLabel() != nullptr, badge) << c.eventId;
            ASSERT_TRUE(uit::tap(seats->socialPresenceView()));
            (void)uit::waitForAnimations();
            EXPECT_TRUE(seats->socialPresenceFriendsViewController()->view()->superview()) << c.eventId;
            (void)window;
        });
    }
}

TEST_F(SocialTest, SheetClosesFromItsSpacerAndWhenFlickedDown) {
    signIn(true);
    for (const bool flick : {false, true}) {
        SheetScreen s({alan()}, {grace()});
        uit::runScreen(ui::DeviceProfile::phone(), s.screen, [&](const std::shared_ptr<ui::Window>& window) {
            s.open();
            (void)reports();
            if (flick) {
                // Back at the top of the spacer the list's header leaves the screen.
                s.sheet->collectionView()->setContentOffset({0, 0});
                window->layoutWindowIfNeeded();
            } else {
                // The clear spacer above the list, inside the collection view.
                ASSERT_TRUE(uit::tapAt(window, {200, 300}));
            }
            (void)uit::waitForAnimations();
            ns::RunLoop::main().runPending();
            EXPECT_EQ(s.host->calls, (std::vector<std::string>{"tapViewToCancel"})) << flick;
            const auto sent = reports();
            ASSERT_FALSE(sent.empty()) << flick;
            EXPECT_EQ(sent.back().first, "Click: Collapse List Background Tap") << flick;
        });
    }
}

TEST_F(SocialTest, SeatsScreenSharesTheEventFromTheSharePrompt) {
    signIn(true);
    auto shared = event("9000003");
    shared->setWebURI("quietly-orbiting--live-tickets/event/9000003/");
    auto seats = std::make_shared<VLSeatsController>(shared);
    uit::runScreen(ui::DeviceProfile::phone(), seats, [&](const std::shared_ptr<ui::Window>& window) {
        ASSERT_TRUE(uit::runUntil([&] { return seats->socialPresenceView() != nullptr; }, 20));
        uit::runUntil([] { return false; }, 0.3);
        (void)uit::waitForAnimations();
        ASSERT_TRUE(uit::tap(seats->socialPresenceView()));
        (void)uit::waitForAnimations();
        ASSERT_TRUE(uit::tap("SocialPresenceShareButton"));
        (void)uit::waitForAnimations();
        ns::RunLoop::main().runPending();
        auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(seats->presentedViewController());
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->activityItems().size(), 1U);
        EXPECT_NE(sheet->activityItems()[0].stringValue().find("/quietly-orbiting--live-tickets/event/9000003/"),
                  std::string::npos);
        EXPECT_FALSE(seats->socialPresenceFriendsViewController()->view()->superview());
        (void)window;
    });
}
