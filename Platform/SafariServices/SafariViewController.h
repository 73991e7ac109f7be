#pragma once
// Stand-in of the platform's in-app browser: shows one web address in a web view under a bar with a Done
// button and the page's host. Done dismisses the browser and then tells the delegate it has finished.

#include "Foundation/IO/URL.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>

namespace wk {
class WebView;
}
namespace ui {
class Button;
class Label;
} // namespace ui

namespace sf {

class SafariViewController;

class SafariViewControllerDelegate {
public:
    virtual ~SafariViewControllerDelegate() = default;
    virtual void safariViewControllerDidFinish(SafariViewController& controller) {}
};

struct SafariViewControllerConfiguration {
    bool entersReaderIfAvailable = false;
    bool barCollapsingEnabled = true;
};

class SafariViewController : public ui::ViewController {
public:
    explicit SafariViewController(ns::URL url, SafariViewControllerConfiguration configuration = {});
    [[nodiscard]] std::string className() const override { return "SFSafariViewController"; }

    void viewDidLoad() override;

    [[nodiscard]] const ns::URL& url() const { return url_; }
    [[nodiscard]] const SafariViewControllerConfiguration& configuration() const { return configuration_; }
    [[nodiscard]] std::shared_ptr<SafariViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SafariViewControllerDelegate>& delegate) { delegate_ = delegate; }
    [[nodiscard]] std::shared_ptr<wk::WebView> webView() const { return webView_; }

    // What the Done button does.
    void done();

private:
    ns::URL url_;
    SafariViewControllerConfiguration configuration_;
    std::weak_ptr<SafariViewControllerDelegate> delegate_;
    std::shared_ptr<wk::WebView> webView_;
    std::shared_ptr<ui::Button> doneButton_;
    std::shared_ptr<ui::Label> hostLabel_;
};

} // namespace sf
