#include "MapKit/DistanceFormatter.h"

#include "Foundation/Core/Format.h"

#include <cmath>
#include <set>

namespace mk {

namespace {

constexpr double kMetresPerMile = 1609.344;

bool usesMiles(const ns::Locale& locale) {
    static const std::set<std::string, std::less<>> countries{"US", "GB", "LR", "MM"};
    const auto country = locale.countryCode();
    return country && countries.contains(*country);
}

// Whole numbers from 10 on, one decimal below (without a trailing ".0").
std::string amount(double value) {
    if (value >= 10) {
        return ns::format("%.0f", value);
    }
    auto text = ns::format("%.1f", value);
    if (text.size() > 2 && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

} // namespace

std::string DistanceFormatter::stringFromDistance(double metres) const {
    const auto locale = locale_.value_or(ns::Locale::currentLocale());
    const bool full = unitStyle_ == DistanceFormatterUnitStyleFull;
    if (usesMiles(locale)) {
        const double miles = metres / kMetresPerMile;
        const auto text = amount(miles);
        return text + (full ? (text == "1" ? " mile" : " miles") : " mi");
    }
    if (metres < 1000) {
        const auto text = ns::format("%.0f", metres);
        return text + (full ? (text == "1" ? " metre" : " metres") : " m");
    }
    const auto text = amount(metres / 1000);
    return text + (full ? (text == "1" ? " kilometre" : " kilometres") : " km");
}

} // namespace mk
