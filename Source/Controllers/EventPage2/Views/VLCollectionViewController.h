#pragma once
// A screen of one horizontal, one-section collection view over `dataArray`: subclasses register their cell
// class, configure each cell and size each item; spacing comes from `cellSpace`, insets from
// `insertForHorizontalLayoutForCollectionView`.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDataSource.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>
#include <vector>

class VLCollectionViewController : public ui::ViewController,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegateFlowLayout {
public:
    [[nodiscard]] std::string className() const override { return "VLCollectionViewController"; }
    void viewDidLoad() override;

    template <class T> void registerCellWithClass() {
        cellIdentifier_ = ui::Nib::nameOf<T>();
        (void)view();
        collectionView_->registerClass<T>(cellIdentifier_);
    }

    [[nodiscard]] const std::vector<std::string>& dataArray() const { return dataArray_; }
    void setDataArray(std::vector<std::string> data) { dataArray_ = std::move(data); }
    [[nodiscard]] const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    void reloadData();

    // Hooks of subclasses.
    virtual void configureCollectionViewCell(ui::CollectionViewCell& cell, const ui::IndexPath& indexPath) = 0;
    [[nodiscard]] virtual ui::Size sizeForItemAtIndexPath(const ui::IndexPath& indexPath) = 0;
    [[nodiscard]] virtual ui::EdgeInsets
    insertForHorizontalLayoutForCollectionView(ui::CollectionView& collectionView) {
        (void)collectionView;
        return {};
    }
    [[nodiscard]] virtual double cellSpace() { return 5; }
    virtual void didSelectItemAtIndexPath(const ui::IndexPath& indexPath) { (void)indexPath; }

    // Data source and flow-layout delegate.
    long numberOfItemsInSection(ui::CollectionView& collectionView, long section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                         long section) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                              long section) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& cv,
                                                                   ui::CollectionViewLayout& layout,
                                                                   long section) override;
    void didSelectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;

private:
    std::vector<std::string> dataArray_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::string cellIdentifier_;
};
