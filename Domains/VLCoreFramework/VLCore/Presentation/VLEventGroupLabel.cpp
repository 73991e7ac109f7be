#include "VLCore/Presentation/VLEventGroupLabel.h"

#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLGrouping.h"

#include <charconv>
#include <map>
#include <optional>

namespace {

const std::map<long long, std::string>& groupingLabels() {
    static const std::map<long long, std::string> labels = {
        {VLEventGroupingIDMLB, "MLB"},
        {VLEventGroupingIDNFL, "NFL"},
        {VLEventGroupingIDNBA, "NBA"},
        {VLEventGroupingIDNHL, "NHL"},
        {VLEventGroupingIDCollegeFootball, "College Football"},
        {VLEventGroupingIDCollegeBasketball, "College Basketball"},
    };
    return labels;
}

const std::map<long long, std::string>& categoryLabels() {
    static const std::map<long long, std::string> labels = {
        {VLEventCategoryIDConcerts, "Concerts"},
        {VLEventCategoryIDTheater, "Theater"},
        {VLEventCategoryIDAllOtherSports, "All Other Sports"},
    };
    return labels;
}

// A whole decimal integer (optional sign, digits only, within 64 bits).
std::optional<long long> wholeInteger(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (*begin == '+') {
        ++begin;
    }
    long long value = 0;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

template <class Items, class Id>
std::optional<std::string> firstLabel(const std::optional<Items>& items, Id id,
                                      const std::map<long long, std::string>& labels) {
    if (!items) {
        return std::nullopt;
    }
    for (const auto& item : *items) {
        if (!item) {
            continue;
        }
        if (const auto number = wholeInteger(id(*item))) {
            if (const auto found = labels.find(*number); found != labels.end()) {
                return found->second;
            }
        }
    }
    return std::nullopt;
}

} // namespace

namespace VLEventGroupLabel {

std::string gcf(const VLEvent& event) {
    if (auto label = firstLabel(
            event.groupings(), [](const VLGrouping& g) { return g.groupingId(); }, groupingLabels())) {
        return *label;
    }
    if (auto label = firstLabel(
            event.categories(), [](const VLCategory& c) { return c.categoryId(); }, categoryLabels())) {
        return *label;
    }
    return {};
}

} // namespace VLEventGroupLabel
