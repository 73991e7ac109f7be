#pragma once
// What a web view tells and asks its delegates: navigations with their action (request, how it was started,
// the frame it targets), the policy answer, and the request for a new window.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Net/URLRequest.h"

#include <functional>
#include <memory>
#include <optional>

namespace wk {

class WebView;

enum NavigationType : long {
    NavigationTypeLinkActivated = 0,
    NavigationTypeFormSubmitted = 1,
    NavigationTypeBackForward = 2,
    NavigationTypeReload = 3,
    NavigationTypeFormResubmitted = 4,
    NavigationTypeOther = -1,
};

enum NavigationActionPolicy : long {
    NavigationActionPolicyCancel = 0,
    NavigationActionPolicyAllow = 1,
};

struct FrameInfo {
    bool isMainFrame = true;
};

struct NavigationAction {
    ns::URLRequest request;
    NavigationType navigationType = NavigationTypeOther;
    // None for a request that asks for a new window.
    std::optional<FrameInfo> targetFrame;
};

struct WindowFeatures {};

class WebViewConfiguration : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "WKWebViewConfiguration"; }
};

// One load, from its start to its end.
class Navigation : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "WKNavigation"; }
};

class NavigationDelegate {
public:
    using DecisionHandler = std::function<void(NavigationActionPolicy)>;
    virtual ~NavigationDelegate() = default;
    // Not answered: allowed.
    virtual void decidePolicyForNavigationAction(WebView& webView, const NavigationAction& action,
                                                 const DecisionHandler& decisionHandler) {
        decisionHandler(NavigationActionPolicyAllow);
    }
    virtual void didStartProvisionalNavigation(WebView& webView, const std::shared_ptr<Navigation>& navigation) {}
    // Nothing arrived (no connection, no answer).
    virtual void didFailProvisionalNavigation(WebView& webView, const std::shared_ptr<Navigation>& navigation,
                                              const ns::ErrorPtr& error) {}
    virtual void didCommitNavigation(WebView& webView, const std::shared_ptr<Navigation>& navigation) {}
    virtual void didFinishNavigation(WebView& webView, const std::shared_ptr<Navigation>& navigation) {}
    // The answer arrived but cannot be shown.
    virtual void didFailNavigation(WebView& webView, const std::shared_ptr<Navigation>& navigation,
                                   const ns::ErrorPtr& error) {}
};

class UIDelegate {
public:
    virtual ~UIDelegate() = default;
    // The new window's web view, or none to refuse it.
    virtual std::shared_ptr<WebView> createWebViewWithConfiguration(WebView& webView,
                                                                    const std::shared_ptr<WebViewConfiguration>& config,
                                                                    const NavigationAction& action,
                                                                    const WindowFeatures& features) {
        return nullptr;
    }
};

} // namespace wk
