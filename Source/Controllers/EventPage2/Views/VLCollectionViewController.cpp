#include "Source/Controllers/EventPage2/Views/VLCollectionViewController.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "UIKit/Core/Layout.h"

void VLCollectionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirectionHorizontal);
    collectionView_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    collectionView_->setBackgroundColor(ui::Color::whiteColor());
    collectionView_->setShowsHorizontalScrollIndicator(false);
    ui::setRoles(*collectionView_, this);
    ui::Layout().add(view(), {collectionView_}).pin(collectionView_, view()).activate();
}

void VLCollectionViewController::reloadData() {
    if (collectionView_) {
        collectionView_->reloadData();
    }
}

long VLCollectionViewController::numberOfItemsInSection(ui::CollectionView&, long) {
    return static_cast<long>(dataArray_.size());
}

std::shared_ptr<ui::CollectionViewCell>
VLCollectionViewController::cellForItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCell(cellIdentifier_, indexPath);
    configureCollectionViewCell(*cell, indexPath);
    return cell;
}

std::optional<ui::Size> VLCollectionViewController::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                           ui::CollectionViewLayout&,
                                                                           const ui::IndexPath& indexPath) {
    return sizeForItemAtIndexPath(indexPath);
}

std::optional<ui::EdgeInsets> VLCollectionViewController::insetForSectionAtIndex(ui::CollectionView& cv,
                                                                                 ui::CollectionViewLayout&, long) {
    return insertForHorizontalLayoutForCollectionView(cv);
}

std::optional<double> VLCollectionViewController::minimumLineSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                      ui::CollectionViewLayout&, long) {
    return cellSpace();
}

std::optional<double> VLCollectionViewController::minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                           ui::CollectionViewLayout&,
                                                                                           long) {
    return cellSpace();
}

void VLCollectionViewController::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    didSelectItemAtIndexPath(indexPath);
}
