#pragma once
// Ground distances as short texts in the units of a locale: miles in the countries that sign roads in
// miles, kilometres (metres below one) elsewhere.

#include "Foundation/Locale/Locale.h"

#include <string>

namespace mk {

enum DistanceFormatterUnitStyle : long {
    DistanceFormatterUnitStyleDefault = 0,
    DistanceFormatterUnitStyleAbbreviated = 1,
    DistanceFormatterUnitStyleFull = 2,
};

class DistanceFormatter {
public:
    [[nodiscard]] DistanceFormatterUnitStyle unitStyle() const { return unitStyle_; }
    void setUnitStyle(DistanceFormatterUnitStyle style) { unitStyle_ = style; }
    // nullopt: the current locale when a text is made.
    void setLocale(std::optional<ns::Locale> locale) { locale_ = std::move(locale); }

    [[nodiscard]] std::string stringFromDistance(double metres) const;

private:
    DistanceFormatterUnitStyle unitStyle_ = DistanceFormatterUnitStyleDefault;
    std::optional<ns::Locale> locale_;
};

} // namespace mk
