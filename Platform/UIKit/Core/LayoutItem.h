#pragma once
// What a layout constraint can refer to: a view or a layout guide. Gives both the same anchors and the
// engine bookkeeping. Anchors and constraints refer to items through a token that dies with the item, so
// they can be made inside constructors and never dangle.

#include "UIKit/Core/LayoutAnchor.h"

#include <memory>

namespace ui {

class View;
class LayoutEngine;
struct LayoutItemState;

class LayoutItem {
public:
    LayoutItem();
    LayoutItem(const LayoutItem&) = delete;
    LayoutItem& operator=(const LayoutItem&) = delete;
    virtual ~LayoutItem();

    [[nodiscard]] LayoutXAxisAnchor leadingAnchor() const { return {token_, LayoutAttributeLeading}; }
    [[nodiscard]] LayoutXAxisAnchor trailingAnchor() const { return {token_, LayoutAttributeTrailing}; }
    [[nodiscard]] LayoutXAxisAnchor leftAnchor() const { return {token_, LayoutAttributeLeft}; }
    [[nodiscard]] LayoutXAxisAnchor rightAnchor() const { return {token_, LayoutAttributeRight}; }
    [[nodiscard]] LayoutXAxisAnchor centerXAnchor() const { return {token_, LayoutAttributeCenterX}; }
    [[nodiscard]] LayoutYAxisAnchor topAnchor() const { return {token_, LayoutAttributeTop}; }
    [[nodiscard]] LayoutYAxisAnchor bottomAnchor() const { return {token_, LayoutAttributeBottom}; }
    [[nodiscard]] LayoutYAxisAnchor centerYAnchor() const { return {token_, LayoutAttributeCenterY}; }
    [[nodiscard]] LayoutDimension widthAnchor() const { return {token_, LayoutAttributeWidth}; }
    [[nodiscard]] LayoutDimension heightAnchor() const { return {token_, LayoutAttributeHeight}; }

    // The view whose coordinate space the item lives in: a view itself, or a guide's owning view.
    [[nodiscard]] virtual View* layoutOwningView() const = 0;
    [[nodiscard]] virtual bool isLayoutGuide() const { return false; }
    [[nodiscard]] virtual std::string layoutItemDescription() const = 0;

    // Handle anchors and constraints keep; resolves to null once the item is gone.
    [[nodiscard]] const std::shared_ptr<LayoutItem*>& layoutToken() const { return token_; }
    [[nodiscard]] static LayoutItem* resolve(const std::weak_ptr<LayoutItem*>& token);

private:
    friend class LayoutEngine;
    std::shared_ptr<LayoutItem*> token_;
    std::unique_ptr<LayoutItemState> layoutState_;
};

} // namespace ui
