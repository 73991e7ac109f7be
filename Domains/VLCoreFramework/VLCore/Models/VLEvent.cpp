#include "VLCore/Models/VLEvent.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLArray.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>
#include <variant>

namespace {

template <class Model>
std::optional<std::vector<std::shared_ptr<Model>>> nonEmptyModels(const std::optional<ns::Value>& array) {
    if (!array || array->empty()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Model>> models;
    const auto elements = array->elementRange();
    models.reserve(elements.size());
    for (const auto& element : elements) {
        models.push_back(Model::initWithDictionary(element));
    }
    return models;
}

bool isToBeAnnounced(const std::optional<std::string>& act) {
    return act &&
           (VLString::isEqualToCaselessString(*act, "TBD") || VLString::isEqualToCaselessString(*act, "TBD TBD"));
}

long integerId(const std::optional<std::string>& id) {
    return id ? ns::text::integerValue(*id) : 0;
}

// Grouping id → league name, and category id → product (28: a league of the first table).
using Product = std::variant<std::string, const std::map<long, std::string>*>;

const std::map<long, std::string>& leagueTable() {
    static const std::map<long, std::string> table = {{81, "MLB"},
                                                      {121, "NFL"},
                                                      {115, "NBA"},
                                                      {144, "NHL"},
                                                      {142, "MLS"},
                                                      {122, "College Football"},
                                                      {333, "College Basketball"},
                                                      {8148, "College Baseball"}};
    return table;
}

const std::map<long, Product>& productTable() {
    static const std::map<long, Product> table = {
        {1, Product(std::string("Concerts"))}, {174, Product(std::string("Theater"))}, {28, Product(&leagueTable())}};
    return table;
}

std::shared_ptr<VLI18nConfiguration> deviceConfiguration() {
    return VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
}

} // namespace

// --- Construction -----------------------------------------------------------------------------------------

std::shared_ptr<VLEvent> VLEvent::initWithDictionary(const ns::Value& dictionary) {
    auto event = std::make_shared<VLEvent>();
    event->readDefaultShape(dictionary);
    return event;
}

void VLEvent::readDefaultShape(const ns::Value& dictionary) {
    using namespace VLDictionary;
    eventId_ = stringValueForKey(dictionary, "id");
    name_ = getCleanName(stringValueForKey(dictionary, "name"));
    if (const auto identifier = stringValueForKey(dictionary, "locale")) {
        locale_ = ns::Locale(*identifier);
    }
    if (const auto zone = stringValueForKey(dictionary, "timezone")) {
        timeZone_ = ns::TimeZone::timeZoneWithName(*zone);
    }
    eventDescription_ = stringValueForKey(dictionary, "description");
    urlPath_ = stringValueForKey(dictionary, "eventUrl");
    if (const auto banner = stringValueForKey(dictionary, "bannerImageUrl")) {
        bannerImageURL_ = ns::URL::URLWithString(*banner);
    }
    distance_ = numberValueForKeyPath(dictionary, "distance");
    dateUTC_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "eventDateUTC"));
    if (const auto onSale = stringValueForKey(dictionary, "dateOnsale")) {
        dateOnSale_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view(*onSale));
    }
    systemType_ = stringValueForKeyPath(dictionary, "eventAttributes.eventType");
    gameType_ = stringValueForKeyPath(dictionary, "eventAttributes.gameType");
    algorithmType_ = 0;
    if (const auto algorithm = stringValueForKey(dictionary, "algorithm")) {
        const auto& table = algorithmTypeEnumMapping();
        if (const auto found = table.find(*algorithm); found != table.end()) {
            algorithmType_ = found->second;
        }
    }
    dateLocal_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "eventDateLocal"));
    if (const auto venue = dictionaryValueForKey(dictionary, "venue")) {
        venue_ = VLVenue::initWithDictionary(*venue);
        // The event's own copy of the venue's flat address fields wins, absent ones included.
        const auto& address = venue_->address();
        address->setAddress1(stringValueForKeyPath(dictionary, "venue.address1"));
        address->setCity(stringValueForKeyPath(dictionary, "venue.city"));
        address->setState(stringValueForKeyPath(dictionary, "venue.state"));
        address->setPostalCode(stringValueForKeyPath(dictionary, "venue.postalCode"));
        address->setCountryCode(stringValueForKeyPath(dictionary, "venue.country"));
    }
    if (const auto ticketInfo = dictionaryValueForKey(dictionary, "ticketInfo")) {
        ticketInfo_ = VLTicketInfo::initWithDictionary(*ticketInfo);
    }
    if (const auto display = dictionaryValueForKey(dictionary, "displayAttributes")) {
        displayAttributes_ = VLEventDisplayAttributes::initWithDictionary(*display);
    }
    if (const auto mobile = dictionaryValueForKey(dictionary, "mobileAttributes")) {
        mobileAttributes_ = VLMobileAttributes::initWithDictionary(*mobile);
    }
    if (auto images = nonEmptyModels<VLImage>(arrayValueForKey(dictionary, "images"))) {
        images_ = std::move(images);
    }
    const auto ancestors = dictionaryValueForKey(dictionary, "ancestors");
    if (ancestors) {
        setAncestors(VLAncestors::initWithDictionary(*ancestors));
    }
    if (auto categories = nonEmptyModels<VLCategory>(arrayValueForKey(dictionary, "categories"))) {
        categories_ = std::move(categories);
    }
    if (ancestors) {
        if (auto groupings = nonEmptyModels<VLGrouping>(arrayValueForKey(*ancestors, "groupings"))) {
            setGroupings(groupings);
        }
    }
    if (auto performers = nonEmptyModels<VLPerformer>(arrayValueForKey(dictionary, "performersCollection"))) {
        setPerformers(performers);
    }
    MOTEventDescription_ = stringValueForKeyPath(dictionary, "seoMeta.seoDescription");
    webURI_ = stringValueForKey(dictionary, "webURI");
    sourceId_ = stringValueForKey(dictionary, "sourceId");
    externalWebURI_ = stringValueForKey(dictionary, "externalWebURI");
    std::map<std::string, std::string> attributes;
    if (const auto list = arrayValueForKey(dictionary, "dynamicAttributes")) {
        for (const auto& element : list->elementRange()) {
            if (!element.isObject()) {
                continue;
            }
            const auto name = stringValueForKey(element, "name");
            if (!name || name->empty()) {
                continue;
            }
            if (auto value = stringValueForKey(element, "value")) {
                attributes[*name] = std::move(*value);
            } else {
                attributes.erase(*name);
            }
        }
    }
    dynamicAttributes_ = std::move(attributes);
}

