#pragma once
// What a screen answers for a firm press on a view it registered for previewing: the screen to preview
// at a point (nullptr: no preview there), and what to do when the press goes on to open it.

#include "UIKit/Core/Geometry.h"

#include <memory>

namespace ui {

class ViewController;
class ViewControllerPreviewing;

class ViewControllerPreviewingDelegate {
public:
    virtual ~ViewControllerPreviewingDelegate() = default;
    // `location` is in the context's source view.
    virtual std::shared_ptr<ViewController>
    previewingContextViewControllerForLocation(ViewControllerPreviewing& context, Point location) = 0;
    virtual void previewingContextCommitViewController(ViewControllerPreviewing& context,
                                                       const std::shared_ptr<ViewController>& viewController) = 0;
};

} // namespace ui
