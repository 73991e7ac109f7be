#pragma once
// The results table's header when a search found nothing (or found things only in other places): an
// optional title view over a centred message, between two separator lines. The UI kit's empty-state view
// is not part of the build yet; this stands in for the part of it the results screen uses.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

class VLResultsNoResultsView : public ui::View {
public:
    VLResultsNoResultsView();
    [[nodiscard]] std::string className() const override { return "VLResultsNoResultsView"; }

    // Replaces the title view; none removes it.
    void addTitleView(const std::shared_ptr<ui::View>& titleView);
    [[nodiscard]] const std::shared_ptr<ui::View>& titleView() const { return titleView_; }
    void setMessage(const std::string& message);
    [[nodiscard]] std::string message() const;
    [[nodiscard]] const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
    void setTopSeparatorHidden(bool hidden);
    void setBottomSeparatorHidden(bool hidden);
    [[nodiscard]] bool isTopSeparatorHidden() const { return topSeparator_->isHidden(); }
    [[nodiscard]] bool isBottomSeparatorHidden() const { return bottomSeparator_->isHidden(); }

    // Keeps the width and takes the height the title and the wrapped message need.
    void setWidth(double width);
    void layoutSubviews() override;

private:
    [[nodiscard]] double heightForWidth(double width) const;

    std::shared_ptr<ui::View> titleView_;
    std::shared_ptr<ui::Label> messageLabel_ = std::make_shared<ui::Label>();
    std::shared_ptr<ui::View> topSeparator_ = std::make_shared<ui::View>();
    std::shared_ptr<ui::View> bottomSeparator_ = std::make_shared<ui::View>();
};
