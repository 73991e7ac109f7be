#pragma once
// The reuse bookkeeping of table and collection views: the factories registered per key (an identifier,
// or a kind and identifier) and the views waiting for reuse under their reuse identifier.

#include "Foundation/Core/Assert.h"
#include "UIKit/Core/Nib.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

template <class Key, class V> class ReusePool {
public:
    using Factory = std::function<std::shared_ptr<V>(const std::string& reuseIdentifier)>;

    // A factory that makes the view from `nib`: its first top-level V (`className` names V in the assertion
    // when there is none).
    [[nodiscard]] static Factory nibFactory(std::shared_ptr<Nib> nib, std::string_view className) {
        return [nib = std::move(nib), className = std::string(className)](const std::string& id) -> std::shared_ptr<V> {
            for (const auto& object : nib->instantiateWithOwner(nullptr)) {
                if (auto view = std::dynamic_pointer_cast<V>(object)) {
                    view->setReuseIdentifier(id);
                    return view;
                }
            }
            VL_ASSERTION_FAILURE("invalid nib registered for identifier (%s) - nib must contain exactly one top level "
                                 "object which must be a %s instance",
                                 id, className);
        };
    }

    void registerFactory(const Key& key, Factory factory) { factories_[key] = std::move(factory); }
    void unregisterFactory(const Key& key) { factories_.erase(key); }
    [[nodiscard]] bool hasFactory(const Key& key) const { return factories_.contains(key); }

    // A pooled view, prepared for reuse, else a new one from the factory (which gets `identifier` when it set
    // none); nullptr when neither is there.
    [[nodiscard]] std::shared_ptr<V> dequeue(const Key& key, const std::string& identifier) {
        if (auto it = pool_.find(key); it != pool_.end() && !it->second.empty()) {
            auto view = std::move(it->second.back());
            it->second.pop_back();
            view->prepareForReuse();
            return view;
        }
        auto it = factories_.find(key);
        if (it == factories_.end()) {
            return nullptr;
        }
        auto view = it->second(identifier);
        if (view && view->reuseIdentifier().empty()) {
            view->setReuseIdentifier(identifier);
        }
        return view;
    }

    // Views without a reuse identifier are not kept.
    void enqueue(const Key& key, const std::shared_ptr<V>& view) {
        if (view && !view->reuseIdentifier().empty()) {
            pool_[key].push_back(view);
        }
    }

    [[nodiscard]] std::size_t count(const Key& key) const {
        auto it = pool_.find(key);
        return it == pool_.end() ? 0 : it->second.size();
    }

private:
    std::map<Key, Factory> factories_;
    std::map<Key, std::vector<std::shared_ptr<V>>> pool_;
};

} // namespace ui
