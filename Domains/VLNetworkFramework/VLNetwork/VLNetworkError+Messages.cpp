// The user-facing sentence of a server error code.
#include "VLNetwork/VLNetworkError.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace {

std::string text(std::string_view key) {
    return VLString::localized(key);
}

// The platform's integer reading: optional sign and leading digits, 0 when there are none.
long long leadingInteger(const std::optional<std::string>& value) {
    return value ? std::strtoll(value->c_str(), nullptr, 10) : 0;
}

const std::map<std::string, std::string, std::less<>>& keyForCode() {
    static const std::map<std::string, std::string, std::less<>> table = {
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
    };
    return table;
}

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (auto c : codes) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string VLNetworkError::localizedMessage() const {
    const std::string generic = text("velbrin_error_message_there_was_problem_while_processing_your_request_try_again");
    if (!codeString_) {
        return generic;
    }
    const std::string& code = *codeString_;
    const std::string key = paramKey().value_or("(null)");
    std::optional<std::string> message;
    if (code == "MISSING_INPUT") {
        message = ns::format("%@ \n\n - %@", code, key);
    } else if (isOneOf(code, {"LISTING_NOT_VALID", "QUANTITY_UNAVAILABLE", "TICKET_NOT_FOUND",
                              "TICKTES_CANNOT_BE_PURCHASED", "TICKETS_ALREADY_SOLD", "Ticket_not_available"})) {
        const long long quantity =
            paramKey() == std::optional<std::string>("quantity") ? leadingInteger(paramValue()) : 0;
        message = text(quantity < 2 ? "velbrin_review_order_ticket_no_longer_available"
                                    : "velbrin_review_order_tickets_no_longer_available");
    } else if (isOneOf(code, {"CREDIT_CARD_ABOUT_TO_BE_LOCKED", "CREDIT_CARD_AND_USER_ABOUT_TO_BE_LOCKED"})) {
        const bool address = param_ == std::optional<std::string>("AVS_FAILED_ERROR_STATUS_ZIP") ||
                             param_ == std::optional<std::string>("AVS_FAILED_ERROR_STATUS_ADDR");
        message = text(address ? "velbrin_error_message_could_not_verify_your_billing_address"
                               : "velbrin_error_message_could_not_verify_your_card");
    } else if (code == "CREDIT_CARD_LOCKED") {
        message = text(param_ == std::optional<std::string>("CREDIT_CARD_AND_USER_LOCKED")
                           ? "velbrin_error_message_temporarily_locked_your_account_give_us_call"
                           : "velbrin_error_message_you_can_not_add_this_card_use_different_payment");
    } else if (isOneOf(code, {"ATLEAST_ONE_INPUT_REQUIRED", "RESOURCE_NOT_FOUND"})) {
        message = ns::format("%@ \n\n - %@", text("velbrin_error_message_problem_with_your_request"), key);
    } else if (code == "MINIMUM_LIST_PRICE_ERROR") {
        // Without "amount=...," the amount cannot be cut out: the generic text stands.
        const std::string source = paramKey().value_or("");
        const auto start = source.find("amount=");
        const auto end = start == std::string::npos ? std::string::npos : source.find(',', start + 7);
        if (end != std::string::npos) {
            const float amount = std::strtof(source.substr(start + 7, end - start - 7).c_str(), nullptr);
            message = ns::format(text("velbrin_error_message_minimum_price_amount_update_price"), amount);
        }
    } else if (auto it = keyForCode().find(code); it != keyForCode().end()) {
        message = text(it->second);
    }
    return message && !message->empty() ? *message : generic;
}
