#pragma once
// The query parameters of one request to the search service, set one by one or from a rules dictionary,
// rendered into URL query items that end with the store item of the device's regional configuration.
// Subclasses preset parameters in setup() and add rule keys of their own through applyRuleMethod().

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URLComponents.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Name of the query item that carries the site id.
inline const std::string VLAPIKeyStore = "vlstore";
// Default and largest page size ("rows") of a search.
inline constexpr long VLSearchQueryMaxResults = 35;
// The URL loading system's default task priority.
inline constexpr float VLSearchQueryDefaultPriority = 0.5f;

enum VLSearchSortOrder : long { VLSearchSortOrderAscending = 1, VLSearchSortOrderDescending = 2 };

class VLSearchQuery : public ns::Object {
public:
    using ComponentDictionary = std::map<std::string, std::string, std::less<>>;
    // Field name and "asc"/"desc", in the order the fields were first recorded.
    using SortQueryFields = std::vector<std::pair<std::string, std::string>>;

    // Plain queries; subclasses are made through create<T>() so that their setup() runs.
    [[nodiscard]] static std::shared_ptr<VLSearchQuery> query();
    [[nodiscard]] static std::shared_ptr<VLSearchQuery> initWithRules(const ns::Value& rules);
    template <class T> [[nodiscard]] static std::shared_ptr<T> create() {
        auto q = std::make_shared<T>();
        q->setup();
        return q;
    }

    VLSearchQuery() = default;

    // Installs fresh containers and the default priority; an override calls this first.
    virtual void setup();

    // A value trimmed of white space and line breaks at both ends; nullopt removes the parameter.
    void setQueryString(const std::optional<std::string>& value, std::string_view parameter);
    void removeParameter(std::string_view parameter);
    [[nodiscard]] std::optional<std::string> queryStringForParameter(std::string_view parameter) const;

    // Order 2 records "desc", anything else "asc".
    void sortField(std::string_view field, long order);
    // Writes "sort" from the recorded fields ("popularity desc,eventDateLocal asc"); nothing without any.
    void addSortQuery();

    // Applies a rules dictionary; errors are logged and the entry skipped.
    void setQueryFromRules(const ns::Value& rules);
    // The rule method of ".sort": field name to VLSearchSortOrder number.
    void setQueryFromRules_sort(const ns::Value& value);

    // The three steps of the operator rules.
    virtual void processQueryRulesForDictionary_parameter(std::string_view parameter, const ns::Value& value);
    [[nodiscard]] virtual std::optional<std::string>
    processQueryRulesForArray_query(const std::optional<std::string>& query, std::string_view parameter,
                                    const ns::Value& values, std::string_view ruleOperator);
    [[nodiscard]] virtual std::string appendToQueryString(std::string_view query, std::string_view ruleOperator,
                                                          std::string_view value);

    // One item per parameter, then the store item; adds "sort" first.
    [[nodiscard]] ns::URLComponents urlComponents();
    // The same items as a parameter dictionary, for requests that take their parameters that way.
    [[nodiscard]] ns::Value queryParameters();
    [[nodiscard]] std::string encodedQueryString();

    // A new query of the same class with its own containers; the priority goes back to the default.
    [[nodiscard]] virtual std::shared_ptr<VLSearchQuery> copy() const;

    [[nodiscard]] const ComponentDictionary& componentDictionary() const { return componentDictionary_; }
    void setComponentDictionary(ComponentDictionary v) { componentDictionary_ = std::move(v); }
    [[nodiscard]] const SortQueryFields& sortQueryFields() const { return sortQueryFields_; }
    void setSortQueryFields(SortQueryFields v) { sortQueryFields_ = std::move(v); }
    [[nodiscard]] const ns::Value& queryRules() const { return queryRules_; }
    void setQueryRules(ns::Value v) { queryRules_ = std::move(v); }
    [[nodiscard]] const ns::Value& parameters() const { return parameters_; }
    void setParameters(ns::Value v) { parameters_ = std::move(v); }
    [[nodiscard]] const std::vector<std::string>& fieldList() const { return fieldList_; }
    void setFieldList(std::vector<std::string> v) { fieldList_ = std::move(v); }
    [[nodiscard]] const std::vector<std::string>& sortFields() const { return sortFields_; }
    void setSortFields(std::vector<std::string> v) { sortFields_ = std::move(v); }
    [[nodiscard]] float priority() const { return priority_; }
    void setPriority(float v) { priority_ = v; }

    // --- Extensions ---
    // The first preferred language with "-" replaced by "_"; nullopt when there is none.
    [[nodiscard]] static std::optional<std::string> langValue();
    void addLangParameter();
    // Always "de_DE".
    void addLangParameterForSuggestAPI();

    [[nodiscard]] std::string className() const override { return "VLSearchQuery"; }
    [[nodiscard]] std::string description() const override;

protected:
    // The rule method "setQueryFromRules_<name>:" of a "." key; false when the class has none.
    virtual bool applyRuleMethod(std::string_view name, const ns::Value& value);
    // Makes an empty instance of the receiver's class (setup not yet run).
    [[nodiscard]] virtual std::shared_ptr<VLSearchQuery> makeEmpty() const;
    // Copies the containers into a fresh instance; subclasses extend it with their own fields.
    virtual void copyInto(VLSearchQuery& target) const;

private:
    ComponentDictionary componentDictionary_;
    SortQueryFields sortQueryFields_;
    ns::Value queryRules_;
    ns::Value parameters_;
    std::vector<std::string> fieldList_;
    std::vector<std::string> sortFields_;
    float priority_ = VLSearchQueryDefaultPriority;
};
