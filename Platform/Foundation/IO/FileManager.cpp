#include "Foundation/IO/FileManager.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/IO/FileError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace ns {

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

std::string homeDirectory() {
    const std::string home = environment("HOME");
    return home.empty() ? fs::temp_directory_path().string() : home;
}

void ensureDirectory(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
}

bool fail(ErrorPtr* error, bool writing, const std::error_code& code, const std::string& path) {
    FileError::report(error, writing, code.value(), path);
    return false;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::shared_ptr<FileManager> FileManager::defaultManager() {
    static NeverDestroyed<std::shared_ptr<FileManager>> manager(std::make_shared<FileManager>());
    return *manager;
}

std::string FileManager::dataDirectory() {
    if (auto home = environment("VELBRIN_HOME"); !home.empty()) {
        return home;
    }
    if (auto xdg = environment("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg + "/velbrin";
    }
    return homeDirectory() + "/.local/share/velbrin";
}

std::string FileManager::cachesDirectory() {
    if (auto xdg = environment("XDG_CACHE_HOME"); !xdg.empty()) {
        return xdg + "/velbrin";
    }
    return homeDirectory() + "/.cache/velbrin";
}

std::string FileManager::temporaryDirectory() {
    const std::string path = cachesDirectory() + "/tmp";
    ensureDirectory(path);
    return path;
}

std::string FileManager::dataSubdirectory(std::string_view name) {
    std::string path = dataDirectory() + "/" + std::string(name);
    ensureDirectory(path);
    return path;
}

bool FileManager::createPrivateDirectoryAtPath(const std::string& path, ErrorPtr* error) {
    std::error_code code;
    fs::path built;
    for (const auto& part : fs::path(path)) {
        built /= part;
        if (part.empty() || part == "/" || fs::is_directory(built, code)) {
            continue;
        }
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            return fail(error, true, std::error_code(errno, std::generic_category()), built.string());
        }
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return fail(error, true, std::make_error_code(std::errc::not_a_directory), path);
    }
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0) {
        return fail(error, true, std::error_code(errno, std::generic_category()), path);
    }
    return true;
}

