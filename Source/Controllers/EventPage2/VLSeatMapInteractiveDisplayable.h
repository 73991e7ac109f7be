#pragma once
// The seat-map screens as the seat-map bridge drives them: the venue image once it has arrived, the loader,
// and for interactive maps the available sections, the highlighted listing with its price, and the
// section/zone mode.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Image;
}
class VLTicket;

class VLSeatMapDisplayable {
public:
    virtual ~VLSeatMapDisplayable() = default;
    virtual void loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) = 0;
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
};

class VLSeatMapInteractiveDisplayable : public virtual VLSeatMapDisplayable {
public:
    virtual void updateWithAvailableSections(const std::vector<std::string>& sectionIds) = 0;
    virtual void highlightSection(const std::optional<std::string>& sectionId,
                                  const std::shared_ptr<VLTicket>& ticket) = 0;
    virtual void updatePriceBubbleWithPrice(const std::string& price, unsigned long bestValue,
                                            const std::optional<std::string>& rowText, const std::string& rowId,
                                            const std::string& sectionId) = 0;
    [[nodiscard]] virtual long mode() const = 0;
    virtual void setMode(long mode) = 0;
    virtual void scrollMapToRevealSection(const std::string& sectionId) = 0;
};
