/*
 * Keeps the cached copy of one price file in step with the cloud service. GetUpdatedTime asks for
 * the service's update time, and UpdatePriceFile chains the download, the write to the cache
 * folder and the update of the stamp. Cache and connection are looked up through the TCloudData
 * ancestor on each use, so an object outside such a tree has neither. The four child objects hold
 * the stored state, and their order is also the stream order.
 */
#include "cloud/cloud_price.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "cloud/cache_file.h"
#include "cloud/cloud_cache.h"
#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_file.h"
#include "cloud/sync_date.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

namespace {

// Must stay in the order of the cases in GetChild, since both are indexed by the same child
// number.
const char* const kPriceChildNames[TCloudPrice::kChildren] = {"Code", "Name", "FileName", "FileDate"};

}  // namespace

std::string ReadUpdatedDate(const std::string& AReply) {
  std::string result;
  pugi::xml_document document;
  if (!document.load_buffer(AReply.data(), AReply.size())) return result;
  // The loop does not stop at the first hit: a later "UpdatedDate" replaces an earlier one, and a
  // later nil one clears it.
  for (pugi::xml_node child = document.document_element().first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || std::string(child.name()) != "UpdatedDate") continue;
    if (std::string(child.attribute("i:nil").value()) == "true") result.clear();
    else result = child.text().get();
  }
  // The date without the white space around it, so that a padded "0001-01-01" still reads as no date.
  const char* const kBlanks = " \t\r\n";
  const size_t first = result.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::string();
  return result.substr(first, result.find_last_not_of(kBlanks) - first + 1);
}

TCloudPrice::TCloudPrice(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCode(std::make_unique<TUndoInteger>(this)),
      FName(std::make_unique<TUndoString>(this)),
      FFileName(std::make_unique<TUndoString>(this)),
      FFileDate(std::make_unique<TSyncDate>(this)) {}

// Defined here because the header only forward-declares the child types, and unique_ptr needs them
// complete to delete them.
TCloudPrice::~TCloudPrice() = default;

int32_t TCloudPrice::GetPriceCode() const { return FCode->GetValue(); }
void TCloudPrice::SetPriceCode(int32_t AValue) { FCode->SetValue(AValue); }
std::string TCloudPrice::GetName() const { return FName->GetValue(); }
void TCloudPrice::SetName(const std::string& AValue) { FName->SetValue(AValue); }
std::string TCloudPrice::GetFileName() const { return FFileName->GetValue(); }
void TCloudPrice::SetFileName(const std::string& AValue) { FFileName->SetValue(AValue); }

TCloudCache* TCloudPrice::GetCache() const {
  // The cast is there because this const method calls GetAncestor on a non-const object. The
  // result is null when no TCloudData is above this one.
  TCloudData* data = const_cast<TCloudPrice*>(this)->GetAncestor<TCloudData>();
  return data ? &data->GetCache() : nullptr;
}

TCloudConnect* TCloudPrice::GetConnect() const {
  TCloudData* data = const_cast<TCloudPrice*>(this)->GetAncestor<TCloudData>();
  return data ? data->GetConnect() : nullptr;
}

std::string TCloudPrice::GetFilePath() const {
  const TCloudCache* cache = GetCache();
  const std::string name = GetFileName();
  // The empty path is a signal to the callers: LoadFile throws on it and DeleteFile does nothing.
  if (!cache || !TCloudFile::IsPlainFileName(name)) return std::string();
  return cache->Dir() + "/" + name;
}

// The file on disk is not removed. DeleteFile finds it by its name, so it has to run before this.
void TCloudPrice::Reset() {
  SetFileName("");
  FFileDate->Touch();
}

// These entries carry no label, so FName is left as it was.
void TCloudPrice::ReadStreamOld(TMemoryStream& AStream, int32_t ACode) {
  FFileName->ReadStream(AStream);
  FFileDate->ReadStream(AStream);
  SetPriceCode(ACode);
}

TUndoObject* TCloudPrice::GetChild(int AIndex) const {
  // The inherited children come first, so their count is taken off the index. Any index outside
  // the four own children goes to the base class.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FCode.get();
    case 1: return FName.get();
    case 2: return FFileName.get();
    case 3: return FFileDate.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudPrice::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kPriceChildNames[own] : TUndoObject::GetChildName(AIndex);
}

void TCloudPrice::ReadStream(TMemoryStream& AStream) {
  // Reads the children in the order WriteStream writes them; changing the order or number of
  // children changes the stored form.
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->ReadStream(AStream);
}

void TCloudPrice::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->WriteStream(AStream);
}

