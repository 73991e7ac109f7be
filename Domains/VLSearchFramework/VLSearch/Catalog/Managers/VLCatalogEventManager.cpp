#include "VLSearch/Catalog/Managers/VLCatalogEventManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

namespace {

ns::Value catalogParameters() {
    return ns::Value::object(
        {{"mode", ns::Value("internal")}, {"isSeatTraitsRequired", ns::Value(VLString::trueValue())}});
}

} // namespace

std::shared_ptr<VLCatalogEventManager> VLCatalogEventManager::sharedInstance() {
    return vl::shared<VLCatalogEventManager>();
}

void VLCatalogEventManager::getEventById(const std::string& eventId, EventSuccess success, Failure failure) {
    const auto request = VLSearchRequest::apiGET(ns::format(VLCatalogEventPath, eventId),
                                                 VLRequestAuthorizationAppToken, catalogParameters());
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (success) {
                success(VLEvent::initWithDictionaryForCatalog(body));
            }
        },
        std::move(failure));
}

void VLCatalogEventManager::getMyTicketsEventsByIds(const std::vector<std::string>& eventIds, EventsSuccess success,
                                                    Failure failure) {
    ns::Value parameters = catalogParameters();
    parameters.set("ids", ns::Value(ns::text::componentsJoinedByString(eventIds, ",")));
    const auto request = VLSearchRequest::apiGET(VLCatalogEventsPath, VLRequestAuthorizationAppToken, parameters);
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (!success) {
                return;
            }
            std::vector<std::shared_ptr<VLEvent>> events;
            for (const auto& element :
                 VLDictionary::arrayValueForKey(body, "events").value_or(ns::Value::array()).elements()) {
                if (element.isObject()) {
                    events.push_back(VLEvent::initWithDictionaryForCatalog(element));
                }
            }
            success(events);
        },
        std::move(failure));
}
