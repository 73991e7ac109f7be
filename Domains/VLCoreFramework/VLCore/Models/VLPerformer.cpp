#include "VLCore/Models/VLPerformer.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreConstants.h"

#include "VLNetwork/UIImageView+Extension.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>

namespace {

template <class Model>
std::optional<std::vector<std::shared_ptr<Model>>> modelsFromArray(const std::optional<ns::Value>& array) {
    if (!array) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Model>> models;
    for (const auto& element : array->elements()) {
        models.push_back(Model::initWithDictionary(element));
    }
    return models;
}

template <class Model>
std::optional<std::vector<std::shared_ptr<Model>>> nonEmpty(std::optional<std::vector<std::shared_ptr<Model>>> models) {
    return models && !models->empty() ? std::move(models) : std::nullopt;
}

} // namespace

std::optional<std::string> VLPerformer::getCleanName(const std::optional<std::string>& name) {
    if (!name) {
        return std::nullopt;
    }
    return VLString::removeOcurrencesForNSArray(name, VLString::allLocalized("velbrin_tickets"));
}

std::shared_ptr<VLPerformer> VLPerformer::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto performer = std::make_shared<VLPerformer>();
    performer->performerId_ = stringValueForKey(dictionary, "id");
    performer->name_ = getCleanName(stringValueForKey(dictionary, "name"));
    performer->eventCount_ = numberValueForKeyPath(dictionary, "eventCount");
    const auto ancestors = dictionaryValueForKey(dictionary, "ancestors");
    if (ancestors) {
        performer->ancestors_ = VLAncestors::initWithDictionary(*ancestors);
    }
    performer->images_ = nonEmpty(modelsFromArray<VLImage>(arrayValueForKey(dictionary, "images")));
    const auto entityType = stringValueForKey(dictionary, "entityType");
    performer->performerType_ = stringValueForKeyPath(dictionary, "type");
    if (!performer->performerType_) {
        performer->performerType_ = entityType;
    }
    performer->webURI_ = stringValueForKey(dictionary, "webURI");
    performer->biographies_ = nonEmpty(modelsFromArray<VLBiography>(arrayValueForKey(dictionary, "biographies")));
    performer->readAncestorGroupings(ancestors);
    performer->teamColors_ = arrayValueForKey(dictionary, "teamColors");
    performer->role_ = stringValueForKey(dictionary, "role");
    performer->readDynamicAttributes(dictionary);
    return performer;
}

std::shared_ptr<VLPerformer> VLPerformer::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    auto performer = std::make_shared<VLPerformer>();
    performer->performerId_ = VLDictionary::stringValueForKey(dictionary, "id");
    performer->name_ = getCleanName(VLDictionary::stringValueForKey(dictionary, "name"));
    performer->webURI_ = VLDictionary::stringValueForKey(dictionary, "webURI");
    return performer;
}

std::shared_ptr<VLPerformer> VLPerformer::initWithDictionaryForRecommendations(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto performer = std::make_shared<VLPerformer>();
    performer->performerType_ = stringValueForKey(dictionary, "type");
    performer->performerId_ = stringValueForKey(dictionary, "id");
    performer->name_ = getCleanName(stringValueForKey(dictionary, "name"));
    performer->webURI_ = stringValueForKey(dictionary, "webURI");
    // This shape always has an image list, empty when the response has none.
    performer->images_ = modelsFromArray<VLImage>(arrayValueForKey(dictionary, "images")).value_or(Images{});
    performer->eventCount_ = numberValueForKeyPath(dictionary, "count");
    performer->readDynamicAttributes(dictionary);
    performer->readAncestorGroupings(dictionaryValueForKey(dictionary, "ancestors"));
    performer->teamColors_ = arrayValueForKey(dictionary, "teamColors");
    performer->role_ = stringValueForKey(dictionary, "role");
    return performer;
}

void VLPerformer::readAncestorGroupings(const std::optional<ns::Value>& ancestors) {
    if (!ancestors) {
        return;
    }
    if (auto groupings =
            nonEmpty(modelsFromArray<VLGrouping>(VLDictionary::arrayValueForKey(*ancestors, "groupings")))) {
        groupings_ = std::move(groupings);
    }
}

void VLPerformer::readDynamicAttributes(const ns::Value& response) {
    const ns::Value attributes = response["dynamicAttributes"];
    if (!attributes.isArray()) {
        return;
    }
    const auto logger = VLLogger::sharedInstance();
    for (const auto& element : attributes.elements()) {
        const auto name = element.isObject() ? VLDictionary::stringValueForKey(element, "name") : std::nullopt;
        if (!name) {
            logger->log(VLLogError, __LINE__, __FILE__, __func__, "reading dynamic attributes failed for performer %@",
                        performerId_);
            continue;
        }
        if (*name == "partnerConfig") {
            const auto value = VLDictionary::stringValueForKey(element, "value");
            if (!value || value->empty()) {
                continue;
            }
            std::string reason;
            const auto parsed = ns::Value::parseJSON(*value, false, &reason);
            if (!parsed) {
                logger->log(VLLogError, __LINE__, __FILE__, __func__, "reading partner config failed, %@", reason);
            } else if (parsed->isObject()) {
                partnerConfig_ = VLPartnerConfig::initWithDictionary(*parsed);
            }
        } else if (*name == "tagline") {
            tagline_ = VLDictionary::stringValueForKey(element, "value");
        }
    }
}

std::shared_ptr<VLImage> VLPerformer::primaryImage() const { return VLImage::primaryImageIn(images_); }

