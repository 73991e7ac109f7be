#pragma once
// Interface files as code: a builder registered under a class name creates the view (with its subviews and
// outlets) or fills in a controller's view. instantiate() runs it and then awakeFromNib-style hooks.
// Screens register by class (registerClass<T>), so the name can't drift from the class; classes loaded from
// an interface file derive from NibLoadable<T>, and checkBuilders() at start-up names any without a builder.

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Object.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ui {

class View;

class Nib : public ns::Object, private ReferenceType {
public:
    // Builds the top-level objects of the interface file; `owner` is the file's owner (a controller or
    // view that receives outlets), possibly null.
    using Builder = std::function<std::vector<std::shared_ptr<ns::Object>>(const std::shared_ptr<ns::Object>& owner)>;
    // The common case: one view built for an owner.
    using ViewBuilder = std::function<std::shared_ptr<View>(const std::shared_ptr<ns::Object>& owner)>;

    explicit Nib(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] std::string className() const override { return "UINib"; }

    static void registerBuilder(std::string_view name, Builder builder);
    static void registerViewBuilder(std::string_view name, ViewBuilder builder);
    [[nodiscard]] static bool hasBuilder(std::string_view name);
    static void unregisterBuilder(std::string_view name);

    // The nib named `name` (nullptr when nothing is registered under it).
    [[nodiscard]] static std::shared_ptr<Nib> nibWithNibName(std::string_view name);
    [[nodiscard]] const std::string& name() const { return name_; }

    // Runs the builder; asserts "Could not load NIB in bundle with name '<name>'" when none is registered.
    [[nodiscard]] std::vector<std::shared_ptr<ns::Object>>
    instantiateWithOwner(const std::shared_ptr<ns::Object>& owner) const;
    // First top-level object of the nib registered under `className`, as a view (nullptr when it is none).
    [[nodiscard]] static std::shared_ptr<View> instantiate(std::string_view className,
                                                           const std::shared_ptr<ns::Object>& owner = nullptr);
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> instantiateAs(std::string_view className,
                                                          const std::shared_ptr<ns::Object>& owner = nullptr) {
        return std::dynamic_pointer_cast<T>(instantiate(className, owner));
    }

    // The name a class is registered and loaded under: its own name without namespaces ("RowCell").
    [[nodiscard]] static std::string nameOfClass(const std::type_info& type);
    template <class T> [[nodiscard]] static std::string nameOf() { return nameOfClass(typeid(T)); }

    // The interface file of T: the nib makes a T, then `build` adds its subviews and binds its outlets.
    template <class T> static void registerClass(std::function<void(T& view)> build) {
        registerViewBuilder(nameOf<T>(), [build = std::move(build)](const std::shared_ptr<ns::Object>&) {
            auto view = std::make_shared<T>();
            build(*view);
            return view;
        });
    }
    // T's nib, for registering cells; asserts, naming the class, when T has no builder.
    template <class T> [[nodiscard]] static std::shared_ptr<Nib> forClass() {
        const auto name = nameOf<T>();
        assertHasBuilder(name);
        return std::make_shared<Nib>(name);
    }
    // A new T from its interface file (asserts, naming the class, when T has no builder).
    template <class T> [[nodiscard]] static std::shared_ptr<T> load() {
        const auto name = nameOf<T>();
        assertHasBuilder(name);
        auto view = instantiateAs<T>(name);
        VL_ASSERT(view != nullptr, "the interface file of %s builds no %s", name, name);
        return view;
    }

    // Noted by NibLoadable for every class loaded from an interface file.
    static void declareLoadedClass(std::string name);
    // Classes loaded from an interface file that have no builder, sorted by name.
    [[nodiscard]] static std::vector<std::string> classesWithoutBuilder();
    // Run at start-up once every library registered its builders: asserts, naming each class without one.
    static void checkBuilders();

private:
    static void assertHasBuilder(const std::string& name);

    std::string name_;
};

// Base of a class loaded from an interface file: declares it at start-up so that checkBuilders() sees a
// missing builder before any screen tries to load the class.
template <class T> class NibLoadable {
protected:
    NibLoadable() { static_cast<void>(declared_); }

private:
    static inline const bool declared_ = (Nib::declareLoadedClass(Nib::nameOf<T>()), true);
};

// Objects made by a builder that want a hook after all outlets are set.
class NibAwakable {
public:
    virtual ~NibAwakable() = default;
    virtual void awakeFromNib() {}
};

} // namespace ui
