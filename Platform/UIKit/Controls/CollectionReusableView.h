#pragma once
// A view a collection view places from layout attributes and reuses by identifier: the base of cells and
// of supplementary views (headers, footers).

#include "UIKit/Controls/CollectionViewLayoutAttributes.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class CollectionReusableView : public View {
public:
    CollectionReusableView();
    explicit CollectionReusableView(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UICollectionReusableView"; }

    [[nodiscard]] const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string_view identifier) { reuseIdentifier_ = identifier; }

    // Called by the collection view before a dequeue hands the view out again. Subclasses call the base.
    virtual void prepareForReuse() {}
    // Takes frame, alpha, transform, z order and visibility from the attributes.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes);
    // Self-sizing: the attributes with the size the view wants at the proposed size. The default fits the
    // content view's constraints (or sizeThatFits) keeping the proposed width in vertical layouts.
    [[nodiscard]] virtual CollectionViewLayoutAttributesPtr
    preferredLayoutAttributesFittingAttributes(const CollectionViewLayoutAttributes& attributes);

protected:
    // The view whose constraints define the preferred size (cells answer their content view).
    [[nodiscard]] virtual View& sizingView() { return *this; }

private:
    std::string reuseIdentifier_;
};

} // namespace ui
