#pragma once

#include <string>

// The API-management host of the maker's cloud service: the agrigate-data service lives there, and the cloud
// connection's AgrigateURL uses the same host.
inline constexpr const char* kApiManagementHost = "api.tovrel.example";
inline constexpr const char* kAgrigateDataPath = "/classic/agrigate-data/";

// "https://" + host + path: the default of the settings "aggtesturl" and "aggprodurl".
inline std::string AgrigateDataURL() { return std::string("https://") + kApiManagementHost + kAgrigateDataPath; }
