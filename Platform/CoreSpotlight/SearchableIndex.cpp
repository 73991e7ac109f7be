#include "CoreSpotlight/SearchableIndex.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/FileManager.h"

#include <algorithm>

namespace cs {

namespace {

ns::SharedSlot<SearchableIndex>& slot() {
    static ns::NeverDestroyed<ns::SharedSlot<SearchableIndex>> storage;
    return *storage;
}

ns::Value optionalText(const std::optional<std::string>& text) {
    return text ? ns::Value(*text) : ns::Value();
}

std::optional<std::string> textOrNull(const ns::Value& value) {
    return value.isString() ? std::optional(value.stringValue()) : std::nullopt;
}

bool inDomain(const std::string& domain, const std::string& parent) {
    return domain == parent || (domain.size() > parent.size() && domain.compare(0, parent.size(), parent) == 0 &&
                                domain[parent.size()] == '.');
}

} // namespace

SearchableIndex::SearchableIndex() : queue_(ns::DispatchQueue::create("cs.searchableindex")) {
    const auto data = ns::Data::contentsOfFile(storePath());
    const auto stored = data ? ns::Value::parseJSON(data->toString()) : std::nullopt;
    if (!stored) {
        return;
    }
    for (const auto& entry : stored->elements()) {
        IndexedItem item;
        item.uniqueIdentifier = entry["uniqueIdentifier"].stringValue();
        item.domainIdentifier = entry["domainIdentifier"].stringValue();
        item.displayName = textOrNull(entry["displayName"]);
        item.contentDescription = textOrNull(entry["contentDescription"]);
        for (const auto& keyword : entry["keywords"].elements()) {
            item.keywords.push_back(keyword.stringValue());
        }
        item.contentURL = textOrNull(entry["contentURL"]);
        if (entry["expirationDate"].isNumber()) {
            item.expirationDate = entry["expirationDate"].doubleValue();
        }
        item.hasThumbnail = entry["hasThumbnail"].boolValue();
        items_.push_back(std::move(item));
    }
}

std::shared_ptr<SearchableIndex> SearchableIndex::defaultSearchableIndex() {
    ns::enlistSharedState<&SearchableIndex::resetSharedInstanceForTesting>("CSSearchableIndex");
    return slot().get([] { return std::make_shared<SearchableIndex>(); });
}

void SearchableIndex::resetSharedInstanceForTesting() {
    slot().reset();
}

std::string SearchableIndex::storePath() {
    return ns::FileManager::dataSubdirectory("CoreSpotlight") + "/index.json";
}

void SearchableIndex::save() const {
    ns::Value all = ns::Value::array();
    for (const auto& item : items_) {
        ns::Value keywords = ns::Value::array();
        for (const auto& keyword : item.keywords) {
            keywords.append(keyword);
        }
        all.append(
            ns::Value::object({{"uniqueIdentifier", item.uniqueIdentifier},
                               {"domainIdentifier", item.domainIdentifier},
                               {"displayName", optionalText(item.displayName)},
                               {"contentDescription", optionalText(item.contentDescription)},
                               {"keywords", keywords},
                               {"contentURL", optionalText(item.contentURL)},
                               {"expirationDate", item.expirationDate ? ns::Value(*item.expirationDate) : ns::Value()},
                               {"hasThumbnail", item.hasThumbnail}}));
    }
    ns::Data::fromString(all.jsonString(true)).writeToFile(storePath(), true, 0600);
}

void SearchableIndex::finish(ns::ErrorPtr error, Completion completion) {
    if (completion) {
        queue_->async([completion = std::move(completion), error = std::move(error)] { completion(error); });
    }
}

void SearchableIndex::indexSearchableItems(const std::vector<std::shared_ptr<SearchableItem>>& items,
                                           Completion completion) {
    change(
        [&](std::vector<IndexedItem>& indexed) {
            for (const auto& item : items) {
                if (!item) {
                    continue;
                }
                IndexedItem entry{item->uniqueIdentifier(), item->domainIdentifier()};
                if (const auto& set = item->attributeSet()) {
                    entry.displayName = set->displayName();
                    entry.contentDescription = set->contentDescription();
                    entry.keywords = set->keywords();
                    if (set->contentURL()) {
                        entry.contentURL = set->contentURL()->absoluteString();
                    }
                    entry.hasThumbnail = set->thumbnailData().has_value();
                }
                if (item->expirationDate()) {
                    entry.expirationDate = item->expirationDate()->timeIntervalSince1970();
                }
                std::erase_if(indexed, [&](const auto& e) { return e.uniqueIdentifier == entry.uniqueIdentifier; });
                indexed.push_back(std::move(entry));
            }
        },
        std::move(completion));
}

void SearchableIndex::change(const std::function<void(std::vector<IndexedItem>& items)>& edit, Completion completion) {
    ns::ErrorPtr error;
    {
        std::lock_guard lock(mutex_);
        error = failure_;
        if (!error) {
            edit(items_);
            save();
        }
    }
    finish(error, std::move(completion));
}

void SearchableIndex::deleteSearchableItemsWithDomainIdentifiers(const std::vector<std::string>& domainIdentifiers,
                                                                 Completion completion) {
    change(
        [&](std::vector<IndexedItem>& items) {
            std::erase_if(items, [&](const auto& item) {
                return std::any_of(domainIdentifiers.begin(), domainIdentifiers.end(),
                                   [&](const auto& domain) { return inDomain(item.domainIdentifier, domain); });
            });
        },
        std::move(completion));
}

void SearchableIndex::deleteSearchableItemsWithIdentifiers(const std::vector<std::string>& identifiers,
                                                           Completion completion) {
    change(
        [&](std::vector<IndexedItem>& items) {
            std::erase_if(items, [&](const auto& item) {
                return std::find(identifiers.begin(), identifiers.end(), item.uniqueIdentifier) != identifiers.end();
            });
        },
        std::move(completion));
}

void SearchableIndex::deleteAllSearchableItemsWithCompletionHandler(Completion completion) {
    change([](std::vector<IndexedItem>& items) { items.clear(); }, std::move(completion));
}

std::vector<IndexedItem> SearchableIndex::items() const {
    std::lock_guard lock(mutex_);
    return items_;
}

void SearchableIndex::setFailureError(ns::ErrorPtr error) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(error);
}

} // namespace cs
