// Replaced by the application's own sources.
namespace velbrin {
int appLibraryVersion() { return 1; }
} // namespace velbrin
