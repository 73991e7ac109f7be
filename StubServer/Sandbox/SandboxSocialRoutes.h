#pragma once
// The social presence of an event: which friends of the asking user follow, bought tickets for or viewed it.

namespace httplib {
class Server;
}

namespace sandbox {

// GET /bfn/<v>/ios/social/event/<eventId>[?userGuid=]: the friends of the sample events (9000001 has friends
// in all three lists, one of them in two), an empty doc list for other events and for a request without a
// user. The event ids "sandbox-fault" (503) and "sandbox-malformed" (lists of the wrong shapes) give the
// failures a client must survive.
void installSocialRoutes(httplib::Server& server);

} // namespace sandbox
