#pragma once
// What every seat-map screen of the event page offers its bridge (loader, an image to show) and what the
// bridge offers back (the screen is ready, the map was shown).

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include <memory>

namespace ui {
class Image;
}

class VLEventPageSeatMapBasicProvider : public virtual VLServiceProvider {
public:
    virtual void didLoadSeatmap(const std::shared_ptr<ui::ViewController>& seatMap, bool success) = 0;
};

class VLSeatMapDisplayable : public VLServiceable {
public:
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
    // Optional: false when the screen does not show plain map images.
    virtual bool loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) {
        (void)image;
        return false;
    }
};
