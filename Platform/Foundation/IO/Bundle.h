#pragma once
// Resources shipped with the program (the Resources folder copied beside the binaries) and the facts
// of its Info.json: identifier, version and build.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

inline const std::string kCFBundleIdentifierKey = "CFBundleIdentifier";
inline const std::string kCFBundleShortVersionStringKey = "CFBundleShortVersionString";
inline const std::string kCFBundleVersionKey = "CFBundleVersion";
inline const std::string kCFBundleNameKey = "CFBundleName";

class Bundle : public Object {
public:
    // A bundle over a resources folder (which may be missing: lookups then find nothing).
    explicit Bundle(std::string resourcePath);

    // Resources of the running program: $VELBRIN_RESOURCES, else <executable folder>/Resources, else the
    // first Resources folder with an Info.json found walking up from the executable's folder.
    [[nodiscard]] static std::shared_ptr<Bundle> mainBundle();
    static void resetMainBundleForTesting();
    // nullptr when the folder does not exist.
    [[nodiscard]] static std::shared_ptr<Bundle> bundleWithPath(const std::string& path);

    [[nodiscard]] const std::string& resourcePath() const { return resourcePath_; }
    [[nodiscard]] const std::string& bundlePath() const { return resourcePath_; }

    // "name" with extension "type" (or the name as given when type is empty): first in `directory`
    // (relative to the resources folder) when given, else at the top and then in subfolders, nearest first.
    [[nodiscard]] std::optional<std::string> pathForResource(std::string_view name, std::string_view type,
                                                             std::string_view directory = {}) const;
    [[nodiscard]] std::optional<ns::URL> URLForResource(std::string_view name, std::string_view type) const;
    // Every resource with the extension, in `directory` or anywhere, sorted by path.
    [[nodiscard]] std::vector<std::string> pathsForResourcesOfType(std::string_view type,
                                                                   std::string_view directory = {}) const;

    // Info.json of the resources folder (an empty object when missing or unreadable).
    [[nodiscard]] const Value& infoDictionary() const;
    [[nodiscard]] Value objectForInfoDictionaryKey(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> bundleIdentifier() const;

    [[nodiscard]] std::string className() const override { return "NSBundle"; }

private:
    void buildIndex() const;

    std::string resourcePath_;
    mutable std::once_flag indexOnce_;
    // File name -> path, nearest to the top first.
    mutable std::multimap<std::string, std::string> index_;
    mutable std::vector<std::string> order_;
    mutable std::once_flag infoOnce_;
    mutable Value info_;
};

} // namespace ns
