#pragma once
// When something happens, in two centred lines: the date, and the weekday with the time (or the time
// on top), with the to-be-determined texts where the date or time is not decided or is to be hidden.

#include "Foundation/Core/Date.h"
#include "Foundation/Locale/TimeZone.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>

class VLDateTimeView : public ui::View {
public:
    VLDateTimeView() : VLDateTimeView(ui::Rect::zero()) {}
    explicit VLDateTimeView(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLDateTimeView"; }

    void setup();
    void layoutSubviews() override;
    // Sets the three and rebuilds the texts.
    void setDate(std::optional<ns::Date> date, bool hideDate, bool hideTime);
    // Rebuilds the texts only when the value changes.
    void setShowTimeOnTop(bool showTimeOnTop);
    void setupDateLabels();

    // The plain setters only store: the texts change at the next setDate or change of showTimeOnTop.
    [[nodiscard]] const std::optional<ns::Date>& date() const { return date_; }
    void setDate(std::optional<ns::Date> date) { date_ = date; }
    [[nodiscard]] bool hideDate() const { return hideDate_; }
    void setHideDate(bool value) { hideDate_ = value; }
    [[nodiscard]] bool hideTime() const { return hideTime_; }
    void setHideTime(bool value) { hideTime_ = value; }
    [[nodiscard]] bool showTimeOnTop() const { return showTimeOnTop_; }
    [[nodiscard]] bool useGMTDateFormatter() const { return useGMTDateFormatter_; }
    void setUseGMTDateFormatter(bool value) { useGMTDateFormatter_ = value; }
    [[nodiscard]] const std::optional<ns::TimeZone>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<ns::TimeZone> zone) { timeZone_ = std::move(zone); }
    // An optional backdrop the owner supplies.
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<ui::ImageView> view) { backgroundView_ = std::move(view); }
    [[nodiscard]] const std::shared_ptr<ui::Label>& topLabel() const { return topLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& bottomLabel() const { return bottomLabel_; }

private:
    std::optional<ns::Date> date_;
    bool hideDate_ = false;
    bool hideTime_ = false;
    bool showTimeOnTop_ = false;
    bool useGMTDateFormatter_ = false;
    std::optional<ns::TimeZone> timeZone_;
    std::shared_ptr<ui::ImageView> backgroundView_;
    std::shared_ptr<ui::Label> topLabel_;
    std::shared_ptr<ui::Label> bottomLabel_;
};
