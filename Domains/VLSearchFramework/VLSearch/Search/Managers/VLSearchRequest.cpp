#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Text.h"

#include <set>
#include <vector>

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

VLRequestPtr searchGET(std::string_view path, bool useHawk, const ns::Value& parameters) {
    const auto base = useHawk ? VLURL::bfnUrlWithPath(path) : VLURL::host(VLHostKindApp, path);
    auto request =
        VLRequest::requestWithURL(base ? VLURLAdditions::urlByAppendingParameters(*base, parameters) : std::nullopt);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setUsesHawk(useHawk);
    expectDictionary(*request);
    return request;
}

std::string configuredSourceIds() {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return ns::text::componentsJoinedByString(
        configuration ? configuration->showEventsWithSourceIds().value_or(std::vector<std::string>{})
                      : std::vector<std::string>{},
        SEARCH_QUERY_OPERATOR_OR);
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
