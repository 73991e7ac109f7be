#include "NetworkTestSupport.h"

#include "VLNetwork/VLNetworkError.h"

#include "VLUtilities/Core/VLString.h"

#include <gtest/gtest.h>

using namespace vlnettest;

namespace {

VLNetworkErrorPtr fromBody(std::string_view json) {
    return VLNetworkError::populateErrorWithData(ns::Value::parseJSON(json, true), VLHTTPErrorDomain, 400);
}

VLNetworkErrorPtr withCode(const std::string& code, std::optional<std::string> param = std::nullopt) {
    auto entry = ns::Value::object({{"code", code}});
    if (param) {
        entry.set("parameter", *param);
    }
    return VLNetworkError::errorWithArray(ns::Value::array({entry}));
}

std::string text(std::string_view key) {
    return VLString::localized(key);
}

class VLNetworkErrorTest : public NetworkTest {};

} // namespace

TEST_F(VLNetworkErrorTest, ServerBodyShapesChooseTheEntries) {
    struct Case {
        const char* body;
        std::optional<std::string> code;
        std::optional<std::size_t> entries;
    };
    const Case cases[] = {
        {R"({"errors":[{"code":"A","message":"m","parameter":"quantity:3"}]})", "A", 1},
        {R"({"Errors":{"error":[{"code":"B"}],"errors":[{"code":"X"}]}})", "B", 1},
        {R"({"Errors":{"errors":[{"code":"C"},{"code":"D"}]}})", "C", 2},
        {R"({"errors":{"error":[{"code":"E"}]}})", "E", 1},
        {R"({"errors":[{"code":"F"}],"error":{"code":"G"}})", "F", 1},
        {R"({"error":{"code":"H","description":"desc"}})", "H", 1},
        {R"({"buyerPaysResponse":{"errors":[{"code":"I"},{"code":"J"}]}})", "I", 1},
        {R"({"buyerPaysResponse":{"errors":[]}})", std::nullopt, std::nullopt},
        {R"({"priceAlert":{"errors":{"error":[{"code":"K"}]}}})", "K", 1},
        {R"({"code":"L","description":"d","data":{"x":1}})", "L", 1},
        {R"({"Error":{"code":"M","message":"upper"}})", "M", 1},
        {R"({"code":5})", std::nullopt, 1},
        {R"({"fault":{"faultstring":"x"},"code":"N"})", "GATEWAY_ERROR", 1},
        {R"([{"code":"O"}])", "O", 1},
        {R"({"errors":[]})", std::nullopt, 0},
        {R"("just text")", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto error = fromBody(c.body);
        EXPECT_EQ(error->codeString(), c.code) << c.body;
        EXPECT_EQ(error->errorArray() ? std::optional<std::size_t>(error->errorArray()->size()) : std::nullopt,
                  c.entries)
            << c.body;
        EXPECT_EQ(error->code(), 400);
    }
    EXPECT_EQ(fromBody(R"({"error":{"code":"H","description":"desc"}})")->message(), "desc");
    EXPECT_EQ(fromBody(R"({"Error":{"code":"M","message":"upper"}})")->message(), "upper");
    EXPECT_EQ(fromBody(R"({"fault":{},"code":"N"})")->message(), text("velbrin_error_message_unknown_error"));
    EXPECT_EQ(VLNetworkError::populateErrorWithData(std::nullopt, VLHTTPErrorDomain, 500)->errorArray(), std::nullopt);
}

TEST_F(VLNetworkErrorTest, FirstEntryGivesCodeMessageAndParameter) {
    auto error =
        fromBody(R"({"errors":[{"code":"INVALID_INPUT","message":"Bad","parameter":"quantity:3:x","data":{"k":1}}]})");
    EXPECT_EQ(error->message(), "Bad");
    EXPECT_EQ(error->paramKey(), "quantity");
    EXPECT_EQ(error->paramValue(), "3:x");
    EXPECT_EQ((*error->data())["k"].integerValue(), 1);

    EXPECT_EQ(fromBody(R"({"errors":[{"parameter":"","param":"p2"}]})")->param(), "p2");
    EXPECT_EQ(fromBody(R"({"errors":[{"parameter":"","data":{"parameter":"p3"}}]})")->param(), "p3");
    EXPECT_EQ(fromBody(R"({"errors":[{"parameter":"end:"}]})")->paramValue(), std::nullopt);
    EXPECT_EQ(fromBody(R"({"errors":[{"parameter":"whole"}]})")->paramKey(), "whole");
}

TEST_F(VLNetworkErrorTest, ConstructorsAndTrackingString) {
    auto invalid = VLNetworkError::invalidArgumentErrorWithArgumentName(std::nullopt, std::nullopt);
    EXPECT_EQ(invalid->domain(), VLErrorDomain);
    EXPECT_EQ(invalid->code(), 4);
    EXPECT_EQ(invalid->localizedDescription(),
              "Invalid Argument: Unspecified manager - Unspecified argument is invalid");
    EXPECT_EQ(VLNetworkError::errorWithCode(5, std::nullopt)->userInfo()[ns::NSLocalizedDescriptionKey].stringValue(),
              "");
    EXPECT_EQ(VLNetworkError::apiErrorWithCode(7, "d", ns::Value::object({{ns::NSLocalizedDescriptionKey, "extra"}}))
                  ->localizedDescription(),
              "extra");

    const ns::Error described("D", 9, ns::Value::object({{ns::NSLocalizedDescriptionKey, "kept"}}));
    EXPECT_EQ(VLNetworkError::errorWithError(described)->localizedDescription(), "kept");
    const ns::Error bare("D", 9);
    EXPECT_EQ(VLNetworkError::errorWithError(bare)->localizedDescription(), bare.description());

    EXPECT_EQ(VLNetworkError(VLErrorDomain, 1, ns::Value::object()).trackingString(), "Error");
    EXPECT_EQ(withCode("X")->trackingString(), "X");
}

// A service's own error class, with its own message.
class SalesError : public VLNetworkErrorSubclass<SalesError> {
public:
    using VLNetworkErrorSubclass::VLNetworkErrorSubclass;
    [[nodiscard]] std::string localizedMessage() const override { return "sales: " + codeString().value_or(""); }
    [[nodiscard]] std::string className() const override { return "SalesError"; }
};

TEST_F(VLNetworkErrorTest, SubclassesReadServerBodiesIntoThemselves) {
    const auto body = ns::Value::parseJSON(R"({"errors": [{"code": "INVALID_LISTING", "parameter": "quantity:3"}]})");
    const std::shared_ptr<SalesError> error =
        SalesError::populateErrorWithData(body, VLAPIErrorDomain, 409, ns::Value::object({{"k", "v"}}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->className(), "SalesError");
    EXPECT_EQ(error->domain(), VLAPIErrorDomain);
    EXPECT_EQ(error->code(), 409);
    EXPECT_EQ(error->userInfo()["k"].stringValue(), "v");
    EXPECT_EQ(error->codeString(), "INVALID_LISTING");
    EXPECT_EQ(error->paramValue(), "3");
    EXPECT_EQ(static_cast<const VLNetworkError&>(*error).localizedMessage(), "sales: INVALID_LISTING");
    EXPECT_FALSE(SalesError::populateErrorWithData(std::nullopt, VLAPIErrorDomain, 500)->errorArray());

    // The other constructors make the base class, also through the subclass.
    EXPECT_EQ(SalesError::errorWithCode(5, "d")->className(), "VLNetworkError");
    EXPECT_EQ(VLNetworkError::populateErrorWithData(body, VLAPIErrorDomain, 409)->className(), "VLNetworkError");
}

TEST_F(VLNetworkErrorTest, EveryServerErrorCodeHasItsMessage) {
    const std::pair<const char*, const char*> plain[] = {
        {"INVALID_INPUT", "velbrin_error_message_input_fields_invalid_period"},
        {"CONTACT_FIRSTNAME_REQUIRED", "velbrin_review_order_please_enter_first_name"},
        {"CONTACT_STREETNAME_REQUIRED", "velbrin_review_order_please_enter_street_address"},
        {"CONTACT_CITY_REQUIRED", "velbrin_review_order_please_enter_city"},
        {"CONTACT_POSTALCODE_REQUIRED", "velbrin_review_order_please_enter_valid_zip_code"},
        {"CONTACT_LASTNAME_REQUIRED", "velbrin_review_order_please_enter_last_name"},
        {"CONTACT_STATE_REQUIRED", "velbrin_review_order_please_select_state"},
        {"CONTACT_COUNTRY_REQUIRED", "velbrin_review_order_please_select_country"},
        {"CONTACT_TELEPHONE_REQUIRED", "velbrin_review_order_please_enter_valid_phone_number"},
        {"PRICE_CHANGED_REVIEW_REQUIRED", "velbrin_review_order_we_updated_your_order_total_review_it_tap_buy_again"},
        {"ENTER_VALID_SECURITY_CODE", "velbrin_error_message_enter_valid_security_code"},
        {"ENTER_VALID_PAYMENT_DETAILS", "velbrin_review_order_please_enter_valid_payment_details"},
        {"PREVIOUSLY_SELECTED_DELIVERYMETHOD_NOT_FOUND",
         "velbrin_review_order_delivery_method_has_changed_look_before_tapping_buy"},
        {"USER_NOT_ELIGIBLE_FOR_DISCOUNT", "velbrin_review_order_fancode_expired"},
        {"DISCOUNT_NOT_VALID_FOR_USER", "velbrin_review_order_not_eligible_discount"},
        {"CANNOT_APPLY_DISCOUNTS", "velbrin_review_order_account_credit_expired"},
        {"DISCOUNT_ALREADY_APPLIED", "velbrin_review_order_code_already_used"},
        {"TICKET_PRICE_CHANGED", "velbrin_review_order_we_updated_your_order_total_review_it_tap_buy_again"},
        {"INVALID_DISCOUNT", "velbrin_review_order_problem_redeeming_this_gift_card_give_us_call"},
        {"ENTER_VALID_FAN_CODE", "velbrin_review_order_problem_redeeming_this_gift_card_give_us_call"},
        {"FAN_CODE_BEEN_USED", "velbrin_review_order_problem_redeeming_this_gift_card_give_us_call"},
        {"CREDIT_CARD_ALREADY_EXISTS", "velbrin_error_message_card_already_associated_with_another_account"},
        {"CREDIT_CARD_VALIDATION_SERVICE_FAILED",
         "velbrin_error_message_trouble_adding_your_card_use_different_payment"},
        {"DEFAULT_IND_NOT_SUPPORTED_FOR_PAYMENT_TYPE",
         "velbrin_error_message_trouble_adding_your_card_use_different_payment"},
        {"SECURITY_CODE_ERROR", "velbrin_error_message_could_not_verify_your_card"},
        {"CREDIT_CARD_ABOUT_TO_BE_LOCKED", "velbrin_error_message_could_not_verify_your_card"},
        {"CREDIT_CARD_AND_USER_ABOUT_TO_BE_LOCKED", "velbrin_error_message_could_not_verify_your_card"},
        {"CREDIT_CARD_LOCKED", "velbrin_error_message_you_can_not_add_this_card_use_different_payment"},
        {"ERROR_CREDIT_CARD_LOCKED", "velbrin_error_message_you_can_not_add_this_card_use_different_payment"},
        {"AVS_FAILED_ERROR_STATUS_ADDR", "velbrin_error_message_could_not_verify_your_billing_address"},
        {"AVS_FAILED_ERROR_STATUS_ZIP", "velbrin_error_message_could_not_verify_your_billing_address"},
        {"CARD_DECLINED_ERROR", "velbrin_error_message_issue_with_the_card_provided_use_different_payment"},
        {"CREDIT_CARD_LIMIT_REACHED", "velbrin_error_message_you_can_not_add_this_card_use_different_payment"},
        {"PAYMENT_TYPE_ALREADY_EXISTS",
         "velbrin_error_message_paypal_account_already_associated_add_different_paypal_card"},
        {"Invalid or unknown location", "velbrin_error_message_could_not_verify_address_info_correct_try_again"},
        {"RUNTIME_ERROR", "velbrin_error_message_encountered_problem_try_again"},
        {"INVALID_QUANTITY", "velbrin_error_message_choose_how_many_tickets_you_want_sell"},
        {"INVALID_LISTING", "velbrin_error_message_not_match_for_barcode"},
        {"INVALID_BARCODE_FORMAT_LENGTH", "velbrin_error_message_enter_valid_barcode"},
        {"INVALID_BARCODE", "velbrin_error_message_enter_valid_barcode"},
        {"BARCODE_ALREADY_USED", "velbrin_error_message_barcode_already_entered_in_another_listing"},
        {"LISTING_NOT_VALID", "velbrin_review_order_ticket_no_longer_available"},
        {"QUANTITY_UNAVAILABLE", "velbrin_review_order_ticket_no_longer_available"},
        {"TICKET_NOT_FOUND", "velbrin_review_order_ticket_no_longer_available"},
        {"TICKTES_CANNOT_BE_PURCHASED", "velbrin_review_order_ticket_no_longer_available"},
        {"TICKETS_ALREADY_SOLD", "velbrin_review_order_ticket_no_longer_available"},
        {"Ticket_not_available", "velbrin_review_order_ticket_no_longer_available"},
        {"invalid_input", "velbrin_error_message_there_was_problem_while_processing_your_request_try_again"},
        {"SOMETHING_ELSE", "velbrin_error_message_there_was_problem_while_processing_your_request_try_again"},
    };
    for (const auto& [code, key] : plain) {
        const std::string expected = text(key);
        EXPECT_NE(expected, key) << key << " is missing from the strings table";
        EXPECT_EQ(withCode(code)->localizedMessage(), expected) << code;
    }
    EXPECT_EQ(withCode("MISSING_INPUT", "eventId")->localizedMessage(), "MISSING_INPUT \n\n - eventId");
    EXPECT_EQ(withCode("RESOURCE_NOT_FOUND", "venueId")->localizedMessage(),
              text("velbrin_error_message_problem_with_your_request") + " \n\n - venueId");
    EXPECT_EQ(withCode("ATLEAST_ONE_INPUT_REQUIRED", "a")->localizedMessage(),
              text("velbrin_error_message_problem_with_your_request") + " \n\n - a");
    EXPECT_EQ(withCode("TICKET_NOT_FOUND", "quantity:4")->localizedMessage(),
              text("velbrin_review_order_tickets_no_longer_available"));
    EXPECT_EQ(withCode("TICKET_NOT_FOUND", "quantity:1")->localizedMessage(),
              text("velbrin_review_order_ticket_no_longer_available"));
    EXPECT_EQ(withCode("CREDIT_CARD_ABOUT_TO_BE_LOCKED", "AVS_FAILED_ERROR_STATUS_ZIP")->localizedMessage(),
              text("velbrin_error_message_could_not_verify_your_billing_address"));
    EXPECT_EQ(withCode("CREDIT_CARD_LOCKED", "CREDIT_CARD_AND_USER_LOCKED")->localizedMessage(),
              text("velbrin_error_message_temporarily_locked_your_account_give_us_call"));
    EXPECT_EQ(withCode("MINIMUM_LIST_PRICE_ERROR", "amount=25.50,currency=USD")->localizedMessage(),
              "The minimum price is 25.5. Please update your price.");
    EXPECT_EQ(withCode("MINIMUM_LIST_PRICE_ERROR", "amount=25.50")->localizedMessage(),
              text("velbrin_error_message_there_was_problem_while_processing_your_request_try_again"));
    EXPECT_EQ(VLNetworkError::errorWithCode(1, "x")->localizedMessage(),
              text("velbrin_error_message_there_was_problem_while_processing_your_request_try_again"));
}

// Over real HTTP: every error body shape the sandbox serves reaches the caller as the typed error.
TEST_F(VLNetworkErrorTest, FailedRequestsCarryTheServerErrorOfEveryShape) {
    const std::pair<const char*, std::optional<std::string>> shapes[] = {
        {"errors", "CART_EXPIRED"},       {"Errors.error", "CART_EXPIRED"}, {"Errors.errors", "CART_EXPIRED"},
        {"errors.error", "CART_EXPIRED"}, {"error", "CART_EXPIRED"},        {"buyerPaysResponse", "CART_EXPIRED"},
        {"priceAlert", "CART_EXPIRED"},   {"top", "CART_EXPIRED"},          {"fault", "GATEWAY_ERROR"},
        {"list", "CART_EXPIRED"},         {"text", std::nullopt},
    };
    for (const auto& [shape, code] : shapes) {
        auto request = VLRequest::requestWithURL(
            appURL(std::string("/sandbox/fault/status/409?code=CART_EXPIRED&shape=") + shape));
        request->setExpectedResponseTypes(std::set{VLResponseClass::Dictionary});
        auto outcome = load(request);
        ASSERT_TRUE(outcome->error) << shape;
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(outcome->error->code(), 409) << shape;
        EXPECT_EQ(outcome->error->codeString(), code) << shape;
    }
}
