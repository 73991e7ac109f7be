#include "VLUIKit/Controllers/WebViewController/VLWebViewController.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/Core/VLOpenURLHandler.h"

#include <algorithm>

namespace {

const ns::URL kBlank = *ns::URL::URLWithString("about:blank");

void openOutside(ui::View& view, const ns::URL& url) {
    VLProgressHUD::removeSpinnerFromView(view.selfAs<ui::View>());
    VLOpenURLHandler::sharedInstance()->openURL(url);
}

} // namespace

void VLWebViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    VL_ASSERT(url_ || htmlString_ || displayData_,
              "Either url, htmlString, or displayData must be set before presenting this view");
    if (auto host = url_ ? url_->host() : std::nullopt) {
        addURLHostToWhiteList(*host);
    }
    auto d = delegate();
    if (d && d->shouldShowRefreshButtonForController(*this).value_or(false)) {
        auto refresh = std::make_shared<ui::BarButtonItem>(VLUIKit::imageNamed("web-view-refresh-icon"),
                                                           ui::BarButtonItemStylePlain);
        refresh->setAccessibilityIdentifier("WebViewRefreshButton");
        std::weak_ptr<ns::Object> weak = weakSelf();
        std::weak_ptr<ui::BarButtonItem> weakButton = refresh;
        refresh->setAction([weak, weakButton](ui::BarButtonItem&) {
            auto self = std::dynamic_pointer_cast<VLWebViewController>(weak.lock());
            if (auto button = weakButton.lock(); self && button) {
                self->pressedRefreshButton(button);
            }
        });
        auto item = navigationItem();
        if (item->leftBarButtonItems().empty() && !item->backBarButtonItem()) {
            item->setLeftBarButtonItem(refresh);
        } else if (!item->rightBarButtonItem()) {
            item->setRightBarButtonItem(refresh);
        } else {
            VL_ASSERT(false, "Asked to present a refresh bar button item with no place to put it");
        }
    }
    renderContents();
    navigationItem()->setTitle(titleString_.value_or(""));
}

std::shared_ptr<wk::WebView>
VLWebViewController::webViewWithConfiguration(const std::shared_ptr<wk::WebViewConfiguration>& configuration) {
    auto webView = std::make_shared<wk::WebView>(
        view()->bounds(), configuration ? configuration : std::make_shared<wk::WebViewConfiguration>());
    auto self = std::dynamic_pointer_cast<VLWebViewController>(weakSelf().lock());
    webView->setNavigationDelegate(std::static_pointer_cast<wk::NavigationDelegate>(self));
    webView->setUIDelegate(std::static_pointer_cast<wk::UIDelegate>(self));
    return webView;
}

void VLWebViewController::addFullScreenConstraintsForWebView(const std::shared_ptr<wk::WebView>& webView) {
    webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const std::map<std::string, std::shared_ptr<ui::View>> views{{"webView", webView}};
    auto root = view();
    root->addConstraints(ui::LayoutConstraint::constraintsWithVisualFormat("H:|[webView]|", 0, {}, views));
    root->addConstraints(ui::LayoutConstraint::constraintsWithVisualFormat("V:|[webView]|", 0, {}, views));
}

void VLWebViewController::renderContents() {
    auto webView = webViewWithConfiguration(nullptr);
    auto root = view();
    const auto old = root->subviews();
    for (const auto& subview : old) {
        subview->removeFromSuperview();
    }
    root->addSubview(webView);
    addFullScreenConstraintsForWebView(webView);
    webView_ = webView;
    if (mimeType_ && mimeType_->find("text/html") != std::string::npos && displayData_) {
        htmlString_ = displayData_->toString();
    }
    if (htmlString_) {
        webView->loadHTMLString(*htmlString_, kBlank);
    } else if (displayData_) {
        webView->loadData(*displayData_, mimeType_.value_or(""), "UTF-8", kBlank);
    } else if (url_) {
        webView->loadRequest(ns::URLRequest(*url_));
    }
}

void VLWebViewController::pressedRefreshButton(const std::shared_ptr<ui::BarButtonItem>& button) {
    auto d = delegate();
    if (!d) {
        return;
    }
    button->setEnabled(false);
    VLProgressHUD::presentSpinnerInView(view());
    std::weak_ptr<ns::Object> weak = weakSelf();
    auto finish = [weak, button](bool success) {
        auto self = std::dynamic_pointer_cast<VLWebViewController>(weak.lock());
        if (self) {
            VLProgressHUD::removeSpinnerFromView(self->view());
            if (success) {
                self->renderContents();
            }
        }
        button->setEnabled(true);
    };
    if (!d->webControllerRefreshWithCompletion(*this, finish)) {
        // Not implemented: nothing happened.
        VLProgressHUD::removeSpinnerFromView(view());
        button->setEnabled(true);
    }
}

void VLWebViewController::didStartProvisionalNavigation(wk::WebView&, const std::shared_ptr<wk::Navigation>&) {
    VLProgressHUD::presentSpinnerInView(view());
}

void VLWebViewController::didFinishNavigation(wk::WebView&, const std::shared_ptr<wk::Navigation>&) {
    VLProgressHUD::removeSpinnerFromView(view());
}

void VLWebViewController::didFailNavigation(wk::WebView&, const std::shared_ptr<wk::Navigation>&, const ns::ErrorPtr&) {
    VLProgressHUD::removeSpinnerFromView(view());
    VLAlertView::showGenericErrorAlert();
}

void VLWebViewController::didFailProvisionalNavigation(wk::WebView& webView,
                                                       const std::shared_ptr<wk::Navigation>& navigation,
                                                       const ns::ErrorPtr& error) {
    // Nothing arrived: the spinner must not stay, and the user hears the load failed.
    didFailNavigation(webView, navigation, error);
}

void VLWebViewController::decidePolicyForNavigationAction(wk::WebView&, const wk::NavigationAction& action,
                                                          const DecisionHandler& decisionHandler) {
    const ns::URL& url = action.request.url();
    const bool userTapped = action.navigationType == wk::NavigationTypeLinkActivated;
    const bool store =
        url.scheme() == std::optional<std::string>("itms-appss") && VLOpenURLHandler::sharedInstance()->canOpenURL(url);
    if (userTapped || store) {
        openOutside(*view(), url);
        decisionHandler(wk::NavigationActionPolicyCancel);
        return;
    }
    decisionHandler(wk::NavigationActionPolicyAllow);
}

std::shared_ptr<wk::WebView>
VLWebViewController::createWebViewWithConfiguration(wk::WebView&,
                                                    const std::shared_ptr<wk::WebViewConfiguration>& config,
                                                    const wk::NavigationAction& action, const wk::WindowFeatures&) {
    const bool mainFrame = action.targetFrame && action.targetFrame->isMainFrame;
    const auto host = action.request.url().host();
    const bool allowed = host && std::find(whiteListHostsArray_.begin(), whiteListHostsArray_.end(), *host) !=
                                     whiteListHostsArray_.end();
    if (mainFrame || !allowed) {
        return nullptr;
    }
    auto webView = webViewWithConfiguration(config);
    view()->addSubview(webView);
    addFullScreenConstraintsForWebView(webView);
    return webView;
}
