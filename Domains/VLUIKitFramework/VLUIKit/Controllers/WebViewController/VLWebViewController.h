#pragma once
// Shows one piece of web content: a page by URL, an HTML string, or data of a MIME type. A spinner runs while
// a page loads and an error alert shows when it fails; a delegate may offer a refresh button. The user stays
// on the one page: tapped links open outside the app, and new windows open only for allowed hosts.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "WebKit/WebView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLWebViewController;

class VLWebViewControllerDelegate {
public:
    virtual ~VLWebViewControllerDelegate() = default;
    // nullopt: not implemented (no button).
    virtual std::optional<bool> shouldShowRefreshButtonForController(VLWebViewController& controller) {
        return std::nullopt;
    }
    // Fetch fresh content, update the screen's properties and call the completion once. Returns false when not
    // implemented (the button then does nothing).
    virtual bool webControllerRefreshWithCompletion(VLWebViewController& controller,
                                                    std::function<void(bool success)> completion) {
        return false;
    }
};

class VLWebViewController : public ui::ViewController,
                            public wk::NavigationDelegate,
                            public wk::UIDelegate,
                            public VLColorThemeProtocol {
public:
    VLWebViewController() = default;
    [[nodiscard]] std::string className() const override { return "VLWebViewController"; }

    void viewDidLoad() override;
    [[nodiscard]] VLColorTheme colorTheme() const override { return VLColorThemeLight; }

    // A web view of the view's size with this screen as both delegates.
    [[nodiscard]] std::shared_ptr<wk::WebView>
    webViewWithConfiguration(const std::shared_ptr<wk::WebViewConfiguration>& configuration);
    void addFullScreenConstraintsForWebView(const std::shared_ptr<wk::WebView>& webView);
    // A fresh web view in place of the old, loading the HTML, else the data, else the URL.
    void renderContents();
    [[nodiscard]] std::vector<std::string> whiteListHosts() const { return whiteListHostsArray_; }
    void addURLHostToWhiteList(const std::string& host) { whiteListHostsArray_.push_back(host); }
    void pressedRefreshButton(const std::shared_ptr<ui::BarButtonItem>& button);

    // wk::NavigationDelegate, wk::UIDelegate
    void didStartProvisionalNavigation(wk::WebView& webView,
                                       const std::shared_ptr<wk::Navigation>& navigation) override;
    void didFinishNavigation(wk::WebView& webView, const std::shared_ptr<wk::Navigation>& navigation) override;
    void didFailNavigation(wk::WebView& webView, const std::shared_ptr<wk::Navigation>& navigation,
                           const ns::ErrorPtr& error) override;
    void didFailProvisionalNavigation(wk::WebView& webView, const std::shared_ptr<wk::Navigation>& navigation,
                                      const ns::ErrorPtr& error) override;
    void decidePolicyForNavigationAction(wk::WebView& webView, const wk::NavigationAction& action,
                                         const DecisionHandler& decisionHandler) override;
    std::shared_ptr<wk::WebView> createWebViewWithConfiguration(wk::WebView& webView,
                                                                const std::shared_ptr<wk::WebViewConfiguration>& config,
                                                                const wk::NavigationAction& action,
                                                                const wk::WindowFeatures& features) override;

    [[nodiscard]] const std::optional<std::string>& titleString() const { return titleString_; }
    void setTitleString(std::optional<std::string> title) { titleString_ = std::move(title); }
    [[nodiscard]] const std::optional<ns::URL>& url() const { return url_; }
    void setUrl(std::optional<ns::URL> url) { url_ = std::move(url); }
    [[nodiscard]] const std::optional<std::string>& htmlString() const { return htmlString_; }
    void setHtmlString(std::optional<std::string> html) { htmlString_ = std::move(html); }
    [[nodiscard]] const std::optional<ns::Data>& displayData() const { return displayData_; }
    void setDisplayData(std::optional<ns::Data> data) { displayData_ = std::move(data); }
    [[nodiscard]] const std::optional<std::string>& mimeType() const { return mimeType_; }
    void setMimeType(std::optional<std::string> type) { mimeType_ = std::move(type); }
    [[nodiscard]] std::shared_ptr<VLWebViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLWebViewControllerDelegate>& delegate) { delegate_ = delegate; }
    [[nodiscard]] std::vector<std::string>& whiteListHostsArray() { return whiteListHostsArray_; }

    // The web view the last render made.
    [[nodiscard]] std::shared_ptr<wk::WebView> webView() const { return webView_.lock(); }

private:
    std::optional<std::string> titleString_;
    std::optional<ns::URL> url_;
    std::optional<std::string> htmlString_;
    std::optional<ns::Data> displayData_;
    std::optional<std::string> mimeType_;
    std::weak_ptr<VLWebViewControllerDelegate> delegate_;
    std::vector<std::string> whiteListHostsArray_;
    std::weak_ptr<wk::WebView> webView_;
};
