#pragma once
// Interface files as code: a builder registered under a class name creates the view (with its subviews and
// outlets) or fills in a controller's view. instantiate() runs it and then awakeFromNib-style hooks.

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class View;

class Nib : public ns::Object {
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

private:
    std::string name_;
};

// Objects made by a builder that want a hook after all outlets are set.
class NibAwakable {
public:
    virtual ~NibAwakable() = default;
    virtual void awakeFromNib() {}
};

} // namespace ui
