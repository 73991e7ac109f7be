#include "ModelsATestSupport.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Search/VLEventSearchQuery.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Locale/Locale.h"

#include <gtest/gtest.h>

namespace {

ns::Value json(std::string_view text) {
    return *ns::Value::parseJSON(text);
}

// A query whose subclass adds the rule key ".filters".
class ListingSearchQuery : public VLSearchQuery {
public:
    std::string filters;

protected:
    bool applyRuleMethod(std::string_view name, const ns::Value& value) override {
        if (name == "filters") {
            filters = value.stringValue();
            return true;
        }
        return VLSearchQuery::applyRuleMethod(name, value);
    }
    std::shared_ptr<VLSearchQuery> makeEmpty() const override { return std::make_shared<ListingSearchQuery>(); }
};

class SearchQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLLocale::testWithDeviceRegion("US");
        useSiteId(std::nullopt);
    }
    static void useSiteId(const std::optional<std::string>& siteId) {
        ns::Value utilities = ns::Value::object();
        if (siteId) {
            utilities.set("siteId", *siteId);
        }
        ns::Value document = ns::Value::object(
            {{"base", ns::Value::object({{"default", ns::Value::object({{"VLUtilities", utilities}})}})}});
        VLI18nConfigurationManager::sharedInstance()->setConfigurations(document, std::nullopt);
    }
    static std::vector<ns::URLQueryItem> items(VLSearchQuery& query) {
        return query.urlComponents().queryItems().value_or(std::vector<ns::URLQueryItem>{});
    }
};

TEST_F(SearchQueryTest, RendersParametersAndTheStoreItemLast) {
    const auto query = VLSearchQuery::query();
    EXPECT_EQ(query->encodedQueryString(), "");
    useSiteId("1");
    EXPECT_EQ(items(*query), (std::vector<ns::URLQueryItem>{{"vlstore", "1"}}));

    query->setQueryString(" \n rock band \t", "q");
    query->setQueryString("Active |Contingent", "status");
    EXPECT_EQ(query->queryStringForParameter("q"), "rock band");
    const auto rendered = items(*query);
    ASSERT_EQ(rendered.size(), 3u);
    EXPECT_EQ(rendered.back(), (ns::URLQueryItem{"vlstore", "1"}));
    EXPECT_FALSE(query->queryStringForParameter("vlstore"));
    EXPECT_EQ(query->encodedQueryString(), "q=rock%20band&status=Active%20%7CContingent&vlstore=1");

    query->setQueryString(std::nullopt, "q");
    EXPECT_FALSE(query->queryStringForParameter("q"));
    query->removeParameter("status");
    EXPECT_EQ(query->encodedQueryString(), "vlstore=1");

    // "+", "-" and "," stay as they are in a query component; quotes and bars do not.
    query->setQueryFromRules(*ns::Value::parseJSON(
        R"({"a": {"and": ["x", "y"]}, "b": {"not": "5"}, "c": {"comma": ["id", "name"]}, "d": {"or": [["p q", "r"]]}})"));
    EXPECT_EQ(query->encodedQueryString(), "a=x%20+y&b=-5&c=id,name&d=%22p%20q%22%20%7C%22r%22&vlstore=1");

    // The dictionary form holds the same values, unencoded; the store item wins over a parameter of its name.
    query->setQueryString("9", "vlstore");
    EXPECT_EQ(query->queryParameters(), *ns::Value::parseJSON(
                                            R"({"a": "x +y", "b": "-5", "c": "id,name", "d": "\"p q\" |\"r\"",
                                                "vlstore": "1"})"));
}

TEST_F(SearchQueryTest, SortWishBecomesTheSortParameter) {
    const auto query = VLSearchQuery::initWithRules(json(R"({"sort": "name asc", ".sort": {"popularity": 2}})"));
    query->sortField("eventDateLocal", 0);
    query->sortField("distance", 5);
    query->sortField("distance", VLSearchSortOrderDescending);
    EXPECT_EQ(query->queryStringForParameter("sort"), "name asc");
    (void)query->urlComponents();
    EXPECT_EQ(query->queryStringForParameter("sort"), "popularity desc,eventDateLocal asc,distance desc");
    (void)query->urlComponents();
    EXPECT_EQ(query->queryStringForParameter("sort"), "popularity desc,eventDateLocal asc,distance desc");
}

