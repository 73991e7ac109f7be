#pragma once
// A row of segments (titles or images) of which one may be selected; a tap selects a segment and sends
// value-changed. Segments share the width equally unless given their own.

#include "UIKit/Controls/Control.h"
#include "UIKit/Core/AttributedString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Image;

inline constexpr long SegmentedControlNoSegment = -1;

class SegmentedControl : public Control {
public:
    SegmentedControl();
    // Each item is a title.
    explicit SegmentedControl(const std::vector<std::string>& items);

    [[nodiscard]] std::string className() const override { return "UISegmentedControl"; }

    [[nodiscard]] long numberOfSegments() const { return static_cast<long>(segments_.size()); }
    void insertSegmentWithTitle(std::string_view title, long index, bool animated = false);
    void insertSegmentWithImage(std::shared_ptr<Image> image, long index, bool animated = false);
    void removeSegmentAtIndex(long index, bool animated = false);
    void removeAllSegments();

    void setTitle(std::string_view title, long segment);
    [[nodiscard]] std::optional<std::string> titleForSegmentAtIndex(long segment) const;
    void setImage(std::shared_ptr<Image> image, long segment);
    [[nodiscard]] std::shared_ptr<Image> imageForSegmentAtIndex(long segment) const;
    void setEnabled(bool enabled, long segment);
    [[nodiscard]] bool isEnabledForSegmentAtIndex(long segment) const;
    // 0: share the remaining width.
    void setWidth(double width, long segment);
    [[nodiscard]] double widthForSegmentAtIndex(long segment) const;
    using Control::setEnabled;

    // Setting from code sends nothing; out-of-range values assert.
    [[nodiscard]] long selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(long index);
    [[nodiscard]] bool isMomentary() const { return momentary_; }
    void setMomentary(bool momentary) { momentary_ = momentary; }
    [[nodiscard]] const std::optional<Color>& selectedSegmentTintColor() const { return selectedTint_; }
    void setSelectedSegmentTintColor(std::optional<Color> color);
    void setTitleTextAttributes(const TextAttributes& attributes, ControlState state);
    [[nodiscard]] std::optional<TextAttributes> titleTextAttributesForState(ControlState state) const;

    // Frame of a segment in the control's bounds.
    [[nodiscard]] Rect rectForSegmentAtIndex(long segment) const;
    [[nodiscard]] long segmentAtPoint(Point point) const;
    // The segment under a touch being tracked (drawn pressed), or SegmentedControlNoSegment.
    [[nodiscard]] long highlightedSegmentIndex() const { return highlightedSegment_; }

    [[nodiscard]] Size intrinsicContentSize() const override;

protected:
    bool beginTracking(Point location) override;
    bool continueTracking(Point location) override;
    void endTracking(Point location) override;
    void cancelTracking() override;

private:
    struct Segment {
        std::optional<std::string> title;
        std::shared_ptr<Image> image;
        bool enabled = true;
        double width = 0;
    };
    void checkIndex(long segment) const;
    [[nodiscard]] Font titleFont(ControlState state) const;

    std::vector<Segment> segments_;
    void setHighlightedSegment(long segment);

    long selected_ = SegmentedControlNoSegment;
    long highlightedSegment_ = SegmentedControlNoSegment;
    bool momentary_ = false;
    std::optional<Color> selectedTint_;
    std::map<unsigned long, TextAttributes> titleAttributes_;
};

} // namespace ui
