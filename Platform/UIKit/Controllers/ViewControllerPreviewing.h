#pragma once
// A registration for previewing (peek and pop) on a source view. There is no pressure-sensitive screen
// here: a firm press is played by peek(), the deeper press by pop(), a release without it by endPeek().

#include "Foundation/Core/Object.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>

namespace ui {

class View;
class ViewController;
class ViewControllerPreviewingDelegate;

class ViewControllerPreviewing : public ns::Object, private ReferenceType {
public:
    ViewControllerPreviewing(const std::shared_ptr<ViewControllerPreviewingDelegate>& delegate,
                             const std::shared_ptr<View>& sourceView)
        : delegate_(delegate), sourceView_(sourceView) {}
    [[nodiscard]] std::string className() const override { return "UIViewControllerPreviewing"; }

    [[nodiscard]] std::shared_ptr<ViewControllerPreviewingDelegate> delegate() const { return delegate_.lock(); }
    [[nodiscard]] std::shared_ptr<View> sourceView() const { return sourceView_.lock(); }
    // The part of the source view kept sharp around the preview (the delegate may set it while answering).
    [[nodiscard]] Rect sourceRect() const { return sourceRect_; }
    void setSourceRect(Rect rect) { sourceRect_ = rect; }

    // A firm press at `location` (source view coordinates): asks the delegate for a new preview each time.
    std::shared_ptr<ViewController> peek(Point location);
    // The preview being shown, if any.
    [[nodiscard]] std::shared_ptr<ViewController> previewedViewController() const { return previewed_; }
    // Pressing deeper: hands the preview to the delegate to open; returns whether there was one.
    bool pop();
    // The press ends without opening: the preview is discarded.
    void endPeek();

private:
    std::weak_ptr<ViewControllerPreviewingDelegate> delegate_;
    std::weak_ptr<View> sourceView_;
    Rect sourceRect_;
    std::shared_ptr<ViewController> previewed_;
};

} // namespace ui
