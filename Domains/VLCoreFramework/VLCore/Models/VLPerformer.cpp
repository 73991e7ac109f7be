#include "VLCore/Models/VLPerformer.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreConstants.h"

#include "VLNetwork/UIImageView+Extension.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

namespace {

template <class Model>
std::optional<std::vector<std::shared_ptr<Model>>> nonEmpty(std::optional<std::vector<std::shared_ptr<Model>>> models) {
    return models && !models->empty() ? std::move(models) : std::nullopt;
}

template <class Model>
std::optional<std::vector<std::shared_ptr<Model>>> modelsFromArray(const ns::Value& dictionary, std::string_view key) {
    return VLModelFields::typedValue<std::optional<std::vector<std::shared_ptr<Model>>>>(dictionary, key);
}

} // namespace

using VLModelFields::field;
using enum VLModelFields::Flag;

// The default JSON shape and the archive, in the archive's key order. Equality is by name and id, both
// present. Groupings, partner configuration and tagline come from the steps after the table.
struct VLPerformer::Fields {
    // Read from JSON (or set by callers) only: neither archived nor compared.
    static constexpr unsigned kReadOnly = NotArchived | NotCompared;
    static std::optional<std::string> cleanName(const ns::Value& dictionary, std::string_view key) {
        return getCleanName(VLDictionary::stringValueForKey(dictionary, key));
    }
    // Set only when at least one model results.
    template <class Model>
    static std::optional<std::vector<std::shared_ptr<Model>>> nonEmptyList(const ns::Value& dictionary,
                                                                           std::string_view key) {
        return nonEmpty(modelsFromArray<Model>(dictionary, key));
    }
    static constexpr auto all = std::tuple{
        field(&VLPerformer::performerId_, {.key = "id"}, AbsentUnequal),
        field(&VLPerformer::name_, {.key = "name"}, AbsentUnequal, &cleanName),
        field(&VLPerformer::ancestors_, {.key = "ancestors"}, NotCompared),
        field(&VLPerformer::images_, {.key = "images"}, NotCompared, &nonEmptyList<VLImage>),
        field(&VLPerformer::performerType_, {.key = "type", .fallback = "entityType"}, NotCompared | KeyPath),
        field(&VLPerformer::biographies_, {.key = "biographies"}, NotCompared, &nonEmptyList<VLBiography>),
        field(&VLPerformer::webURI_, {.key = "webURI"}, NotCompared),
        field(&VLPerformer::teamColors_, {.key = "teamColors"}, NotCompared, &VLModelFields::arrayAt),
        field(&VLPerformer::eventCount_, {.key = "eventCount"}, kReadOnly, &VLModelFields::numberAtPath),
        field(&VLPerformer::role_, {.key = "role"}, kReadOnly),
        field(&VLPerformer::groupings_, {}, NotRead | kReadOnly),
        field(&VLPerformer::partnerConfig_, {}, NotRead | kReadOnly),
        field(&VLPerformer::tagline_, {}, NotRead | kReadOnly),
        field(&VLPerformer::performerSource_, {}, NotRead | kReadOnly),
    };
};

std::optional<std::string> VLPerformer::getCleanName(const std::optional<std::string>& name) {
    if (!name) {
        return std::nullopt;
    }
    return VLString::removeOcurrencesForNSArray(name, VLString::allLocalized("velbrin_tickets"));
}

std::shared_ptr<VLPerformer> VLPerformer::initWithDictionary(const ns::Value& dictionary) {
    auto performer = std::make_shared<VLPerformer>();
    VLModelFields::readJSON(*performer, Fields::all, dictionary);
    performer->readAncestorGroupings(VLDictionary::dictionaryValueForKey(dictionary, "ancestors"));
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
    performer->images_ = modelsFromArray<VLImage>(dictionary, "images").value_or(Images{});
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
    if (auto groupings = nonEmpty(modelsFromArray<VLGrouping>(*ancestors, "groupings"))) {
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

std::shared_ptr<VLImage> VLPerformer::primaryImage() const {
    return VLImage::primaryImageIn(images_);
}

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
    return performer && VLModelFields::equalFields(*this, *performer, Fields::all);
}

std::size_t VLPerformer::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

std::string VLPerformer::description() const {
    std::string images;
    for (const auto& image : images_.value_or(Images{})) {
        images += "\n    " + ns::text::replacingOccurrences(image->description(), "\n", "\n    ");
    }
    return ns::format("%@\nperformerId: %@\nname: %@\nancestors: %@\nimages:%@\neventCount: %@\nperformerType: %@",
                      ns::Object::description(), performerId_, name_, ancestors_, images, eventCount_, performerType_);
}

// Every archive key is written, absent values as nulls.
void VLPerformer::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLPerformer> VLPerformer::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto performer = std::make_shared<VLPerformer>();
    VLModelFields::decodeFields(*performer, coder, Fields::all);
    // Team colours are kept only as an array.
    if (performer->teamColors_ && !performer->teamColors_->isArray()) {
        performer->teamColors_.reset();
    }
    return performer;
}
