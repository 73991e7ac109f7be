#pragma once
// What the account session installs on the request layer: the barrier predicate (user-token requests
// wait while the token is refreshed), the retry handler (Hawk "Stale timestamp" answers are sent again,
// at most three more times) and the observer that signs the user out on a 401 of the application host.

#include "VLNetwork/VLRequest.h"

#include "Foundation/IO/ObserverToken.h"

#include <functional>
#include <memory>

namespace ns {
class Notification;
}

class VLAccountSession {
public:
    // Installs the three hooks once per process (called by the process entry and the test main).
    static void registerLibraryHooks();
    // Removes them again (tests).
    static void unregisterLibraryHooksForTesting();

    [[nodiscard]] static bool barrierPredicate(const VLRequestPtr& request);
    [[nodiscard]] static bool retryHandler(const VLRequestPtr& request, const ns::HTTPURLResponsePtr& response);
    static void networkRequestDidFinish(const ns::Notification& notification);

    // Close the barrier before a token refresh and open it when the refresh ends, however it ends.
    static void closeBarrier();
    static void openBarrier();

    // Signs the user out; the user manager of the account library installs it.
    static void setLogoutHandler(std::function<void()> handler);
};
