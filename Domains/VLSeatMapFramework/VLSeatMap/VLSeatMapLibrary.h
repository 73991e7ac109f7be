#pragma once
// Start-up hooks of the seat-map library: those of the libraries it builds on (the UI kit, the core
// models). Called by the process entry and by the test fixtures; idempotent until the shared state is reset.

namespace VLSeatMap {

void registerLibraryHooks();

} // namespace VLSeatMap
