#pragma once
// A table row holding one date field; each chosen date goes to the row's delegate. The row gives the
// field its date format: the locale's month name, day and year.

#include "VLUIKit/Views/Form/Picker/VLFormDatePickerView.h"

#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class VLFormDatePickerTableViewCell;

class VLFormDatePickerTableViewCellDelegate {
public:
    virtual ~VLFormDatePickerTableViewCellDelegate() = default;
    virtual void didSelectDate(const ns::Date& date, VLFormDatePickerTableViewCell& sender) = 0;
};

class VLFormDatePickerTableViewCell : public ui::TableViewCell, public VLFormViewDelegate {
public:
    VLFormDatePickerTableViewCell() = default;
    [[nodiscard]] std::string className() const override { return "VLFormDatePickerTableViewCell"; }

    [[nodiscard]] static std::shared_ptr<VLFormDatePickerTableViewCell>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, ns::Date initialDate,
                  std::optional<ns::Date> maximumDate, double topPadding, double bottomPadding);
    void setupUIWithTitle(std::optional<std::string> title, VLFormStyle style, ns::Date initialDate,
                          std::optional<ns::Date> maximumDate, double topPadding, double bottomPadding);
    // The current locale's pattern for the template "MMMM d, yyyy".
    [[nodiscard]] static std::string dateFormat();

    [[nodiscard]] std::optional<std::string> dateFormatForFormControlView(VLFormAnimatedTitleView& view) override;
    void didUpdateValueForView(VLFormAnimatedTitleView& view) override;
    void didSelectFormControlView(VLFormAnimatedTitleView&) override {}

    [[nodiscard]] const std::shared_ptr<VLFormDatePickerView>& datePickerView() const { return datePickerView_; }
    [[nodiscard]] std::shared_ptr<VLFormDatePickerTableViewCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLFormDatePickerTableViewCellDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::shared_ptr<VLFormDatePickerView> datePickerView_;
    std::weak_ptr<VLFormDatePickerTableViewCellDelegate> delegate_;
};
