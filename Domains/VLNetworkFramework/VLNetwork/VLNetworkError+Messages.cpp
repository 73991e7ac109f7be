// The user-facing sentence of a server error code.
#include "VLNetwork/VLNetworkError.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

#include <cstdlib>
#include <map>
#include <string_view>

namespace {

std::string text(std::string_view key) {
    return VLString::localized(key);
}

// The platform's integer reading: optional sign and leading digits, 0 when there are none.
long long leadingInteger(const std::optional<std::string>& value) {
    return value ? std::strtoll(value->c_str(), nullptr, 10) : 0;
}

std::string paramKeyText(const VLNetworkError& error) {
    return error.paramKey().value_or("(null)");
}

// --- Codes whose sentence depends on the error's parameter ---

std::optional<std::string> missingInput(const VLNetworkError& error) {
    return ns::format("%@ \n\n - %@", error.codeString(), paramKeyText(error));
}

std::optional<std::string> ticketsNoLongerAvailable(const VLNetworkError& error) {
    const long long quantity =
        error.paramKey() == std::optional<std::string>("quantity") ? leadingInteger(error.paramValue()) : 0;
    return text(quantity < 2 ? "velbrin_review_order_ticket_no_longer_available"
                             : "velbrin_review_order_tickets_no_longer_available");
}

std::optional<std::string> cardAboutToBeLocked(const VLNetworkError& error) {
    const bool address = error.param() == std::optional<std::string>("AVS_FAILED_ERROR_STATUS_ZIP") ||
                         error.param() == std::optional<std::string>("AVS_FAILED_ERROR_STATUS_ADDR");
    return text(address ? "velbrin_error_message_could_not_verify_your_billing_address"
                        : "velbrin_error_message_could_not_verify_your_card");
}

std::optional<std::string> cardLocked(const VLNetworkError& error) {
    return text(error.param() == std::optional<std::string>("CREDIT_CARD_AND_USER_LOCKED")
                    ? "velbrin_error_message_temporarily_locked_your_account_give_us_call"
                    : "velbrin_error_message_you_can_not_add_this_card_use_different_payment");
}

std::optional<std::string> problemWithRequest(const VLNetworkError& error) {
    return ns::format("%@ \n\n - %@", text("velbrin_error_message_problem_with_your_request"), paramKeyText(error));
}

// Without "amount=...," the amount cannot be cut out: the generic text stands.
std::optional<std::string> minimumListPrice(const VLNetworkError& error) {
    const std::string source = error.paramKey().value_or("");
    const auto start = source.find("amount=");
    const auto end = start == std::string::npos ? std::string::npos : source.find(',', start + 7);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    const float amount = std::strtof(source.substr(start + 7, end - start - 7).c_str(), nullptr);
    return ns::format(text("velbrin_error_message_minimum_price_amount_update_price"), amount);
}

// A code's sentence: the localised text of `key`, or what `rule` makes of the error.
struct Message {
    std::string_view key;
    std::optional<std::string> (*rule)(const VLNetworkError&) = nullptr;
};

const std::map<std::string_view, Message, std::less<>>& messageForCode() {
    static const std::map<std::string_view, Message, std::less<>> table = {
        {"INVALID_INPUT", {.key = "velbrin_error_message_input_fields_invalid_period"}},
        {"MISSING_INPUT", {.key = {}, .rule = &missingInput}},
        {"CONTACT_FIRSTNAME_REQUIRED", {.key = "velbrin_review_order_please_enter_first_name"}},
        {"CONTACT_STREETNAME_REQUIRED", {.key = "velbrin_review_order_please_enter_street_address"}},
        {"CONTACT_CITY_REQUIRED", {.key = "velbrin_review_order_please_enter_city"}},
        {"CONTACT_POSTALCODE_REQUIRED", {.key = "velbrin_review_order_please_enter_valid_zip_code"}},
        {"CONTACT_LASTNAME_REQUIRED", {.key = "velbrin_review_order_please_enter_last_name"}},
        {"CONTACT_STATE_REQUIRED", {.key = "velbrin_review_order_please_select_state"}},
        {"CONTACT_COUNTRY_REQUIRED", {.key = "velbrin_review_order_please_select_country"}},
        {"CONTACT_TELEPHONE_REQUIRED", {.key = "velbrin_review_order_please_enter_valid_phone_number"}},
        {"PRICE_CHANGED_REVIEW_REQUIRED",
         {.key = "velbrin_review_order_we_updated_your_order_total_review_it_tap_buy_again"}},
        {"ENTER_VALID_SECURITY_CODE", {.key = "velbrin_error_message_enter_valid_security_code"}},
        {"ENTER_VALID_PAYMENT_DETAILS", {.key = "velbrin_review_order_please_enter_valid_payment_details"}},
        {"PREVIOUSLY_SELECTED_DELIVERYMETHOD_NOT_FOUND",
         {.key = "velbrin_review_order_delivery_method_has_changed_look_before_tapping_buy"}},
        {"USER_NOT_ELIGIBLE_FOR_DISCOUNT", {.key = "velbrin_review_order_fancode_expired"}},
        {"DISCOUNT_NOT_VALID_FOR_USER", {.key = "velbrin_review_order_not_eligible_discount"}},
        {"CANNOT_APPLY_DISCOUNTS", {.key = "velbrin_review_order_account_credit_expired"}},
        {"DISCOUNT_ALREADY_APPLIED", {.key = "velbrin_review_order_code_already_used"}},
        {"TICKET_PRICE_CHANGED", {.key = "velbrin_review_order_we_updated_your_order_total_review_it_tap_buy_again"}},
        {"INVALID_DISCOUNT", {.key = "velbrin_review_order_problem_redeeming_this_gift_card_give_us_call"}},
        {"ENTER_VALID_FAN_CODE", {.key = "velbrin_review_order_problem_redeeming_this_gift_card_give_us_call"}},
        {"FAN_CODE_BEEN_USED", {.key = "velbrin_review_order_problem_redeeming_this_gift_card_give_us_call"}},
        {"LISTING_NOT_VALID", {.key = {}, .rule = &ticketsNoLongerAvailable}},
        {"QUANTITY_UNAVAILABLE", {.key = {}, .rule = &ticketsNoLongerAvailable}},
        {"TICKET_NOT_FOUND", {.key = {}, .rule = &ticketsNoLongerAvailable}},
        {"TICKTES_CANNOT_BE_PURCHASED", {.key = {}, .rule = &ticketsNoLongerAvailable}},
        {"TICKETS_ALREADY_SOLD", {.key = {}, .rule = &ticketsNoLongerAvailable}},
        {"Ticket_not_available", {.key = {}, .rule = &ticketsNoLongerAvailable}},
        {"CREDIT_CARD_ALREADY_EXISTS", {.key = "velbrin_error_message_card_already_associated_with_another_account"}},
        {"CREDIT_CARD_VALIDATION_SERVICE_FAILED",
         {.key = "velbrin_error_message_trouble_adding_your_card_use_different_payment"}},
        {"DEFAULT_IND_NOT_SUPPORTED_FOR_PAYMENT_TYPE",
         {.key = "velbrin_error_message_trouble_adding_your_card_use_different_payment"}},
        {"SECURITY_CODE_ERROR", {.key = "velbrin_error_message_could_not_verify_your_card"}},
        {"CREDIT_CARD_ABOUT_TO_BE_LOCKED", {.key = {}, .rule = &cardAboutToBeLocked}},
        {"CREDIT_CARD_AND_USER_ABOUT_TO_BE_LOCKED", {.key = {}, .rule = &cardAboutToBeLocked}},
        {"CREDIT_CARD_LOCKED", {.key = {}, .rule = &cardLocked}},
        {"ERROR_CREDIT_CARD_LOCKED", {.key = "velbrin_error_message_you_can_not_add_this_card_use_different_payment"}},
        {"AVS_FAILED_ERROR_STATUS_ADDR", {.key = "velbrin_error_message_could_not_verify_your_billing_address"}},
        {"AVS_FAILED_ERROR_STATUS_ZIP", {.key = "velbrin_error_message_could_not_verify_your_billing_address"}},
        {"CARD_DECLINED_ERROR", {.key = "velbrin_error_message_issue_with_the_card_provided_use_different_payment"}},
        {"CREDIT_CARD_LIMIT_REACHED", {.key = "velbrin_error_message_you_can_not_add_this_card_use_different_payment"}},
        {"ATLEAST_ONE_INPUT_REQUIRED", {.key = {}, .rule = &problemWithRequest}},
        {"RESOURCE_NOT_FOUND", {.key = {}, .rule = &problemWithRequest}},
        {"PAYMENT_TYPE_ALREADY_EXISTS",
         {.key = "velbrin_error_message_paypal_account_already_associated_add_different_paypal_card"}},
        {"Invalid or unknown location",
         {.key = "velbrin_error_message_could_not_verify_address_info_correct_try_again"}},
        {"MINIMUM_LIST_PRICE_ERROR", {.key = {}, .rule = &minimumListPrice}},
        {"RUNTIME_ERROR", {.key = "velbrin_error_message_encountered_problem_try_again"}},
        {"INVALID_QUANTITY", {.key = "velbrin_error_message_choose_how_many_tickets_you_want_sell"}},
        {"INVALID_LISTING", {.key = "velbrin_error_message_not_match_for_barcode"}},
        {"INVALID_BARCODE_FORMAT_LENGTH", {.key = "velbrin_error_message_enter_valid_barcode"}},
        {"INVALID_BARCODE", {.key = "velbrin_error_message_enter_valid_barcode"}},
        {"BARCODE_ALREADY_USED", {.key = "velbrin_error_message_barcode_already_entered_in_another_listing"}},
    };
    return table;
}

} // namespace

std::string VLNetworkError::localizedMessage() const {
    const std::string generic = text("velbrin_error_message_there_was_problem_while_processing_your_request_try_again");
    const auto& table = messageForCode();
    const auto entry = codeString_ ? table.find(*codeString_) : table.end();
    if (entry == table.end()) {
        return generic;
    }
    const auto message = entry->second.rule ? entry->second.rule(*this) : text(entry->second.key);
    return message && !message->empty() ? *message : generic;
}
