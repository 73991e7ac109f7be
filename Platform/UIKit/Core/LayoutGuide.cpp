#include "UIKit/Core/LayoutGuide.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Core/LayoutEngine.h"
#include "UIKit/Core/View.h"

namespace ui {

std::shared_ptr<View> LayoutGuide::owningView() const {
    return owningView_ ? std::static_pointer_cast<View>(owningView_->weak_from_this().lock()) : nullptr;
}

Rect LayoutGuide::layoutFrame() const {
    if (!owningView_) {
        return {};
    }
    auto& engine = LayoutEngine::shared();
    engine.enter(*const_cast<LayoutGuide*>(this));
    engine.guideInsetsChanged(*owningView_);
    return engine.solvedFrame(*this);
}

std::string LayoutGuide::layoutItemDescription() const {
    const char* kind = kind_ == Kind::Margins
                           ? "UIViewLayoutMarginsGuide"
                           : (kind_ == Kind::SafeArea ? "UIViewSafeAreaLayoutGuide" : "UILayoutGuide");
    return ns::format("%s:%p", kind, static_cast<const void*>(this)) +
           (identifier_.empty() ? std::string() : " '" + identifier_ + "'");
}

std::string LayoutGuide::description() const {
    return "<" + layoutItemDescription() + ">";
}

} // namespace ui
