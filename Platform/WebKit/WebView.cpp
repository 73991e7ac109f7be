#include "WebKit/WebView.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLSession.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"

namespace wk {

namespace {

constexpr double kMargin = 16;
constexpr double kSpacing = 12;

ns::ErrorPtr webError(long code, const std::string& description) {
    return std::make_shared<ns::Error>("WebKitErrorDomain", code,
                                       ns::Value::object({{ns::NSLocalizedDescriptionKey, description}}));
}

} // namespace

WebView::WebView(const ui::Rect& frame, std::shared_ptr<WebViewConfiguration> configuration)
    : View(frame), configuration_(configuration ? std::move(configuration) : std::make_shared<WebViewConfiguration>()) {
    setBackgroundColor(ui::Color::whiteColor());
    scroll_ = std::make_shared<ui::ScrollView>(bounds());
    scroll_->setAccessibilityIdentifier("WebViewContent");
    addSubview(scroll_);
}

std::shared_ptr<Navigation> WebView::begin(const std::optional<ns::URL>& url) {
    current_ = std::make_shared<Navigation>();
    loading_ = true;
    if (auto d = navigationDelegate()) {
        d->didStartProvisionalNavigation(*this, current_);
    }
    (void)url;
    return current_;
}

void WebView::decide(const NavigationAction& action, std::function<void()> allowed) {
    auto d = navigationDelegate();
    if (!d) {
        allowed();
        return;
    }
    // The handler may be kept and answered later; only the first answer counts.
    auto answered = std::make_shared<bool>(false);
    d->decidePolicyForNavigationAction(*this, action, [answered, allowed](NavigationActionPolicy policy) {
        if (*answered) {
            return;
        }
        *answered = true;
        if (policy == NavigationActionPolicyAllow) {
            allowed();
        }
    });
}

std::shared_ptr<Navigation> WebView::loadHTMLString(std::string_view html, const std::optional<ns::URL>& baseURL) {
    auto navigation = begin(baseURL);
    url_ = baseURL;
    std::weak_ptr<WebView> weak = std::static_pointer_cast<WebView>(shared_from_this());
    // Content arrives on a later turn, as a page does.
    ns::DispatchQueue::main()->async([weak, navigation, page = parseHTML(html)]() mutable {
        if (auto self = weak.lock()) {
            self->show(navigation, std::move(page));
        }
    });
    return navigation;
}

std::shared_ptr<Navigation> WebView::loadData(const ns::Data& data, std::string_view mimeType, std::string_view,
                                              const ns::URL& baseURL) {
    auto navigation = begin(baseURL);
    url_ = baseURL;
    std::weak_ptr<WebView> weak = std::static_pointer_cast<WebView>(shared_from_this());
    ns::DispatchQueue::main()->async([weak, navigation, data, mime = std::string(mimeType)] {
        if (auto self = weak.lock()) {
            self->showData(navigation, data, mime);
        }
    });
    return navigation;
}

std::shared_ptr<Navigation> WebView::loadRequest(const ns::URLRequest& request) {
    auto navigation = begin(request.url());
    url_ = request.url();
    std::weak_ptr<WebView> weak = std::static_pointer_cast<WebView>(shared_from_this());
    auto task = ns::URLSession::sharedSession()->dataTaskWithRequest(
        request, [weak, navigation](const std::optional<ns::Data>& data, const ns::HTTPURLResponsePtr& response,
                                    const ns::ErrorPtr& error) {
            ns::DispatchQueue::main()->async([weak, navigation, data, response, error] {
                auto self = weak.lock();
                if (!self) {
                    return;
                }
                if (error || !data) {
                    self->fail(navigation, error ? error : webError(-1, "No answer"), true);
                    return;
                }
                std::string mime = "text/html";
                if (auto type = response ? response->valueForHTTPHeaderField("Content-Type") : std::nullopt) {
                    mime = type->substr(0, type->find(';'));
                }
                self->showData(navigation, *data, mime);
            });
        });
    task->resume();
    return navigation;
}

void WebView::showData(const std::shared_ptr<Navigation>& navigation, const ns::Data& data,
                       const std::string& mimeType) {
    if (mimeType.find("html") != std::string::npos) {
        show(navigation, parseHTML(data.toString()));
        return;
    }
    const bool structured = mimeType.find("json") != std::string::npos || mimeType.find("xml") != std::string::npos;
    if (mimeType.rfind("text/", 0) == 0 || structured) {
        Page page;
        page.blocks.push_back({PageBlock::Kind::Paragraph, data.toString(), "", false});
        show(navigation, std::move(page));
        return;
    }
    if (mimeType.rfind("image/", 0) == 0) {
        if (auto image = ui::Image::imageWithData(data.toString())) {
            image_ = image;
            Page page;
            page.blocks.push_back({PageBlock::Kind::Image, "", "", false});
            show(navigation, std::move(page));
            return;
        }
    }
    // Committed, but nothing this view can show.
    if (auto d = navigationDelegate()) {
        d->didCommitNavigation(*this, navigation);
    }
    fail(navigation, webError(102, "Frame load interrupted: " + mimeType + " cannot be shown"), false);
}

void WebView::show(const std::shared_ptr<Navigation>& navigation, Page page) {
    if (navigation != current_) {
        return; // a later load replaced this one
    }
    page_ = std::move(page);
    rebuildContent();
    loading_ = false;
    if (auto d = navigationDelegate()) {
        d->didCommitNavigation(*this, navigation);
    }
    if (auto d = navigationDelegate()) {
        d->didFinishNavigation(*this, navigation);
    }
}

void WebView::fail(const std::shared_ptr<Navigation>& navigation, const ns::ErrorPtr& error, bool provisional) {
    if (navigation != current_) {
        return;
    }
    loading_ = false;
    if (auto d = navigationDelegate()) {
        if (provisional) {
            d->didFailProvisionalNavigation(*this, navigation, error);
        } else {
            d->didFailNavigation(*this, navigation, error);
        }
    }
}

ns::URLRequest WebView::requestFor(const std::string& href) const {
    std::optional<ns::URL> url;
    if (url_ && url_->scheme() != std::optional<std::string>("about")) {
        url = ns::URL::URLWithString(href, *url_);
    }
    if (!url) {
        url = ns::URL::URLWithString(href);
    }
    return ns::URLRequest(url.value_or(ns::URL::fileURLWithPath("/")));
}

bool WebView::tapLink(std::string_view text) {
    for (const auto& block : page_.blocks) {
        if (block.kind != PageBlock::Kind::Link || block.text != text) {
            continue;
        }
        NavigationAction action{requestFor(block.href), NavigationTypeLinkActivated, FrameInfo{}};
        if (block.opensNewWindow) {
            action.targetFrame.reset();
            const auto url = action.request.url();
            decide(action, [this, action] {
                if (auto d = uiDelegate()) {
                    if (auto opened = d->createWebViewWithConfiguration(*this, configuration_, action, {})) {
                        opened->loadRequest(action.request);
                    }
                }
            });
        } else {
            decide(action, [this, request = action.request] { loadRequest(request); });
        }
        return true;
    }
    return false;
}

void WebView::navigateTo(const ns::URL& url) {
    NavigationAction action{ns::URLRequest(url), NavigationTypeOther, FrameInfo{}};
    decide(action, [this, request = action.request] { loadRequest(request); });
}

void WebView::requestNewWindow(const ns::URL& url) {
    NavigationAction action{ns::URLRequest(url), NavigationTypeOther, std::nullopt};
    decide(action, [this, action] {
        if (auto d = uiDelegate()) {
            if (auto opened = d->createWebViewWithConfiguration(*this, configuration_, action, {})) {
                opened->loadRequest(action.request);
            }
        }
    });
}

void WebView::rebuildContent() {
    for (const auto& view : blockViews_) {
        view->removeFromSuperview();
    }
    blockViews_.clear();
    for (const auto& block : page_.blocks) {
        std::shared_ptr<ui::View> view;
        switch (block.kind) {
        case PageBlock::Kind::Heading:
        case PageBlock::Kind::Paragraph: {
            auto label = std::make_shared<ui::Label>();
            label->setNumberOfLines(0);
            label->setText(block.text);
            label->setFont(block.kind == PageBlock::Kind::Heading ? ui::Font::boldSystemFontOfSize(22)
                                                                  : ui::Font::systemFontOfSize(16));
            view = label;
            break;
        }
        case PageBlock::Kind::Link: {
            auto button = ui::Button::buttonWithType(ui::ButtonTypeSystem);
            button->setTitle(block.text, ui::ControlStateNormal);
            button->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignmentLeft);
            button->setAccessibilityIdentifier(block.text);
            std::weak_ptr<WebView> weak = std::static_pointer_cast<WebView>(shared_from_this());
            button->addTarget({}, std::function<void()>([weak, text = block.text] {
                                  if (auto self = weak.lock()) {
                                      self->tapLink(text);
                                  }
                              }),
                              ui::ControlEventTouchUpInside);
            view = button;
            break;
        }
        case PageBlock::Kind::Image: {
            auto image = std::make_shared<ui::ImageView>(block.href.empty() ? image_ : nullptr);
            image->setContentMode(ui::ViewContentModeScaleAspectFit);
            image->setAccessibilityLabel(block.text);
            view = image;
            break;
        }
        }
        scroll_->addSubview(view);
        blockViews_.push_back(view);
    }
    setNeedsLayout();
}

void WebView::layoutSubviews() {
    View::layoutSubviews();
    scroll_->setFrame(bounds());
    const double width = std::max(0.0, bounds().size.width - 2 * kMargin);
    double y = kMargin;
    for (const auto& view : blockViews_) {
        double height = view->sizeThatFits({width, 0}).height;
        if (auto image = std::dynamic_pointer_cast<ui::ImageView>(view); image && image->image()) {
            const ui::Size size = image->image()->size();
            height = size.width > 0 ? std::min(size.height, size.height * width / size.width) : 0;
        }
        view->setFrame({kMargin, y, width, height});
        y += height + kSpacing;
    }
    scroll_->setContentSize({bounds().size.width, y});
}

} // namespace wk
