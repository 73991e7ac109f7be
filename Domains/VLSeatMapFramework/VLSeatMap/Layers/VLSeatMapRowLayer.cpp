#include "VLSeatMap/Layers/VLSeatMapRowLayer.h"

namespace {
VLSeatMapSectionStateRenderConfigurationPtr paintFor(const VLSeatMapSectionRenderConfigurationPtr& renderConfig,
                                                     long state) {
    const long paintState = state == VLSeatMapSectionStateUnavailable ? VLSeatMapSectionStateSelected : state;
    return renderConfig ? renderConfig->configForState(paintState) : nullptr;
}
} // namespace

bool VLSeatMapRowLayer::statePaintsFully(const VLSeatMapSectionRenderConfigurationPtr& renderConfig, long state) {
    const auto config = paintFor(renderConfig, state);
    return config && (state == VLSeatMapSectionStateAvailable || config->strokeColor());
}

void VLSeatMapRowLayer::setState(long state) {
    state_ = state;
    const auto config = paintFor(renderConfig_, state);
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
