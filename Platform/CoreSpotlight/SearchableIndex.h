#pragma once
// The default on-device search index. Entries are kept on disk (<data>/CoreSpotlight/index.json) by unique
// identifier; deleting a domain identifier removes the entries of that domain and of every domain below it
// ("a.b" removes "a.b" and "a.b.c"). Answers arrive on the index's own queue.

#include "CoreSpotlight/SearchableItem.h"

#include "Foundation/Core/Error.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ns {
class DispatchQueue;
}

namespace cs {

// What the index holds of an entry (thumbnails are not kept).
struct IndexedItem {
    std::string uniqueIdentifier;
    std::string domainIdentifier;
    std::optional<std::string> displayName;
    std::optional<std::string> contentDescription;
    std::vector<std::string> keywords;
    std::optional<std::string> contentURL;
    std::optional<double> expirationDate;
    bool hasThumbnail = false;
};

class SearchableIndex : public ns::Object {
public:
    using Completion = std::function<void(ns::ErrorPtr error)>;

    SearchableIndex();
    [[nodiscard]] static std::shared_ptr<SearchableIndex> defaultSearchableIndex();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "CSSearchableIndex"; }

    // An entry with a unique identifier already indexed replaces it.
    void indexSearchableItems(const std::vector<std::shared_ptr<SearchableItem>>& items, Completion completion);
    void deleteSearchableItemsWithDomainIdentifiers(const std::vector<std::string>& domainIdentifiers,
                                                    Completion completion);
    void deleteSearchableItemsWithIdentifiers(const std::vector<std::string>& identifiers, Completion completion);
    void deleteAllSearchableItemsWithCompletionHandler(Completion completion);

    // ---- Inspection and the system side ----
    [[nodiscard]] std::vector<IndexedItem> items() const;
    // Calls fail with this error while it is set (nullptr lets them succeed again).
    void setFailureError(ns::ErrorPtr error);
    [[nodiscard]] static std::string storePath();

private:
    void save() const; // with mutex_ held
    void finish(ns::ErrorPtr error, Completion completion);
    // Applies the edit and stores the result, unless calls are set to fail.
    void change(const std::function<void(std::vector<IndexedItem>& items)>& edit, Completion completion);

    mutable std::mutex mutex_;
    std::shared_ptr<ns::DispatchQueue> queue_;
    std::vector<IndexedItem> items_;
    ns::ErrorPtr failure_;
};

} // namespace cs
