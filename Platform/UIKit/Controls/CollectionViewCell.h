#pragma once
// An item of a collection view: a content view for the item's subviews, background views and the
// selected and highlighted states.

#include "UIKit/Controls/CollectionReusableView.h"

namespace ui {

class CollectionViewCell : public CollectionReusableView {
public:
    CollectionViewCell();
    explicit CollectionViewCell(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UICollectionViewCell"; }

    [[nodiscard]] const std::shared_ptr<View>& contentView() const { return contentView_; }
    [[nodiscard]] const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    [[nodiscard]] const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<View> view);

    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    [[nodiscard]] View& sizingView() override { return *contentView_; }

private:
    void updateSelectionLook();

    std::shared_ptr<View> contentView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace ui
