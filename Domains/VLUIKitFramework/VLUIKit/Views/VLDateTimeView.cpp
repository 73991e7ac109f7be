#include "VLUIKit/Views/VLDateTimeView.h"

#include "VLCore/Dates/DateFormatterExtensions.h"
#include "VLCore/Dates/DateStrings.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLLabel.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"

#include <cmath>

namespace {

std::string uppercasedForCurrentLocale(std::string_view text) {
    return ns::text::uppercased(text, ns::Locale::currentLocale().localeIdentifier());
}

std::shared_ptr<ui::Label> lineLabel(const ui::Font& font) {
    auto label = std::make_shared<ui::Label>(ui::Rect::zero());
    label->setBackgroundColor(ui::Color::clearColor());
    label->setTextAlignment(ui::TextAlignmentCenter);
    label->setTextColor(VLColor::velBrinDarkGrayTextColor());
    label->setFont(font);
    return label;
}

} // namespace

VLDateTimeView::VLDateTimeView(const ui::Rect& frame) : ui::View(frame) {
    setup();
}

void VLDateTimeView::setup() {
    setBackgroundColor(ui::Color::clearColor());
    topLabel_ = lineLabel(VLFont::boldVelBrinFontOfSize(17));
    bottomLabel_ = lineLabel(VLFont::velBrinFontOfSize(12));
    addSubview(topLabel_);
    addSubview(bottomLabel_);
}

void VLDateTimeView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    if (backgroundView_) {
        backgroundView_->setFrame(b);
    }
    const double topHeight = topLabel_->frame().size.height;
    const double bottomHeight = bottomLabel_->frame().size.height;
    const double top = std::floor((b.size.height - topHeight - bottomHeight) / 2);
    topLabel_->setFrame({4, top, b.size.width - 8, topHeight});
    bottomLabel_->setFrame({4, top + topHeight, b.size.width - 8, bottomHeight});
}

void VLDateTimeView::setDate(std::optional<ns::Date> date, bool hideDate, bool hideTime) {
    date_ = date;
    hideDate_ = hideDate;
    hideTime_ = hideTime;
    setupDateLabels();
}

void VLDateTimeView::setShowTimeOnTop(bool showTimeOnTop) {
    if (showTimeOnTop == showTimeOnTop_) {
        return;
    }
    showTimeOnTop_ = showTimeOnTop;
    setupDateLabels();
}

void VLDateTimeView::setupDateLabels() {
    std::shared_ptr<ns::DateFormatter> dateFormatter;
    std::shared_ptr<ns::DateFormatter> timeFormatter;
    if (date_) {
        dateFormatter = useGMTDateFormatter_ ? DateFormatterExtensions::dateFormatter()
                                             : DateFormatterExtensions::dateFormatterWithoutGMT();
        timeFormatter = useGMTDateFormatter_ ? DateFormatterExtensions::timeFormatter()
                                             : DateFormatterExtensions::timeFormatterWithoutGMT();
        if (timeZone_) {
            dateFormatter->setTimeZone(timeZone_);
            timeFormatter->setTimeZone(timeZone_);
        }
    }
    std::string dateText;
    std::optional<std::string> weekday;
    if (date_ && !hideDate_) {
        dateText = dateFormatter->stringFromDate(*date_);
        const auto day = useGMTDateFormatter_ ? DateStrings::dayOfWeek(date_) : DateStrings::dayOfWeekWithoutGMT(date_);
        if (day) {
            weekday = uppercasedForCurrentLocale(*day);
        }
    } else {
        dateText = VLString::dateTBDString();
    }
    const std::string timeText = date_ && !hideTime_ ? uppercasedForCurrentLocale(timeFormatter->stringFromDate(*date_))
                                                     : VLString::timeTBDString();
    const auto joined = [&weekday](const std::string& text) { return weekday ? *weekday + " " + text : text; };
    if (showTimeOnTop_) {
        topLabel_->setText(timeText);
        bottomLabel_->setText(joined(dateText));
    } else {
        topLabel_->setText(dateText);
        bottomLabel_->setText(joined(timeText));
    }
    for (const auto& label : {topLabel_, bottomLabel_}) {
        VLLabel::fitOneLine(*label);
        label->sizeToFit();
    }
    setNeedsLayout();
}
