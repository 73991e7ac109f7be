#include "VLSeatMap/Layers/VLSeatMapBaseLayer.h"

#include "VLSeatMap/Layers/UIBezierPath+Points.h"

VLSeatMapBaseLayer::VLSeatMapBaseLayer() {
    setShouldRasterize(true);
}

ui::Point VLSeatMapBaseLayer::tooltipPointForMapCenter(ui::Point mapCenter) const {
    const ui::Point p = position();
    if (bezierPath_.containsPoint(p)) {
        return p;
    }
    const ui::Point e = UIBezierPathPoints::closestPointToPoint(bezierPath_, p);
    const ui::Point f{e.x + (e.x - mapCenter.x), e.y + (e.y - mapCenter.y)};
    const ui::Point g = UIBezierPathPoints::closestPointToPoint(bezierPath_, f);
    const ui::Point h{(e.x + g.x) / 2, (e.y + g.y) / 2};
    return bezierPath_.containsPoint(h) ? h : UIBezierPathPoints::closestPointToPoint(bezierPath_, h);
}
