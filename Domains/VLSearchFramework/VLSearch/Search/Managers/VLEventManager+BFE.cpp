// The two-call event detail: the event content and the filter metadata run side by side and are merged
// into the blended call's result once both have answered.

#include "VLSearch/Search/Managers/VLEventManager.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Diagnostics/Logger.h"
#include "Foundation/Dispatch/DispatchGroup.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/URL.h"

namespace {

std::shared_ptr<diag::Logger> logger() {
    return diag::Logger::forType<VLEventManager>();
}

} // namespace

// Lives until the merge or the failure call; touched only on the main queue, where the request layer
// delivers both answers and the group's completion.
struct VLEventManager::TwoCallState {
    EventDetail result;
    std::shared_ptr<VLSeatFilterParameter> filterParameter = std::make_shared<VLSeatFilterParameter>();
    std::string currencyCode;
    long long totalTickets = 0;
    bool failed = false;
    VLNetworkErrorPtr lastError;
};

void VLEventManager::getDataWithURL(const std::shared_ptr<ns::DispatchGroup>& eventGroup, const VLRequestPtr& request,
                                    CodeBlock codeBlock, Failure failureBlock) {
    eventGroup->enter();
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [eventGroup, codeBlock = std::move(codeBlock)](const http::ResponseObject& response) {
            // Any other shape is dropped without an error; the merge judges what is missing.
            if (const ns::Value* body = response.json(); body && body->isObject()) {
                codeBlock(*body);
            }
            eventGroup->leave();
        },
        [eventGroup, request, failureBlock = std::move(failureBlock)](const VLNetworkErrorPtr& error) {
            logger()->local(diag::Severity::Notice, ns::redactedURLString(request->url().absoluteString()), error);
            failureBlock(error);
            eventGroup->leave();
        });
}

void VLEventManager::getEventDetailAndFilterParamWithEventIdBFE(const std::string& eventId, DetailSuccess success,
                                                                Failure failure) {
    auto group = std::make_shared<ns::DispatchGroup>();
    auto state = std::make_shared<TwoCallState>();
    const auto failed = [state](const VLNetworkErrorPtr& error) {
        state->lastError = error;
        state->failed = true;
    };

    getDataWithURL(
        group, VLRequest::requestWithURL(VLURL::eventBFEUrlWithEventId(eventId)),
        [state](const ns::Value& response) {
            state->result[VLEventObjectKey] = VLEvent::initWithDictionaryForEventDetailBFE(response);
            if (const auto event = VLDictionary::dictionaryValueForKey(response, "event")) {
                // Only a text counts; a code of another kind leaves the currency empty.
                state->currencyCode = (*event)["currencyCode"].asString().value_or("");
            }
        },
        failed);
    getDataWithURL(
        group, VLRequest::requestWithURL(VLURL::eventBFEUrlWithFilterParamEventId(eventId)),
        [state](const ns::Value& response) {
            state->filterParameter = VLSeatFilterParameter::initWithDictionary(response);
            const auto total = VLDictionary::numberValueForKeyPath(response, "totalTickets");
            state->totalTickets = total ? total->integerValue() : 0;
        },
        failed);

    group->notify(ns::DispatchQueue::main(), [state, success = std::move(success), failure = std::move(failure)] {
        if (state->failed) {
            if (failure) {
                failure(state->lastError);
            }
            return;
        }
        mergeResult(*state, success, failure);
    });
}

void VLEventManager::mergeResult(TwoCallState& state, const DetailSuccess& success, const Failure& failure) {
    const auto event = eventOf(state.result);
    if (!event) {
        auto error = VLNetworkError::errorWithCode(5, "No event data from BFE");
        logger()->local(diag::Severity::Notice, "No event data from BFE", error);
        if (failure) {
            failure(error);
        }
        return;
    }
    // The filter call's count is the one the event page shows.
    if (event->ticketInfo()) {
        event->ticketInfo()->setTotalTickets(state.totalTickets);
    }
    state.filterParameter->setCurrency(state.currencyCode);
    state.result[VLEventObjectKey] = event;
    state.result[VLFilterParamKey] = state.filterParameter;
    if (success) {
        success(state.result);
    }
}