TEST_F(SearchQueryTest, RulesBecomeParameterValues) {
    struct Case {
        const char* rules;
        const char* parameter;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {R"({"status": ["Active", "Contingent"]})", "status", "Active |Contingent"},
        {R"({"fieldList": {"comma": ["id", "name", "venue"]}})", "fieldList", "id,name,venue"},
        {R"({"categoryId": {"not": ["5", "6"]}})", "categoryId", "-5 -6"},
        {R"({"categoryId": {"not": "5"}})", "categoryId", "-5"},
        {R"({"q": {"or": [["a b", "c"]]}})", "q", "\"a b\" |\"c\""},
        {R"({"q": {"and": ["x", "y"]}})", "q", "x +y"},
        {R"({"rows": 20})", "rows", "20"},
        {R"({"minPrice": 12.5})", "minPrice", "12.5"},
        {R"({"q": "  padded  "})", "q", "padded"},
        {R"({"q": {}})", "q", std::nullopt},
        {R"({"q": []})", "q", ""},
        {R"({"q": {"or": []}})", "q", ""},
        {R"({"q": {"or": [1, {"a": 1}]}})", "q", ""},
    };
    for (const auto& c : cases) {
        const auto query = VLSearchQuery::query();
        query->setQueryString("earlier", c.parameter);
        query->setQueryFromRules(json(c.rules));
        EXPECT_EQ(query->queryStringForParameter(c.parameter), c.expected) << c.rules;
        EXPECT_TRUE(query->queryRules().isEqual(json(c.rules)));
    }
}

TEST_F(SearchQueryTest, RuleErrorsAreLoggedAndSkipped) {
    struct Case {
        const char* rules;
        const char* message;
        int times;
    };
    const Case cases[] = {
        {R"({"": "x"})", "Search Query rule error: rule key must be a non-empty string", 1},
        {R"({".filters": "x"})",
         "Search Query rule error: selector rule parameter 'filters' has no matching selector "
         "'setQueryFromRules_filters:'",
         1},
        {R"({"q": null})", "Search Query rule error: rule values can not contain 'NSNull'", 1},
        {R"({"q": {"or": 5}})", "Search Query rule error: dictionary values can not contain 'NSNumber'", 1},
        {R"({"q": {"or": [["a", 7]]}})",
         "Search Query rule error: only single nested array values are allowed, found '7'", 1},
        {R"({"q": {"or": [{"x": 1}]}})",
         "Search Query rule error: dictionary value array must be strings are array of strings, it can not contain "
         "'NSDictionary'",
         1},
        {R"({"q": {"xor": ["a", "b"]}})", "Search Query rule error: invalid operator 'xor'", 2},
        {R"({".sort": {"name": "asc"}})",
         "setQueryFromRules_sort error: order for field 'name' must be a NSNumber containing a VLSearchSortOrder, not "
         "a "
         "'NSString'",
         1},
    };
    for (const auto& c : cases) {
        modelsa::ErrorLogCapture log;
        const auto query = VLSearchQuery::initWithRules(json(c.rules));
        EXPECT_EQ(log.count(c.message), c.times) << c.rules;
    }
    // The rest of the rules still apply; an unknown operator leaves the empty text.
    const auto query = VLSearchQuery::initWithRules(json(R"({"q": {"xor": ["a", "b"]}, "rows": 3})"));
    EXPECT_EQ(query->queryStringForParameter("q"), "");
    EXPECT_EQ(query->queryStringForParameter("rows"), "3");
}

TEST_F(SearchQueryTest, SubclassRuleMethodsAndCopies) {
    auto listing = VLSearchQuery::create<ListingSearchQuery>();
    modelsa::ErrorLogCapture log;
    listing->setQueryFromRules(json(R"({".filters": "price:1-2", "rows": 5})"));
    EXPECT_EQ(listing->filters, "price:1-2");
    EXPECT_TRUE(log.lines().empty());

    listing->setPriority(0.75f);
    listing->sortField("price", 1);
    const auto copy = listing->copy();
    EXPECT_TRUE(std::dynamic_pointer_cast<ListingSearchQuery>(copy));
    EXPECT_FLOAT_EQ(copy->priority(), 0.5f);
    EXPECT_EQ(copy->queryStringForParameter("rows"), "5");
    copy->setQueryString("9", "rows");
    copy->sortField("name", 2);
    EXPECT_EQ(listing->queryStringForParameter("rows"), "5");
    EXPECT_EQ(listing->sortQueryFields().size(), 1u);
}

