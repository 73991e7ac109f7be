#pragma once
// Told by a section layer after each of its state changes (the map layer, which carries it to the rows).

class VLSeatMapSectionLayer;

class VLSeatMapSectionLayerDelegate {
public:
    virtual ~VLSeatMapSectionLayerDelegate() = default;
    virtual void stateDidChangeForSectionLayer(VLSeatMapSectionLayer& sectionLayer) = 0;
};