const std::map<std::string, long, std::less<>>& VLEvent::algorithmTypeEnumMapping() {
    static const std::map<std::string, long, std::less<>> table = {
        {"BOUGHT_ALSO_BOUGHT", 1}, {"VIEWED_ALSO_VIEWED", 2}, {"RELATED_ARTIST", 3},
        {"RELATED_PERFORMERS", 4}, {"VELBRIN_FAVORITES", 5},  {"RELATED_FAVORITES", 6},
        {"GEO_POPULAR", 7},        {"INCLUDE_PERFORMERS", 8}, {"INCLUDE_EVENTS", 9}};
    return table;
}

// --- Setters with rules -------------------------------------------------------------------------------------

void VLEvent::setAncestors(std::shared_ptr<VLAncestors> ancestors) {
    ancestors_ = std::move(ancestors);
    for (const auto& performer : performers_.value_or(Performers{})) {
        if (performer && !performer->ancestors()) {
            performer->setAncestors(ancestors_);
        }
    }
}

void VLEvent::setPerformers(const std::optional<Performers>& performers) {
    if (!performers) {
        performers_.reset();
        primaryPerformer_.reset();
        return;
    }
    // Performers without ancestry of their own take the event's. Performers that have their own stay in
    // the list too.
    if (!performers->empty() && ancestors_ && performers->back() && !performers->back()->ancestors()) {
        for (const auto& performer : *performers) {
            if (performer && !performer->ancestors()) {
                performer->setAncestors(ancestors_);
            }
        }
    }
    performers_ =
        VLArray::arrayByRemovingDuplicatesInArray(*performers, [](const std::shared_ptr<VLPerformer>& performer) {
            return performer ? performer->performerId() : std::nullopt;
        });
    setPrimaryAndSecondaryActWithPerformers(*performers);
    primaryPerformer_ = performers_->empty() ? nullptr : performers_->front();
}

