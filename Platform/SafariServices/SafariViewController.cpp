#include "SafariServices/SafariViewController.h"

#include "WebKit/WebView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/Net/URLRequest.h"

namespace sf {

SafariViewController::SafariViewController(ns::URL url, SafariViewControllerConfiguration configuration)
    : url_(std::move(url)), configuration_(configuration) {}

void SafariViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    auto bar = std::make_shared<ui::View>();
    bar->setBackgroundColor(ui::Color(0.97, 0.97, 0.97, 1));
    doneButton_ = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    doneButton_->setTitle("Done", ui::ControlStateNormal);
    doneButton_->setAccessibilityIdentifier("SafariDoneButton");
    ui::onTap(*doneButton_, this, [](SafariViewController& self) { self.done(); });
    hostLabel_ = std::make_shared<ui::Label>();
    hostLabel_->setText(url_.host().value_or(url_.absoluteString()));
    hostLabel_->setFont(ui::Font::systemFontOfSize(15, ui::FontWeightSemibold));
    hostLabel_->setAccessibilityIdentifier("SafariAddress");
    webView_ = std::make_shared<wk::WebView>(root->bounds());

    auto safe = root->safeAreaLayoutGuide();
    ui::Layout layout;
    layout.add(root, {bar, webView_})
        .add(bar, {doneButton_, hostLabel_})
        .pin(bar, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop)
        .pin(doneButton_, safe, ui::LayoutEdgeTop)
        .height(doneButton_, 44)
        .pin(doneButton_, bar, ui::LayoutEdgeLeading | ui::LayoutEdgeBottom, {.leading = 16})
        .centerX(hostLabel_, bar)
        .centerY(hostLabel_, doneButton_)
        .below(webView_, bar)
        .pin(webView_, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom);
    layout.activate();
    webView_->loadRequest(ns::URLRequest(url_));
}

void SafariViewController::done() {
    std::weak_ptr<SafariViewController> weakSelf = selfAs<SafariViewController>();
    dismiss(true, [weakSelf] {
        if (auto self = weakSelf.lock()) {
            if (auto delegate = self->delegate()) {
                delegate->safariViewControllerDidFinish(*self);
            }
        }
    });
}

} // namespace sf
