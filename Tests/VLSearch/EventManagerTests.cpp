// The event service against the sandbox: one event by id, the event details with the filter parameters of
// the event page in one blended call or two parallel calls (both orders of arrival, either or both
// failing, odd answers), and the inventory metadata of the sell flow.

#include "SearchTestSupport.h"

#include "VLSearch/Search/Managers/VLEventManager.h"

#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/User/VLUser.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "Diagnostics/Logger.h"

#include <set>

namespace {

using searchtest::Items;
using searchtest::itemsOf;
using searchtest::waitFor;
using Detail = VLEventManager::EventDetail;

std::set<std::string> keysOf(const Detail& detail) {
    std::set<std::string> keys;
    for (const auto& [key, value] : detail) {
        keys.insert(key);
    }
    return keys;
}

class EventManagerTest : public searchtest::SearchTest {
protected:
    static std::shared_ptr<VLEventManager> manager() { return VLEventManager::sharedInstance(); }

    static auto detail(const std::string& eventId, bool twoCalls) {
        return searchtest::await<std::optional<Detail>>([&](auto success, auto failure) {
            if (twoCalls) {
                manager()->getEventDetailAndFilterParamWithEventIdBFE(eventId, success, failure);
            } else {
                manager()->getEventDetailAndFilterParamWithEventId(eventId, success, failure);
            }
        });
    }

