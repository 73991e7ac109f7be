#pragma once
// Stands in as a collection view's delegate (and flow-layout delegate) so that streams can observe selection
// while a screen keeps a delegate of its own for layout and scrolling: every call goes on to the forward
// delegate. Set a screen's delegate through setForwardToDelegate once a proxy is installed.

#include "Rx/Observable.h"
#include "Rx/PublishSubject.h"
#include "Rx/UI/ScrollViewDelegateForwarder.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"

#include <memory>
#include <string>

namespace rx {

class CollectionViewDelegateProxy final : public ui::CollectionViewDelegateFlowLayout,
                                          public ScrollViewDelegateForwarder {
public:
    using DelegateType = ui::CollectionViewDelegate;

    // The proxy of `collectionView`, installed as its delegate on first use; the delegate it replaces becomes
    // the forward delegate. It lives as long as the collection view. Main thread.
    [[nodiscard]] static std::shared_ptr<CollectionViewDelegateProxy>
    proxy(const std::shared_ptr<ui::CollectionView>& collectionView);

    [[nodiscard]] std::shared_ptr<ui::CollectionViewDelegate> forwardToDelegate() const { return forward_.lock(); }
    void setForwardToDelegate(std::weak_ptr<ui::CollectionViewDelegate> delegate) { forward_ = std::move(delegate); }

    // Index paths of items the user selects or deselects.
    [[nodiscard]] Observable<ui::IndexPath> itemSelected() const { return selected_.asObservable(); }
    [[nodiscard]] Observable<ui::IndexPath> itemDeselected() const { return deselected_.asObservable(); }

    std::optional<bool> shouldHighlightItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    void didHighlightItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    void didUnhighlightItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    std::optional<bool> shouldSelectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    std::optional<bool> shouldDeselectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    void didDeselectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::CollectionView& cv, ui::CollectionViewCell& cell, const ui::IndexPath& indexPath) override;
    void didEndDisplayingCell(ui::CollectionView& cv, ui::CollectionViewCell& cell,
                              const ui::IndexPath& indexPath) override;
    void willDisplaySupplementaryView(ui::CollectionView& cv, ui::CollectionReusableView& view, const std::string& kind,
                                      const ui::IndexPath& indexPath) override;
    void didEndDisplayingSupplementaryView(ui::CollectionView& cv, ui::CollectionReusableView& view,
                                           const std::string& kind, const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                         long section) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                              long section) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& cv,
                                                                   ui::CollectionViewLayout& layout,
                                                                   long section) override;
    std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                            long section) override;
    std::optional<ui::Size> referenceSizeForFooterInSection(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                            long section) override;

protected:
    [[nodiscard]] std::shared_ptr<ui::ScrollViewDelegate> scrollForwardTarget() const override {
        return forward_.lock();
    }

private:
    std::weak_ptr<ui::CollectionViewDelegate> forward_;
    PublishSubject<ui::IndexPath> selected_;
    PublishSubject<ui::IndexPath> deselected_;
};

} // namespace rx
