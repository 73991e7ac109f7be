#include "VLSeatMap/Layers/VLSeatMapRowLayer.h"

void VLSeatMapRowLayer::setState(long state) {
    state_ = state;
    const long paintState = state == VLSeatMapSectionStateUnavailable ? VLSeatMapSectionStateSelected : state;
    const auto config = renderConfig_ ? renderConfig_->configForState(paintState) : nullptr;
    if (!config) {
        return;
    }
    setFillColor(config->fillColor() ? config->fillColor() : defaultFillColor());
    if (state == VLSeatMapSectionStateAvailable) {
        setStrokeColor(ui::Color::blackColor());
    } else if (config->strokeColor()) {
        setStrokeColor(config->strokeColor());
    }
    setLineWidth(2);
    setOpacity(state == VLSeatMapSectionStateUnavailable ? 0.5 : config->opacity());
}
