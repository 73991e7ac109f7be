#pragma once
// One entry of the on-device search index and the attributes it is found and shown by.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cs {

inline const std::string kUTTypeContent = "public.content";
// The activity type of a chosen search result and the user-info key of its unique identifier.
inline const std::string CSSearchableItemActionType = "com.apple.corespotlightitem";
inline const std::string CSSearchableItemActivityIdentifier = "kCSSearchableItemActivityIdentifier";

class SearchableItemAttributeSet : public ns::Object {
public:
    explicit SearchableItemAttributeSet(std::string contentType = kUTTypeContent)
        : contentType_(std::move(contentType)) {}
    [[nodiscard]] std::string className() const override { return "CSSearchableItemAttributeSet"; }

    [[nodiscard]] const std::string& contentType() const { return contentType_; }
    [[nodiscard]] const std::optional<std::string>& displayName() const { return displayName_; }
    void setDisplayName(std::optional<std::string> v) { displayName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& contentDescription() const { return contentDescription_; }
    void setContentDescription(std::optional<std::string> v) { contentDescription_ = std::move(v); }
    [[nodiscard]] const std::vector<std::string>& keywords() const { return keywords_; }
    void setKeywords(std::vector<std::string> v) { keywords_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::URL>& contentURL() const { return contentURL_; }
    void setContentURL(std::optional<ns::URL> v) { contentURL_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Data>& thumbnailData() const { return thumbnailData_; }
    void setThumbnailData(std::optional<ns::Data> v) { thumbnailData_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& relatedUniqueIdentifier() const { return relatedUniqueIdentifier_; }
    void setRelatedUniqueIdentifier(std::optional<std::string> v) { relatedUniqueIdentifier_ = std::move(v); }

private:
    std::string contentType_;
    std::optional<std::string> displayName_;
    std::optional<std::string> contentDescription_;
    std::vector<std::string> keywords_;
    std::optional<ns::URL> contentURL_;
    std::optional<ns::Data> thumbnailData_;
    std::optional<std::string> relatedUniqueIdentifier_;
};

class SearchableItem : public ns::Object {
public:
    SearchableItem(std::string uniqueIdentifier, std::string domainIdentifier,
                   std::shared_ptr<SearchableItemAttributeSet> attributeSet)
        : uniqueIdentifier_(std::move(uniqueIdentifier)), domainIdentifier_(std::move(domainIdentifier)),
          attributeSet_(std::move(attributeSet)) {}
    [[nodiscard]] std::string className() const override { return "CSSearchableItem"; }

    [[nodiscard]] const std::string& uniqueIdentifier() const { return uniqueIdentifier_; }
    void setUniqueIdentifier(std::string v) { uniqueIdentifier_ = std::move(v); }
    [[nodiscard]] const std::string& domainIdentifier() const { return domainIdentifier_; }
    void setDomainIdentifier(std::string v) { domainIdentifier_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<SearchableItemAttributeSet>& attributeSet() const { return attributeSet_; }
    // nullopt: the index keeps the entry until it is deleted.
    [[nodiscard]] const std::optional<ns::Date>& expirationDate() const { return expirationDate_; }
    void setExpirationDate(std::optional<ns::Date> v) { expirationDate_ = v; }

private:
    std::string uniqueIdentifier_;
    std::string domainIdentifier_;
    std::shared_ptr<SearchableItemAttributeSet> attributeSet_;
    std::optional<ns::Date> expirationDate_;
};

} // namespace cs
