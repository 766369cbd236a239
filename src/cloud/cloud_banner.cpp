/*
 * Keeps a local copy of the banner service's latest version number, link and image. UpdateIfNeeded
 * drives it: the stored version is read, the service is asked for the latest one, the answer is
 * stored, and the image is fetched when the number changed. Both requests go through BannerGet on
 * the shared cloud connection, with address and key chosen by Endpoint from the target database.
 * ClickURL then turns the stored link into one that can be opened.
 */
#include "cloud/cloud_banner.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/cloud_connect.h"
#include "common/app/cloud_address.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

namespace {

// The built-in default serves only when no settings store exists; with a store, its value is taken
// even when it is empty.
std::string BannerSetting(const char* AKey, const char* ADefault) {
  TTovrelPersist* store = FindPersist();
  return store ? store->GetAsString(AKey) : std::string(ADefault);
}

int BannerPort() {
  TTovrelPersist* store = FindPersist();
  return store ? store->GetAsInt("BannerLocalPort") : kBannerLocalPort;
}

// Sends one GET of the banner service through the connection's full-address fields, emptied again in every case.
bool BannerGet(TCloudConnect& AConnect, const std::string& AURL, const std::string& AKey, std::string& AReply) {
  bool ok = false;
  // An exception from the request becomes a plain false, so the callers need no handler and the
  // address fields below are still emptied.
  try {
    THttpClientState& state = AConnect.HTTP().State();
    state.FollowRedirects = true;
    state.AcceptType = "text/xml";
    state.ContentType = "text/xml";
    AConnect.Authenticate();
    AConnect.URLExt = AURL;
    AConnect.URLKey = AKey;
    ok = AConnect.Get1(AReply) && AConnect.OK();
  } catch (const std::exception& e) {
    AConnect.ErrMessage = e.what();
    ok = false;
  }
  AConnect.URLExt.clear();
  AConnect.URLKey.clear();
  // The banner fails quietly (the connection has logged why): no error is left for a later report to show.
  if (!ok) AConnect.ErrMessage.clear();
  return ok;
}

}  // namespace

// Line one is the version and line two the link. Without a readable file both fields keep their
// values.
void TCloudBannerVersion::ReadFromFile(const std::string& AFileName) {
  std::ifstream in(AFileName, std::ios::binary);
  if (!in) return;
  std::string number;
  std::string url;
  std::getline(in, number);
  std::getline(in, url);
  // The file is read in binary mode and WriteToFile ends its lines with CR LF, so getline leaves
  // the CR on.
  if (!number.empty() && number.back() == '\r') number.pop_back();
  if (!url.empty() && url.back() == '\r') url.pop_back();
  int32_t value = 0;
  // Text that is not a 32-bit number counts as version 0, which means no banner.
  Version = TryParseInt32(TrimBlanks(number), value) ? value : 0;
  URL = url;
}

void TCloudBannerVersion::WriteToFile(const std::string& AFileName) const {
  std::ofstream(AFileName, std::ios::binary | std::ios::trunc) << Version << "\r\n" << URL << "\r\n";
}

bool TCloudBannerVersion::ReadReply(const std::string& AReply) {
  // An empty reply is a valid answer: there is no banner at present, so the version becomes 0.
  if (AReply.empty()) {
    Version = 0;
    return true;
  }
  // With exceptions switched off, malformed text gives a discarded value, which the object test
  // below turns away.
  const nlohmann::json json = nlohmann::json::parse(AReply, nullptr, false);
  if (!json.is_object()) return false;
  const auto id = json.find("BannerID");
  if (id == json.end() || !id->is_number_integer()) return false;
  const auto value = id->get<int64_t>();
  // The range is tested on the 64-bit value, before the cast to int could change the number.
  if (value < INT32_MIN || value > INT32_MAX) return false;
  Version = static_cast<int>(value);
  const auto url = json.find("URL");
  if (url == json.end() || !url->is_string()) return false;
  URL = url->get<std::string>();
  return true;
}

bool TCloudBannerVersion::ReadFromServer() {
  TCloudConnect& connect = FParent.Connect();
  if (connect.Offline()) return false;
  std::string key;
  const std::string endpoint = FParent.Endpoint(true, key);
  if (endpoint.empty()) return false;
  std::string reply;
  if (!BannerGet(connect, endpoint + "/banners/latest?userid=" + std::to_string(connect.GetUserID()) + "&isdairy=0",
                 key, reply))
    return false;
  return ReadReply(reply);
}

