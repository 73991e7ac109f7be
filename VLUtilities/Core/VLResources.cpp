#include "VLUtilities/Core/VLResources.h"

#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Data.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace VLResources {

namespace {
std::mutex& cacheMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, std::optional<ns::Value>, std::less<>>& cache() {
    static std::map<std::string, std::optional<ns::Value>, std::less<>> entries;
    return entries;
}
} // namespace

std::optional<ns::Value> jsonResource(std::string_view name) {
    std::lock_guard lock(cacheMutex());
    auto found = cache().find(name);
    if (found != cache().end()) {
        return found->second;
    }
    std::optional<ns::Value> value;
    const auto path = ns::Bundle::mainBundle()->pathForResource(name, "json", "JSON");
    if (path) {
        if (auto data = ns::Data::contentsOfFile(*path)) {
            std::string reason;
            value = ns::Value::parseJSON(data->toString(), false, &reason);
            if (!value) {
                std::fprintf(stderr, "[velbrin] resource %s is not valid JSON: %s\n", path->c_str(), reason.c_str());
            }
        }
    }
    cache().emplace(std::string(name), value);
    return value;
}

void resetForTesting() {
    std::lock_guard lock(cacheMutex());
    cache().clear();
}

} // namespace VLResources
