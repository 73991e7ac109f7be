// The base screens' offer to continue on the web site: the country check, the pop-up's buttons, the in-app
// browser and what closing it does to the screen.

#include "Source/Controllers/Redirection/VLBaseViewController+RedirectionPopUp.h"
#include "Source/Controllers/EventPage2/RedirectionViewController/VLEventPageRedirectionViewController.h"

#include "CoreLocation/Location.h"
#include "VLLocation/Managers/VLLocationManager.h"
#include "VLUIKit/Views/VLPopupView.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreLibrary.h"

#include "SafariServices/SafariViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/CurrentLocale.h"

#include <gtest/gtest.h>

namespace {

const std::string kIntl = "https://intl.example.test/";
const std::string kBuyFlow = "https://buy.example.test/event/eventId/checkout";

void configure(const std::string& allowed) {
    const auto document = ns::Value::parseJSON(R"({"base": {"default": {
        "VLLocation": {"allowedCountryCode": )" +
                                               allowed + R"(, "redirectionURL": ")" + kIntl + R"("},
        "VLBuy": {"redirectToInternational": {"url": ")" +
                                               kBuyFlow + R"("}}}}})");
    ASSERT_TRUE(document);
    VLI18nConfigurationManager::sharedInstance()->setConfigurations(*document, "1.0");
}

// Places at distinct points (the store treats places at one point as the same).
std::shared_ptr<VLLocationModel> place(const std::string& name, std::optional<std::string> country) {
    static double latitude = 10;
    latitude += 1;
    auto location = std::make_shared<VLLocationModel>();
    location->setLocation(std::make_shared<cl::Location>(latitude, 20.0));
    location->setName(name);
    location->setCountryCode(std::move(country));
    return location;
}

class RedirectionPopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLCore::registerLibraryHooks();
    }
    void TearDown() override { ns::setCurrentLocaleIdentifierForTesting(std::nullopt); }

    // A screen in a stack in a tab bar, on screen.
    void onTab(const std::function<void(VLBaseViewController&, ui::TabBarController&)>& body) {
        auto screen = std::make_shared<VLBaseViewController>();
        auto tabs = std::make_shared<ui::TabBarController>();
        tabs->setViewControllers({std::make_shared<ui::NavigationController>(screen)});
        ui::testing::runScreen(ui::DeviceProfile::phone(), tabs,
                               [&](const std::shared_ptr<ui::Window>&) { body(*screen, *tabs); });
    }

    // The browser on top of whatever presents for the screen.
    static std::shared_ptr<sf::SafariViewController> browserOf(ui::ViewController& screen) {
        return std::dynamic_pointer_cast<sf::SafariViewController>(
            screen.presentationContextController()->presentedViewController());
    }
    static bool gone(const std::shared_ptr<ui::View>& view) {
        return ui::testing::runUntil([&] { return view->superview() == nullptr; });
    }
};

} // namespace

TEST_F(RedirectionPopUpTest, CountryCheckMovesToAServedRecentPlaceAndStillOffersTheWeb) {
    struct Case {
        const char* name;
        std::string allowed;
        std::optional<std::string> chosenCountry;
        std::vector<std::optional<std::string>> recentCountries; // newest first
        bool popUp;
        std::string chosenAfter;
    };
    for (const auto& c : {
             Case{"nothing allowed", "[]", "FR", {"US"}, false, "chosen"},
             Case{"served", R"(["US","CA"])", "CA", {"US"}, false, "chosen"},
             Case{"a served recent place", R"(["US","CA"])", "FR", {"DE", std::nullopt, "US", "CA"}, true, "recent 2"},
             Case{"no served place", R"(["JP"])", std::nullopt, {"DE"}, true, "chosen"},
         }) {
        SCOPED_TRACE(c.name);
        configure(c.allowed);
        VLLocationManager::setChosenLocation(place("chosen", c.chosenCountry));
        for (auto i = c.recentCountries.size(); i-- > 0;) {
            VLLocationManager::addRecentLocation(place("recent " + std::to_string(i), c.recentCountries[i]));
        }
        onTab([&](VLBaseViewController& screen, ui::TabBarController& tabs) {
            RedirectionPopUp::checkIfRedirectToInternational(screen);
            const auto popUp = RedirectionPopUp::eventRedirectionPopUp(screen);
            EXPECT_EQ(static_cast<bool>(popUp), c.popUp);
            if (popUp) {
                EXPECT_EQ(popUp->superview(), tabs.view()) << "over the whole tab bar controller";
                EXPECT_EQ(RedirectionPopUp::eventRedirectionController(screen)->url(), kIntl);
                EXPECT_FALSE(RedirectionPopUp::eventRedirectionController(screen)->message());
            }
        });
        EXPECT_EQ(VLLocationManager::chosenLocation()->name(), c.chosenAfter);
        VLLocationManager::resetSharedInstanceForTesting();
    }
}

