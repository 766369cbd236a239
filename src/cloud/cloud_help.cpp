/*
 * Keeps a local help set in step with the service and searches the help online. UpdateIfNeeded
 * drives the update: it compares the two version numbers, downloads the archive to a file, swaps
 * the unpacked folder in, then records the version and rewrites the style sheet. Requests go
 * through the shared connection, whose URL fields are set just before each call. Version numbers
 * are cached in the module, with -1 meaning not yet determined and 0 meaning none known.
 */
#include "cloud/cloud_help.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_text.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"
#include "platform/zip/zip_container.h"
#include "platform/zip/zip_folder.h"

namespace fs = std::filesystem;

namespace cloud {

namespace {

std::string HelpFolder() { return GetLocalAppFolder() + "/Help"; }

std::vector<uint8_t> HelpFileBytes(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  // Throwing here makes InstallArchive give up before the installed set has been touched.
  if (!in) throw std::runtime_error("Unable to open " + APath);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int TCloudHelpModule::VersionNumber(const std::string& AText) {
  int32_t value = 0;
  return TryParseInt32(TrimBlanks(AText), value) ? value : 0;
}

std::string TCloudHelpModule::DirName() const {
  std::string name = FIsCloud ? "Cloud" : "Main";
  name += TProductInfo::GetCacheCode();
  return name + DatabaseLetter(FConnect.GetTargetDB());
}

std::string TCloudHelpModule::LocalPath() const { return HelpFolder() + "/" + DirName(); }

// Named by code and placed beside the set folders, so replacing a set does not disturb its
// archive, and the two sets use "Help1.zip" and "Help2.zip".
std::string TCloudHelpModule::ZipFilePath() const { return HelpFolder() + "/Help" + std::to_string(Code()) + ".zip"; }

int TCloudHelpModule::ReadVersionFile(const std::string& AFolder) {
  std::ifstream in(AFolder + "/version.txt", std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return 0;
  // The file is opened in binary and getline stops at the line feed, so the carriage return
  // written by UpdateIfNeeded is still in the line here; VersionNumber trims before parsing.
  return VersionNumber(line);
}

int TCloudHelpModule::Current() {
  if (FCurrent < 0) FCurrent = ReadVersionFile(LocalPath());
  return FCurrent;
}

int TCloudHelpModule::Latest() {
  if (FLatest >= 0) return FLatest;
  // Set before the request, so an offline or failed attempt counts as settled and later calls do
  // not ask again.
  FLatest = 0;
  if (FConnect.Offline()) return FLatest;
  std::string reply;
  const bool ok = CloudCall(
      FConnect, "text/xml",
      [&] {
        FConnect.Authenticate();
        FConnect.URL = "help/version/" + std::to_string(Code());
        return FConnect.Get1(reply) && FConnect.OK();
      },
      "text/xml");
  if (ok) FLatest = VersionNumber(reply);
  return FLatest;
}

void TCloudHelpModule::UpdateIfNeeded() {
  const int latest = Latest();
  const int current = Current();
  // With 12 installed, a latest version of 15 updates, while 12 or 0 does not. A set without a
  // version file counts as 0, so any positive version installs it.
  const bool needed = latest != 0 && current < latest;
  FConnect.Log("Help File " + DirName() + " Current " + std::to_string(current) + " Latest " + std::to_string(latest));
  if (!needed) return;
  std::error_code ec;
  fs::create_directories(HelpFolder(), ec);
  if (!DownloadZip()) return;
  const std::string zip = ZipFilePath();
  try {
    InstallArchive(zip, LocalPath());
    // Written only after the swap, because the swap replaces the whole folder and would lose an
    // earlier file. If installing fails, the old number stays on disk and a later run can try
    // again.
    std::ofstream(LocalPath() + "/version.txt", std::ios::binary | std::ios::trunc) << latest << "\r\n";
  } catch (const std::exception& e) {
    FConnect.Log("Help File " + DirName() + " not installed: " + e.what());
    fs::remove(zip, ec);
    return;
  }
  fs::remove(zip, ec);
  // The style sheet lives inside the folder just replaced, so it has to be generated again for the
  // current text size.
  RefreshCSSFile();
}

void TCloudHelpModule::InstallArchive(const std::string& AZipPath, const std::string& AFolder) {
  const fs::path folder(AFolder);
  // Both working folders are siblings of the target, so the renames below stay within one parent
  // folder and need no copying. "Set" uses "Set.new" and "Set.old".
  const fs::path fresh = folder.string() + ".new";
  const fs::path old = folder.string() + ".old";
  std::error_code ec;
  // Leftovers of an interrupted run would mix with the new files or block the rename to the old
  // name.
  fs::remove_all(fresh, ec);
  fs::remove_all(old, ec);
  try {
    const auto archive = GetZipContainer().Open(HelpFileBytes(AZipPath));
    ExtractZipToFolder(*archive, fresh);
  } catch (...) {
    // Removes the partly unpacked folder; the installed one has not been moved yet.
    fs::remove_all(fresh, ec);
    throw;
  }
  // The installed set goes aside only once the new one is whole, and comes back if the swap fails.
  if (fs::exists(fs::symlink_status(folder))) fs::rename(folder, old);
  // Takes an error code instead of throwing, so that the old set can be put back before the error
  // is raised.
  fs::rename(fresh, folder, ec);
  if (ec) {
    if (fs::exists(fs::symlink_status(old))) fs::rename(old, folder);
    fs::remove_all(fresh);
    throw std::system_error(ec, "Unable to replace " + AFolder);
  }
  // The new set is already in place, so a failure to delete the old one is ignored.
  fs::remove_all(old, ec);
}

bool TCloudHelpModule::DownloadZip() {
  if (FConnect.Offline()) return false;
  FConnect.Log("Downloading Help File " + std::to_string(Code()));
  TBusyCursorGuard busy;
  bool ok = false;
  try {
    THttpClient& http = FConnect.HTTP();
    http.State().FollowRedirects = true;
    SetRequestHeader(http, "Authorization", "Basic " + FConnect.EncodedAuth());
    SetRequestHeader(http, "PreAuthenticate", "true");
    FConnect.URLExt = FConnect.URLRoot() + "help/zipfile/" + std::to_string(Code());
    std::string body;
    ok = FConnect.Get1(body) && FConnect.OK();
    // Cleared here and in the handler, so the download address does not linger on the connection
    // that other requests share.
    FConnect.URLExt.clear();
    if (ok) {
      std::ofstream out(ZipFilePath(), std::ios::binary | std::ios::trunc);
      out << body;
      // Closing flushes the buffer, so the check after it also catches a write that fails only at
      // the end, such as on a full disk. The exception is caught below and ends as the displayed
      // message.
      out.close();
      if (!out) throw std::runtime_error("Unable to write to " + ZipFilePath());
    }
  } catch (const std::exception& e) {
    FConnect.URLExt.clear();
    FConnect.ErrMessage = e.what();
    ok = false;
  }
  if (!ok) FConnect.DisplayErrorMessage();
  return ok;
}

// The two null entries, at 2 and 9, stand for the font-size lines. A text size of 12 gives 15px
// for the body and 18px for headings. Adding or removing a line means adjusting the loop's 18 and,
// if it comes before the first null entry, the index 2 as well.
std::string TCloudHelpModule::CSSText(int AScreenText) {
  const char* const lines[] = {
      "BODY            { background-color : #FFFFCC;",
      "  font-family      : geneva, verdana, arial, sans-serif;",
      nullptr,
      "  font-weight      : 400;",
      "  font-style       : normal;",
      "  text-decoration  : none;",
      "  color            : #444444 ",
      "  }",
      "H1              { font-family      : geneva, verdana, arial, sans-serif;",
      nullptr,
      "  font-weight      : 700;",
      "  font-style       : normal;",
      "  text-decoration  : none;",
      "   color            : #000088 ",
      " }",
      "A               { color            : #0000AA;",
      "  text-decoration  : underline;",
      " }",
  };
  std::string text;
  for (int i = 0; i < 18; ++i) {
    if (lines[i]) text += lines[i];
    else text += "  font-size        : " + std::to_string(AScreenText + (i == 2 ? 3 : 6)) + "px;";
    text += "\n";
  }
  return text;
}

void TCloudHelpModule::RefreshCSSFile() {
  std::error_code ec;
  fs::create_directories(LocalPath(), ec);
  std::ofstream(LocalPath() + "/tvxhlp.css", std::ios::binary | std::ios::trunc)
      << CSSText(GetPersist().GetScreenText());
}

bool TCloudHelpModule::SearchOnServer(const std::string& AText) {
  // Cleared before the offline test, so results of an earlier search do not remain beside the new
  // term when no request is made or it fails.
  FSearchResults.Clear();
  FSearchResults.SearchTerm = StripURLChars(AText);
  if (FConnect.Offline()) return false;
  std::string reply;
  const bool ok = CloudCall(
      FConnect, "text/xml",
      [&] {
        FConnect.Authenticate();
        FConnect.URL = "help/search/" + FSearchResults.SearchTerm + "/40/0/0";
        return FConnect.Get1(reply) && FConnect.OK();
      },
      "text/xml");
  if (ok) ReadSearchResults(reply, FSearchResults);
  return ok;
}

}  // namespace cloud