std::string TCloudPrice::GetUpdatedTime() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return std::string();
  TBusyCursorGuard busy;
  std::string reply;
  bool ok = false;
  try {
    THttpClientState& state = connect->HTTP().State();
    state.FollowRedirects = true;
    state.AcceptType = "text/xml";
    state.ContentType = "text/xml";
    connect->Authenticate();
    connect->URL = "files/updated-time/" + std::to_string(GetPriceCode());
    ok = connect->Get1(reply) && connect->OK();
  } catch (const std::exception& e) {
    connect->ErrMessage = e.what();
    ok = false;
  }
  if (!ok) {
    connect->DisplayErrorMessage();
    return std::string();
  }
  return ReadUpdatedDate(reply);
}

bool TCloudPrice::DownloadPriceFile(TFarm& AFarm) {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return false;
  connect->Log("Downloading PriceFile " + std::to_string(GetPriceCode()));
  TBusyCursorGuard busy;
  bool ok = false;
  try {
    THttpClient& client = connect->HTTP();
    client.State().FollowRedirects = true;
    SetRequestHeader(client, "Authorization", "Basic " + connect->EncodedAuth());
    SetRequestHeader(client, "PreAuthenticate", "true");
    connect->URL = "files/binary-stream/" + std::to_string(GetPriceCode());
    TMemoryStream stream;
    ok = connect->Get2(stream) && connect->OK();
    if (ok) {
      // Rewinds the stream so that the farm is read from the first byte received.
      stream.SetPosition(0);
      AFarm.ReadStreamZipped(stream);
      AFarm.SetSaved(true);
    }
  } catch (const std::exception& e) {
    connect->ErrMessage = e.what();
    // Needed because ok is already true when reading the farm throws. AFarm may then be partly
    // filled, so the caller should discard it.
    ok = false;
  }
  if (!ok) connect->DisplayErrorMessage();
  return ok;
}

bool TCloudPrice::SaveFile(TFarm& AFarm) {
  const TCloudCache* cache = GetCache();
  if (!cache) return false;
  // The name is drawn once and then kept, so later saves replace the same file. It must be set
  // before GetFilePath, which builds the path from it.
  if (GetFileName().empty()) SetFileName(DrawCacheFileName(*cache));
  return WriteCacheFarm(AFarm, GetFilePath(), nullptr, GetConnect());
}

bool TCloudPrice::LoadFile(TFarm& AFarm) {
  const std::string path = GetFilePath();
  if (path.empty()) throw TReadError("The price file has no cached copy.");
  // The final 1 matches the single padding word that SaveFile puts in the copy.
  AFarm.LoadFromFileWithPadding(path, std::string(), 1);
  return true;
}

void TCloudPrice::DeleteFile() {
  const std::string path = GetFilePath();
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing, and the error is ignored. The
  // stored file name stays, so a later SaveFile uses it again.
  if (!path.empty()) std::filesystem::remove(path, error);
}

bool TCloudPrice::UpdatePriceFile() {
  // The download goes into a temporary farm that is dropped on return, so a half-read reply
  // touches no farm of the user.
  TFarmData scratch(nullptr);
  TFarm& farm = scratch.AddFarm();
  if (!DownloadPriceFile(farm)) return false;
  if (!SaveFile(farm)) return false;
  // Comes last, so the copy is marked current only once the new file is in the cache. After a
  // failed download or save the old stamp stays.
  FFileDate->Update();
  return true;
}
