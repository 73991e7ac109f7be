#pragma once
// Fetches which friends of the signed-in user follow, bought tickets for or viewed an event. Keeps no state.

#include "Source/Controllers/EventPage2/SocialPresence/VLFriend.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class VLSocialPresenceManager : public ns::Object {
public:
    // Exactly the keys "follows", "purchases" and "views", each in the order of the reply.
    using Result = std::map<std::string, std::vector<VLFriendPtr>>;
    using Success = std::function<void(const Result& result)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLSocialPresenceManager> sharedInstance();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceManager"; }

    // Sends one request; both blocks run on the main queue.
    VLRequestPtr getSocialPresenceWithEventId(const std::string& eventId, Success success, Failure failure);

    // Reply parsing, public for the model's tests: a reply missing any level gives empty lists.
    [[nodiscard]] static Result resultFromResponse(const ns::Value& response);
    // Non-object elements are skipped.
    [[nodiscard]] static std::vector<VLFriendPtr> friendsFromDictionaries(const ns::Value& array);
};
