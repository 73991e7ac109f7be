#include "UIKit/Core/LayoutItem.h"

#include "UIKit/Core/LayoutEngine.h"

namespace ui {

LayoutItem::LayoutItem() : token_(std::make_shared<LayoutItem*>(this)) {}

LayoutItem::~LayoutItem() {
    LayoutEngine::shared().itemDestroyed(*this);
    *token_ = nullptr;
}

LayoutItem* LayoutItem::resolve(const std::weak_ptr<LayoutItem*>& token) {
    auto p = token.lock();
    return p ? *p : nullptr;
}

} // namespace ui
