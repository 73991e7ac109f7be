#include "HostScreen.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"
#include "VLUIKit/Controllers/WebViewController/VLWebViewController.h"
#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Net/SandboxRouting.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/Core/VLOpenURLHandler.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

const std::string kTicketPage = R"(<html><head><title>Your tickets</title><style>p{color:red}</style></head>
<body><h1>Order 1042</h1><p>Two tickets for <b>Saturday</b>,
   section 112.</p><a href="https://help.velbrin.com/transfer">How to transfer</a>
<a href="https://tickets.velbrin.com/print" target="_blank">Print</a><script>var x = 1;</script></body></html>)";

// The application opens what leaves the app; it can open the store.
struct Outside : VLOpenURLHandlerDelegate {
    bool canOpenURL(const ns::URL& url) override { return url.scheme() == std::optional<std::string>("itms-appss"); }
    void openURL(const ns::URL& url, std::function<void(bool)> completion) override {
        ui::Application::sharedApplication()->openURL(url, ns::Value(), std::move(completion));
    }
};

struct Refresher : VLWebViewControllerDelegate {
    bool offer = true;
    std::function<void(bool)> pending;
    std::optional<bool> shouldShowRefreshButtonForController(VLWebViewController&) override { return offer; }
    bool webControllerRefreshWithCompletion(VLWebViewController&, std::function<void(bool)> completion) override {
        pending = std::move(completion);
        return true;
    }
};

class WebViewControllerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        VLOpenURLHandler::sharedInstance()->setDelegate(outside);
    }
    // The screen in a navigation controller on the window, its page loaded.
    void show(const std::shared_ptr<VLWebViewController>& screen) {
        app.window->setRootViewController(std::make_shared<VLNavigationController>(screen));
        app.window->layoutWindowIfNeeded();
        ASSERT_TRUE(uit::runUntil([&] { return screen->webView() && !screen->webView()->isLoading(); }, 20));
        app.window->layoutWindowIfNeeded();
    }
    static std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (const auto& url : ui::Application::sharedApplication()->openedURLs()) {
            urls.push_back(url.absoluteString());
        }
        return urls;
    }
    // The spinner's requests run on the main queue in order: let them.
    static bool spinning(const std::shared_ptr<VLWebViewController>& screen) {
        settle();
        auto spinner = VLProgressHUD::spinner();
        return spinner && spinner->superview() == screen->view();
    }

    std::shared_ptr<Outside> outside = std::make_shared<Outside>();
};

TEST_F(WebViewControllerTest, HTMLWinsOverTheURLWhoseHostIsStillAllowed) {
    auto screen = std::make_shared<VLWebViewController>();
    screen->setTitleString("Tickets");
    screen->setUrl(ns::URL::URLWithString("https://tickets.velbrin.com/order/1042"));
    screen->setHtmlString(kTicketPage);
    show(screen);
    EXPECT_EQ(screen->whiteListHosts(), (std::vector<std::string>{"tickets.velbrin.com"}));
    EXPECT_TRUE(uit::isTextVisible(app.window, "Order 1042"));
    EXPECT_TRUE(uit::isTextVisible(app.window, "Two tickets for Saturday, section 112."));
    EXPECT_TRUE(uit::isTextVisible(app.window, "Tickets")) << "the title";
    EXPECT_EQ(screen->webView()->page().title, "Your tickets");
    EXPECT_EQ(screen->webView()->page().text().find("var x"), std::string::npos) << "no script text";
    EXPECT_FALSE(spinning(screen)) << "the spinner goes when the page is in";
    EXPECT_EQ(screen->colorTheme(), VLColorThemeLight);
}

TEST_F(WebViewControllerTest, TappedLinksOpenOutsideAndThePageStays) {
    auto screen = std::make_shared<VLWebViewController>();
    screen->setHtmlString(kTicketPage);
    show(screen);
    auto page = screen->webView();
    ASSERT_TRUE(uit::tap("How to transfer"));
    ASSERT_TRUE(uit::tap("Print")) << "a new-window link is a tap too";
    EXPECT_EQ(opened(),
              (std::vector<std::string>{"https://help.velbrin.com/transfer", "https://tickets.velbrin.com/print"}));
    EXPECT_EQ(screen->webView(), page);
    EXPECT_TRUE(uit::isTextVisible(app.window, "Order 1042"));

    // The page navigating itself: the store opens outside when it can; anything else stays in place.
    page->navigateTo(*ns::URL::URLWithString("itms-appss://apps.example/app/id42"));
    EXPECT_EQ(opened().size(), 3u);
    EXPECT_EQ(opened().back(), "itms-appss://apps.example/app/id42");
    bool allowed = false;
    screen->decidePolicyForNavigationAction(
        *page,
        {ns::URLRequest(*ns::URL::URLWithString("https://tickets.velbrin.com/next")), wk::NavigationTypeOther,
         wk::FrameInfo{}},
        [&](wk::NavigationActionPolicy policy) { allowed = policy == wk::NavigationActionPolicyAllow; });
    EXPECT_TRUE(allowed);
    EXPECT_EQ(opened().size(), 3u);
}

