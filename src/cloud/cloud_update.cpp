/*
 * Asks the update service for its status and fetches the installer, both through the shared
 * connection. The status is cached in FStatus, where a negative value means that the next call
 * asks again. A download writes the reply's body to the destination file and then keeps the digest
 * from the same reply's header lines for Checksum. DirName and LocalPath derive the help folder
 * from the product's cache code and the connection's target database.
 */
#include "cloud/cloud_update.h"

#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <strings.h>

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_text.h"
#include "common/app/product_info.h"
#include "common/app/version_info.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

namespace cloud {

int TCloudUpdate::Status() {
  if (FStatus >= 0) return FStatus;
  FStatus = -1;
  if (FConnect.Offline()) return FStatus;
  std::string reply;
  const bool ok = CloudCall(
      FConnect, "text/xml",
      [&] {
        FConnect.Authenticate();
        FConnect.URL = "updates/status/0/" + GetVersionCode();
        return FConnect.Get1(reply) && FConnect.OK();
      },
      "text/xml");
  // A failed call, or a reply that is not a number, leaves FStatus at -1, so the answer is not
  // cached.
  int32_t value = -1;
  if (ok && TryParseInt32(TrimBlanks(reply), value)) FStatus = value;
  return FStatus;
}

std::string TCloudUpdate::ChecksumOf(const std::vector<std::string>& AHeaderLines) {
  static const std::string kName = "X-Checksum-SHA256";
  for (const std::string& line : AHeaderLines) {
    const auto colon = line.find(':');
    // Comparing the length first makes the whole name match; strncasecmp alone would also accept a
    // shorter name that only begins the same way.
    if (colon == std::string::npos || colon != kName.size() || strncasecmp(line.c_str(), kName.c_str(), colon) != 0)
      continue;
    std::string value = TrimBlanks(line.substr(colon + 1));
    // The first header of this name decides: a malformed value ends the search with an empty
    // result, even if a later line is well formed.
    if (value.size() != 64) return {};
    for (char& c : value) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return value;
  }
  return {};
}

bool TCloudUpdate::DownloadInstaller() {
  // Cleared before anything can fail, so a digest from an earlier download never outlives this
  // call.
  FChecksum.clear();
  if (FConnect.Offline()) return false;
  FConnect.Log("Downloading Installer");
  TBusyCursorGuard busy;
  bool ok = false;
  try {
    std::filesystem::create_directories(DestFilePath());
    // Opening the file before the request means that an unwritable folder ends the call before
    // anything is downloaded.
    std::ofstream out(DestFilePathAndName(), std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Unable to write to " + DestFilePathAndName());
    THttpClient& http = FConnect.HTTP();
    http.State().FollowRedirects = true;
    SetRequestHeader(http, "Authorization", "Basic " + FConnect.EncodedAuth());
    SetRequestHeader(http, "PreAuthenticate", "true");
    FConnect.URLExt = FConnect.URLRoot() + "updates/installer/0/1";
    std::string body;
    ok = FConnect.Get1(body) && FConnect.OK();
    // URLExt belongs to the shared connection, so it is emptied here and again in the handler, for
    // a request that throws.
    FConnect.URLExt.clear();
    out << body;
    out.close();
    // Checked after close, because buffered bytes may reach the disk only then and a full disk
    // shows up late.
    if (!out) throw std::runtime_error("Unable to write to " + DestFilePathAndName());
    if (ok) FChecksum = ChecksumOf(FConnect.HeaderLines());
  } catch (const std::exception& e) {
    FConnect.URLExt.clear();
    FConnect.ErrMessage = e.what();
    ok = false;
  }
  // Refused replies and exceptions both end here, so a failure shows one message.
  if (!ok) FConnect.DisplayErrorMessage();
  return ok;
}

std::string TCloudUpdate::DestFilePath() const { return GetLocalAppFolder() + "/Updates/DIZ"; }

std::string TCloudUpdate::DirName() const {
  std::string name = "Main";
  name += TProductInfo::GetCacheCode();
  // The target database adds the last letter, so production and test help use different folders; a
  // database outside 0 to 3 adds none.
  return name + DatabaseLetter(FConnect.GetTargetDB());
}

std::string TCloudUpdate::LocalPath() const { return GetLocalAppFolder() + "/Help/" + DirName(); }

}  // namespace cloud
