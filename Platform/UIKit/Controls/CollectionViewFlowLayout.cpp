#include "UIKit/Controls/CollectionViewFlowLayout.h"

#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"

#include <algorithm>

namespace ui {

namespace {
// Rounding slack when deciding whether an item still fits on a line.
constexpr double kFitTolerance = 1e-6;
} // namespace

void CollectionViewFlowLayout::setScrollDirection(CollectionViewScrollDirection direction) {
    scrollDirection_ = direction;
    invalidateLayout();
}

void CollectionViewFlowLayout::setItemSize(Size size) {
    itemSize_ = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setEstimatedItemSize(Size size) {
    estimatedItemSize_ = size;
    measured_.clear();
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    minimumLineSpacing_ = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    minimumInteritemSpacing_ = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setSectionInset(const EdgeInsets& insets) {
    sectionInset_ = insets;
    invalidateLayout();
}

void CollectionViewFlowLayout::setHeaderReferenceSize(Size size) {
    headerReferenceSize_ = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setFooterReferenceSize(Size size) {
    footerReferenceSize_ = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setSectionHeadersPinToVisibleBounds(bool value) {
    pinHeaders_ = value;
    invalidateLayout();
}

void CollectionViewFlowLayout::invalidateLayout() {
    CollectionViewLayout::invalidateLayout();
}

void CollectionViewFlowLayout::prepareLayout() {
    items_.clear();
    supplementary_.clear();
    sectionRects_.clear();
    contentSize_ = Size::zero();
    CollectionView* cv = collectionView();
    if (!cv) {
        return;
    }
    const Rect b = cv->bounds();
    preparedBounds_ = b;
    const EdgeInsets ci = cv->adjustedContentInset();
    const bool vertical = scrollDirection_ == CollectionViewScrollDirectionVertical;
    // Extent across the lines: the visible width (vertical) or height (horizontal) inside the content insets.
    const double extent = vertical ? b.size.width - ci.left - ci.right : b.size.height - ci.top - ci.bottom;
    auto flow = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(cv->delegate());

    auto acrossOf = [&](Size s) { return vertical ? s.width : s.height; };
    auto alongOf = [&](Size s) { return vertical ? s.height : s.width; };
    auto frameAt = [&](double along, double across, Size s) {
        return vertical ? Rect{across, along, s.width, s.height} : Rect{along, across, s.width, s.height};
    };

    double along = 0;
    const long sections = cv->numberOfSections();
    for (long s = 0; s < sections; ++s) {
        const EdgeInsets in =
            (flow ? flow->insetForSectionAtIndex(*cv, *this, s) : std::nullopt).value_or(sectionInset_);
        const double lineSpacing = (flow ? flow->minimumLineSpacingForSectionAtIndex(*cv, *this, s) : std::nullopt)
                                       .value_or(minimumLineSpacing_);
        const double interSpacing =
            (flow ? flow->minimumInteritemSpacingForSectionAtIndex(*cv, *this, s) : std::nullopt)
                .value_or(minimumInteritemSpacing_);
        const Size header =
            (flow ? flow->referenceSizeForHeaderInSection(*cv, *this, s) : std::nullopt).value_or(headerReferenceSize_);
        const Size footer =
            (flow ? flow->referenceSizeForFooterInSection(*cv, *this, s) : std::nullopt).value_or(footerReferenceSize_);
        const double sectionStart = along;

        if (alongOf(header) > 0) {
            auto a = CollectionViewLayoutAttributes::forSupplementaryView(CollectionElementKindSectionHeader, {s, 0});
            a->setFrame(vertical ? Rect{0, along, extent, header.height} : Rect{along, 0, header.width, extent});
            a->setZIndex(10);
            supplementary_[{CollectionElementKindSectionHeader, s}] = a;
            along += alongOf(header);
        }

        const long count = cv->numberOfItemsInSection(s);
        std::vector<CollectionViewLayoutAttributesPtr> section;
        section.reserve(static_cast<std::size_t>(count));
        if (count > 0) {
            const double leadAlong = vertical ? in.top : in.left;
            const double trailAlong = vertical ? in.bottom : in.right;
            const double leadAcross = vertical ? in.left : in.top;
            const double trailAcross = vertical ? in.right : in.bottom;
            const double available = extent - leadAcross - trailAcross;

            std::vector<Size> sizes(static_cast<std::size_t>(count));
            for (long i = 0; i < count; ++i) {
                const IndexPath p{s, i};
                if (auto m = measured_.find(p); m != measured_.end()) {
                    sizes[static_cast<std::size_t>(i)] = m->second;
                } else if (auto asked = flow ? flow->sizeForItemAtIndexPath(*cv, *this, p) : std::nullopt) {
                    sizes[static_cast<std::size_t>(i)] = *asked;
                } else if (selfSizing() && estimatedItemSize_ != CollectionViewFlowLayoutAutomaticSize) {
                    sizes[static_cast<std::size_t>(i)] = estimatedItemSize_;
                } else {
                    sizes[static_cast<std::size_t>(i)] = itemSize_;
                }
            }

            along += leadAlong;
            long i = 0;
            bool firstLine = true;
            while (i < count) {
                const long start = i;
                double used = acrossOf(sizes[static_cast<std::size_t>(i)]);
                ++i;
                while (i < count && used + interSpacing + acrossOf(sizes[static_cast<std::size_t>(i)]) <=
                                        available + kFitTolerance) {
                    used += interSpacing + acrossOf(sizes[static_cast<std::size_t>(i)]);
                    ++i;
                }
                if (!firstLine) {
                    along += lineSpacing;
                }
                firstLine = false;
                double thickness = 0;
                double sum = 0;
                for (long k = start; k < i; ++k) {
                    thickness = std::max(thickness, alongOf(sizes[static_cast<std::size_t>(k)]));
                    sum += acrossOf(sizes[static_cast<std::size_t>(k)]);
                }
                const long n = i - start;
                double across = leadAcross;
                double gap = 0;
                if (n == 1) {
                    across = leadAcross + (available - sum) / 2;
                } else {
                    gap = (available - sum) / static_cast<double>(n - 1);
                }
                for (long k = start; k < i; ++k) {
                    const Size sz = sizes[static_cast<std::size_t>(k)];
                    auto a = CollectionViewLayoutAttributes::forCell({s, k});
                    a->setFrame(frameAt(along + (thickness - alongOf(sz)) / 2, across, sz));
                    section.push_back(a);
                    across += acrossOf(sz) + gap;
                }
                along += thickness;
            }
            along += trailAlong;
        }
        items_.push_back(std::move(section));

        if (alongOf(footer) > 0) {
            auto a = CollectionViewLayoutAttributes::forSupplementaryView(CollectionElementKindSectionFooter, {s, 0});
            a->setFrame(vertical ? Rect{0, along, extent, footer.height} : Rect{along, 0, footer.width, extent});
            a->setZIndex(10);
            supplementary_[{CollectionElementKindSectionFooter, s}] = a;
            along += alongOf(footer);
        }
        sectionRects_.push_back(vertical ? Rect{0, sectionStart, extent, along - sectionStart}
                                         : Rect{sectionStart, 0, along - sectionStart, extent});
    }
    contentSize_ = vertical ? Size{std::max(0.0, extent), along} : Size{along, std::max(0.0, extent)};
}

CollectionViewLayoutAttributesPtr
CollectionViewFlowLayout::pinned(const CollectionViewLayoutAttributesPtr& header) const {
    CollectionView* cv = collectionView();
    if (!pinHeaders_ || !cv) {
        return header->copy();
    }
    auto a = header->copy();
    const auto s = static_cast<std::size_t>(header->indexPath().section);
    const Rect section = sectionRects_[s];
    Rect f = a->frame();
    if (scrollDirection_ == CollectionViewScrollDirectionVertical) {
        const double top = cv->contentOffset().y + cv->adjustedContentInset().top;
        f.origin.y = std::max(f.origin.y, std::min(top, section.maxY() - f.size.height));
    } else {
        const double left = cv->contentOffset().x + cv->adjustedContentInset().left;
        f.origin.x = std::max(f.origin.x, std::min(left, section.maxX() - f.size.width));
    }
    a->setFrame(f);
    return a;
}

std::vector<CollectionViewLayoutAttributesPtr>
CollectionViewFlowLayout::layoutAttributesForElementsInRect(const Rect& rect) const {
    std::vector<CollectionViewLayoutAttributesPtr> out;
    auto meets = [&](const Rect& f) {
        return f.maxX() > rect.minX() && f.minX() < rect.maxX() && f.maxY() > rect.minY() && f.minY() < rect.maxY();
    };
    for (const auto& section : items_) {
        for (const auto& a : section) {
            if (meets(a->frame())) {
                out.push_back(a->copy());
            }
        }
    }
    for (const auto& [key, a] : supplementary_) {
        auto shown = key.first == CollectionElementKindSectionHeader ? pinned(a) : a->copy();
        if (meets(shown->frame())) {
            out.push_back(shown);
        }
    }
    return out;
}

CollectionViewLayoutAttributesPtr
CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(const IndexPath& p) const {
    if (p.section < 0 || p.section >= static_cast<long>(items_.size())) {
        return nullptr;
    }
    const auto& section = items_[static_cast<std::size_t>(p.section)];
    if (p.row < 0 || p.row >= static_cast<long>(section.size())) {
        return nullptr;
    }
    return section[static_cast<std::size_t>(p.row)]->copy();
}

CollectionViewLayoutAttributesPtr
CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                     const IndexPath& p) const {
    auto it = supplementary_.find({kind, p.section});
    if (it == supplementary_.end()) {
        return nullptr;
    }
    return kind == CollectionElementKindSectionHeader ? pinned(it->second) : it->second->copy();
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const {
    return pinHeaders_ || newBounds.size != preparedBounds_.size;
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForPreferredLayoutAttributes(
    const CollectionViewLayoutAttributes& preferred, const CollectionViewLayoutAttributes& original) {
    if (!selfSizing() || preferred.representedElementCategory() != CollectionElementCategoryCell ||
        preferred.size() == original.size()) {
        return false;
    }
    measured_[preferred.indexPath()] = preferred.size();
    return true;
}

} // namespace ui
