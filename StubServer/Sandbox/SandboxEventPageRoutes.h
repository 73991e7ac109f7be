#pragma once
// The event page's own routes: the buyer's price alerts of an event (list, create, delete; kept per run), with
// the refusals a client must show (an event past its sale, the per-event limit).

namespace httplib {
class Server;
}

namespace sandbox {

// GET /user/customers/v1/<guid>/pricealerts[?eventId=]: {"priceAlerts": [...]} of that user (and event).
// POST the same path with {"priceAlert": {"eventId", "quantity", "maxTicketPrice": {"amount"}}}: the created
// alert under "priceAlert" with its "priceAlertId"; event 9000036 (sale ended) answers 400 with
// EXPIRED_OR_INACTIVE_EVENT, a tenth alert of one event 400 with the limit error, both in the price-alert
// error shape. DELETE .../pricealerts/<id>: 204, or 404 for an unknown id.
void installEventPageRoutes(httplib::Server& server);

} // namespace sandbox
