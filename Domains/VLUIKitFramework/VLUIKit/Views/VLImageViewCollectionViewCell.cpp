#include "VLUIKit/Views/VLImageViewCollectionViewCell.h"

#include "UIKit/Core/Layout.h"

void VLImageViewCollectionViewCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLImageViewCollectionViewCell>([](VLImageViewCollectionViewCell& cell) {
        cell.imageView_ = std::make_shared<ui::ImageView>();
        cell.imageView_->setContentMode(ui::ViewContentModeScaleAspectFit);
        cell.imageView_->setAccessibilityIdentifier("ImageViewCellImage");
        ui::Layout().add(cell.contentView(), {cell.imageView_}).pinToSuperview(cell.imageView_).activate();
    });
}
