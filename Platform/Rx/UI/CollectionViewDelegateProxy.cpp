#include "Rx/UI/CollectionViewDelegateProxy.h"

#include "Rx/UI/detail/ProxyRegistry.h"

namespace rx {

std::shared_ptr<CollectionViewDelegateProxy>
CollectionViewDelegateProxy::proxy(const std::shared_ptr<ui::CollectionView>& collectionView) {
    static detail::ProxyRegistry<ui::CollectionView, CollectionViewDelegateProxy> registry;
    return registry.proxyFor(collectionView,
                             [](ui::CollectionView& view, const std::shared_ptr<CollectionViewDelegateProxy>& proxy) {
                                 proxy->setForwardToDelegate(view.delegate());
                                 view.setDelegate(proxy);
                             });
}

std::optional<bool> CollectionViewDelegateProxy::shouldHighlightItemAtIndexPath(ui::CollectionView& cv,
                                                                                const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->shouldHighlightItemAtIndexPath(cv, indexPath)
                  : ui::CollectionViewDelegate::shouldHighlightItemAtIndexPath(cv, indexPath);
}

void CollectionViewDelegateProxy::didHighlightItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didHighlightItemAtIndexPath(cv, indexPath);
    }
}

void CollectionViewDelegateProxy::didUnhighlightItemAtIndexPath(ui::CollectionView& cv,
                                                                const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didUnhighlightItemAtIndexPath(cv, indexPath);
    }
}

std::optional<bool> CollectionViewDelegateProxy::shouldSelectItemAtIndexPath(ui::CollectionView& cv,
                                                                             const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->shouldSelectItemAtIndexPath(cv, indexPath)
                  : ui::CollectionViewDelegate::shouldSelectItemAtIndexPath(cv, indexPath);
}

std::optional<bool> CollectionViewDelegateProxy::shouldDeselectItemAtIndexPath(ui::CollectionView& cv,
                                                                               const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->shouldDeselectItemAtIndexPath(cv, indexPath)
                  : ui::CollectionViewDelegate::shouldDeselectItemAtIndexPath(cv, indexPath);
}

void CollectionViewDelegateProxy::didSelectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) {
    selected_.onNext(indexPath);
    if (auto target = forwardToDelegate()) {
        target->didSelectItemAtIndexPath(cv, indexPath);
    }
}

void CollectionViewDelegateProxy::didDeselectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) {
    deselected_.onNext(indexPath);
    if (auto target = forwardToDelegate()) {
        target->didDeselectItemAtIndexPath(cv, indexPath);
    }
}

void CollectionViewDelegateProxy::willDisplayCell(ui::CollectionView& cv, ui::CollectionViewCell& cell,
                                                  const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->willDisplayCell(cv, cell, indexPath);
    }
}

void CollectionViewDelegateProxy::didEndDisplayingCell(ui::CollectionView& cv, ui::CollectionViewCell& cell,
                                                       const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didEndDisplayingCell(cv, cell, indexPath);
    }
}

void CollectionViewDelegateProxy::willDisplaySupplementaryView(ui::CollectionView& cv, ui::CollectionReusableView& view,
                                                               const std::string& kind,
                                                               const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->willDisplaySupplementaryView(cv, view, kind, indexPath);
    }
}

void CollectionViewDelegateProxy::didEndDisplayingSupplementaryView(ui::CollectionView& cv,
                                                                    ui::CollectionReusableView& view,
                                                                    const std::string& kind,
                                                                    const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didEndDisplayingSupplementaryView(cv, view, kind, indexPath);
    }
}

std::optional<ui::Size> CollectionViewDelegateProxy::sizeForItemAtIndexPath(ui::CollectionView& cv,
                                                                            ui::CollectionViewLayout& layout,
                                                                            const ui::IndexPath& indexPath) {
    auto target = std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(forwardToDelegate());
    return target ? target->sizeForItemAtIndexPath(cv, layout, indexPath)
                  : ui::CollectionViewDelegateFlowLayout::sizeForItemAtIndexPath(cv, layout, indexPath);
}

std::optional<ui::EdgeInsets> CollectionViewDelegateProxy::insetForSectionAtIndex(ui::CollectionView& cv,
                                                                                  ui::CollectionViewLayout& layout,
                                                                                  long section) {
    auto target = std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(forwardToDelegate());
    return target ? target->insetForSectionAtIndex(cv, layout, section)
                  : ui::CollectionViewDelegateFlowLayout::insetForSectionAtIndex(cv, layout, section);
}

std::optional<double> CollectionViewDelegateProxy::minimumLineSpacingForSectionAtIndex(ui::CollectionView& cv,
                                                                                       ui::CollectionViewLayout& layout,
                                                                                       long section) {
    auto target = std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(forwardToDelegate());
    return target ? target->minimumLineSpacingForSectionAtIndex(cv, layout, section)
                  : ui::CollectionViewDelegateFlowLayout::minimumLineSpacingForSectionAtIndex(cv, layout, section);
}

std::optional<double>
CollectionViewDelegateProxy::minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& cv,
                                                                      ui::CollectionViewLayout& layout, long section) {
    auto target = std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(forwardToDelegate());
    return target ? target->minimumInteritemSpacingForSectionAtIndex(cv, layout, section)
                  : ui::CollectionViewDelegateFlowLayout::minimumInteritemSpacingForSectionAtIndex(cv, layout, section);
}

std::optional<ui::Size> CollectionViewDelegateProxy::referenceSizeForHeaderInSection(ui::CollectionView& cv,
                                                                                     ui::CollectionViewLayout& layout,
                                                                                     long section) {
    auto target = std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(forwardToDelegate());
    return target ? target->referenceSizeForHeaderInSection(cv, layout, section)
                  : ui::CollectionViewDelegateFlowLayout::referenceSizeForHeaderInSection(cv, layout, section);
}

std::optional<ui::Size> CollectionViewDelegateProxy::referenceSizeForFooterInSection(ui::CollectionView& cv,
                                                                                     ui::CollectionViewLayout& layout,
                                                                                     long section) {
    auto target = std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(forwardToDelegate());
    return target ? target->referenceSizeForFooterInSection(cv, layout, section)
                  : ui::CollectionViewDelegateFlowLayout::referenceSizeForFooterInSection(cv, layout, section);
}

} // namespace rx
