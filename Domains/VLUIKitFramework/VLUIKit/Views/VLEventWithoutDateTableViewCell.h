#pragma once
// An event row without a date panel: hosts a VLEventWithoutDateView that always shows availability and
// price.

#include "VLUIKit/Views/VLEventBaseTableViewCell.h"
#include "VLUIKit/Views/VLEventWithoutDateView.h"

#include <memory>
#include <string>
#include <string_view>

class VLEventWithoutDateTableViewCell : public VLEventBaseTableViewCell {
public:
    explicit VLEventWithoutDateTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyleDefault,
                                             std::string_view reuseIdentifier = "");
    [[nodiscard]] std::string className() const override { return "VLEventWithoutDateTableViewCell"; }

    [[nodiscard]] const std::shared_ptr<VLEventWithoutDateView>& eventView() const { return eventView_; }
    void setupCell() override;
    void layoutSubviews() override;

private:
    void setupUI();

    std::shared_ptr<VLEventWithoutDateView> eventView_;
};
