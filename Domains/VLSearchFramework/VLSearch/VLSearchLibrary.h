#pragma once
// Start-up hooks of the search library: registers its archived result classes (and the core library's,
// whose models they hold). Called by the process entry and by the test fixtures; idempotent until the
// shared state is reset.

namespace VLSearch {

void registerLibraryHooks();

} // namespace VLSearch
