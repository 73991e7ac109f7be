#pragma once
// The horizontal row of quantity choices the preselect sheet hosts: one 60-point square per available
// quantity, labelled with the number, centred when they fit. A tap sends the tapped number to the delegate.

#include "Source/Controllers/EventPage2/Views/VLCollectionViewController.h"

#include "UIKit/Controls/CollectionViewCell.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

class VLEventPageQuantitiesViewControllerDelegate {
public:
    virtual ~VLEventPageQuantitiesViewControllerDelegate() = default;
    virtual void didSelectQuantity(const ns::Value& quantity) = 0;
};

class VLEventPageQuantityCell : public ui::CollectionViewCell {
public:
    explicit VLEventPageQuantityCell(const ui::Rect& frame = ui::Rect::zero());
    [[nodiscard]] std::string className() const override { return "VLEventPageQuantityCell"; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    void setSelected(bool selected) override;

private:
    std::shared_ptr<ui::Label> titleLabel_;
};

class VLEventPageQuantitiesViewController : public VLCollectionViewController {
public:
    static constexpr double kCellSize = 60;
    static constexpr double kSpacing = 20;

    [[nodiscard]] std::string className() const override { return "VLEventPageQuantitiesViewController"; }
    void viewDidLoad() override;
    void setAvailableQuantities(const ns::Value& quantities);

    using VLCollectionViewController::didSelectItemAtIndexPath;
    using VLCollectionViewController::sizeForItemAtIndexPath;
    void configureCollectionViewCell(ui::CollectionViewCell& cell, const ui::IndexPath& indexPath) override;
    [[nodiscard]] ui::Size sizeForItemAtIndexPath(const ui::IndexPath& indexPath) override;
    [[nodiscard]] ui::EdgeInsets
    insertForHorizontalLayoutForCollectionView(ui::CollectionView& collectionView) override;
    [[nodiscard]] double cellSpace() override { return kSpacing; }
    void didSelectItemAtIndexPath(const ui::IndexPath& indexPath) override;

    [[nodiscard]] std::shared_ptr<VLEventPageQuantitiesViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLEventPageQuantitiesViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

private:
    std::weak_ptr<VLEventPageQuantitiesViewControllerDelegate> delegate_;
};
