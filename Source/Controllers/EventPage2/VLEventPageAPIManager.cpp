#include "Source/Controllers/EventPage2/VLEventPageAPIManager.h"

#include "VLSearch/Search/Managers/VLEventListManager.h"
#include "VLSearch/Search/Managers/VLEventManager.h"
#include "VLSearch/Search/Managers/VLMultiTicketItemManager.h"
#include "VLSearch/Search/Models/VLEventList.h"

#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Search/VLEventSearchQuery.h"

#include "Foundation/Core/SharedState.h"

#include <mutex>
#include <set>

namespace {

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<VLEventPageAPIManager>& instance() {
    static std::shared_ptr<VLEventPageAPIManager> shared;
    return shared;
}

} // namespace

std::shared_ptr<VLEventPageAPIManager> VLEventPageAPIManager::sharedInstance() {
    std::lock_guard lock(instanceMutex());
    if (!instance()) {
        ns::enlistSharedState<&VLEventPageAPIManager::resetSharedInstanceForTesting>("VLEventPageAPIManager");
        instance() = std::make_shared<VLEventPageAPIManager>();
    }
    return instance();
}

void VLEventPageAPIManager::setSharedInstanceForTesting(std::shared_ptr<VLEventPageAPIManager> manager) {
    std::lock_guard lock(instanceMutex());
    ns::enlistSharedState<&VLEventPageAPIManager::resetSharedInstanceForTesting>("VLEventPageAPIManager");
    instance() = std::move(manager);
}

void VLEventPageAPIManager::resetSharedInstanceForTesting() {
    std::lock_guard lock(instanceMutex());
    instance().reset();
}

std::shared_ptr<VLEvent> VLEventPageAPIManager::mergedEvent(const std::shared_ptr<VLEvent>& given,
                                                            const std::shared_ptr<VLEvent>& answered) {
    if (!answered) {
        return given;
    }
    if (!given) {
        return answered;
    }
    VLEvent::Groupings groupings = answered->groupings().value_or(VLEvent::Groupings{});
    std::set<std::string> seen;
    for (const auto& g : groupings) {
        if (g && g->groupingId()) {
            seen.insert(*g->groupingId());
        }
    }
    for (const auto& g : given->groupings().value_or(VLEvent::Groupings{})) {
        if (g && (!g->groupingId() || seen.insert(*g->groupingId()).second)) {
            groupings.push_back(g);
        }
    }
    answered->setGroupings(groupings);
    answered->setPerformers(given->performers());
    if (!given->ticketInfo()) {
        given->setTicketInfo(std::make_shared<VLTicketInfo>());
    }
    const auto answeredTotal = answered->ticketInfo() ? answered->ticketInfo()->totalTickets() : std::nullopt;
    given->ticketInfo()->setTotalTickets(answeredTotal);
    answered->setTicketInfo(given->ticketInfo());
    return answered;
}

namespace {

VLEventManager::DetailSuccess detailSuccess(const std::shared_ptr<VLEvent>& given,
                                            VLEventPageAPIManager::DetailSuccess success) {
    return [given, success = std::move(success)](const VLEventManager::EventDetail& detail) {
        auto event = VLEventPageAPIManager::mergedEvent(given, VLEventManager::eventOf(detail));
        if (success) {
            success(event, VLEventManager::filterParameterOf(detail));
        }
    };
}

} // namespace

void VLEventPageAPIManager::getEventDetailWithEvent(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                                    Failure failure) {
    VLEventManager::sharedInstance()->getEventDetailAndFilterParamWithEventId(
        event ? event->eventId() : std::nullopt, detailSuccess(event, std::move(success)), std::move(failure));
}

void VLEventPageAPIManager::getEventDetailWithEventFromBFE(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                                           Failure failure) {
    VLEventManager::sharedInstance()->getEventDetailAndFilterParamWithEventIdBFE(
        event && event->eventId() ? *event->eventId() : std::string(), detailSuccess(event, std::move(success)),
        std::move(failure));
}

void VLEventPageAPIManager::getTicketInfoWithEvent(const std::shared_ptr<VLEvent>& event, EventSuccess success,
                                                   Failure failure) {
    const std::string id = event && event->eventId() ? *event->eventId() : std::string();
    auto query = VLEventSearchQuery::initWithRules(ns::Value::object({{"id", id}, {"fieldList", "ticketInfo"}}));
    (void)VLEventListManager::sharedInstance()->getFilteredEventsWithSearchQuery(
        query,
        [event, success = std::move(success)](const std::shared_ptr<VLEventList>& list) {
            if (event && list && !list->events().empty() && list->events().front()) {
                event->setTicketInfo(list->events().front()->ticketInfo());
            }
            if (success) {
                success(event);
            }
        },
        std::move(failure));
}

void VLEventPageAPIManager::getInventoryWithEventId(const std::string& eventId,
                                                    const std::shared_ptr<VLEventPageInventoryParameter>& parameter,
                                                    InventorySuccess success, Failure failure) {
    const auto p = parameter ? parameter : std::make_shared<VLEventPageInventoryParameter>();
    VLMultiTicketItemManager::sharedInstance()->getTicketsWithEventId(
        eventId, p->numberOfRow(), p->sortType(), p->start(), p->filterParameter(), p->selectedSectionIds(),
        p->selectedZoneIds(), p->shouldApplyBlendedLogic(), p->usePersonalizedRank(),
        ns::Value::object({{"edgeControlEnabled", true}}),
        [success = std::move(success)](const std::shared_ptr<VLMultiTicketItem>& item) {
            if (success) {
                success(item);
            }
        },
        std::move(failure));
}
