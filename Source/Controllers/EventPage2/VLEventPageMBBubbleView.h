#pragma once
// The price callout of the vector seat map: shows a content view (the seat map's price bubble content) over
// its annotation, only when the annotation has a title, at the content's size, fading in when animated. It
// stays until the map takes it away.

#include "MapKit/VectorMapView.h"

#include <memory>

class VLEventPageMBBubbleView : public vmap::CalloutView {
public:
    static constexpr double kFadeDuration = 0.2;
    // The price bubble's caret hangs below its content; its tip is the callout's bottom.
    static constexpr double kCaretHeight = 6;

    [[nodiscard]] std::string className() const override { return "VLEventPageMBBubbleView"; }
    [[nodiscard]] const std::shared_ptr<ui::View>& bubbleViewContent() const { return content_; }
    // Moves the view in (out of wherever it was shown before).
    void setBubbleViewContent(const std::shared_ptr<ui::View>& content);

    void presentCalloutFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& view,
                                const ui::Rect& constrainedRect, bool animated) override;

private:
    std::shared_ptr<ui::View> content_;
};
