#pragma once
// Routes of the event search library's calls that the catalogue routes don't answer: a team's home and away
// events, an event's inventory metadata, the event page's content and filter metadata, and the listings
// search with its sort and filters. Answers of made-up events in Data/eventpage.json override single
// routes (a status, a body of another shape, a delay, or the answer of another event; team routes by
// performer id) for the client's failure and timing tests.

#include <string>

namespace httplib {
class Server;
}

namespace sandbox {

class SampleData;

// Installed before the catalogue routes: its listings and blended routes answer every event, the ones
// with an override in `dataDir`/eventpage.json as that says.
void installSearchRoutes(httplib::Server& server, const SampleData& data, const std::string& dataDir);

} // namespace sandbox