std::string TCloudBanner::Endpoint(bool ALatest, std::string& AKey) const {
  AKey.clear();
  switch (FConnect.GetTargetDB()) {
    // Targets 0 and 1 share the production service. ALatest chooses between the key for the
    // version request and the key for the image request.
    case 0:
    case 1:
      AKey = ALatest ? BannerSetting("BannerProdLatestKey", kBannerProdLatestKey)
                     : BannerSetting("BannerProdImageKey", kBannerProdImageKey);
      return BannerSetting("BannerProdURL", kBannerProdURL);
    case 2:
      AKey = ALatest ? BannerSetting("BannerTestLatestKey", kBannerTestLatestKey)
                     : BannerSetting("BannerTestImageKey", kBannerTestImageKey);
      return BannerSetting("BannerTestURL", kBannerTestURL);
    // The local service gets no key: AKey stays empty from the clear above.
    case 3: return "http://localhost:" + std::to_string(BannerPort());
    // An unknown target gives an empty address, on which both callers stop before sending
    // anything.
    default: return {};
  }
}

std::string TCloudBanner::LocalPath() const { return GetLocalAppFolder() + "/Banners"; }

bool TCloudBanner::ImageExists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(ImageFileName(), ec);
}

std::string TCloudBanner::ClickURL() const {
  // Version 0 means no banner, so a click leads to the maker's web site instead of the stored
  // link.
  std::string url = FLatest.Version == 0 ? BannerSetting("MakerWebSite", kMakerWebSite) : FCurrent.URL;
  if (url.empty()) return url;
  if (url.compare(0, 4, "http") != 0) url = "http://" + url;
  std::string lower = url.substr(0, 8);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // A link such as "httpx:abc" passes the prefix test above but has neither scheme, so it is
  // refused here.
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) return {};
  if (url.size() == (lower.rfind("https://", 0) == 0 ? 8u : 7u)) return {};
  return url;
}

// The image arrives as JSON, {"Image": {"data": [...]}}, with one integer from 0 to 255 per byte.
// The whole array is checked before the file is opened, so a bad item leaves an existing image
// untouched.
bool TCloudBanner::WriteImageReply(const std::string& AReply, const std::string& AFileName) {
  const nlohmann::json json = nlohmann::json::parse(AReply, nullptr, false);
  if (!json.is_object()) return false;
  const auto image = json.find("Image");
  if (image == json.end() || !image->is_object()) return false;
  const auto data = image->find("data");
  if (data == image->end() || !data->is_array()) return false;
  std::string bytes;
  bytes.reserve(data->size());
  for (const nlohmann::json& item : *data) {
    if (!item.is_number_integer()) return false;
    const auto value = item.get<int64_t>();
    if (value < 0 || value > 255) return false;
    bytes += static_cast<char>(value);
  }
  std::ofstream out(AFileName, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

bool TCloudBanner::DownloadImage() {
  if (FConnect.Offline()) return false;
  FConnect.Log("Downloading Banner Image " + std::to_string(Code()));
  TBusyCursorGuard busy;
  std::string key;
  const std::string endpoint = Endpoint(false, key);
  if (endpoint.empty()) return false;
  std::string reply;
  if (!BannerGet(FConnect, endpoint + "/banners/image?id=" + std::to_string(FLatest.Version), key, reply)) return false;
  WriteImageReply(reply, ImageFileName());
  return true;
}

void TCloudBanner::UpdateIfNeeded() {
  // A failed version request sets this flag below, and while it is set no further request is made.
  if (FOffline) return;
  std::error_code ec;
  std::filesystem::create_directories(LocalPath(), ec);
  FCurrent.ReadFromFile(LocalFileName());
  bool changed = false;
  if (FLatest.ReadFromServer()) {
    // Must be compared before the file is rewritten and read back, since FCurrent then holds the
    // new number. Stored 4 and answered 5 is a change.
    changed = FLatest.Version != FCurrent.Version;
    FLatest.WriteToFile(LocalFileName());
    FCurrent.ReadFromFile(LocalFileName());
  } else {
    FOffline = true;
  }
  // A change to version 0 withdraws the banner, so there is no image to fetch.
  if (changed && FLatest.Version > 0) DownloadImage();
}
