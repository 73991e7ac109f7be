#include "VLSeatMap/Layers/VLSeatMapSectionLayer.h"

void VLSeatMapSectionLayer::setState(long state) {
    state_ = state;
    if (const auto config = renderConfig_ ? renderConfig_->configForState(state) : nullptr) {
        setupFillColorWithConfig(config);
        if (config->strokeColor()) {
            setStrokeColor(config->strokeColor());
        }
        setLineWidth(config->strokeWidth());
        setOpacity(config->opacity());
    }
    if (const auto delegate = mapDelegate()) {
        delegate->stateDidChangeForSectionLayer(*this);
    }
}

void VLSeatMapSectionLayer::setupFillColorWithConfig(const VLSeatMapSectionStateRenderConfigurationPtr& config) {
    if (rowLevelMode_) {
        setFillColor(ui::Color::clearColor());
    } else if (config && config->fillColor()) {
        setFillColor(config->fillColor());
    } else {
        setFillColor(defaultFillColor());
    }
}

void VLSeatMapSectionLayer::setRowLevelMode(bool rowLevelMode) {
    rowLevelMode_ = rowLevelMode;
    setupFillColorWithConfig(renderConfig_ ? renderConfig_->configForState(state_) : nullptr);
}
