#pragma once
// A scroll view that lets touches on its empty areas through to the views behind it; only touches on its
// subviews are handled here.

#include "UIKit/Controls/ScrollView.h"

#include <memory>
#include <string>

class VLSemiScrollableScrollView : public ui::ScrollView {
public:
    using ui::ScrollView::ScrollView;
    [[nodiscard]] std::string className() const override { return "VLSemiScrollableScrollView"; }

    [[nodiscard]] std::shared_ptr<ui::View> hitTest(ui::Point point, const std::shared_ptr<ui::Event>& event) override;
};
