#include "VLTracking/Analytics/AnalyticsTrackable.h"

namespace {

void setWhenGiven(ns::Value& values, const std::string& key, const std::optional<std::string>& value) {
    if (value && !value->empty()) {
        values.set(key, *value);
    }
}

} // namespace

ns::Value AnalyticsTrackable::pageVariables(const std::string& prop61) const {
    const std::string page = pageName();
    return ns::Value::object({{kTrackingPageName, page},
                              {kTrackingProp1, page},
                              {kTrackingProp11, page},
                              {kTrackingProp61, prop61},
                              {kTrackingProp62, componentName()},
                              {kTrackingProp63, page}});
}

void AnalyticsTrackable::trackPageView(const std::optional<std::string>& name) const {
    tracking()->queueImpressionByKey("", pageVariables("Page View: " + name.value_or(pageName())));
}

void AnalyticsTrackable::trackClick(const std::string& name) const {
    tracking()->queueImpressionByKey(name, pageVariables("Click: " + name));
}

void AnalyticsTrackable::trackScroll(const std::string& name) const {
    tracking()->queueImpressionByKey(std::nullopt, pageVariables("Scroll: " + name));
}

void AnalyticsTrackable::trackEventClick(const std::optional<std::string>& eventID,
                                         const std::optional<std::string>& performerID,
                                         const std::optional<std::string>& venueID,
                                         const std::optional<std::string>& clickToken, const std::string& name) const {
    ns::Value values = pageVariables("Click: " + name);
    setWhenGiven(values, kTrackingProp70, performerID);
    setWhenGiven(values, kTrackingEVar8, venueID);
    setWhenGiven(values, kTrackingProducts, eventID);
    setWhenGiven(values, kTrackingEVar145, clickToken);
    tracking()->queueImpressionByKey("", values);
}

void AnalyticsTrackable::trackPerformerClick(const std::string& performerID, const std::string& name) const {
    ns::Value values = pageVariables("Click: " + name);
    values.set(kTrackingProp70, performerID);
    tracking()->queueImpressionByKey("", values);
}

void AnalyticsTrackable::trackVenueClick(const std::string& venueID, const std::string& name) const {
    ns::Value values = pageVariables("Click: " + name);
    values.set(kTrackingEVar8, venueID);
    tracking()->queueImpressionByKey("", values);
}
