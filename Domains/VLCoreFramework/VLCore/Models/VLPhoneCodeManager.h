#pragma once
// The table of international calling codes of the phone fields, with look-ups by country, by calling
// code and by display text. Each instance builds its own table.

#include "VLCore/Models/VLCountryPhoneCode.h"

#include "Foundation/Core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VLPhoneCodeManager : public ns::Object {
public:
    VLPhoneCodeManager();

    [[nodiscard]] const std::map<std::string, std::shared_ptr<VLCountryPhoneCode>>& phoneCodesDic() const {
        return phoneCodesDic_;
    }
    // Display texts sorted by country name in the user's language.
    [[nodiscard]] const std::vector<std::string>& codePhoneList() const { return codePhoneList_; }
    [[nodiscard]] std::vector<std::string> sortPhoneFormatList() const;

    [[nodiscard]] std::shared_ptr<VLCountryPhoneCode> findCountryPhoneCodeWithCountryCode(std::string_view code) const;
    // One of the countries sharing the calling code.
    [[nodiscard]] std::shared_ptr<VLCountryPhoneCode> findCountryPhoneCodeWithPhoneCode(std::string_view code) const;
    [[nodiscard]] std::shared_ptr<VLCountryPhoneCode> findCountryPhoneCodeWithFormatText(std::string_view text) const;

    [[nodiscard]] std::string className() const override { return "VLPhoneCodeManager"; }

private:
    std::map<std::string, std::shared_ptr<VLCountryPhoneCode>> phoneCodesDic_;
    std::vector<std::string> codePhoneList_;
};
