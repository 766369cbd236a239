#pragma once

#include <string>

// The API-management host of the maker's cloud service: the agrigate-data service lives there, and the cloud
// connection's AgrigateURL uses the same host.
inline constexpr const char* kApiManagementHost = "api.tovrel.example";
// The host that names the cloud service built into the program (the embedded stand-in over the farm store on this
// computer), the default of the setting "CloudHost": an empty setting names it too; any other host is a remote
// service. The cloud service's host (its production, staging and test databases) is the setting "CloudHost";
// the local development server's port on this computer ("CloudLocalPort"), and the connection's time-outs in
// seconds: to connect ("CloudConnectTimeout") and without a byte moving ("CloudStallTimeout").
inline constexpr const char* kEmbeddedCloudHost = "tovrel.local";
inline constexpr const char* kCloudServiceHost = kEmbeddedCloudHost;
inline constexpr int kCloudLocalPort = 63796;
inline constexpr int kCloudConnectTimeout = 30;
inline constexpr int kCloudStallTimeout = 120;
// The default namespace of the XML bodies the cloud service takes: its data contract for the API objects.
inline constexpr const char* kDataContractNamespace =
    "http://schemas.tovrel.example/2004/07/TovrelCloud.WebServiceAPI.ApiObjects";
inline constexpr const char* kAgrigateDataPath = "/classic/agrigate-data/";

// "https://" + host + path: the default of the settings "aggtesturl" and "aggprodurl".
inline std::string AgrigateDataURL() { return std::string("https://") + kApiManagementHost + kAgrigateDataPath; }

// The news banner's service, whose addresses and access keys are settings of section "GENERAL" with these
// placeholder defaults: "BannerProdURL" and "BannerTestURL" (HTTPS endpoints of the production and test databases),
// "BannerLocalPort" (the local development server, plain HTTP on this computer), and the keys sent as "code" with
// the latest-banner and picture requests, "BannerProdLatestKey", "BannerProdImageKey", "BannerTestLatestKey" and
// "BannerTestImageKey". Keys are never written to the log.
inline constexpr const char* kBannerProdURL = "https://banners.tovrel.example";
inline constexpr const char* kBannerTestURL = "https://banners-test.tovrel.example";
inline constexpr int kBannerLocalPort = 7071;
inline constexpr const char* kBannerProdLatestKey = "prod-latest-key-placeholder";
inline constexpr const char* kBannerProdImageKey = "prod-image-key-placeholder";
inline constexpr const char* kBannerTestLatestKey = "test-latest-key-placeholder";
inline constexpr const char* kBannerTestImageKey = "test-image-key-placeholder";
// The maker's web site, opened from the banner when there is none ("MakerWebSite").
inline constexpr const char* kMakerWebSite = "www.tovrel.example";
// The pasture-mapping service's test call: its address ("PastureMapURL") and the demonstration login it takes as
// "user:password" ("PastureMapLogin"), a setting so that it is never built into the request; never logged or shown.
inline constexpr const char* kPastureMapURL = "https://pasturemap.tovrel.example";
inline constexpr const char* kPastureMapLogin = "fieldtester9:paddockgrass1";