TEST_F(WebViewControllerTest, NewWindowsOpenOnlyForAllowedHosts) {
    (void)vltest::routeClientsToSandbox();
    auto screen = std::make_shared<VLWebViewController>();
    screen->setHtmlString(kTicketPage);
    screen->addURLHostToWhiteList("app.velbrin.localhost");
    screen->addURLHostToWhiteList("app.velbrin.localhost");
    show(screen);
    EXPECT_EQ(screen->whiteListHosts().size(), 2u) << "kept twice";
    auto first = screen->webView();
    first->requestNewWindow(*ns::URL::URLWithString("https://elsewhere.example/promo"));
    EXPECT_EQ(uit::findViewsOfClass<wk::WebView>(screen->view()).size(), 1u);
    first->requestNewWindow(*ns::URL::URLWithString("https://app.velbrin.localhost/sandbox/echo?seat=12"));
    auto views = uit::findViewsOfClass<wk::WebView>(screen->view());
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views.back()->frame(), screen->view()->bounds()) << "over the first, edge to edge";
    ASSERT_TRUE(uit::runUntil([&] { return !views.back()->isLoading(); }, 20));
    EXPECT_NE(views.back()->page().text().find("seat"), std::string::npos) << "the answer's text shows";
}

TEST_F(WebViewControllerTest, DataByTypeAndFailedLoads) {
    auto html = std::make_shared<VLWebViewController>();
    html->setDisplayData(ns::Data::fromString("<p>Row F, seat 9 &amp; 10</p>"));
    html->setMimeType("text/html; charset=utf-8");
    show(html);
    EXPECT_EQ(html->htmlString(), "<p>Row F, seat 9 &amp; 10</p>");
    EXPECT_TRUE(uit::isTextVisible(app.window, "Row F, seat 9 & 10"));

    auto licences = std::make_shared<VLWebViewController>();
    licences->setDisplayData(ns::Data::fromString("<b>Not markup here</b>"));
    licences->setMimeType("text/plain");
    show(licences);
    EXPECT_FALSE(licences->htmlString().has_value());
    EXPECT_TRUE(uit::isTextVisible(app.window, "<b>Not markup here</b>")) << "shown as the text it is";

    // Content that cannot be shown: the spinner goes and the generic error shows.
    auto odd = std::make_shared<VLWebViewController>();
    odd->setDisplayData(ns::Data::fromString("PK\x03\x04"));
    odd->setMimeType("application/zip");
    show(odd);
    EXPECT_FALSE(spinning(odd));
    ASSERT_NE(waitForAlert(), nullptr);
    VLAlertView::resetForTesting();

    // Nothing arrives at all: the same, not a spinner for ever.
    (void)vltest::routeClientsToSandbox();
    auto dropped = std::make_shared<VLWebViewController>();
    dropped->setUrl(ns::URL::URLWithString("https://app.velbrin.localhost/sandbox/fault/drop"));
    show(dropped);
    EXPECT_FALSE(spinning(dropped));
    ASSERT_NE(waitForAlert(), nullptr);

    EXPECT_THROW((void)std::make_shared<VLWebViewController>()->view(), ns::AssertionFailure);
}

TEST_F(WebViewControllerTest, RefreshButtonWaitsForTheDelegateAndRendersWhatItSet) {
    auto refresher = std::make_shared<Refresher>();
    auto screen = std::make_shared<VLWebViewController>();
    screen->setHtmlString("<p>Version one</p>");
    screen->setDelegate(refresher);
    show(screen);
    auto button = screen->navigationItem()->leftBarButtonItem();
    ASSERT_NE(button, nullptr) << "no back button and no left item: the left place";
    ASSERT_TRUE(uit::tap("WebViewRefreshButton"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(spinning(screen));
    screen->setHtmlString("<p>Version two</p>");
    refresher->pending(false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(spinning(screen));
    EXPECT_TRUE(uit::isTextVisible(app.window, "Version one")) << "a failed refresh keeps the page";

    ASSERT_TRUE(uit::tap("WebViewRefreshButton"));
    refresher->pending(true);
    ASSERT_TRUE(uit::runUntil([&] { return !screen->webView()->isLoading(); }));
    app.window->layoutWindowIfNeeded();
    EXPECT_TRUE(uit::isTextVisible(app.window, "Version two"));
    EXPECT_TRUE(button->isEnabled());

    // A bar with a back button and a right item leaves no place for it.
    auto crowded = std::make_shared<VLWebViewController>();
    crowded->setHtmlString("<p>x</p>");
    crowded->setDelegate(refresher);
    crowded->navigationItem()->setBackBarButtonItem(
        std::make_shared<ui::BarButtonItem>("", ui::BarButtonItemStylePlain));
    crowded->navigationItem()->setRightBarButtonItem(
        std::make_shared<ui::BarButtonItem>("Share", ui::BarButtonItemStylePlain));
    try {
        (void)crowded->view();
        ADD_FAILURE() << "no assertion";
    } catch (const ns::AssertionFailure& failure) {
        EXPECT_NE(
            std::string(failure.what()).find("Asked to present a refresh bar button item with no place to put it"),
            std::string::npos);
    }
    // Offered a back button but no right item: the right place.
    auto back = std::make_shared<VLWebViewController>();
    back->setHtmlString("<p>x</p>");
    back->setDelegate(refresher);
    back->navigationItem()->setBackBarButtonItem(std::make_shared<ui::BarButtonItem>("", ui::BarButtonItemStylePlain));
    (void)back->view();
    EXPECT_NE(back->navigationItem()->rightBarButtonItem(), nullptr);
}

} // namespace
} // namespace vluikit_test
