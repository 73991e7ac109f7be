#include "VLCore/Search/VLSearchQuery.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>

namespace {

const std::string kSortParameter = "sort";
const std::string kLangParameter = "lang";
const std::string kSuggestAPILanguage = "de_DE";

// The kind of a rule value as the messages name it.
std::string kindName(const ns::Value& value) {
    switch (value.type()) {
    case ns::Value::Type::Null:
        return "NSNull";
    case ns::Value::Type::Bool:
    case ns::Value::Type::Integer:
    case ns::Value::Type::Unsigned:
    case ns::Value::Type::Double:
        return "NSNumber";
    case ns::Value::Type::String:
        return "NSString";
    case ns::Value::Type::Array:
        return "NSArray";
    case ns::Value::Type::Object:
        return "NSDictionary";
    }
    return "NSObject";
}

// The decimal text of a number rule value (a flag gives "1" or "0", as its number does).
std::string numberText(const ns::Value& value) {
    if (value.isBool()) {
        return value.boolValue() ? "1" : "0";
    }
    return VLDictionary::stringFromValue(value).value_or(value.descriptionOfScalar());
}

// The store item every rendered query ends with, when the device has a site.
std::optional<std::string> storeValue() {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return configuration ? configuration->siteID() : std::nullopt;
}

} // namespace

std::shared_ptr<VLSearchQuery> VLSearchQuery::query() {
    return create<VLSearchQuery>();
}

std::shared_ptr<VLSearchQuery> VLSearchQuery::initWithRules(const ns::Value& rules) {
    auto q = query();
    q->setQueryFromRules(rules);
    return q;
}

void VLSearchQuery::setup() {
    componentDictionary_.clear();
    sortQueryFields_.clear();
    queryRules_ = ns::Value();
    parameters_ = ns::Value::object();
    fieldList_.clear();
    sortFields_.clear();
    priority_ = VLSearchQueryDefaultPriority;
}

void VLSearchQuery::setQueryString(const std::optional<std::string>& value, std::string_view parameter) {
    if (!value) {
        removeParameter(parameter);
        return;
    }
    componentDictionary_.insert_or_assign(std::string(parameter), ns::text::trimmingWhitespaceAndNewlines(*value));
}

void VLSearchQuery::removeParameter(std::string_view parameter) {
    if (const auto found = componentDictionary_.find(parameter); found != componentDictionary_.end()) {
        componentDictionary_.erase(found);
    }
}

