#include "VLSearch/Search/Managers/VLEventManager.h"

#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Search/VLEventSearchQuery.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include <set>

namespace {

const std::string kEventDetailBlendedPath = "events/blended";
const std::string kInventoryMetadataPath = "/inventory/metadata/v1";

ns::Value bodyOf(const http::ResponseObject& response) {
    return response.json() ? *response.json() : ns::Value();
}

} // namespace

std::shared_ptr<VLEventManager> VLEventManager::sharedInstance() {
    return vl::shared<VLEventManager>();
}

std::shared_ptr<VLEvent> VLEventManager::eventOf(const EventDetail& detail) {
    const auto it = detail.find(VLEventObjectKey);
    return it == detail.end() ? nullptr : std::dynamic_pointer_cast<VLEvent>(it->second);
}

std::shared_ptr<VLSeatFilterParameter> VLEventManager::filterParameterOf(const EventDetail& detail) {
    const auto it = detail.find(VLFilterParamKey);
    return it == detail.end() ? nullptr : std::dynamic_pointer_cast<VLSeatFilterParameter>(it->second);
}

bool VLEventManager::refuseEmptyId(const std::optional<std::string>& eventId, const Failure& failure) const {
    if (eventId && !eventId->empty()) {
        return false;
    }
    if (failure) {
        failure(VLNetworkError::invalidArgumentErrorWithArgumentName("eventId", className()));
    }
    return true;
}

void VLEventManager::getEventForId(const std::optional<std::string>& eventId, EventSuccess success, Failure failure) {
    if (refuseEmptyId(eventId, failure)) {
        return;
    }
    // Every status, so that a cancelled or past event is still found.
    const auto query = VLEventSearchQuery::initWithRules(ns::Value::object({
        {"id", ns::Value(*eventId)},
        {VLSearchEventKeyMinAvailableTickets, ns::Value("0")},
        {"status", ns::Value::array({"Active", "Contingent", "Completed", "Postponed", "Scheduled", "Cancelled"})},
    }));
    (void)VLEventListManager::sharedInstance()->getFilteredEventsWithSearchQuery(
        query,
        [success = std::move(success)](const std::shared_ptr<VLEventList>& list) {
            if (success) {
                success(list->events().empty() ? nullptr : list->events().front());
            }
        },
        std::move(failure));
}

void VLEventManager::getEventDetailAndFilterParamWithEventId(const std::optional<std::string>& eventId,
                                                             DetailSuccess success, Failure failure) {
    if (refuseEmptyId(eventId, failure)) {
        return;
    }
    VLURLAdditions::Parameters parameters{{"eventID", *eventId}};
    if (const auto siteID = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->siteID()) {
        parameters.emplace(VLAPIKeyStore, *siteID);
    }
    const auto base = VLURL::bfnUrlWithPath(kEventDetailBlendedPath);
    auto request =
        VLRequest::requestWithURL(base ? VLURLAdditions::urlByAppendingParameters(*base, parameters) : std::nullopt);
    request->setUsesHawk(true);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject& response) {
            if (!success) {
                return;
            }
            const ns::Value body = bodyOf(response);
            auto event = VLEvent::initWithDictionaryForEventDetailBFN(body);
            auto filter = VLSeatFilterParameter::initWithDictionary(
                VLDictionary::dictionaryValueForKey(body, VLFilterParamKey).value_or(ns::Value()));
            filter->setCurrency(VLDictionary::stringValueForKeyPath(body, "event.currencyCode"));
            success(EventDetail{{VLEventObjectKey, std::move(event)}, {VLFilterParamKey, std::move(filter)}});
        },
        std::move(failure));
}

void VLEventManager::getEventMetadataForEventId(const std::optional<std::string>& eventId, EventSuccess success,
                                                Failure failure) {
    if (refuseEmptyId(eventId, failure)) {
        return;
    }
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, kInventoryMetadataPath));
    request->setParameters(
        ns::Value::object({{"eventId", ns::Value(*eventId)}, {"seatTraits", ns::Value(VLString::falseValue())}}));
    request->setAuthorization(VLRequestAuthorizationUserToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject& response) {
            if (success) {
                success(VLEvent::initWithDictionary(bodyOf(response)));
            }
        },
        std::move(failure));
}
