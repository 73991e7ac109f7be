#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLURLAdditions.h"

#include <set>

namespace VLSearchRequest {

void expectDictionary(VLRequest& request) {
    request.setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
}

VLRequestPtr apiGET(std::string_view path, VLRequestAuthorization authorization, std::optional<ns::Value> parameters) {
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, path));
    request->setAuthorization(authorization);
    if (parameters) {
        request->setParameters(std::move(parameters));
    }
    expectDictionary(*request);
    return request;
}

VLRequestPtr gatewayGET(std::string_view path, const ns::Value& parameters, VLRequestAuthorization authorization) {
    const auto base = VLURL::bfnUrlWithPath(path);
    auto request =
        VLRequest::requestWithURL(base ? VLURLAdditions::urlByAppendingParameters(*base, parameters) : std::nullopt);
    request->setAuthorization(authorization);
    request->setUsesHawk(true);
    expectDictionary(*request);
    return request;
}

void send(const VLRequestPtr& request, Body body, Failure failure) {
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [body = std::move(body)](const http::ResponseObject& response) {
            if (body) {
                body(response.json() ? *response.json() : ns::Value());
            }
        },
        std::move(failure));
}

} // namespace VLSearchRequest
