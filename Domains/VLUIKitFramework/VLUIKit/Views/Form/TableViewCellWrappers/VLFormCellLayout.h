#pragma once
// Where the form cells put their field: 20 points in from each side, the top padding below the content's
// top, the bottom padding above its bottom (when the field reaches it), 50 points high.

#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <optional>
#include <vector>

namespace VLFormCellLayout {

// Not yet active, so a cell can add its own and activate them together.
[[nodiscard]] inline std::vector<ui::LayoutConstraintPtr>
fieldConstraints(ui::View& field, ui::View& content, double topPadding, std::optional<double> bottomPadding) {
    std::vector<ui::LayoutConstraintPtr> constraints{
        field.leadingAnchor().constraintEqualToAnchor(content.leadingAnchor(), 20),
        field.trailingAnchor().constraintEqualToAnchor(content.trailingAnchor(), -20),
        field.topAnchor().constraintEqualToAnchor(content.topAnchor(), topPadding),
    };
    if (bottomPadding) {
        constraints.push_back(field.bottomAnchor().constraintEqualToAnchor(content.bottomAnchor(), -*bottomPadding));
    }
    constraints.push_back(field.heightAnchor().constraintEqualToConstant(50));
    return constraints;
}

} // namespace VLFormCellLayout
