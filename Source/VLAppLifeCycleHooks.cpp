#include "Source/VLAppLifeCycleHooks.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

namespace VLAppLifeCycleHooks {

namespace {
Hooks& hooks() {
    static ns::NeverDestroyed<Hooks> instance;
    return *instance;
}
void reset() {
    hooks() = {};
}
void run(const std::function<void()>& fn) {
    if (fn) {
        fn();
    }
}
} // namespace

void install(Hooks installed) {
    ns::enlistSharedState<&reset>("VLAppLifeCycleHooks");
    hooks() = std::move(installed);
}

void refreshRemoteNotificationStatus() {
    run(hooks().refreshRemoteNotificationStatus);
}

void cancelTicketReminders() {
    run(hooks().cancelTicketReminders);
}

void addSearchableItems() {
    run(hooks().addSearchableItems);
}

} // namespace VLAppLifeCycleHooks
