// The event shapes of the catalogue, event-detail, order, recommendation, suggestion and cart responses;
// each starts from the default (or the catalogue) shape on the same dictionary.
#include "VLCore/Models/VLEvent.h"

#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLDictionary.h"

namespace {

// Elements that carry both a "header" and a "message".
std::optional<VLEvent::Messages> messages(const ns::Value& dictionary, const char* key) {
    const auto list = VLDictionary::arrayValueForKey(dictionary, key);
    if (!list || list->empty()) {
        return std::nullopt;
    }
    VLEvent::Messages kept;
    for (const auto& element : list->elementRange()) {
        if (VLDictionary::stringValueForKeyPath(element, "header") &&
            VLDictionary::stringValueForKeyPath(element, "message")) {
            kept.push_back(element);
        }
    }
    return kept;
}

template <class Model, class Make>
std::optional<std::vector<std::shared_ptr<Model>>> nonEmptyModels(const std::optional<ns::Value>& array, Make make) {
    if (!array || array->empty()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Model>> models;
    const auto elements = array->elementRange();
    models.reserve(elements.size());
    for (const auto& element : elements) {
        models.push_back(make(element));
    }
    return models;
}

} // namespace

void VLEvent::readCatalogShape(const ns::Value& dictionary) {
    using namespace VLDictionary;
    readDefaultShape(dictionary);
    if (auto buyer = messages(dictionary, "buyerMessages")) {
        buyerEventMessages_ = std::move(buyer);
    }
    if (auto seller = messages(dictionary, "sellerMessages")) {
        sellerEventMessages_ = std::move(seller);
    }
    dateLocal_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "eventDateLocal"));
    if (const auto venue = dictionaryValueForKey(dictionary, "venue")) {
        venue_ = VLVenue::initWithDictionary(*venue);
    }
    auto list = arrayValueForKey(dictionary, "performersCollection");
    if (!list) {
        list = arrayValueForKey(dictionary, "performers");
    }
    if (!list) {
        list = arrayValueForKey(dictionary, "performersDetails");
    }
    if (auto performers = nonEmptyModels<VLPerformer>(
            list, [](const ns::Value& element) { return VLPerformer::initWithDictionary(element); })) {
        setPerformers(performers);
    }
    if (auto traits = nonEmptyModels<VLTicketTrait>(arrayValueForKey(dictionary, "seatTraits"), [](const ns::Value& e) {
            return VLTicketTrait::initWithDictionary(e);
        })) {
        seatTraits_ = std::move(traits);
    }
    // The catalogue carries the price summary at the top level of the event.
    ticketInfo_ = VLTicketInfo::initWithDictionary(dictionary);
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForCatalog(const ns::Value& dictionary) {
    auto event = std::make_shared<VLEvent>();
    event->readCatalogShape(dictionary);
    return event;
}

void VLEvent::readEventDetailEvent(const ns::Value& response) {
    readCatalogShape(VLDictionary::dictionaryValueForKey(response, "event").value_or(ns::Value()));
    // Prices come with the listings; the detail keeps only the ticket count.
    ticketInfo_ = std::make_shared<VLTicketInfo>();
    if (const auto total = VLDictionary::numberValueForKeyPath(response, "event.totalTicketCount")) {
        ticketInfo_->setTotalTickets(total->integerValue());
    }
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForEventDetailBFN(const ns::Value& response) {
    auto event = std::make_shared<VLEvent>();
    event->readEventDetailEvent(response);
    event->venueConfiguration_ = VLVenueConfiguration::initWithDictionary(
        VLDictionary::dictionaryValueForKey(response, "venueConfiguration").value_or(ns::Value()));
    event->sectionData_ = VLDictionary::dictionaryValueForKey(response, "sectionZoneMetas");
    return event;
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForEventDetailBFE(const ns::Value& response) {
    auto event = std::make_shared<VLEvent>();
    event->readEventDetailEvent(response);
    std::optional<ns::Value> configuration;
    if (const auto configurations = VLDictionary::dictionaryValueForKey(response, "venueConfigurations")) {
        const ns::Value list = (*configurations)["venueConfiguration"];
        if (list.isArray() && !list.empty()) {
            configuration = list.at(0);
        }
    }
    event->sectionData_ =
        configuration ? VLDictionary::dictionaryValueForKey(*configuration, "sectionZoneMetas") : std::nullopt;
    event->venueConfiguration_ = VLVenueConfiguration::initWithDictionary(configuration.value_or(ns::Value()));
    return event;
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForMyTicketsBFN(const ns::Value& dictionary) {
    auto event = initWithDictionary(dictionary);
    event->bannerImageUrl_ = VLDictionary::stringValueForKey(dictionary, "bannerImageUrl");
    return event;
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForMyTicketsCatalogBFN(const ns::Value& dictionary) {
    auto event = initWithDictionaryForCatalog(dictionary);
    event->bannerImageUrl_ = VLDictionary::stringValueForKey(dictionary, "bannerImageUrl");
    return event;
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForEventRecommendations(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto event = initWithDictionary(dictionary);
    Groupings named;
    for (const auto& element : arrayValueForKey(dictionary, "groupings").value_or(ns::Value::array()).elements()) {
        if (auto name = stringValueForKeyPath(element, "name")) {
            auto grouping = std::make_shared<VLGrouping>();
            grouping->setName(std::move(name));
            grouping->setGroupingId(stringValueForKey(element, "id"));
            named.push_back(std::move(grouping));
        }
    }
    if (!named.empty()) {
        event->setGroupings(named);
    }
    event->clickToken_ = stringValueForKey(dictionary, "clickToken");
    if (const auto venue = dictionaryValueForKey(dictionary, "venue")) {
        event->venue_ = VLVenue::initWithDictionaryForEventRecommendations(*venue);
    }
    return event;
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    auto event = initWithDictionary(dictionary);
    event->urlPath_ = VLDictionary::stringValueForKey(dictionary, "url");
    if (auto performers = nonEmptyModels<VLPerformer>(
            VLDictionary::arrayValueForKey(dictionary, "performers"),
            [](const ns::Value& element) { return VLPerformer::initWithDictionaryForSuggestion(element); })) {
        event->setPerformers(performers);
    }
    return event;
}

std::shared_ptr<VLEvent> VLEvent::initWithDictionaryForShoppingCartItem(const ns::Value& dictionary) {
    auto event = initWithDictionary(dictionary);
    event->eventId_ = VLDictionary::stringValueForKey(dictionary, "eventId");
    event->name_ = getCleanName(VLDictionary::stringValueForKey(dictionary, "name"));
    // The cart item carries its venue's name and address at its own top level.
    event->venue_ = VLVenue::initWithDictionaryForShoppingCartItem(dictionary);
    return event;
}