    template <class Call> static auto event(Call call) { return searchtest::await<std::shared_ptr<VLEvent>>(call); }
};

TEST_F(EventManagerTest, EventByIdFindsEveryStatusAndRefusesAnEmptyId) {
    forgetSent();
    const auto found = event([](auto s, auto f) { manager()->getEventForId("9000017", s, f); });
    ASSERT_TRUE(found->value);
    EXPECT_EQ(found->value->eventId(), "9000017");
    ASSERT_EQ(sent().size(), 1u);
    const Items items = itemsOf(*sent().front());
    EXPECT_EQ(items.at("id"), "9000017");
    EXPECT_EQ(items.at("minAvailableTickets"), "0");
    EXPECT_EQ(items.at("status"), "Active |Contingent |Completed |Postponed |Scheduled |Cancelled");
    EXPECT_EQ(items.at("rows"), "35");

    const auto none = event([](auto s, auto f) { manager()->getEventForId("123", s, f); });
    EXPECT_FALSE(none->error);
    EXPECT_FALSE(none->value);

    forgetSent();
    for (const std::optional<std::string>& id : {std::optional<std::string>(""), std::optional<std::string>()}) {
        for (int form = 0; form < 3; ++form) {
            SCOPED_TRACE(form);
            VLNetworkErrorPtr error;
            const auto failure = [&](const VLNetworkErrorPtr& e) { error = e; };
            if (form == 0) {
                manager()->getEventForId(id, nullptr, failure);
            } else if (form == 1) {
                manager()->getEventDetailAndFilterParamWithEventId(id, nullptr, failure);
            } else {
                manager()->getEventMetadataForEventId(id, nullptr, failure);
            }
            ASSERT_TRUE(error) << "failed within the call";
            EXPECT_EQ(error->domain(), VLErrorDomain);
            EXPECT_EQ(error->code(), 4);
            EXPECT_EQ(error->localizedDescription(), "Invalid Argument: VLEventManager - eventId is invalid");
        }
    }
    manager()->getEventForId("", nullptr, nullptr); // no blocks: nothing to call
    waitFor([] { return false; }, 0.2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(EventManagerTest, BothDetailFormsGiveTheEventAndItsFilterParameters) {
    for (const bool twoCalls : {false, true}) {
        SCOPED_TRACE(twoCalls ? "two calls" : "blended");
        forgetSent();
        const auto outcome = detail("9000001", twoCalls);
        ASSERT_TRUE(outcome->value) << (outcome->error ? outcome->error->description() : "");
        EXPECT_EQ(keysOf(*outcome->value), (std::set<std::string>{"event", "filterAttributes"}));
        const auto event = VLEventManager::eventOf(*outcome->value);
        const auto filter = VLEventManager::filterParameterOf(*outcome->value);
        ASSERT_TRUE(event && filter);
        EXPECT_EQ(event->eventId(), "9000001");
        EXPECT_EQ(filter->currency(), "USD");
        ASSERT_TRUE(event->ticketInfo());
        EXPECT_EQ(event->ticketInfo()->totalTickets(), 40) << "the catalogue's count";
        EXPECT_TRUE(event->venueConfiguration());
        EXPECT_FALSE(filter->deliveryMethods().empty());
        EXPECT_FALSE(filter->seatFeatures().empty());

        const auto requests = sent();
        if (twoCalls) {
            ASSERT_EQ(requests.size(), 2u);
            std::set<std::string> paths;
            for (const auto& request : requests) {
                paths.insert(searchtest::target(*request));
                EXPECT_FALSE(request->usesHawk());
                EXPECT_EQ(request->authorization(), VLRequestAuthorizationNone);
            }
            EXPECT_EQ(paths,
                      (std::set<std::string>{"https://app.velbrin.localhost/exp-buy/event/9000001/content/v1/",
                                             "https://app.velbrin.localhost/exp-buy/event/9000001/meta/filter/v0/"}));
        } else {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(searchtest::target(*requests.front()),
                      "https://app.velbrin.localhost/bfn/v1.4/ios/events/blended");
            EXPECT_TRUE(requests.front()->usesHawk());
            EXPECT_EQ(requests.front()->authorization(), VLRequestAuthorizationAppToken);
            EXPECT_EQ(itemsOf(*requests.front()), (Items{{"eventID", "9000001"}, {"vlstore", "1"}}));
        }
    }
}

TEST_F(EventManagerTest, TwoCallDetailMergesWhicheverAnswersFirst) {
    // 9100004: the content answers last; 9100005: the filter answers last.
    for (const std::string id : {"9100004", "9100005"}) {
        SCOPED_TRACE(id);
        const auto outcome = detail(id, true);
        ASSERT_TRUE(outcome->value);
        const auto event = VLEventManager::eventOf(*outcome->value);
        ASSERT_TRUE(event && event->ticketInfo());
        EXPECT_EQ(event->eventId(), "9000001");
        EXPECT_EQ(event->ticketInfo()->totalTickets(), 40);
        EXPECT_EQ(VLEventManager::filterParameterOf(*outcome->value)->currency(), "USD");
    }
}

TEST_F(EventManagerTest, TwoCallDetailFailsOnceAfterBothCallsFinished) {
    std::vector<diag::LogRecord> records;
    const auto sink = diag::Logger::addSink([&records](const diag::LogRecord& record) {
        if (record.logger == "VLEventManager") {
            records.push_back(record);
        }
    });
    struct Case {
        std::string id;
        long code; // of the error delivered last
        std::size_t failedCalls;
    };
    // 9100001: the filter fails at once while the content is slow; 9100002: the content fails slowly;
    // 9100007 and 9100008: both fail, the slow one last; 404 for an event the sandbox does not know.
    for (const auto& c : std::vector<Case>{{"9100001", 503, 1},
                                           {"9100002", 500, 1},
                                           {"9100007", 500, 2},
                                           {"9100008", 503, 2},
                                           {"unknown-event", 404, 2}}) {
        SCOPED_TRACE(c.id);
        forgetSent();
        records.clear();
        const auto outcome = detail(c.id, true);
        EXPECT_FALSE(outcome->value);
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->code(), c.code);
        // The failure waited for the other call: no task is still running (a finished one may be gone).
        for (const auto& request : sent()) {
            const auto task = request->task();
            EXPECT_TRUE(!task || task->state() == ns::URLSessionTaskStateCompleted) << request->url().absoluteString();
        }
        // Each failed call is logged with its URL.
        ASSERT_EQ(records.size(), c.failedCalls);
        for (const auto& record : records) {
            EXPECT_EQ(record.severity, diag::Severity::Notice);
            EXPECT_NE(record.message.find("/exp-buy/event/" + c.id + "/"), std::string::npos) << record.message;
            EXPECT_TRUE(record.error);
        }
    }
    diag::Logger::removeSink(sink);
}

TEST_F(EventManagerTest, OddDetailAnswersFailOrFallBackToDefaults) {
    // The content answers with a list: no event, code 5.
    const auto list = detail("9100003", true);
    ASSERT_TRUE(list->error);
    EXPECT_EQ(list->error->domain(), VLErrorDomain);
    EXPECT_EQ(list->error->code(), 5);
    EXPECT_EQ(list->error->localizedDescription(), "No event data from BFE");

    // Content without a text currency, a filter answer of the wrong shapes: empty currency, no tickets,
    // the filter parameter in its reset state.
    const auto partial = detail("9100006", true);
    ASSERT_TRUE(partial->value);
    const auto event = VLEventManager::eventOf(*partial->value);
    const auto filter = VLEventManager::filterParameterOf(*partial->value);
    ASSERT_TRUE(event && filter && event->ticketInfo());
    EXPECT_EQ(event->name(), "Open Rehearsal");
    EXPECT_EQ(event->ticketInfo()->totalTickets(), 0) << "the filter call's count replaces the content's";
    EXPECT_EQ(filter->currency(), "");
    EXPECT_EQ(filter->selectedQuantity(), 0);
    EXPECT_EQ(filter->selectedDeliveryMethodIds(), (std::vector<std::string>{"0"}));

    // Blended without filter attributes: a filter parameter built from nothing, with the event's currency.
    const auto blended = detail("9100006", false);
    ASSERT_TRUE(blended->value);
    EXPECT_EQ(keysOf(*blended->value), (std::set<std::string>{"event", "filterAttributes"}));
    EXPECT_EQ(VLEventManager::filterParameterOf(*blended->value)->currency(), "EUR");

    // Blended answered with a list, or for an unknown event: the request layer's errors, unchanged.
    const auto wrongShape = detail("9100009", false);
    ASSERT_TRUE(wrongShape->error);
    EXPECT_EQ(wrongShape->error->code(), 406);
    const auto unknown = detail("unknown-event", false);
    ASSERT_TRUE(unknown->error);
    EXPECT_EQ(unknown->error->code(), 404);
}

TEST_F(EventManagerTest, InventoryMetadataForTheSellFlow) {
    VLUser::currentUser()->setGuid("guid-1");
    VLUser::currentUser()->setAccessToken("user-token-1");
    forgetSent();
    const auto found = event([](auto s, auto f) { manager()->getEventMetadataForEventId("9000001", s, f); });
    ASSERT_TRUE(found->value) << (found->error ? found->error->description() : "");
    EXPECT_EQ(found->value->eventId(), "9000001");
    EXPECT_TRUE(found->value->venue());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(searchtest::target(*sent().front()), "https://app.velbrin.localhost/inventory/metadata/v1");
    EXPECT_EQ(sent().front()->authorization(), VLRequestAuthorizationUserToken);
    EXPECT_EQ(itemsOf(*sent().front()), (Items{{"eventId", "9000001"}, {"seatTraits", "false"}}));

    const auto partial = event([](auto s, auto f) { manager()->getEventMetadataForEventId("9100006", s, f); });
    ASSERT_TRUE(partial->value);
    EXPECT_EQ(partial->value->eventId(), "9100006");
    EXPECT_FALSE(partial->value->venue());

    const auto refused = event([](auto s, auto f) { manager()->getEventMetadataForEventId("9100009", s, f); });
    ASSERT_TRUE(refused->error);
    EXPECT_FALSE(refused->value);
}

} // namespace