std::optional<std::string> VLSearchQuery::queryStringForParameter(std::string_view parameter) const {
    const auto found = componentDictionary_.find(parameter);
    return found == componentDictionary_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void VLSearchQuery::sortField(std::string_view field, long order) {
    const std::string direction = order == VLSearchSortOrderDescending ? "desc" : "asc";
    const auto found = std::find_if(sortQueryFields_.begin(), sortQueryFields_.end(),
                                    [&](const auto& entry) { return entry.first == field; });
    if (found != sortQueryFields_.end()) {
        found->second = direction;
    } else {
        sortQueryFields_.emplace_back(std::string(field), direction);
    }
}

void VLSearchQuery::addSortQuery() {
    if (sortQueryFields_.empty()) {
        return;
    }
    std::vector<std::string> parts;
    parts.reserve(sortQueryFields_.size());
    for (const auto& [field, direction] : sortQueryFields_) {
        parts.push_back(field + " " + direction);
    }
    setQueryString(ns::text::componentsJoinedByString(parts, ","), kSortParameter);
}

void VLSearchQuery::setQueryFromRules(const ns::Value& rules) {
    queryRules_ = rules;
    for (const auto& [key, value] : rules.members()) {
        if (key.empty()) {
            VL_LOG_ERROR("Search Query rule error: rule key must be a non-empty string");
            continue;
        }
        if (key.front() == '.') {
            const std::string name = key.substr(1);
            if (!applyRuleMethod(name, value)) {
                VL_LOG_ERROR("Search Query rule error: selector rule parameter '%@' has no matching selector '%@'",
                             name, ns::format("setQueryFromRules_%@:", name));
            }
            continue;
        }
        if (value.isString()) {
            setQueryString(value.stringValue(), key);
        } else if (value.isNumber()) {
            setQueryString(numberText(value), key);
        } else if (value.isObject()) {
            processQueryRulesForDictionary_parameter(key, value);
        } else if (value.isArray()) {
            processQueryRulesForDictionary_parameter(key, ns::Value::object({{"or", value}}));
        } else {
            VL_LOG_ERROR("Search Query rule error: rule values can not contain '%@'", kindName(value));
        }
    }
}

bool VLSearchQuery::applyRuleMethod(std::string_view name, const ns::Value& value) {
    if (name == "sort") {
        setQueryFromRules_sort(value);
        return true;
    }
    return false;
}

void VLSearchQuery::setQueryFromRules_sort(const ns::Value& value) {
    for (const auto& [field, order] : value.members()) {
        if (order.isNumber()) {
            sortField(field, static_cast<long>(order.integerValue()));
        } else {
            VL_LOG_ERROR("setQueryFromRules_sort error: order for field '%@' must be a NSNumber containing a "
                         "VLSearchSortOrder, not a '%@'",
                         field, kindName(order));
        }
    }
}

void VLSearchQuery::processQueryRulesForDictionary_parameter(std::string_view parameter, const ns::Value& value) {
    std::optional<std::string> text;
    for (const auto& [ruleOperator, operand] : value.members()) {
        if (operand.isArray()) {
            text = processQueryRulesForArray_query(text, parameter, operand, ruleOperator);
        } else if (operand.isString()) {
            text = appendToQueryString(text.value_or(std::string()), ruleOperator, operand.stringValue());
        } else {
            VL_LOG_ERROR("Search Query rule error: dictionary values can not contain '%@'", kindName(operand));
        }
    }
    setQueryString(text, parameter);
}

std::optional<std::string> VLSearchQuery::processQueryRulesForArray_query(const std::optional<std::string>& query,
                                                                          std::string_view parameter,
                                                                          const ns::Value& values,
                                                                          std::string_view ruleOperator) {
    std::string text = query.value_or(std::string());
    for (const auto& element : values.elements()) {
        if (element.isString()) {
            text = appendToQueryString(text, ruleOperator, element.stringValue());
        } else if (element.isArray()) {
            for (const auto& member : element.elements()) {
                if (member.isString()) {
                    text = appendToQueryString(text, ruleOperator,
                                               VLSearchQueryExtension::queryWithExactValue(member.stringValue()));
                } else {
                    VL_LOG_ERROR("Search Query rule error: only single nested array values are allowed, found '%@'",
                                 member.description());
                }
            }
        } else {
            VL_LOG_ERROR("Search Query rule error: dictionary value array must be strings are array of strings, it "
                         "can not contain '%@'",
                         kindName(element));
        }
    }
    return text;
}

std::string VLSearchQuery::appendToQueryString(std::string_view query, std::string_view ruleOperator,
                                               std::string_view value) {
    if (ruleOperator == "or") {
        return VLSearchQueryExtension::orValue(query, value);
    }
    if (ruleOperator == "and") {
        return VLSearchQueryExtension::andValue(query, value);
    }
    if (ruleOperator == "not") {
        return VLSearchQueryExtension::notValue(query, value);
    }
    if (ruleOperator == "comma") {
        return VLSearchQueryExtension::commaValue(query, value);
    }
    VL_LOG_ERROR("Search Query rule error: invalid operator '%@'", ruleOperator);
    return std::string(query);
}

ns::URLComponents VLSearchQuery::urlComponents() {
    addSortQuery();
    std::vector<ns::URLQueryItem> items;
    items.reserve(componentDictionary_.size() + 1);
    for (const auto& [name, value] : componentDictionary_) {
        items.push_back(ns::URLQueryItem::queryItemWithName(name, value));
    }
    if (const auto store = storeValue()) {
        items.push_back(ns::URLQueryItem::queryItemWithName(VLAPIKeyStore, store));
    }
    ns::URLComponents components;
    components.setQueryItems(items);
    return components;
}

ns::Value VLSearchQuery::queryParameters() {
    addSortQuery();
    ns::Value parameters = ns::Value::object();
    for (const auto& [name, value] : componentDictionary_) {
        parameters.set(name, ns::Value(value));
    }
    // Last, as in the URL form, where the later of two equal names wins.
    if (const auto store = storeValue()) {
        parameters.set(VLAPIKeyStore, ns::Value(*store));
    }
    return parameters;
}

std::string VLSearchQuery::encodedQueryString() {
    return urlComponents().percentEncodedQuery().value_or(std::string());
}

std::shared_ptr<VLSearchQuery> VLSearchQuery::makeEmpty() const {
    return std::make_shared<VLSearchQuery>();
}

void VLSearchQuery::copyInto(VLSearchQuery& target) const {
    target.parameters_ = parameters_;
    target.fieldList_ = fieldList_;
    target.sortFields_ = sortFields_;
    target.queryRules_ = queryRules_;
    target.componentDictionary_ = componentDictionary_;
    target.sortQueryFields_ = sortQueryFields_;
}

std::shared_ptr<VLSearchQuery> VLSearchQuery::copy() const {
    auto target = makeEmpty();
    target->setup();
    copyInto(*target);
    return target;
}

std::optional<std::string> VLSearchQuery::langValue() {
    const auto languages = ns::Locale::preferredLanguages();
    if (languages.empty() || languages.front().empty()) {
        return std::nullopt;
    }
    std::string lang = languages.front();
    std::replace(lang.begin(), lang.end(), '-', '_');
    return lang;
}

void VLSearchQuery::addLangParameter() {
    setQueryString(langValue(), kLangParameter);
}

void VLSearchQuery::addLangParameterForSuggestAPI() {
    setQueryString(kSuggestAPILanguage, kLangParameter);
}

std::string VLSearchQuery::description() const {
    // Rendering adds "sort"; describe a copy so that describing changes nothing.
    const auto rendered = copy()->urlComponents().string();
    return ns::Object::description() + " " + rendered.value_or(std::string());
}
