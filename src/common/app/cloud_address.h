#pragma once

#include <string>

// The API-management host of the maker's cloud service: the agrigate-data service lives there, and the cloud
// connection's AgrigateURL uses the same host.
inline constexpr const char* kApiManagementHost = "api.tovrel.example";
// The cloud service's host (its production, staging and test databases), the default of the setting "CloudHost";
// the local development server's port on this computer ("CloudLocalPort"), and the connection's time-outs in
// seconds: to connect ("CloudConnectTimeout") and without a byte moving ("CloudStallTimeout").
inline constexpr const char* kCloudServiceHost = "cloud.tovrel.example";
inline constexpr int kCloudLocalPort = 63796;
inline constexpr int kCloudConnectTimeout = 30;
inline constexpr int kCloudStallTimeout = 120;
// The default namespace of the XML bodies the cloud service takes: its data contract for the API objects.
inline constexpr const char* kDataContractNamespace =
    "http://schemas.tovrel.example/2004/07/TovrelCloud.WebServiceAPI.ApiObjects";
inline constexpr const char* kAgrigateDataPath = "/classic/agrigate-data/";

// "https://" + host + path: the default of the settings "aggtesturl" and "aggprodurl".
inline std::string AgrigateDataURL() { return std::string("https://") + kApiManagementHost + kAgrigateDataPath; }
