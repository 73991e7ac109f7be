#pragma once
// URL error codes of the platform that the core error header does not list, used by URL loading.

namespace ns {

enum : long {
    NSURLErrorHTTPTooManyRedirects = -1007,
    NSURLErrorResourceUnavailable = -1008,
    NSURLErrorAppTransportSecurityRequiresSecureConnection = -1022,
    NSURLErrorDataLengthExceedsMaximum = -1103,
    NSURLErrorServerCertificateHasUnknownRoot = -1203,
};

} // namespace ns
