#pragma once
// How a form field reports to its form: selected, value changed, closed by Done, next or previous control
// asked for. Every method is optional (the defaults do nothing); the date format is std::nullopt when the
// form gives none.

#include <optional>
#include <string>

class VLFormAnimatedTitleView;

class VLFormViewDelegate {
public:
    virtual ~VLFormViewDelegate() = default;

    virtual void didSelectFormControlView(VLFormAnimatedTitleView& view) {}
    [[nodiscard]] virtual std::optional<std::string> dateFormatForFormControlView(VLFormAnimatedTitleView& view) {
        return std::nullopt;
    }
    virtual void didUpdateValueForView(VLFormAnimatedTitleView& view) {}
    virtual void didResignFirstResponderByTappingDoneButtonInView(VLFormAnimatedTitleView& view) {}
    virtual void didSelectNextControl() {}
    virtual void didSelectPreviousControl() {}
};
