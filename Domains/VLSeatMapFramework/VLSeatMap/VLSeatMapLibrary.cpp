// The seat-map library; its classes live beside this file.
namespace vlseatmap {
int libraryVersion() {
    return 1;
}
} // namespace vlseatmap
