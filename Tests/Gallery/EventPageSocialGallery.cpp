// The event page's social presence (the friends bubble over the seats screen's map, the friends sheet in its
// list, share and connect modes), the event info page's cells, and the messaging invitation with its clip.

#include "Gallery.h"

#include "Source/Components/Tabs/Explore/EventPage/VLMessageInterstitialViewController.h"
#include "Source/Controllers/EventPage2/InfoPage/VLEventPageInfoViewController.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceFriendsViewController.h"
#include "Source/Controllers/Seats/VLSeatsController.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/User/VLUser.h"
#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLFirebaseManager.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/UserDefaults.h"
#include "Sandbox/SandboxServer.h"

#include <fstream>
#include <sstream>

namespace {

std::shared_ptr<VLEvent> sampleEvent(const std::string& id) {
    std::ifstream in(sandbox::SandboxServer::defaultDataDir() + "/catalog.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto catalog = ns::Value::parseJSON(text.str()).value_or(ns::Value());
    for (const auto& event : catalog["events"].elements()) {
        if (event["id"].isString() && event["id"].stringValue() == id) {
            return VLEvent::initWithDictionary(event);
        }
    }
    auto fallback = std::make_shared<VLEvent>();
    fallback->setEventId(id);
    fallback->setName("The Lantern Fold - Live");
    return fallback;
}

void signIn(bool socialNetworkUser) {
    auto user = VLUser::currentUser();
    user->setGuid("gallery-user");
    user->setAccessToken("gallery-token");
    user->setIsFacebookUser(socialNetworkUser);
}

void signOut() {
    auto user = VLUser::currentUser();
    user->setAccessToken(std::nullopt);
    user->setGuid(std::nullopt);
}

VLFriendPtr person(const std::string& first, const std::string& last) {
    auto f = std::make_shared<VLFriend>();
    f->setFirstName(first);
    f->setLastName(last);
    f->setGuid("friend-" + first);
    return f;
}

// The seats screen signed out (so it loads nothing), made to look as a signed-in load of these friends would.
std::shared_ptr<ui::ViewController> seatsScreen() {
    VLCore::registerLibraryHooks();
    VLUIKit::registerLibraryHooks();
    signOut();
    ns::UserDefaults::standardUserDefaults()->removeObjectForKey("VLSocialPresenceToolTipHasShown9000001");
    return std::make_shared<ui::NavigationController>(std::make_shared<VLSeatsController>(sampleEvent("9000001")));
}

std::shared_ptr<VLSeatsController> seatsOf(const std::shared_ptr<ui::ViewController>& screen) {
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(screen);
    return std::dynamic_pointer_cast<VLSeatsController>(navigation->topViewController());
}

void fillAndOpen(const std::shared_ptr<ui::ViewController>& screen, bool socialNetworkUser,
                 std::vector<VLFriendPtr> going, std::vector<VLFriendPtr> interested) {
    gallery::settle();
    signIn(socialNetworkUser);
    auto seats = seatsOf(screen);
    auto sheet = seats->socialPresenceFriendsViewController();
    sheet->setGoingPeople(std::move(going));
    VLFriendSet set;
    set.addObjectsFromArray(interested);
    sheet->setInterestedPeople(set);
    (void)ui::testing::tap(seats->socialPresenceView());
    gallery::settle();
    gallery::settle();
}

gallery::Registrar bubble{
    {"velbrin-eventpage-social-bubble", "Velbrin", seatsScreen,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& screen) {
         gallery::settle();
         signIn(true);
         auto view = seatsOf(screen)->socialPresenceView();
         view->setCountsDictionary(
             ns::Value::object({{"total", ns::Value(6LL)}, {"going", ns::Value(3LL)}, {"interested", ns::Value(3LL)}}));
         view->animateBadgeViews();
         gallery::settle();
     }}};

gallery::Registrar sheetList{
    {"velbrin-eventpage-social-friends-sheet", "Velbrin", seatsScreen,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& screen) {
         fillAndOpen(screen, true,
                     {person("Alan", "Turing"), person("Edsger", "Dijkstra"), person("Barbara", "Liskov")},
                     {person("Ada", "Lovelace"), person("Grace", "Hopper")});
     }}};

gallery::Registrar sheetShare{
    {"velbrin-eventpage-social-share-prompt", "Velbrin", seatsScreen,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& screen) {
         fillAndOpen(screen, true, {}, {});
     }}};

gallery::Registrar sheetConnect{
    {"velbrin-eventpage-social-connect-prompt", "Velbrin", seatsScreen,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& screen) {
         fillAndOpen(screen, false, {person("Alan", "Turing")}, {});
     }}};

gallery::Registrar infoCells{
    {"velbrin-eventpage-info-cells", "Velbrin",
     [] {
         VLCore::registerLibraryHooks();
         VLUIKit::registerLibraryHooks();
         auto event = sampleEvent("9000017");
         VLEvent::Performers performers;
         for (const char* name : {"Riverton Foxes", "Bayside Gulls", "Harrowgate Pikes", "Cinder Valley Owls"}) {
             auto p = std::make_shared<VLPerformer>();
             p->setPerformerId(name);
             p->setName(name);
             performers.push_back(p);
         }
         event->setPerformers(performers);
         return std::shared_ptr<ui::ViewController>(
             std::make_shared<ui::NavigationController>(std::make_shared<VLEventPageInfoViewController>(event)));
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

gallery::Registrar interstitial{
    {"velbrin-eventpage-message-interstitial", "Velbrin",
     [] {
         VLUIKit::registerLibraryHooks();
         // The sandbox's generated clip, read straight from its storage folder.
         VLFirebaseManager::initializeStorageWithURLString("file://" + sandbox::SandboxServer::defaultStorageDir());
         return std::shared_ptr<ui::ViewController>(std::make_shared<VLMessageInterstitialViewController>());
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& screen) {
         auto invitation = std::dynamic_pointer_cast<VLMessageInterstitialViewController>(screen);
         ns::RunLoop::main().runUntil(
             [&] { return invitation->videoLayer() && invitation->videoLayer()->isReadyForDisplay(); }, 20);
         gallery::settle();
     }}};

} // namespace
