#pragma once
// Keeps one delegate proxy per view for as long as the view lives (views hold their delegates weakly).

#include "Foundation/Core/Assert.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace rx::detail {

template <class View, class Proxy> class ProxyRegistry {
public:
    // The proxy of `view`, made the first time and installed by `install` whenever it is not the delegate.
    // Main thread only, like the views.
    std::shared_ptr<Proxy> proxyFor(const std::shared_ptr<View>& view,
                                    const std::function<void(View&, const std::shared_ptr<Proxy>&)>& install) {
        VL_ASSERT(ns::RunLoop::isMainThread(), "delegate proxies are used on the main thread");
        std::erase_if(entries_, [](const Entry& e) { return e.view.expired(); });
        std::shared_ptr<Proxy> proxy;
        for (const auto& entry : entries_) {
            if (entry.view.lock() == view) {
                proxy = entry.proxy;
            }
        }
        if (!proxy) {
            proxy = std::make_shared<Proxy>();
            entries_.push_back({view, proxy});
        }
        // Also after someone set the view's delegate directly: the proxy goes back in front of it.
        if (view->delegate().get() !=
            static_cast<const void*>(dynamic_cast<typename Proxy::DelegateType*>(proxy.get()))) {
            install(*view, proxy);
        }
        return proxy;
    }

private:
    struct Entry {
        std::weak_ptr<View> view;
        std::shared_ptr<Proxy> proxy;
    };
    std::vector<Entry> entries_;
};

} // namespace rx::detail
