#pragma once
// Start-up hooks of the search library: registers its archived result classes (and runs the core and UI
// kit libraries' hooks, whose models and views it uses). Called by the process entry and by the test fixtures;
// idempotent until the shared state is reset.

namespace VLSearch {

void registerLibraryHooks();

} // namespace VLSearch
