#include "VLUIKit/Views/VLCalendarLayout.h"

#include "UIKit/Controls/CollectionView.h"

#include <algorithm>

void VLCalendarLayout::prepareLayout() {
    ui::CollectionViewLayout::prepareLayout();
    attributes_.reset();
}

const std::map<ui::IndexPath, ui::CollectionViewLayoutAttributesPtr>&
VLCalendarLayout::layoutAttributePerIndexPath() const {
    if (attributes_) {
        return *attributes_;
    }
    attributes_.emplace();
    double y = 0;
    auto* view = collectionView();
    const auto d = delegate();
    if (view && d) {
        const long sections = view->numberOfSections();
        for (long section = 0; section < sections; ++section) {
            const long items = view->numberOfItemsInSection(section);
            for (long item = 0; item < items; ++item) {
                const auto indexPath = ui::IndexPath::forItem(item, section);
                const ui::Size size = d->sizeForItemAtIndexPath(indexPath);
                auto attributes = ui::CollectionViewLayoutAttributes::forCell(indexPath);
                attributes->setFrame({{0, y}, size});
                (*attributes_)[indexPath] = attributes;
                y += size.height;
            }
        }
    }
    contentHeight_ = y;
    return *attributes_;
}

ui::Size VLCalendarLayout::collectionViewContentSize() const {
    static_cast<void>(layoutAttributePerIndexPath());
    const auto* view = collectionView();
    const ui::Size frame = view ? view->frame().size : ui::Size{};
    return {frame.width, std::max(contentHeight_, frame.height + 1)};
}

std::vector<ui::CollectionViewLayoutAttributesPtr>
VLCalendarLayout::layoutAttributesForElementsInRect(const ui::Rect& rect) const {
    std::vector<ui::CollectionViewLayoutAttributesPtr> result;
    for (const auto& [indexPath, attributes] : layoutAttributePerIndexPath()) {
        if (attributes->frame().intersects(rect)) {
            result.push_back(attributes);
        }
    }
    return result;
}

ui::CollectionViewLayoutAttributesPtr
VLCalendarLayout::layoutAttributesForItemAtIndexPath(const ui::IndexPath& indexPath) const {
    const auto& all = layoutAttributePerIndexPath();
    const auto found = all.find(indexPath);
    return found == all.end() ? nullptr : found->second;
}
