#pragma once
// The event info page's table: it scrolls over the page's header picture and lets every touch that lands on
// none of its rows or other subviews fall through to the views behind it. The table itself never takes a
// touch.

#include "UIKit/Controls/TableView.h"

#include <memory>
#include <string>

class VLPassThroughTableView : public ui::TableView {
public:
    using ui::TableView::TableView;
    [[nodiscard]] std::string className() const override { return "VLPassThroughTableView"; }
    [[nodiscard]] std::shared_ptr<ui::View> hitTest(ui::Point point, const std::shared_ptr<ui::Event>& event) override;
};
