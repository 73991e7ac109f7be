#pragma once
// A rectangle in a view's coordinate space that takes part in layout without being a view: the margins
// and safe-area guides of every view, and guides that code adds for spacing.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/LayoutItem.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class View;

class LayoutGuide : public ns::Object, private ReferenceType, public LayoutItem {
public:
    LayoutGuide() = default;

    [[nodiscard]] std::string className() const override { return "UILayoutGuide"; }
    [[nodiscard]] std::string description() const override;

    [[nodiscard]] std::shared_ptr<View> owningView() const;
    // The solved frame in the owning view's coordinates (lays the owner's superview out first if needed).
    [[nodiscard]] Rect layoutFrame() const;

    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string_view identifier) { identifier_ = identifier; }

    [[nodiscard]] View* layoutOwningView() const override { return owningView_; }
    [[nodiscard]] bool isLayoutGuide() const override { return true; }
    [[nodiscard]] std::string layoutItemDescription() const override;

    // What a built-in guide follows; a plain guide is free.
    enum class Kind { Plain, Margins, SafeArea };
    [[nodiscard]] Kind kind() const { return kind_; }

private:
    friend class View;
    friend class LayoutEngine;
    View* owningView_ = nullptr; // the owner keeps the guide and clears this when it goes
    Kind kind_ = Kind::Plain;
    std::string identifier_;
};

} // namespace ui
