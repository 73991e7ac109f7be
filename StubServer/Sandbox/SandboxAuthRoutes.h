#pragma once
// Routes of the sandbox that check the client's authorisation: a Hawk-validating echo that signs its
// answers, a token endpoint, and an array answer where the client expects an object.

#include <string>

namespace httplib {
class Server;
}

namespace sandbox {

// The sandbox's Hawk credentials: VELBRIN_SANDBOX_HAWK_ID / VELBRIN_SANDBOX_HAWK_KEY, else fixed test
// credentials that are valid against this server only.
[[nodiscard]] std::string hawkId();
[[nodiscard]] std::string hawkKey();

// `secure`: the server answers https (the default port of the Host field is 443, else 80).
void installAuthRoutes(httplib::Server& server, bool secure);

} // namespace sandbox