TEST_F(RedirectionPopUpTest, ContinueOpensTheBrowserAndClosingItTakesThePopUpAway) {
    configure(R"(["US"])");
    onTab([&](VLBaseViewController& screen, ui::TabBarController&) {
        RedirectionPopUp::showRedirectToWebAlertWithTitle(screen, "Title", std::nullopt, std::nullopt);
        EXPECT_TRUE(ui::testing::tap("EventRedirectionCancelButton"));
        (void)ui::testing::waitForAnimations();
        EXPECT_FALSE(RedirectionPopUp::userDidSelectContinue(screen));
        EXPECT_TRUE(gone(RedirectionPopUp::eventRedirectionPopUp(screen))) << "dismissed, still kept";
        EXPECT_EQ(browserOf(screen), nullptr);

        RedirectionPopUp::showRedirectToWebAlertWithTitle(screen, "Title", "Message", std::nullopt);
        RedirectionPopUp::eventRedirectionController(screen)->setEventID("9000001");
        EXPECT_TRUE(ui::testing::tap("EventRedirectionContinueButton"));
        (void)ui::testing::waitForAnimations();
        EXPECT_TRUE(RedirectionPopUp::userDidSelectContinue(screen));
        auto browser = browserOf(screen);
        ASSERT_TRUE(browser) << "no address on the pop-up: the web buy flow";
        EXPECT_EQ(browser->url().absoluteString(), "https://buy.example.test/event/9000001/checkout");
        EXPECT_TRUE(browser->configuration().barCollapsingEnabled);
        EXPECT_TRUE(RedirectionPopUp::eventRedirectionPopUp(screen)->superview()) << "stays under the browser";

        EXPECT_TRUE(ui::testing::tap("SafariDoneButton"));
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(browserOf(screen), nullptr);
        EXPECT_TRUE(gone(RedirectionPopUp::eventRedirectionPopUp(screen)));
        EXPECT_EQ(screen.navigationController()->topViewController().get(), &screen) << "the tab's screen stays";
    });
}

TEST_F(RedirectionPopUpTest, ClosingABrowserOpenedDirectlyClosesItsScreen) {
    configure("[]");
    onTab([&](VLBaseViewController& root, ui::TabBarController&) {
        EXPECT_FALSE(RedirectionPopUp::redirectToWeb(root, "not a url"));
        EXPECT_FALSE(RedirectionPopUp::redirectToWeb(root, "file:///etc/passwd")) << "web addresses only";
        EXPECT_EQ(browserOf(root), nullptr);

        auto pushed = std::make_shared<VLBaseViewController>();
        root.navigationController()->pushViewController(pushed, false);
        (void)ui::testing::waitForAnimations();
        ASSERT_TRUE(RedirectionPopUp::redirectToWeb(*pushed, "https://www.example.test/page"));
        (void)ui::testing::waitForAnimations();
        ASSERT_TRUE(browserOf(*pushed));
        browserOf(*pushed)->done();
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(root.navigationController()->topViewController().get(), &root) << "a pushed screen is popped";

        auto presented = std::make_shared<VLBaseViewController>();
        root.present(presented, false);
        (void)ui::testing::waitForAnimations();
        ASSERT_TRUE(RedirectionPopUp::redirectToWeb(*presented, "https://www.example.test/page"));
        (void)ui::testing::waitForAnimations();
        browserOf(*presented)->done();
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(root.presentedViewController(), nullptr) << "a presented screen is dismissed";
    });
}