std::optional<std::string> VLPerformer::imageURLString() const {
    const auto image = primaryImage();
    if (!image) {
        return std::nullopt;
    }
    if (image->sslUrl()) {
        return image->sslUrl();
    }
    if (image->url()) {
        return VLURLAdditions::urlByUpgradingScheme(*image->url()).absoluteString();
    }
    return std::nullopt;
}

std::optional<std::string> VLPerformer::thumbnailSSLURL() const {
    if (const auto primary = primaryImage()) {
        if (auto thumbnail = primary->thumbnailSSlURL()) {
            return thumbnail;
        }
    }
    for (const auto& image : images_.value_or(Images{})) {
        if (auto thumbnail = image ? image->thumbnailSSlURL() : std::nullopt) {
            return thumbnail;
        }
    }
    return std::nullopt;
}

void VLPerformer::setImageWithROIForImageView(const std::shared_ptr<ui::ImageView>& imageView,
                                              const std::shared_ptr<ui::Image>& placeholderImage) const {
    auto chosen = primaryImage();
    for (const auto& image : images_.value_or(Images{})) {
        if (image && image->regionOfInterest() != ui::Rect::zero()) {
            chosen = image;
            break;
        }
    }
    std::optional<ns::URL> url;
    if (chosen && chosen->url()) {
        url = VLURLAdditions::urlByUpgradingScheme(*chosen->url());
    }
    UIImageViewExtension::setImageFromURL(imageView, url, placeholderImage,
                                          chosen ? chosen->regionOfInterest() : ui::Rect::zero());
}

bool VLPerformer::isGroupingId() const {
    return performerType_ == "grouping";
}
bool VLPerformer::isCategoryId() const {
    return performerType_ == "category";
}
bool VLPerformer::isTeamId() const {
    return performerType_ == "team";
}
bool VLPerformer::isPerformerId() const {
    return !performerType_ || *performerType_ == "performer";
}

std::optional<std::string> VLPerformer::categoryTypeId() const {
    if (!ancestors_ || !ancestors_->categories() || ancestors_->categories()->empty()) {
        return std::string("-1");
    }
    const auto& categories = *ancestors_->categories();
    auto candidate = categories.front();
    const auto& firstId = candidate ? candidate->categoryId() : std::nullopt;
    // A leading root-like category ("0", "00", none) gives way to the next one.
    if (categories.size() >= 2 && (!firstId || ns::text::integerValue(*firstId) == 0)) {
        candidate = categories[1];
    }
    return candidate ? candidate->categoryId() : std::nullopt;
}

bool VLPerformer::isTeam() const {
    return isTeamId() || categoryTypeId() == VLFollowingCategoryTeam;
}

std::optional<std::string> VLPerformer::webpageURLWithSEO(bool seo) const {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    if (webURI_ && seo) {
        return configuration->performerDomain().value_or(std::string()) + *webURI_;
    }
    if (performerId_) {
        return configuration->performerURLPath().value_or(std::string()) + *performerId_ + "/";
    }
    return std::nullopt;
}

ns::ComparisonResult VLPerformer::compare(const VLPerformer& other) const {
    if (!name_) {
        return ns::NSOrderedSame;
    }
    return ns::text::compare(*name_, other.name_.value_or(std::string()));
}

bool VLPerformer::isEqual(const ns::Object* other) const {
    const auto* performer = dynamic_cast<const VLPerformer*>(other);
    return performer && name_ && performerId_ && performer->name_ && performer->performerId_ &&
           *name_ == *performer->name_ && *performerId_ == *performer->performerId_;
}

std::size_t VLPerformer::hash() const {
    const std::hash<std::string> hasher;
    return (performerId_ ? hasher(*performerId_) : 0) ^ (name_ ? hasher(*name_) : 0);
}

std::string VLPerformer::description() const {
    std::string images;
    for (const auto& image : images_.value_or(Images{})) {
        images += "\n    " + ns::text::replacingOccurrences(image->description(), "\n", "\n    ");
    }
    return ns::format("%@\nperformerId: %@\nname: %@\nancestors: %@\nimages:%@\neventCount: %@\nperformerType: %@",
                      ns::Object::description(), performerId_, name_, ancestors_, images, eventCount_, performerType_);
}

void VLPerformer::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(performerId_, "id");
    coder.encodeString(name_, "name");
    coder.encodeObject(ancestors_, "ancestors");
    if (images_) {
        coder.encodeObjects(*images_, "images");
    }
    coder.encodeString(performerType_, "type");
    if (biographies_) {
        coder.encodeObjects(*biographies_, "biographies");
    }
    coder.encodeString(webURI_, "webURI");
    if (teamColors_) {
        coder.encodeValue(*teamColors_, "teamColors");
    }
}

std::shared_ptr<VLPerformer> VLPerformer::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto performer = std::make_shared<VLPerformer>();
    performer->performerId_ = coder.decodeStringForKey("id");
    performer->name_ = coder.decodeStringForKey("name");
    performer->ancestors_ = coder.decodeObjectOfClass<VLAncestors>("ancestors");
    performer->images_ = coder.decodeArrayOfObjectsOfClass<VLImage>("images");
    performer->performerType_ = coder.decodeStringForKey("type");
    performer->biographies_ = coder.decodeArrayOfObjectsOfClass<VLBiography>("biographies");
    performer->webURI_ = coder.decodeStringForKey("webURI");
    if (auto colors = coder.decodeValueForKey("teamColors"); colors && colors->isArray()) {
        performer->teamColors_ = std::move(colors);
    }
    return performer;
}
