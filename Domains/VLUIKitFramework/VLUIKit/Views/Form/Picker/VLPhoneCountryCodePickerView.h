#pragma once
// The choice field narrowed for calling codes: turning the wheel only records the value, Done reports it
// and hands the next step (closing, moving the focus) to its own delegate.

#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"

#include <memory>

class VLPhoneCountryCodePickerViewDelegate {
public:
    virtual ~VLPhoneCountryCodePickerViewDelegate() = default;
    // Optional.
    virtual void pickerDoneButtonClicked() {}
};

class VLPhoneCountryCodePickerView : public VLFormPickerView {
public:
    VLPhoneCountryCodePickerView() = default;
    [[nodiscard]] std::string className() const override { return "VLPhoneCountryCodePickerView"; }

    [[nodiscard]] static std::shared_ptr<VLPhoneCountryCodePickerView>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, std::vector<std::string> data,
                  std::weak_ptr<VLFormViewDelegate> delegate, bool showsCancel, bool autoRefresh);
    // No border in either state; the value grey while selected and slate otherwise.
    [[nodiscard]] static VLFormStyle defaultStyle();
    [[nodiscard]] VLFormStyle classDefaultStyle() const override { return defaultStyle(); }

    // The title's left constant is 10 at every call, whatever the width.
    void adjustLeftOffset() override;
    void didSelectRow(ui::PickerView& pickerView, long row, long component) override;
    void done() override;

    [[nodiscard]] std::shared_ptr<VLPhoneCountryCodePickerViewDelegate> phoneCountryCodePickerViewDelegate() const {
        return phoneCountryCodePickerViewDelegate_.lock();
    }
    void setPhoneCountryCodePickerViewDelegate(std::weak_ptr<VLPhoneCountryCodePickerViewDelegate> delegate) {
        phoneCountryCodePickerViewDelegate_ = std::move(delegate);
    }

private:
    std::weak_ptr<VLPhoneCountryCodePickerViewDelegate> phoneCountryCodePickerViewDelegate_;
};
