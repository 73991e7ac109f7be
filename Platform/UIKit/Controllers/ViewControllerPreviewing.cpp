#include "UIKit/Controllers/ViewControllerPreviewing.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/ViewControllerPreviewingDelegate.h"

#include <utility>

namespace ui {

std::shared_ptr<ViewController> ViewControllerPreviewing::peek(Point location) {
    previewed_.reset();
    auto d = delegate();
    auto source = sourceView();
    if (!d || !source || !source->window() || !source->pointInside(location, nullptr)) {
        return nullptr;
    }
    sourceRect_ = source->bounds();
    previewed_ = d->previewingContextViewControllerForLocation(*this, location);
    return previewed_;
}

bool ViewControllerPreviewing::pop() {
    auto preview = std::exchange(previewed_, nullptr);
    auto d = delegate();
    if (!preview || !d) {
        return false;
    }
    d->previewingContextCommitViewController(*this, preview);
    return true;
}

void ViewControllerPreviewing::endPeek() {
    previewed_.reset();
}

} // namespace ui