TEST_F(SearchQueryTest, LanguageParameter) {
    struct Case {
        std::vector<std::string> languages;
        std::optional<std::string> lang;
    };
    const Case cases[] = {{{"pt-BR"}, "pt_BR"}, {{"zh-Hans-CN", "en"}, "zh_Hans_CN"}, {{"en-US"}, "en_US"}};
    for (const auto& c : cases) {
        ns::Locale::setPreferredLanguagesForTesting(c.languages);
        const auto query = VLSearchQuery::query();
        query->addLangParameter();
        EXPECT_EQ(query->queryStringForParameter("lang"), c.lang);
        query->addLangParameterForSuggestAPI();
        EXPECT_EQ(query->queryStringForParameter("lang"), "de_DE");
    }
}

// --- Event search ---

TEST_F(SearchQueryTest, EventSearchCompletesTheRules) {
    const auto query = VLEventSearchQuery::initWithRules(ns::Value::object());
    EXPECT_EQ(query->queryStringForParameter("minAvailableTickets"), "0");
    EXPECT_EQ(query->queryStringForParameter("status"), "Active |Contingent");
    EXPECT_EQ(query->queryStringForParameter("start"), "0");
    EXPECT_EQ(query->queryStringForParameter("rows"), "35");
    EXPECT_EQ(query->queryStringForParameter("ir"), VLString::trueValue());
    EXPECT_EQ(query->queryStringForParameter("geoExpansion"), VLString::falseValue());

    struct Case {
        const char* rows;
        const char* expected;
    };
    for (const auto& c : {Case{"100", "35"}, Case{"20", "20"}, Case{"0", "35"}, Case{"-5", "-5"}, Case{"35", "35"}}) {
        const auto rows = VLEventSearchQuery::initWithRules(json(std::string(R"({"rows": )") + c.rows + "}"));
        EXPECT_EQ(rows->queryStringForParameter("rows"), c.expected) << c.rows;
    }

    const ns::Value rules = json(R"({"ir": "false", "geoExpansion": "true", "status": "Completed", "start": "x"})");
    const auto custom = VLEventSearchQuery::initWithRules(rules);
    EXPECT_EQ(custom->queryStringForParameter("ir"), "true");
    EXPECT_EQ(custom->queryStringForParameter("geoExpansion"), "true");
    EXPECT_EQ(custom->queryStringForParameter("status"), "Completed");
    EXPECT_EQ(custom->queryStringForParameter("start"), "0");
    EXPECT_EQ(rules["ir"].stringValue(), "false"); // the caller's rules are untouched

    // Plain creation applies no defaults.
    EXPECT_TRUE(VLEventSearchQuery::query()->componentDictionary().empty());
}

TEST_F(SearchQueryTest, EventSearchVocabularyStatusesAndCopy) {
    const auto query = VLEventSearchQuery::query();
    EXPECT_EQ(query->parameters().size(), 38u);
    EXPECT_EQ(query->parameters()["allowedViewingDomain"].integerValue(), 7);
    EXPECT_EQ(query->fieldList().size(), 22u);
    EXPECT_EQ(query->sortFields().size(), 15u);
    EXPECT_EQ(query->statusValues().at(6), "Scheduled");

    modelsa::ErrorLogCapture log;
    query->setStatusQueryValues({1, 9, 3});
    EXPECT_EQ(query->queryStringForParameter("status"), "Active |Cancelled");
    EXPECT_EQ(log.count("Invalid event status: 9"), 1);
    query->setStatusQueryValues({42});
    EXPECT_EQ(query->queryStringForParameter("status"), "");

    const auto copy = std::dynamic_pointer_cast<VLEventSearchQuery>(query->copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->statusValues(), query->statusValues());
    EXPECT_EQ(copy->fieldList(), query->fieldList());
    EXPECT_EQ(copy->componentDictionary(), query->componentDictionary());
}

} // namespace
