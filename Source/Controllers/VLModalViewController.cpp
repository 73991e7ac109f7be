#include "Source/Controllers/VLModalViewController.h"

#include "UIKit/Core/View.h"

void VLModalViewController::slideIn() {
    auto sheet = actionSheetView_;
    if (!sheet) {
        return;
    }
    auto root = view();
    const double height = root->bounds().size.height;
    const auto size = sheet->frame().size;
    sheet->setFrame(ui::Rect{0, height, size.width, size.height});
    root->addSubview(sheet);
    ui::View::animateWithDuration(kSlideInDuration, [sheet, height, size] {
        sheet->setFrame(ui::Rect{0, height - size.height, size.width, size.height});
    });
}

void VLModalViewController::slideOut() {
    auto root = view();
    const double height = root->bounds().size.height;
    auto sheet = actionSheetView_;
    std::weak_ptr<ui::View> weakRoot = root;
    ui::View::animateWithDuration(
        kSlideOutDuration,
        [sheet, height] {
            if (sheet) {
                sheet->setFrame(ui::Rect{0, height, sheet->frame().size.width, sheet->frame().size.height});
            }
        },
        [weakRoot](bool) {
            if (auto view = weakRoot.lock()) {
                view->removeFromSuperview();
            }
        });
}
