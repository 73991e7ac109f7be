#pragma once
// Registers the event page's interface files; called before the builders are checked.

namespace VLEventPage {
void registerLibraryHooks();
}
