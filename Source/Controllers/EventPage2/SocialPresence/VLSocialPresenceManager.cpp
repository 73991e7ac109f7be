#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceManager.h"

#include "VLCore/User/VLUser.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "HTTP/ResponseObject.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Format.h"

#include <set>

std::shared_ptr<VLSocialPresenceManager> VLSocialPresenceManager::sharedInstance() {
    return vl::shared<VLSocialPresenceManager>();
}

void VLSocialPresenceManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLSocialPresenceManager>();
}

VLRequestPtr VLSocialPresenceManager::getSocialPresenceWithEventId(const std::string& eventId, Success success,
                                                                   Failure failure) {
    auto url = VLURL::bfnUrlWithPath(ns::format("social/event/%@", eventId));
    auto user = VLUser::currentUser();
    if (url && user->isLoggedIn()) {
        url = VLURLAdditions::urlByAppendingParameters(
            *url, ns::Value::object({{"userGuid", ns::Value(user->guid().value_or(""))}}));
    }
    auto request = VLRequest::requestWithURL(url);
    request->setUsesHawk(true);
    request->setAuthorization(VLRequestAuthorizationUserToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject& response) {
            if (success) {
                success(resultFromResponse(response.json() ? *response.json() : ns::Value()));
            }
        },
        std::move(failure));
    return request;
}

VLSocialPresenceManager::Result VLSocialPresenceManager::resultFromResponse(const ns::Value& response) {
    const auto container = VLDictionary::dictionaryValueForKey(response, "response").value_or(ns::Value());
    const auto docs = VLDictionary::arrayValueForKey(container, "docs").value_or(ns::Value::array());
    // Only the first doc counts.
    const ns::Value doc = docs.empty() ? ns::Value() : docs[0];
    Result result;
    for (const char* key : {"follows", "purchases", "views"}) {
        result[key] = friendsFromDictionaries(VLDictionary::arrayValueForKey(doc, key).value_or(ns::Value::array()));
    }
    return result;
}

std::vector<VLFriendPtr> VLSocialPresenceManager::friendsFromDictionaries(const ns::Value& array) {
    std::vector<VLFriendPtr> friends;
    if (!array.isArray()) {
        return friends;
    }
    for (const auto& element : array.elements()) {
        if (element.isObject()) {
            friends.push_back(VLFriend::initWithDictionaryForSocialPresence(element));
        }
    }
    return friends;
}
