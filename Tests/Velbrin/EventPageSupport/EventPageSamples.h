#pragma once
// A made-up event with as many listings as asked, and an event page service that answers from it on the main
// queue without the network: sorting, quantity, price and section filters, paging, failures on request. Shared
// by the event page's tests, the gallery and the benchmark.

#include "Source/Controllers/EventPage2/VLEventPageAPIManager.h"

#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eventpage {

struct SampleOptions {
    std::string eventId = "9100001";
    std::size_t listings = 250;
    long long totalTickets = -1; // -1: the listings' seats
    bool showTicketRecommendation = true;
    std::vector<long> quantities = {1, 2, 3, 4};
    std::size_t sloppedEvery = 0; // every n-th listing is one the map can't place (0: none)
};

// The event as a page receives it from a list (id, name, venue, ticket information without a maximum).
[[nodiscard]] std::shared_ptr<VLEvent> sampleEvent(const SampleOptions& options = {});

class SampleAPIManager : public VLEventPageAPIManager {
public:
    explicit SampleAPIManager(SampleOptions options = {});

    void getEventDetailWithEvent(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                 Failure failure) override;
    void getEventDetailWithEventFromBFE(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                        Failure failure) override;
    void getTicketInfoWithEvent(const std::shared_ptr<VLEvent>& event, EventSuccess success, Failure failure) override;
    void getInventoryWithEventId(const std::string& eventId,
                                 const std::shared_ptr<VLEventPageInventoryParameter>& parameter,
                                 InventorySuccess success, Failure failure) override;

    // The next n inventory (or detail) requests fail with a server error.
    int failInventory = 0;
    int failDetail = 0;
    // Answers at once instead of on a later turn of the main queue.
    bool synchronous = false;
    int detailRequests = 0;
    int ticketInfoRequests = 0;
    std::vector<std::shared_ptr<VLEventPageInventoryParameter>> inventoryRequests;

    [[nodiscard]] const SampleOptions& options() const { return options_; }
    // The listings answer (search shape) of the whole event before filters.
    [[nodiscard]] const std::vector<ns::Value>& rows() const { return rows_; }

private:
    void answer(std::function<void()> block) const;
    SampleOptions options_;
    std::vector<ns::Value> rows_;
    std::map<long, std::vector<std::size_t>> orders_;
};

} // namespace eventpage
