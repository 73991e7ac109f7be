#pragma once
// Stacks the calendar's month cells one under the other, each at the size its delegate asks for; the list
// always scrolls, even when the months would fit.

#include "UIKit/Controls/CollectionViewLayout.h"
#include "UIKit/Controls/CollectionViewLayoutAttributes.h"
#include "UIKit/Controls/IndexPath.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLCalendarLayoutDelegate {
public:
    virtual ~VLCalendarLayoutDelegate() = default;
    [[nodiscard]] virtual ui::Size sizeForItemAtIndexPath(const ui::IndexPath& indexPath) = 0;
};

class VLCalendarLayout : public ui::CollectionViewLayout {
public:
    [[nodiscard]] std::string className() const override { return "VLCalendarLayout"; }

    [[nodiscard]] std::shared_ptr<VLCalendarLayoutDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLCalendarLayoutDelegate> delegate) { delegate_ = std::move(delegate); }

    // Built on first use after each prepareLayout.
    [[nodiscard]] const std::map<ui::IndexPath, ui::CollectionViewLayoutAttributesPtr>&
    layoutAttributePerIndexPath() const;
    // The summed height of all items (valid once the attributes are built).
    [[nodiscard]] double contentHeight() const { return contentHeight_; }

    void prepareLayout() override;
    [[nodiscard]] ui::Size collectionViewContentSize() const override;
    [[nodiscard]] std::vector<ui::CollectionViewLayoutAttributesPtr>
    layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
    [[nodiscard]] ui::CollectionViewLayoutAttributesPtr
    layoutAttributesForItemAtIndexPath(const ui::IndexPath& indexPath) const override;

private:
    std::weak_ptr<VLCalendarLayoutDelegate> delegate_;
    mutable std::optional<std::map<ui::IndexPath, ui::CollectionViewLayoutAttributesPtr>> attributes_;
    mutable double contentHeight_ = 0;
};
