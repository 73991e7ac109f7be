#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUIKit/Views/VLAlertView.h"
#include "VLUIKit/Views/VLDatePickerView.h"
#include "VLUIKit/Views/VLDisclosureInfoView.h"
#include "VLUIKit/Views/VLEventWithoutDateView.h"
#include "VLUIKit/Views/VLImageViewCollectionViewCell.h"
#include "VLUIKit/Views/VLNoResultsView.h"
#include "VLUIKit/Views/VLNoResultsWithButtonView.h"
#include "VLUIKit/Views/VLNotificationView.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Nib.h"
#include "VLUtilities/UI/VLColor.h"

#include <functional>
#include <map>
#include <numbers>

namespace VLUIKit {

void registerLibraryHooks() {
    ns::callOncePerReset<struct VLUIKitHooks>("VLUIKit::registerLibraryHooks", [] {
        VLAlertView::registerInterfaceFile();
        VLDatePickerView::registerInterfaceFile();
        VLEventWithoutDateView::registerInterfaceFile();
        VLNoResultsView::registerInterfaceFile();
        VLNoResultsWithButtonView::registerInterfaceFile();
        VLDisclosureInfoView::registerInterfaceFile();
        VLImageViewCollectionViewCell::registerInterfaceFile();
        // Made in code by its constructor; the interface file adds nothing.
        ui::Nib::registerClass<VLNotificationView>([](VLNotificationView&) {});
    });
}

namespace {

using Drawing = std::function<void(ui::GraphicsContext&)>;

// The kit's small icons are drawn, not shipped: a pencil (open step), a filled success mark (complete step)
// and a circular arrow (refresh).
const std::map<std::string, std::pair<ui::Size, Drawing>, std::less<>>& drawnIcons() {
    static const std::map<std::string, std::pair<ui::Size, Drawing>, std::less<>> icons{
        {"edit_icon",
         {{32, 32},
          [](ui::GraphicsContext& c) {
              c.setStrokeColor(VLColor::velbrinSlateColor());
              c.setLineWidth(1.5);
              c.strokePath(ui::BezierPath::bezierPathWithOvalInRect({1, 1, 30, 30}));
              ui::BezierPath pencil;
              pencil.moveToPoint({10, 22});
              pencil.addLineToPoint({19.5, 12.5});
              pencil.addLineToPoint({22.5, 15.5});
              pencil.addLineToPoint({13, 25});
              pencil.addLineToPoint({9, 26});
              pencil.closePath();
              c.setFillColor(VLColor::velbrinSlateColor());
              c.fillPath(pencil);
              c.fillPath(ui::BezierPath::bezierPathWithRoundedRect({20.5, 9.5, 4, 4}, 1));
          }}},
        {"success_filled",
         {{32, 32},
          [](ui::GraphicsContext& c) {
              c.setFillColor(VLColor::velbrinTealColor());
              c.fillEllipseInRect({1, 1, 30, 30});
              ui::BezierPath tick;
              tick.moveToPoint({9, 16.5});
              tick.addLineToPoint({14, 21.5});
              tick.addLineToPoint({23, 11.5});
              c.setStrokeColor(ui::Color::whiteColor());
              c.setLineWidth(2.5);
              c.setLineCap(ui::LineCapRound);
              c.setLineJoin(ui::LineJoinRound);
              c.strokePath(tick);
          }}},
        {"web-view-refresh-icon",
         {{24, 24},
          [](ui::GraphicsContext& c) {
              constexpr double pi = std::numbers::pi;
              c.setStrokeColor(VLColor::velbrinSlateColor());
              c.setLineWidth(2);
              c.strokePath(ui::BezierPath::bezierPathWithArcCenter({12, 12}, 8, -pi / 3, 1.55 * pi, true));
              ui::BezierPath head;
              head.moveToPoint({14, 2.5});
              head.addLineToPoint({21, 5.5});
              head.addLineToPoint({15, 10});
              head.closePath();
              c.setFillColor(VLColor::velbrinSlateColor());
              c.fillPath(head);
          }}},
    };
    return icons;
}

} // namespace

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    // The library's images ship in the resources' shared Images folder.
    if (auto image = ui::Image::imageNamed(name)) {
        return image;
    }
    const auto& icons = drawnIcons();
    if (auto it = icons.find(name); it != icons.end()) {
        return ui::Image::imageWithSize(it->second.first, 2, false, it->second.second);
    }
    return nullptr;
}

} // namespace VLUIKit
