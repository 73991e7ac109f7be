#pragma once
// The calls the life cycle makes into the permission manager, the local reminders and the Spotlight index.
// Those services live beside the launch router; until one is linked here its call does nothing.

#include <functional>

namespace VLAppLifeCycleHooks {
void refreshRemoteNotificationStatus();
void cancelTicketReminders();
void addSearchableItems();

// Installed by the services when they are part of the program.
struct Hooks {
    std::function<void()> refreshRemoteNotificationStatus;
    std::function<void()> cancelTicketReminders;
    std::function<void()> addSearchableItems;
};
void install(Hooks hooks);
} // namespace VLAppLifeCycleHooks