void VLEvent::setPrimaryAndSecondaryActWithPerformers(const Performers& performers) {
    const auto first = performers.empty() ? nullptr : performers.front();
    primaryAct_US_ = first ? first->name() : std::nullopt;
    if (first && performers.size() > 1) {
        for (const auto& performer : performers) {
            if (performer && performer->performerId() != first->performerId()) {
                secondaryAct_US_ = performer->name();
                break;
            }
        }
    }
}

void VLEvent::setGroupings(const std::optional<Groupings>& groupings) {
    if (!groupings) {
        groupings_.reset();
        return;
    }
    Groupings named;
    for (const auto& grouping : *groupings) {
        if (grouping && grouping->name()) {
            named.push_back(grouping);
        }
    }
    groupings_ = std::move(named);
}

// --- Derived values ---------------------------------------------------------------------------------------

std::optional<std::string> VLEvent::getCleanName(const std::optional<std::string>& name) {
    return VLPerformer::getCleanName(name);
}

std::optional<std::string> VLEvent::title() const {
    const bool announced = !isToBeAnnounced(secondaryAct_US_) && !isToBeAnnounced(primaryAct_US_);
    const auto& chosen = announced ? name_ : eventDescription_;
    if (!chosen) {
        return std::nullopt;
    }
    return VLString::stringByDecodingHTMLEntities(*chosen);
}

std::string VLEvent::eventName() const {
    return VLString::stringWithNilCheckForString(name_ ? name_ : title());
}

std::optional<std::string> VLEvent::eventTitle() const {
    if (primaryPerformer_ && primaryPerformer_->name()) {
        return primaryPerformer_->name();
    }
    return name_;
}

long VLEvent::type() const {
    const auto& source =
        ancestors_ && ancestors_->categories() ? *ancestors_->categories() : categories_.value_or(Categories{});
    for (const auto& category : source) {
        switch (integerId(category ? category->categoryId() : std::nullopt)) {
        case 1:
            return 2;
        case 28:
            return 1;
        case 174:
            return 3;
        default:
            break;
        }
    }
    return 0;
}

