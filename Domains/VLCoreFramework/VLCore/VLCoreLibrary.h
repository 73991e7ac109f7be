#pragma once
// Start-up hooks of the core library: registers its archived classes (under their design names and the
// older names their archives may carry) and observes the log-out notice for the order caches. Called by
// the process entry and by the test fixtures; idempotent until the shared state is reset (ns::SharedState),
// after which the next call registers the observer again.

namespace VLCore {

void registerLibraryHooks();

} // namespace VLCore
