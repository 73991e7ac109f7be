#pragma once
// Files and folders: the app's data, cache and temporary folders, existence, listing, attributes,
// creating, removing, moving and copying items, and atomic writes. Failures come back as file errors.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class Error;
using ErrorPtr = std::shared_ptr<const Error>;

class FileManager : public Object {
public:
    struct Attributes {
        std::uint64_t size = 0;
        Date modificationDate;
        bool isDirectory = false;
        unsigned permissions = 0;
    };

    [[nodiscard]] static std::shared_ptr<FileManager> defaultManager();

    // <data>: $VELBRIN_HOME, else $XDG_DATA_HOME/velbrin, else ~/.local/share/velbrin.
    [[nodiscard]] static std::string dataDirectory();
    // <cache>: $XDG_CACHE_HOME/velbrin, else ~/.cache/velbrin.
    [[nodiscard]] static std::string cachesDirectory();
    // <cache>/tmp: scratch files of this user and installation; created when asked for.
    [[nodiscard]] static std::string temporaryDirectory();
    // <data>/<name> (Preferences, Keychain, Logs ...); created when asked for.
    [[nodiscard]] static std::string dataSubdirectory(std::string_view name);
    // Creates the folder and every missing parent with mode 0700 and narrows an existing folder to 0700;
    // for folders only this user may read (keychain, logs).
    static bool createPrivateDirectoryAtPath(const std::string& path, ErrorPtr* error = nullptr);

    // Atomic writes leave ".<name>.XXXXXX" beside their target until the rename; a write cut short by a
    // crash or a kill leaves it behind. Stores call these when they open: they remove such files older than
    // kStaleTemporaryFileAge (a live write finishes long before), in the folder (and below it, when
    // recursive) or only those of one target file. Answers how many were removed.
    static constexpr double kStaleTemporaryFileAge = 300;
    static std::size_t removeStaleTemporaryFilesInDirectory(const std::string& directory, bool recursive = false);
    static std::size_t removeStaleTemporaryFilesOfFile(const std::string& path);

    [[nodiscard]] bool fileExistsAtPath(const std::string& path) const;
    [[nodiscard]] bool fileExistsAtPath(const std::string& path, bool* isDirectory) const;
    bool createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                               ErrorPtr* error = nullptr) const;
    // Names in the folder (no "." or ".."), sorted.
    [[nodiscard]] std::optional<std::vector<std::string>> contentsOfDirectoryAtPath(const std::string& path,
                                                                                    ErrorPtr* error = nullptr) const;
    // Relative paths of everything below the folder, at every depth, sorted.
    [[nodiscard]] std::optional<std::vector<std::string>> subpathsOfDirectoryAtPath(const std::string& path,
                                                                                    ErrorPtr* error = nullptr) const;
    [[nodiscard]] std::optional<Attributes> attributesOfItemAtPath(const std::string& path,
                                                                   ErrorPtr* error = nullptr) const;
    // Removes a file or a whole folder.
    bool removeItemAtPath(const std::string& path, ErrorPtr* error = nullptr) const;
    // Both fail when something already exists at the destination.
    bool moveItemAtPath(const std::string& source, const std::string& destination, ErrorPtr* error = nullptr) const;
    bool copyItemAtPath(const std::string& source, const std::string& destination, ErrorPtr* error = nullptr) const;

    [[nodiscard]] std::optional<Data> contentsAtPath(const std::string& path) const;
    // Atomic write (temporary file, flush, rename), creating missing parent folders.
    bool createFileAtPath(const std::string& path, const Data& contents, unsigned permissions = 0644,
                          ErrorPtr* error = nullptr) const;

    // For stores that find their file unreadable: logs the path and the reason (never the contents),
    // renames the file to "<path>.corrupt-<seconds>" so nothing is lost, and returns the new path.
    std::optional<std::string> setAsideCorruptFileAtPath(const std::string& path, std::string_view reason) const;

    [[nodiscard]] std::string className() const override { return "NSFileManager"; }
};

} // namespace ns
