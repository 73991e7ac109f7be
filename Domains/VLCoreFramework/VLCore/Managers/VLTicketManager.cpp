#include "VLCore/Managers/VLTicketManager.h"

#include "VLCore/Models/VLTicket.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"

#include <set>

std::shared_ptr<VLTicketManager> VLTicketManager::sharedInstance() {
    return vl::shared<VLTicketManager>();
}

VLRequestPtr VLTicketManager::getTicketWithId(const std::string& ticketId, Success success, Failure failure) {
    auto request =
        VLRequest::requestWithURL(VLURL::host(VLHostKindApp, ns::format(VLCoreInventorySingleListingPath, ticketId)));
    request->setMethod(VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationUserTokenElseAppToken);
    request->setParameters(ns::Value::object({{"status", ns::Value("ALL")}}));
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success](const http::ResponseObject& response) {
            if (success && response.json()) {
                success(VLTicket::initWithDictionaryForListings(*response.json()));
            }
        },
        [failure](const VLNetworkErrorPtr& error) {
            if (failure) {
                failure(error);
            }
        });
    return request;
}
