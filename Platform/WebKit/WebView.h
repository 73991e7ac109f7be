#pragma once
// Stand-in of the platform web view: loads a URL, an HTML string or data, asks its navigation delegate before
// each navigation and tells it of the load's progress, and shows the page as its text content in reading
// order: headings, paragraphs, tappable links and images. A tapped link, a page's own navigation and a
// request for a new window go through the same questions as on the platform.

#include "WebKit/WebKitTypes.h"

#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wk {

// One piece of a page's content.
struct PageBlock {
    enum class Kind { Heading, Paragraph, Link, Image };
    Kind kind = Kind::Paragraph;
    std::string text;            // the words (a link's or image's alternative text)
    std::string href;            // links and images, as written
    bool opensNewWindow = false; // target="_blank"
};

struct Page {
    std::string title;
    std::vector<PageBlock> blocks;
    // The words in reading order, blocks separated by a line break.
    [[nodiscard]] std::string text() const;
};

// An HTML text read into its blocks (libxml2's HTML parser: forgiving, no network).
[[nodiscard]] Page parseHTML(std::string_view html);

class WebView : public ui::View {
public:
    explicit WebView(const ui::Rect& frame, std::shared_ptr<WebViewConfiguration> configuration = nullptr);
    [[nodiscard]] std::string className() const override { return "WKWebView"; }

    [[nodiscard]] const std::shared_ptr<WebViewConfiguration>& configuration() const { return configuration_; }
    [[nodiscard]] std::shared_ptr<NavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(const std::shared_ptr<NavigationDelegate>& delegate) { navigationDelegate_ = delegate; }
    [[nodiscard]] std::shared_ptr<UIDelegate> uiDelegate() const { return uiDelegate_.lock(); }
    void setUIDelegate(const std::shared_ptr<UIDelegate>& delegate) { uiDelegate_ = delegate; }

    std::shared_ptr<Navigation> loadHTMLString(std::string_view html, const std::optional<ns::URL>& baseURL);
    std::shared_ptr<Navigation> loadData(const ns::Data& data, std::string_view mimeType,
                                         std::string_view characterEncodingName, const ns::URL& baseURL);
    // Fetched through ns::URLSession's shared session.
    std::shared_ptr<Navigation> loadRequest(const ns::URLRequest& request);

    // What a person or the page does: tap a link (by its text), the page navigating itself, the page asking
    // for a new window. Each goes through the navigation delegate's policy first.
    bool tapLink(std::string_view text);
    void navigateTo(const ns::URL& url);
    void requestNewWindow(const ns::URL& url);

    [[nodiscard]] const Page& page() const { return page_; }
    [[nodiscard]] const std::optional<ns::URL>& URL() const { return url_; }
    [[nodiscard]] bool isLoading() const { return loading_; }

    void layoutSubviews() override;

private:
    enum class Source { Main, NewWindow };
    // Asks the policy; runs `allowed` when the answer allows.
    void decide(const NavigationAction& action, std::function<void()> allowed);
    std::shared_ptr<Navigation> begin(const std::optional<ns::URL>& url);
    void show(const std::shared_ptr<Navigation>& navigation, Page page);
    void showData(const std::shared_ptr<Navigation>& navigation, const ns::Data& data, const std::string& mimeType);
    void fail(const std::shared_ptr<Navigation>& navigation, const ns::ErrorPtr& error, bool provisional);
    void rebuildContent();
    [[nodiscard]] ns::URLRequest requestFor(const std::string& href) const;

    std::shared_ptr<WebViewConfiguration> configuration_;
    std::weak_ptr<NavigationDelegate> navigationDelegate_;
    std::weak_ptr<UIDelegate> uiDelegate_;
    std::shared_ptr<ui::ScrollView> scroll_;
    std::vector<std::shared_ptr<ui::View>> blockViews_;
    std::shared_ptr<ui::Image> image_; // content that is one image (data of an image type)
    Page page_;
    std::optional<ns::URL> url_;
    std::shared_ptr<Navigation> current_;
    bool loading_ = false;
};

} // namespace wk
