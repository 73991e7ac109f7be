#include "VLUIKit/Views/Form/Common/VLFormImages.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

#include <map>
#include <mutex>
#include <string>

namespace VLFormImages {
namespace {

using Draw = void (*)(ui::GraphicsContext&);

void chevron(ui::GraphicsContext& context, ui::Point a, ui::Point tip, ui::Point b, const ui::Color& color) {
    ui::BezierPath path;
    path.moveToPoint(a);
    path.addLineToPoint(tip);
    path.addLineToPoint(b);
    context.setLineWidth(2);
    context.setLineCap(ui::LineCapRound);
    context.setLineJoin(ui::LineJoinRound);
    context.setStrokeColor(color);
    context.strokePath(path);
}

void eye(ui::GraphicsContext& context, bool struck) {
    ui::BezierPath outline;
    outline.moveToPoint({3, 12.5});
    outline.addQuadCurveToPoint({22, 12.5}, {12.5, 3});
    outline.addQuadCurveToPoint({3, 12.5}, {12.5, 22});
    outline.closePath();
    context.setLineWidth(1.5);
    context.setStrokeColor(VLColor::velbrinGray50Color());
    context.strokePath(outline);
    context.setFillColor(VLColor::velbrinGray50Color());
    context.fillEllipseInRect({9.5, 9.5, 6, 6});
    if (struck) {
        ui::BezierPath line;
        line.moveToPoint({5, 20});
        line.addLineToPoint({20, 5});
        context.setLineWidth(1.5);
        context.strokePath(line);
    }
}

const std::map<std::string, std::pair<ui::Size, Draw>, std::less<>>& drawings() {
    static const std::map<std::string, std::pair<ui::Size, Draw>, std::less<>> table{
        {"form-control-caret",
         {{20, 20},
          [](ui::GraphicsContext& c) {
              chevron(c, {5, 8}, {10, 13}, {15, 8}, VLColor::velbrinSlateColor());
          }}},
        {"grey_padlock",
         {{20, 20},
          [](ui::GraphicsContext& c) {
              ui::BezierPath shackle;
              shackle.moveToPoint({6.5, 9});
              shackle.addLineToPoint({6.5, 6.5});
              shackle.addArcWithCenter({10, 6.5}, 3.5, 3.14159265358979, 0, true);
              shackle.addLineToPoint({13.5, 9});
              c.setLineWidth(1.5);
              c.setStrokeColor(VLColor::velbrinGray50Color());
              c.strokePath(shackle);
              c.setFillColor(VLColor::velbrinGray50Color());
              c.fillPath(ui::BezierPath::bezierPathWithRoundedRect({4.5, 9, 11, 8}, 1.5));
          }}},
        {"Hide", {{25, 25}, [](ui::GraphicsContext& c) { eye(c, false); }}},
        {"UnHide", {{25, 25}, [](ui::GraphicsContext& c) { eye(c, true); }}},
        {"toolbar_previous_on",
         {{22, 22},
          [](ui::GraphicsContext& c) {
              chevron(c, {5, 14}, {11, 8}, {17, 14}, VLColor::velbrinSlateColor());
          }}},
        {"toolbar_previous_off",
         {{22, 22},
          [](ui::GraphicsContext& c) {
              chevron(c, {5, 14}, {11, 8}, {17, 14}, VLColor::velbrinGray50Color());
          }}},
        {"toolbar_next_on",
         {{22, 22},
          [](ui::GraphicsContext& c) {
              chevron(c, {5, 8}, {11, 14}, {17, 8}, VLColor::velbrinSlateColor());
          }}},
        {"toolbar_next_off",
         {{22, 22},
          [](ui::GraphicsContext& c) {
              chevron(c, {5, 8}, {11, 14}, {17, 8}, VLColor::velbrinGray50Color());
          }}},
    };
    return table;
}

} // namespace

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<ui::Image>, std::less<>> cache;
    std::scoped_lock guard(lock);
    if (auto found = cache.find(name); found != cache.end()) {
        return found->second;
    }
    auto image = VLUIKit::imageNamed(name);
    if (!image) {
        const auto& table = drawings();
        if (auto drawing = table.find(name); drawing != table.end()) {
            const Draw draw = drawing->second.second;
            image = ui::Image::imageWithSize(drawing->second.first, 2, false,
                                             [draw](ui::GraphicsContext& context) { draw(context); });
        }
    }
    cache.emplace(std::string(name), image);
    return image;
}

} // namespace VLFormImages
