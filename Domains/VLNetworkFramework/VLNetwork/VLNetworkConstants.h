#pragma once
// Constants the request layer exports to its callers: header names and values, error domains and codes,
// limits and the local stub server's port.

#include <string>

inline const std::string VLNetworkAcceptKey = "Accept";
inline const std::string VLNetworkAcceptJSONKey = "application/json";
inline const std::string VLNetworkAcceptImagesKey = "image/*";
inline const std::string VLNetworkAcceptImageJPGKey = "image/jpeg";
inline const std::string VLNetworkAcceptPassKitKey = "application/vnd.apple.pkpass";
inline const std::string VLNetworkAuthorizationHeaderKey = "Authorization";
inline const std::string VLNetworkHawkBypassHeader = "x-hawk-bypass";
inline const std::string VLNetworkContentEncodingHeaderKey = "Content-Encoding";
inline const std::string VLNetworkContentEncodingValueGZIP = "gzip";
inline const std::string VLNetworkUserAgentHeaderKey = "User-Agent";
inline const std::string VLNetworkVisitorIdHeaderKey = "X-VL-Visitor-ID";
inline const std::string VLNetworkBundleIdHeaderKey = "BundleID";
inline const std::string VLNetworkSensorDataHeaderKey = "x-acf-sensor-data";
// Added to answers stored in the response cache, so that a cached Hawk answer skips the signature check.
inline const std::string VLNetworkCachedResponseHeaderKey = "X-CachedResponse";

inline const std::string VLErrorDomain = "com.velbrin.error.app";
inline const std::string VLHTTPErrorDomain = "com.velbrin.error.http";
inline const std::string VLAPIErrorDomain = "com.velbrin.error.api";

inline constexpr long VLNetworkInvalidResponseErrorCode = 406;
inline constexpr long VLNetworkMaximumURLLength = 2048;
inline constexpr long VLNetworkStatusCodeSuccess = 200;
// Code of a URL longer than VLNetworkMaximumURLLength (in the URL error domain).
inline constexpr long VLNetworkURLTooLongErrorCode = 414;

inline const std::string VLNetworkHTTPStubServerDefaultPort = "8080";
inline const std::string VLSettingsIdentityHostKey = "VLSettingsIdentityHostKey";

// Keychain keys of the request layer.
inline const std::string VLNetworkDeviceIdentifierKey = "VLNetworkDeviceIdentifierKey";
inline const std::string VLNetworkDomainIdKey = "VLNetworkDomainId";
inline const std::string VLNetworkBFNDomainIdKey = "VLNetworkBFNDomainId";
inline const std::string VLNetworkBFNUseLocalHostKey = "VLNetworkBFNUseLocalHost";
inline const std::string VLNetworkBFNVersionKey = "VLNetworkBFNVersionKey";
