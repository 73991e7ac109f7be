#pragma once
// The sandbox's daily exchange rates: GET /fx/exchange/v1/daily?from=..&to=.. answers one rate record
// between two of a few made-up currencies; an unknown code answers 404.

namespace httplib {
class Server;
}

namespace sandbox {

void installCurrencyRoutes(httplib::Server& server);

} // namespace sandbox