std::optional<std::string> VLEvent::productId() const {
    const auto& products = productTable();
    for (const auto& category : allCategories()) {
        const auto product = products.find(integerId(category->categoryId()));
        if (product == products.end()) {
            continue;
        }
        if (const auto* name = std::get_if<std::string>(&product->second)) {
            return *name;
        }
        const auto& leagues = *std::get<const std::map<long, std::string>*>(product->second);
        for (const auto& grouping : groupings_.value_or(Groupings{})) {
            if (const auto league = leagues.find(integerId(grouping->groupingId())); league != leagues.end()) {
                return league->second;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

const VLEvent::Categories& VLEvent::allCategories() const {
    if (!allCategories_) {
        Categories all;
        const auto add = [&all](const std::optional<Categories>& list) {
            for (const auto& category : list.value_or(Categories{})) {
                if (category && category->categoryId() && integerId(category->categoryId()) != 0) {
                    all.push_back(category);
                }
            }
        };
        add(categories_);
        add(ancestors_ ? ancestors_->categories() : std::nullopt);
        allCategories_ = std::move(all);
    }
    return *allCategories_;
}

std::optional<std::string> VLEvent::genreIds() const {
    if (!genreIds_) {
        const auto& ancestral = ancestors_ ? ancestors_->categories() : std::nullopt;
        const auto& source = ancestral && !ancestral->empty() ? ancestral : categories_;
        if (source) {
            std::vector<std::string> ids;
            for (const auto& category : *source) {
                if (category && category->categoryId()) {
                    ids.push_back(*category->categoryId());
                }
            }
            genreIds_ = ns::text::componentsJoinedByString(ids, ",");
        }
    }
    return genreIds_;
}

std::optional<std::string> VLEvent::primaryPerformerId() const {
    return performers_ && !performers_->empty() ? performers_->front()->performerId() : std::nullopt;
}

std::optional<std::string> VLEvent::primaryGroupingId() const {
    return groupings_ && !groupings_->empty() ? groupings_->front()->groupingId() : std::nullopt;
}

bool VLEvent::isParkingOnly() const {
    return systemType_ == "Parking";
}

bool VLEvent::requireTicketFaceValueInSellFlow() const {
    return venue_ && venue_->configuration()->requireTicketFaceValueInSellFlow();
}

ns::TimeZone VLEvent::displayTimeZone() const {
    return displayTimeZone_.value_or(ns::TimeZone::gmt());
}

bool VLEvent::allowSale() const {
    return !mobileAttributes_ || !mobileAttributes_->mobileListingNotAllowed();
}

bool VLEvent::shouldShowAllInPrice() const {
    return deviceConfiguration()->shouldPreselectIncludeFees();
}

bool VLEvent::useInteractiveMap() const {
    return venue_ && venue_->venueId();
}

bool VLEvent::hasSeatView() const {
    return venueConfiguration_ && venueConfiguration_->map() && venueConfiguration_->map()->viewFromSection();
}

bool VLEvent::hasInteractiveMap() const {
    if (!venueConfiguration_ || !venueConfiguration_->map()) {
        return false;
    }
    const long format = venueConfiguration_->map()->format();
    return format == 4 || format == 5;
}

std::optional<ns::Decimal> VLEvent::minPrice() const {
    if (!ticketInfo_) {
        return std::nullopt;
    }
    return shouldShowAllInPrice() ? ticketInfo_->minPrice() : ticketInfo_->minPriceWithoutFee();
}

std::optional<ns::Decimal> VLEvent::maxPrice() const {
    if (!ticketInfo_) {
        return std::nullopt;
    }
    return shouldShowAllInPrice() ? ticketInfo_->maxPrice() : ticketInfo_->maxPriceWithoutFee();
}

bool VLEvent::isEventFromRecommendedSet() const {
    return (algorithmType_ >= 1 && algorithmType_ <= 6) || algorithmType_ == 8 || algorithmType_ == 9;
}

bool VLEvent::liabilityWaiver() const {
    if (!dynamicAttributes_) {
        return false;
    }
    const auto found = dynamicAttributes_->find("liabilityWaiver");
    return found != dynamicAttributes_->end() && VLString::isEqualToCaselessString(found->second, "true");
}

std::shared_ptr<VLImage> VLEvent::primaryImage() const {
    return VLImage::primaryImageIn(images_);
}

std::optional<std::string> VLEvent::imageURLString() const {
    const auto image = primaryImage();
    if (!image) {
        return std::nullopt;
    }
    if (image->sslUrl()) {
        return image->sslUrl();
    }
    return image->url() ? std::optional<std::string>(image->url()->absoluteString()) : std::nullopt;
}

std::optional<std::string> VLEvent::webpageURLStringWithSEO() const {
    if (webURI_ && !webURI_->empty()) {
        return deviceConfiguration()->velBrinWebpageURL().value_or(std::string()) + "/" + *webURI_;
    }
    return webpageURLStringWithoutSEO();
}

std::optional<std::string> VLEvent::webpageURLStringWithoutSEO() const {
    if (!eventId_) {
        return std::nullopt;
    }
    return deviceConfiguration()->velBrinWebpageURL().value_or(std::string()) + "/event/" + *eventId_ + "/";
}

bool VLEvent::shouldRedirectToPrimaryWeb() const {
    return sourceId_ && deviceConfiguration()->shouldRedirectToPrimaryWeb(*sourceId_, VLAppInfo::appVersion());
}

std::optional<std::string> VLEvent::primaryURL() const {
    return shouldRedirectToPrimaryWeb() ? externalWebURI_ : std::nullopt;
}

std::optional<std::string> VLEvent::venueCountryCode() const {
    return venue_ && venue_->address() ? venue_->address()->countryCode() : std::nullopt;
}

bool VLEvent::shouldRedirectToSecondaryWeb() const {
    const auto country = venueCountryCode();
    return country && deviceConfiguration()->shouldRedirectToSecondaryWeb(*country, VLAppInfo::appVersion());
}

std::optional<std::string> VLEvent::secondaryURL() const {
    if (shouldRedirectToPrimaryWeb() || !shouldRedirectToSecondaryWeb()) {
        return std::nullopt;
    }
    const auto path = deviceConfiguration()->sellEventURLPath();
    if (!path || !eventId_) {
        return std::nullopt;
    }
    return *path + *eventId_;
}

// --- Identity and order -----------------------------------------------------------------------------------

ns::ComparisonResult VLEvent::compareByName(const VLEvent& other) const {
    const auto byName =
        ns::text::caseInsensitiveCompare(name_.value_or(std::string()), other.name_.value_or(std::string()));
    if (byName != ns::NSOrderedSame || !dateLocal_ || !other.dateLocal_) {
        return byName;
    }
    return dateLocal_->compare(*other.dateLocal_);
}

ns::ComparisonResult VLEvent::compare(const VLEvent& other) const {
    if (dateLocal_ && other.dateLocal_) {
        if (const auto byDate = dateLocal_->compare(*other.dateLocal_); byDate != ns::NSOrderedSame) {
            return byDate;
        }
    }
    return ns::text::caseInsensitiveCompare(name_.value_or(std::string()), other.name_.value_or(std::string()));
}

bool VLEvent::isEqual(const ns::Object* other) const {
    const auto* event = dynamic_cast<const VLEvent*>(other);
    return event && eventId_ && event->eventId_ && *eventId_ == *event->eventId_;
}

std::size_t VLEvent::hash() const {
    return eventId_ ? std::hash<std::string>{}(*eventId_) : 0;
}

// --- Archive ----------------------------------------------------------------------------------------------

void VLEvent::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(eventId_, "id");
    coder.encodeString(name_, "name");
    coder.encodeString(eventDescription_, "description");
    coder.encodeString(locale_ ? std::optional<std::string>(locale_->localeIdentifier()) : std::nullopt, "locale");
    coder.encodeString(urlPath_, "eventUrl");
    coder.encodeDate(dateLocal_, "eventDateLocal");
    coder.encodeDate(dateUTC_, "eventDateUTC");
    coder.encodeDate(dateOnSale_, "dateOnsale");
    coder.encodeObject(displayAttributes_, "displayAttributes");
    coder.encodeObject(mobileAttributes_, "mobileAttributes");
    coder.encodeObject(venue_, "venue");
    coder.encodeObject(ticketInfo_, "ticketInfo");
    if (distance_) {
        coder.encodeValue(*distance_, "distance");
    }
    coder.encodeObject(ancestors_, "ancestors");
    if (categories_) {
        coder.encodeObjects(*categories_, "categories");
    }
    if (groupings_) {
        coder.encodeObjects(*groupings_, "groupings");
    }
    if (performers_) {
        coder.encodeObjects(*performers_, "performersCollection");
    }
    if (images_) {
        coder.encodeObjects(*images_, "images");
    }
    coder.encodeObject(venueConfiguration_, "venueConfiguration");
    coder.encodeString(sourceId_, "sourceId");
}

std::shared_ptr<VLEvent> VLEvent::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto event = std::make_shared<VLEvent>();
    event->eventId_ = coder.decodeStringForKey("id");
    event->name_ = coder.decodeStringForKey("name");
    event->eventDescription_ = coder.decodeStringForKey("description");
    if (const auto identifier = coder.decodeStringForKey("locale")) {
        event->locale_ = ns::Locale(*identifier);
    }
    event->urlPath_ = coder.decodeStringForKey("eventUrl");
    event->dateLocal_ = coder.decodeDateForKey("eventDateLocal");
    event->dateUTC_ = coder.decodeDateForKey("eventDateUTC");
    event->dateOnSale_ = coder.decodeDateForKey("dateOnsale");
    event->displayAttributes_ = coder.decodeObjectOfClass<VLEventDisplayAttributes>("displayAttributes");
    event->mobileAttributes_ = coder.decodeObjectOfClass<VLMobileAttributes>("mobileAttributes");
    event->venue_ = coder.decodeObjectOfClass<VLVenue>("venue");
    event->ticketInfo_ = coder.decodeObjectOfClass<VLTicketInfo>("ticketInfo");
    if (auto distance = coder.decodeValueForKey("distance"); distance && distance->isNumber()) {
        event->distance_ = std::move(distance);
    }
    event->setAncestors(coder.decodeObjectOfClass<VLAncestors>("ancestors"));
    event->categories_ = coder.decodeArrayOfObjectsOfClass<VLCategory>("categories");
    event->setGroupings(coder.decodeArrayOfObjectsOfClass<VLGrouping>("groupings"));
    event->setPerformers(coder.decodeArrayOfObjectsOfClass<VLPerformer>("performersCollection"));
    event->images_ = coder.decodeArrayOfObjectsOfClass<VLImage>("images");
    event->venueConfiguration_ = coder.decodeObjectOfClass<VLVenueConfiguration>("venueConfiguration");
    event->sourceId_ = coder.decodeStringForKey("sourceId");
    return event;
}
