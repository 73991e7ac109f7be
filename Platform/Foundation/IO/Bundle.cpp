#include "Foundation/IO/Bundle.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/IO/Data.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits.h>
#include <unistd.h>

namespace ns {

namespace fs = std::filesystem;

namespace {

std::mutex& mainBundleMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Bundle>& mainBundleStorage() {
    static NeverDestroyed<std::shared_ptr<Bundle>> bundle;
    return *bundle;
}

fs::path executableDirectory() {
    std::error_code code;
    const auto exe = fs::read_symlink("/proc/self/exe", code);
    return code ? fs::current_path(code) : exe.parent_path();
}

std::string locateResources() {
    if (const char* env = std::getenv("VELBRIN_RESOURCES"); env && *env) {
        return env;
    }
    std::error_code code;
    const fs::path start = executableDirectory();
    if (fs::is_directory(start / "Resources", code)) {
        return (start / "Resources").string();
    }
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "Resources" / "Info.json", code)) {
            return (dir / "Resources").string();
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return {};
}

std::string fileName(std::string_view name, std::string_view type) {
    std::string out(name);
    if (!type.empty()) {
        out += type.starts_with('.') ? std::string(type) : "." + std::string(type);
    }
    return out;
}

} // namespace

Bundle::Bundle(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

std::shared_ptr<Bundle> Bundle::mainBundle() {
    std::lock_guard lock(mainBundleMutex());
    auto& bundle = mainBundleStorage();
    if (!bundle) {
        bundle = std::make_shared<Bundle>(locateResources());
    }
    return bundle;
}

void Bundle::resetMainBundleForTesting() {
    std::lock_guard lock(mainBundleMutex());
    mainBundleStorage().reset();
}

std::shared_ptr<Bundle> Bundle::bundleWithPath(const std::string& path) {
    std::error_code code;
    if (!fs::is_directory(path, code)) {
        return nullptr;
    }
    return std::make_shared<Bundle>(path);
}

void Bundle::buildIndex() const {
    std::call_once(indexOnce_, [this] {
        if (resourcePath_.empty()) {
            return;
        }
        // Breadth first, so a file at the top wins over one of the same name further down.
        std::deque<fs::path> folders{fs::path(resourcePath_)};
        while (!folders.empty()) {
            const fs::path folder = folders.front();
            folders.pop_front();
            std::error_code code;
            std::vector<fs::directory_entry> entries;
            for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
                entries.push_back(*it);
            }
            std::sort(entries.begin(), entries.end(),
                      [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
            for (const auto& entry : entries) {
                if (entry.is_directory(code)) {
                    folders.push_back(entry.path());
                } else {
                    index_.emplace(entry.path().filename().string(), entry.path().string());
                    order_.push_back(entry.path().string());
                }
            }
        }
    });
}

std::optional<std::string> Bundle::pathForResource(std::string_view name, std::string_view type,
                                                   std::string_view directory) const {
    if (name.empty() || resourcePath_.empty()) {
        return std::nullopt;
    }
    const std::string file = fileName(name, type);
    std::error_code code;
    if (!directory.empty()) {
        const fs::path candidate = fs::path(resourcePath_) / directory / file;
        if (fs::is_regular_file(candidate, code)) {
            return candidate.string();
        }
        return std::nullopt;
    }
    buildIndex();
    const auto found = index_.find(file);
    if (found == index_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<ns::URL> Bundle::URLForResource(std::string_view name, std::string_view type) const {
    const auto path = pathForResource(name, type);
    if (!path) {
        return std::nullopt;
    }
    return ns::URL::fileURLWithPath(*path);
}

std::vector<std::string> Bundle::pathsForResourcesOfType(std::string_view type, std::string_view directory) const {
    buildIndex();
    const std::string suffix = type.empty() ? std::string() : fileName("", type);
    const std::string prefix =
        directory.empty() ? resourcePath_ + "/" : (fs::path(resourcePath_) / directory).string() + "/";
    std::vector<std::string> out;
    for (const auto& path : order_) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) {
            out.push_back(path);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

const Value& Bundle::infoDictionary() const {
    std::call_once(infoOnce_, [this] {
        info_ = Value::object();
        if (resourcePath_.empty()) {
            return;
        }
        if (const auto data = Data::contentsOfFile(resourcePath_ + "/Info.json")) {
            if (auto parsed = Value::parseJSON(data->toString()); parsed && parsed->isObject()) {
                info_ = std::move(*parsed);
            }
        }
    });
    return info_;
}

Value Bundle::objectForInfoDictionaryKey(std::string_view key) const {
    return infoDictionary()[key];
}

std::optional<std::string> Bundle::bundleIdentifier() const {
    return objectForInfoDictionaryKey(kCFBundleIdentifierKey).asString();
}

} // namespace ns
