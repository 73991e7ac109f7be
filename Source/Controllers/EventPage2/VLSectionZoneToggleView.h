#pragma once
// The section/zone toggle over the seat map: collapsed, a round button; expanded, the choice of selecting
// single sections or whole zones; once something is selected, a reset button. It reports presses to its
// delegate; the screen decides what they do.

#include "UIKit/Controls/Button.h"
#include "UIKit/Core/View.h"

#include <memory>

class VLSectionZoneToggleView;

class VLSectionZoneToggleViewDelegate {
public:
    virtual ~VLSectionZoneToggleViewDelegate() = default;
    virtual void didPressToggleButtonInSectionZoneToggleView(VLSectionZoneToggleView& view, bool willExpand) = 0;
    virtual void didPressSectionButtonInSectionZoneToggleView(VLSectionZoneToggleView& view) = 0;
    virtual void didPressZoneButtonInSectionZoneToggleView(VLSectionZoneToggleView& view) = 0;
    virtual void didPressResetButtonInSectionZoneToggleView(VLSectionZoneToggleView& view) = 0;
};

class VLSectionZoneToggleView : public ui::View {
public:
    // Accessibility identifiers of the buttons.
    static constexpr const char* kToggleButtonIdentifier = "SectionZoneToggleButton";
    static constexpr const char* kSectionButtonIdentifier = "SectionZoneSectionButton";
    static constexpr const char* kZoneButtonIdentifier = "SectionZoneZoneButton";
    static constexpr const char* kResetButtonIdentifier = "SectionZoneResetButton";

    [[nodiscard]] static std::shared_ptr<VLSectionZoneToggleView>
    initWithDelegate(const std::shared_ptr<VLSectionZoneToggleViewDelegate>& delegate, double expandedWidth);
    [[nodiscard]] std::string className() const override { return "VLSectionZoneToggleView"; }

    [[nodiscard]] bool isExpanded() const { return expanded_; }
    [[nodiscard]] bool areSectionsOrZonesSelected() const { return selected_; }
    // NO collapses an expanded toggle and turns reset off; YES turns reset on and shows it (expanding a
    // collapsed toggle to the reset state, collapsing the expanded options to it).
    void setAreSectionsOrZonesSelected(bool selected);
    [[nodiscard]] const std::shared_ptr<ui::Button>& toggleButton() const { return toggleButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& sectionButton() const { return sectionButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& zoneButton() const { return zoneButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& resetButton() const { return resetButton_; }

    void layoutSubviews() override;

private:
    void setExpanded(bool expanded);
    void press(const std::shared_ptr<ui::Button>& button);

    std::weak_ptr<VLSectionZoneToggleViewDelegate> delegate_;
    double expandedWidth_ = 0;
    bool expanded_ = false;
    bool selected_ = false;
    std::shared_ptr<ui::Button> toggleButton_;
    std::shared_ptr<ui::Button> sectionButton_;
    std::shared_ptr<ui::Button> zoneButton_;
    std::shared_ptr<ui::Button> resetButton_;
};
