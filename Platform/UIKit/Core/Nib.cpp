#include "UIKit/Core/Nib.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/View.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <set>
#include <vector>

namespace ui {

namespace {
std::map<std::string, Nib::Builder, std::less<>>& builders() {
    static std::map<std::string, Nib::Builder, std::less<>> map;
    return map;
}

std::set<std::string>& loadedClasses() {
    static std::set<std::string> names;
    return names;
}

void collect(const std::shared_ptr<ns::Object>& object, std::vector<std::shared_ptr<ns::Object>>& out) {
    out.push_back(object);
    if (auto view = std::dynamic_pointer_cast<View>(object)) {
        for (const auto& sub : view->subviews()) {
            collect(sub, out);
        }
    }
}

// awakeFromNib runs on every object of the tree that wants it, after the builder set all outlets. The tree
// is taken before the first hook runs: a view that a hook adds (one loaded from its own file, already
// awake) is not woken a second time.
void awake(const std::shared_ptr<ns::Object>& object) {
    std::vector<std::shared_ptr<ns::Object>> tree;
    collect(object, tree);
    for (const auto& each : tree) {
        if (auto* awakable = dynamic_cast<NibAwakable*>(each.get())) {
            awakable->awakeFromNib();
        }
    }
}
} // namespace

static void unregisterAllBuilders() {
    builders().clear();
}

void Nib::registerBuilder(std::string_view name, Builder builder) {
    ns::enlistSharedState<&unregisterAllBuilders>("ui::Nib");
    builders()[std::string(name)] = std::move(builder);
}

void Nib::registerViewBuilder(std::string_view name, ViewBuilder builder) {
    registerBuilder(name, [builder = std::move(builder)](const std::shared_ptr<ns::Object>& owner) {
        std::vector<std::shared_ptr<ns::Object>> objects;
        if (auto view = builder(owner)) {
            objects.push_back(view);
        }
        return objects;
    });
}

bool Nib::hasBuilder(std::string_view name) {
    return builders().find(name) != builders().end();
}

void Nib::unregisterBuilder(std::string_view name) {
    if (auto it = builders().find(name); it != builders().end()) {
        builders().erase(it);
    }
}

std::shared_ptr<Nib> Nib::nibWithNibName(std::string_view name) {
    return hasBuilder(name) ? std::make_shared<Nib>(std::string(name)) : nullptr;
}

std::vector<std::shared_ptr<ns::Object>> Nib::instantiateWithOwner(const std::shared_ptr<ns::Object>& owner) const {
    auto it = builders().find(name_);
    VL_ASSERT(it != builders().end(), "Could not load NIB in bundle with name '%s'", name_.c_str());
    const Builder builder = it->second; // the builder may register others while it runs
    auto objects = builder(owner);
    for (const auto& object : objects) {
        awake(object);
    }
    return objects;
}

std::shared_ptr<View> Nib::instantiate(std::string_view className, const std::shared_ptr<ns::Object>& owner) {
    Nib nib{std::string(className)};
    for (const auto& object : nib.instantiateWithOwner(owner)) {
        if (auto view = std::dynamic_pointer_cast<View>(object)) {
            return view;
        }
    }
    return nullptr;
}

std::string Nib::nameOfClass(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Nib::declareLoadedClass(std::string name) {
    loadedClasses().insert(std::move(name));
}

std::vector<std::string> Nib::classesWithoutBuilder() {
    std::vector<std::string> missing;
    for (const auto& name : loadedClasses()) {
        if (!hasBuilder(name)) {
            missing.push_back(name);
        }
    }
    return missing;
}

void Nib::checkBuilders() {
    std::string names;
    for (const auto& name : classesWithoutBuilder()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    VL_ASSERT(names.empty(), "no interface file builder for %s (register one with ui::Nib::registerClass)", names);
}

void Nib::assertHasBuilder(const std::string& name) {
    VL_ASSERT(hasBuilder(name),
              "Could not load NIB in bundle with name '%s': no interface file builder is registered for class %s", name,
              name);
}

} // namespace ui
