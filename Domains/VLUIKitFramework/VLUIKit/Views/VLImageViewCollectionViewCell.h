#pragma once
// A collection cell showing one image (the PDF viewer's page thumbnails).

#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>

class VLImageViewCollectionViewCell : public ui::CollectionViewCell,
                                      public ui::NibLoadable<VLImageViewCollectionViewCell> {
public:
    [[nodiscard]] std::string className() const override { return "VLImageViewCollectionViewCell"; }
    static void registerInterfaceFile();

    [[nodiscard]] const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

private:
    std::shared_ptr<ui::ImageView> imageView_;
};
