#include "VLCore/Managers/VLDeliveryMethodManager.h"

#include "VLCore/Managers/VLFulfillmentWindowManager.h"
#include "VLCore/Models/VLDeliveryMethod.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"

#include <set>

std::shared_ptr<VLDeliveryMethodManager> VLDeliveryMethodManager::sharedInstance() {
    return vl::shared<VLDeliveryMethodManager>();
}

VLRequestPtr
VLDeliveryMethodManager::getEstimatedDeliveryDateWithListingId(const std::string& listingId,
                                                               const std::vector<std::string>& deliveryMethodIds,
                                                               Success successBlock, Failure failureBlock) {
    auto request = VLRequest::requestWithURL(
        VLURL::host(VLHostKindApp, ns::format(VLCoreFulfillmentWindowForEstimatedDeliveryDate, listingId)));
    request->setMethod(VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    ns::Value parameters = ns::Value::object();
    if (!deliveryMethodIds.empty()) {
        std::string joined;
        for (const auto& id : deliveryMethodIds) {
            joined += (joined.empty() ? "" : ",") + id;
        }
        parameters.set("deliveryMethodId", ns::Value(joined));
    }
    request->setParameters(parameters);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [successBlock](const http::ResponseObject& response) {
            if (!successBlock) {
                return;
            }
            std::vector<std::shared_ptr<VLDeliveryMethod>> methods;
            const ns::Value first = response.json() ? (*response.json())["deliveryExpectations"][0] : ns::Value();
            if (first.isObject()) {
                methods.push_back(VLDeliveryMethod::initWithDictionaryForEstimatedDeliveryDate(first));
            }
            // An answer without an expectation still ends the operation, with no dates.
            successBlock(methods);
        },
        [failureBlock](const VLNetworkErrorPtr& error) {
            if (failureBlock) {
                failureBlock(error);
            }
        });
    return request;
}