namespace {

// ".<name>.XXXXXX" as mkstemp fills it (letters and digits); `name` empty: any target.
bool isTemporaryName(std::string_view file, std::string_view name) {
    constexpr std::size_t kSuffix = 7; // ".XXXXXX"
    if (file.size() < 1 + kSuffix + 1 || file.front() != '.' || file[file.size() - kSuffix] != '.') {
        return false;
    }
    for (const char c : file.substr(file.size() - kSuffix + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return name.empty() || file.substr(1, file.size() - 1 - kSuffix) == name;
}

bool removeIfStale(const fs::path& path, std::string_view name) {
    struct stat info {};
    if (!isTemporaryName(path.filename().string(), name) || ::lstat(path.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        return false;
    }
    const double age = Date::now().timeIntervalSince1970() - static_cast<double>(info.st_mtim.tv_sec);
    return age > FileManager::kStaleTemporaryFileAge && ::unlink(path.c_str()) == 0;
}

} // namespace

std::size_t FileManager::removeStaleTemporaryFilesInDirectory(const std::string& directory, bool recursive) {
    std::size_t removed = 0;
    std::error_code code;
    if (recursive) {
        for (fs::recursive_directory_iterator it(directory, code), end; !code && it != end; it.increment(code)) {
            removed += removeIfStale(it->path(), {}) ? 1 : 0;
        }
    } else {
        for (fs::directory_iterator it(directory, code), end; !code && it != end; it.increment(code)) {
            removed += removeIfStale(it->path(), {}) ? 1 : 0;
        }
    }
    return removed;
}

std::size_t FileManager::removeStaleTemporaryFilesOfFile(const std::string& path) {
    const fs::path target(path);
    const std::string name = target.filename().string();
    if (name.empty()) {
        return 0;
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::size_t removed = 0;
    std::error_code code;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        removed += removeIfStale(it->path(), name) ? 1 : 0;
    }
    return removed;
}

bool FileManager::fileExistsAtPath(const std::string& path) const {
    return fileExistsAtPath(path, nullptr);
}

bool FileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    if (isDirectory) {
        *isDirectory = S_ISDIR(info.st_mode);
    }
    return true;
}

bool FileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                                        ErrorPtr* error) const {
    std::error_code code;
    if (withIntermediateDirectories) {
        fs::create_directories(path, code);
        if (!code && fs::is_directory(path, code)) {
            return true;
        }
        return fail(error, true, code ? code : std::make_error_code(std::errc::file_exists), path);
    }
    if (::mkdir(path.c_str(), 0755) != 0) {
        return fail(error, true, std::error_code(errno, std::generic_category()), path);
    }
    return true;
}

std::optional<std::vector<std::string>> FileManager::contentsOfDirectoryAtPath(const std::string& path,
                                                                               ErrorPtr* error) const {
    std::error_code code;
    std::vector<std::string> names;
    for (fs::directory_iterator it(path, code), end; !code && it != end; it.increment(code)) {
        names.push_back(it->path().filename().string());
    }
    if (code) {
        fail(error, false, code, path);
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::string>> FileManager::subpathsOfDirectoryAtPath(const std::string& path,
                                                                               ErrorPtr* error) const {
    std::error_code code;
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator it(path, code), end; !code && it != end; it.increment(code)) {
        paths.push_back(fs::relative(it->path(), path).string());
    }
    if (code) {
        fail(error, false, code, path);
        return std::nullopt;
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<FileManager::Attributes> FileManager::attributesOfItemAtPath(const std::string& path,
                                                                           ErrorPtr* error) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        FileError::report(error, false, errno, path);
        return std::nullopt;
    }
    Attributes attributes;
    attributes.size = static_cast<std::uint64_t>(info.st_size);
    attributes.modificationDate =
        Date(static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9);
    attributes.isDirectory = S_ISDIR(info.st_mode);
    attributes.permissions = info.st_mode & 07777;
    return attributes;
}

bool FileManager::removeItemAtPath(const std::string& path, ErrorPtr* error) const {
    if (!exists(path)) {
        return fail(error, true, std::make_error_code(std::errc::no_such_file_or_directory), path);
    }
    std::error_code code;
    fs::remove_all(path, code);
    return code ? fail(error, true, code, path) : true;
}

bool FileManager::moveItemAtPath(const std::string& source, const std::string& destination, ErrorPtr* error) const {
    if (exists(destination)) {
        return fail(error, true, std::make_error_code(std::errc::file_exists), destination);
    }
    std::error_code code;
    fs::rename(source, destination, code);
    if (code == std::errc::cross_device_link) {
        code.clear();
        fs::copy(source, destination, fs::copy_options::recursive, code);
        if (!code) {
            fs::remove_all(source, code);
        }
    }
    return code ? fail(error, true, code, code == std::errc::no_such_file_or_directory ? source : destination) : true;
}

bool FileManager::copyItemAtPath(const std::string& source, const std::string& destination, ErrorPtr* error) const {
    if (exists(destination)) {
        return fail(error, true, std::make_error_code(std::errc::file_exists), destination);
    }
    std::error_code code;
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, code);
    return code ? fail(error, true, code, source) : true;
}

std::optional<Data> FileManager::contentsAtPath(const std::string& path) const {
    return Data::contentsOfFile(path);
}

bool FileManager::createFileAtPath(const std::string& path, const Data& contents, unsigned permissions,
                                   ErrorPtr* error) const {
    const auto parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        ensureDirectory(parent.string());
    }
    return contents.writeToFile(path, true, permissions, error);
}

} // namespace ns

namespace ns {

std::optional<std::string> FileManager::setAsideCorruptFileAtPath(const std::string& path,
                                                                  std::string_view reason) const {
    const long long stamp = static_cast<long long>(Date::now().timeIntervalSince1970());
    std::string target = path + ".corrupt-" + std::to_string(stamp);
    for (int n = 1; exists(target); ++n) {
        target = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    const bool moved = ::rename(path.c_str(), target.c_str()) == 0;
    std::fprintf(stderr, "[velbrin] unreadable file %s (%.*s)%s%s\n", path.c_str(), static_cast<int>(reason.size()),
                 reason.data(), moved ? "; set aside as " : "; could not be set aside", moved ? target.c_str() : "");
    if (!moved) {
        return std::nullopt;
    }
    return target;
}

} // namespace ns
