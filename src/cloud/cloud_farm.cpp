/*
 * Represents one cloud farm: its stored properties, its folders of models, and the calls that
 * create, rename or deactivate it on the service. Local edits set flags such as Renamed and
 * Deactivated, and the matching server call clears its flag only on success, so a change made
 * offline stays pending. Several getters adjust the stored value, for example for region, price
 * file and selection, while the streams carry the raw one. Status and month texts come from the
 * last version of the monitoring model.
 */
#include "cloud/cloud_farm.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_text.h"
#include "cloud/cloud_xml_body.h"
#include "cloud/location_id.h"
#include "cloud/manifest_version.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"

namespace {

// Indexed by the same ids as the cases of GetChild, so an entry inserted here needs the same place
// there.
const char* const kFarmChildNames[TCloudFarm::kChildren] = {
    "ID",          "Name",      "IsDairy",    "IsTarnwick", "PriceFileCode", "Folders",      "NewlyCreated",
    "Deleted",     "Deactivated", "Renamed",  "UserRole",   "RegionID",      "DistrictID",   "EstArea",
    "IsReal",      "GSTNumber", "Subscription", "Active",   "CreatedOn",     "CreatedBy",    "Selected"};

// Farms the service files under the United Kingdom whatever their stored region.
constexpr std::array<int32_t, 13> kFixedRegionFarms = {7477, 7478, 7479, 7480, 7481, 7482, 7608,
                                                      7644, 7684, 7706, 7766, 7789, 7793};
// Also decides the default price file in GetPriceFileCode. Farms in the list above report this
// region and district 0, which gives the region code 1100.
constexpr int32_t kUKRegion = 11;

// Legacy thresholds of the manifest version.
constexpr int32_t kActiveAfter = 1000;
// This and the two below name the first version that holds the field and are compared with >=.
// kActiveAfter names the last version without its fields and is compared with >, so those start at
// 1001.
constexpr int32_t kPriceCodeFrom = 1003;
constexpr int32_t kCreatedOnFrom = 1004;
constexpr int32_t kCreatedByFrom = 1005;

// Works byte by byte, so characters of several bytes in UTF-8 are not folded as letters. The cast
// to unsigned char is needed because tolower is undefined for negative values other than EOF.
std::string LowerFarmText(std::string AText) {
  for (char& c : AText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return AText;
}

}  // namespace

TCloudFarm::TCloudFarm(TUndoObject* AParent)
    : TUndoObject(AParent),
      FID(std::make_unique<TUndoInteger>(this)),
      FName(std::make_unique<TUndoString>(this)),
      FIsDairy(std::make_unique<TUndoBoolean>(this)),
      FIsTarnwick(std::make_unique<TUndoBoolean>(this)),
      FPriceFileCode(std::make_unique<TUndoInteger>(this)),
      FFolders(std::make_unique<TCloudFolderList>(this)),
      FNewlyCreated(std::make_unique<TUndoBoolean>(this)),
      FCreatedOn(std::make_unique<TUndoDate13>(this)),
      FCreatedBy(std::make_unique<TUndoInteger>(this)),
      FDeleted(std::make_unique<TUndoBoolean>(this)),
      FDeactivated(std::make_unique<TUndoBoolean>(this)),
      FRenamed(std::make_unique<TUndoBoolean>(this)),
      FUserRole(std::make_unique<TUndoInteger>(this)),
      FRegionID(std::make_unique<TUndoInteger>(this)),
      FDistrictID(std::make_unique<TUndoInteger>(this)),
      FEstArea(std::make_unique<TUndoSingle>(this)),
      FIsReal(std::make_unique<TUndoBoolean>(this)),
      FGSTNumber(std::make_unique<TUndoString>(this)),
      FSubscription(std::make_unique<TUndoInteger>(this)),
      FActive(std::make_unique<TUndoBoolean>(this)),
      FSelected(std::make_unique<TUndoBoolean>(this)) {
  // A new farm takes the dairy flag of the manifest it joins; the constructor's notices go nowhere yet.
  if (const TCloudData* data = GetData()) FIsDairy->SetValue(data->GetIsDairy());
}

TCloudFarm::~TCloudFarm() = default;

int32_t TCloudFarm::GetID() const { return FID->GetValue(); }
void TCloudFarm::SetID(int32_t AValue) { FID->SetValue(AValue); }
std::string TCloudFarm::GetName() const { return FName->GetValue(); }
void TCloudFarm::SetName(const std::string& AValue) { FName->SetValue(AValue); }
bool TCloudFarm::GetIsDairy() const { return FIsDairy->GetValue(); }
void TCloudFarm::SetIsDairy(bool AValue) { FIsDairy->SetValue(AValue); }
bool TCloudFarm::GetIsTarnwick() const { return FIsTarnwick->GetValue(); }
void TCloudFarm::SetIsTarnwick(bool AValue) { FIsTarnwick->SetValue(AValue); }

// A positive stored code wins; otherwise the first matching property decides. A dairy farm gets 3
// even in region 11, and a non-dairy farm there gets 5 even when IsTarnwick is set. The region is
// read through GetRegionID, so the fixed-region farms get 5 as well unless they are dairy.
int32_t TCloudFarm::GetPriceFileCode() const {
  if (FPriceFileCode->GetValue() > 0) return FPriceFileCode->GetValue();
  if (GetIsDairy()) return 3;
  if (GetRegionID() == kUKRegion) return 5;
  if (GetIsTarnwick()) return 2;
  return 1;
}

// The raw value, where 0 means that GetPriceFileCode works the code out.
int32_t TCloudFarm::GetStoredPriceFileCode() const { return FPriceFileCode->GetValue(); }
void TCloudFarm::SetPriceFileCode(int32_t AValue) { FPriceFileCode->SetValue(AValue); }
bool TCloudFarm::GetNewlyCreated() const { return FNewlyCreated->GetValue(); }
void TCloudFarm::SetNewlyCreated(bool AValue) { FNewlyCreated->SetValue(AValue); }
int32_t TCloudFarm::GetCreatedBy() const { return FCreatedBy->GetValue(); }
void TCloudFarm::SetCreatedBy(int32_t AValue) { FCreatedBy->SetValue(AValue); }
bool TCloudFarm::GetDeleted() const { return FDeleted->GetValue(); }
bool TCloudFarm::GetDeactivated() const { return FDeactivated->GetValue(); }
void TCloudFarm::SetDeactivated(bool AValue) { FDeactivated->SetValue(AValue); }
bool TCloudFarm::GetRenamed() const { return FRenamed->GetValue(); }
void TCloudFarm::SetRenamed(bool AValue) { FRenamed->SetValue(AValue); }
int32_t TCloudFarm::GetUserRole() const { return FUserRole->GetValue(); }
void TCloudFarm::SetUserRole(int32_t AValue) { FUserRole->SetValue(AValue); }

// Goes by the farm's ID, so a new farm is not matched before it has received its number from the
// service.
bool TCloudFarm::FixedRegion() const {
  return std::find(kFixedRegionFarms.begin(), kFixedRegionFarms.end(), GetID()) != kFixedRegionFarms.end();
}

// The override applies on reading only. SetRegionID still stores what it is given, and the stream
// writes that stored value, so the original region is not lost.
int32_t TCloudFarm::GetRegionID() const { return FixedRegion() ? kUKRegion : FRegionID->GetValue(); }
void TCloudFarm::SetRegionID(int32_t AValue) { FRegionID->SetValue(AValue); }
int32_t TCloudFarm::GetDistrictID() const { return FixedRegion() ? 0 : FDistrictID->GetValue(); }
void TCloudFarm::SetDistrictID(int32_t AValue) { FDistrictID->SetValue(AValue); }

// Packs both numbers into one: region 3 with district 7 gives 307, and without a district 300. A
// negative district counts as none. Districts must stay below 100, or the sum would read as
// another region.
int32_t TCloudFarm::GetRegionCode() const {
  const int32_t district = GetDistrictID();
  return GetRegionID() * 100 + (district > 0 ? district : 0);
}

float TCloudFarm::GetEstArea() const { return FEstArea->GetValue(); }
void TCloudFarm::SetEstArea(float AValue) { FEstArea->SetValue(AValue); }
bool TCloudFarm::GetIsReal() const { return FIsReal->GetValue(); }
void TCloudFarm::SetIsReal(bool AValue) { FIsReal->SetValue(AValue); }
std::string TCloudFarm::GetGSTNumber() const { return FGSTNumber->GetValue(); }
void TCloudFarm::SetGSTNumber(const std::string& AValue) { FGSTNumber->SetValue(AValue); }
int32_t TCloudFarm::GetSubscription() const { return FSubscription->GetValue(); }
void TCloudFarm::SetSubscription(int32_t AValue) { FSubscription->SetValue(AValue); }
bool TCloudFarm::GetActive() const { return FActive->GetValue(); }
void TCloudFarm::SetActive(bool AValue) { FActive->SetValue(AValue); }
// A deleted farm never reports itself as selected, though the stored flag remains as it was.
bool TCloudFarm::GetSelected() const { return !GetDeleted() && FSelected->GetValue(); }
void TCloudFarm::SetSelected(bool AValue) { FSelected->SetValue(AValue); }

// The cast is there because this getter is const while the ancestor search is called on a
// non-const object. The result is null when the farm does not sit below a TCloudData, so callers
// test it.
TCloudData* TCloudFarm::GetData() const { return const_cast<TCloudFarm*>(this)->GetAncestor<TCloudData>(); }

TCloudConnect* TCloudFarm::GetConnect() const {
  TCloudData* data = GetData();
  return data ? data->GetConnect() : nullptr;
}

// Roles 1 and 4 are the two farmer roles in RoleText; 2 and 5 on the next line are the two
// consultant roles. The remaining roles are neither.
bool TCloudFarm::GetIsFarmer() const { return GetUserRole() == 1 || GetUserRole() == 4; }
bool TCloudFarm::GetIsConsultant() const { return GetUserRole() == 2 || GetUserRole() == 5; }

// Without a connection there is no user to compare with, so the answer is false.
bool TCloudFarm::GetIsCreator() const {
  const TCloudConnect* connect = GetConnect();
  return connect && GetCreatedBy() == connect->GetUserID();
}

// The bytes C2 B0 are the degree sign in UTF-8. The blank after them also ends the hexadecimal
// escape, which would otherwise take in following letters from A to F.
std::string TCloudFarm::RoleText(int32_t ARole) {
  switch (ARole) {
    case 1: return "Farmer";
    case 2: return "Consultant";
    case 3: return "Associate";
    case 4: return "2\xC2\xB0 Farmer";
    case 5: return "2\xC2\xB0 Consultant";
    case 6: return "Limited User";
    default: return "?";
  }
}

bool TCloudFarm::GetAnyModels() const {
  for (int f = 0; f < FFolders->GetCount(); ++f)
    if (FFolders->GetFolder(f)->GetModels().GetCount() > 0) return true;
  return false;
}

// Takes the first monitoring model in folder order and then model order; further ones are ignored.
TCloudModel* TCloudFarm::GetMonitoringModel() const {
  for (int f = 0; f < FFolders->GetCount(); ++f) {
    const TCloudModelList& models = FFolders->GetFolder(f)->GetModels();
    for (int m = 0; m < models.GetCount(); ++m)
      if (models.GetModel(m)->GetIsMonitoring()) return models.GetModel(m);
  }
  return nullptr;
}

// Null means that the farm has no monitoring model, which the getters below turn into their own
// defaults. The blank version is shared by all farms, so it must only be read. Otherwise the last
// entry of the list is used.
TCloudFile* TCloudFarm::MonitoringFile() const {
  TCloudModel* model = GetMonitoringModel();
  if (!model) return nullptr;
  // A model without versions reads as the blank version its list would add, without adding one on a read.
  static TCloudFile blank(nullptr);
  const TCloudFileList& files = model->GetFiles();
  return files.GetAny() ? files.GetFile(files.GetCount() - 1) : &blank;
}

// Inactivity is tested first and hides the state of the model. "Analysis only" stands for a farm
// without a monitoring model, not for a model without versions.
std::string TCloudFarm::GetStatusAsString() const {
  if (!GetActive()) return "Inactive";
  const TCloudFile* file = MonitoringFile();
  return file ? file->GetStatusAsString() : "Analysis only";
}

std::string TCloudFarm::GetMonthAsString() const {
  const TCloudFile* file = MonitoringFile();
  return file ? file->GetMonthAsString() : std::string();
}

// Without a monitoring model the answer is -1 here but 0 in GetStatusMonth and
// GetModifiedDateUTC13, so callers cannot test them all alike.
int32_t TCloudFarm::GetStatusID() const {
  const TCloudFile* file = MonitoringFile();
  return file ? file->GetStatusID() : -1;
}

int32_t TCloudFarm::GetStatusMonth() const {
  const TCloudFile* file = MonitoringFile();
  return file ? file->GetMonthCode() : 0;
}

std::string TCloudFarm::GetModifiedAsString() const {
  const TCloudFile* file = MonitoringFile();
  return file ? file->GetModifiedAsString() : std::string();
}

double TCloudFarm::GetModifiedDateUTC13() const {
  const TCloudFile* file = MonitoringFile();
  return file ? file->GetModifiedDate().Native().GetValue() : 0;
}

std::string TCloudFarm::GetLogName() const { return "[" + std::to_string(GetID()) + " | " + GetName() + "]"; }

// True means that the service accepted the farm, not that an ID was received. NewlyCreated is left
// as it is, for the caller to handle.
bool TCloudFarm::CreateOnServer() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return false;
  // The element RegionID carries the combined code of GetRegionCode, not the plain region: region
  // 3 with district 7 is sent as 307.
  const std::string body = TCloudXMLBody("Farm")
                               .Value("EstArea", FloatToXML(GetEstArea(), 1))
                               .Text("FarmName", GetName())
                               .Text("GSTNumber", GetGSTNumber())
                               .Value("IsDairy", GetIsDairy() ? "1" : "0")
                               .Value("IsReal", GetIsReal() ? "1" : "0")
                               .Value("RegionID", std::to_string(GetRegionCode()))
                               .Value("UserID", std::to_string(connect->GetUserID()))
                               .Finish();
  return CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "farms";
    // Both streams are made inside the lambda, so each run of it sends the body from its start and
    // begins with an empty response.
    TMemoryStream source(body), response;
    connect->Post2(source, response);
    if (!connect->OK()) return false;
    // The new farm's number comes from the response headers, not the body. When none can be read
    // there, the old ID stays and the call still succeeds.
    if (const auto id = FarmIDFromLocation(connect->HeaderLines())) SetID(*id);
    return true;
  });
}

// Acts only on a farm marked by Deactivate. False therefore covers three cases: nothing to do,
// offline, and a failed request.
bool TCloudFarm::DeactivateOnServer() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline() || !GetDeactivated()) return false;
  const bool ok = CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "farms/" + std::to_string(GetID());
    connect->Delete();
    return connect->OK();
  });
  // Cleared only after success, so a failed request stays pending for a later attempt.
  if (ok) SetDeactivated(false);
  return ok;
}

// A farm with ID 0 has no number to address, so its Renamed flag stays set until it has one.
// Offline and failed calls keep the flag in the same way. Only the name is sent; other properties
// are not part of this request.
void TCloudFarm::UploadMetadata() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline() || !GetRenamed() || GetID() == 0) return;
  const std::string body = TCloudXMLBody("Farm")
                               .Value("FarmID", std::to_string(GetID()))
                               .Text("FarmName", GetName())
                               .Finish();
  const bool ok = CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "farms";
    TMemoryStream source(body), response;
    connect->Put2(source, response);
    return connect->OK();
  });
  if (ok) SetRenamed(false);
}

// The flag must be set before the upload, because UploadMetadata does nothing without it. An
// unchanged name causes neither a flag nor a request. When the upload cannot run, the new name is
// kept locally and remains marked for sending.
void TCloudFarm::Rename(const std::string& AName) {
  if (AName == GetName()) return;
  SetName(AName);
  SetRenamed(true);
  UploadMetadata();
}

// Only marks the farm; the object stays in its list, and GetSelected answers false from then on.
void TCloudFarm::Delete() { FDeleted->SetValue(true); }

// A local change only: the farm shows as inactive at once, and the second flag is what lets
// DeactivateOnServer send the request.
void TCloudFarm::Deactivate() {
  SetActive(false);
  SetDeactivated(true);
}

// Clears the flag on every other farm of the parent list while setting it here. A farm outside a
// list has no siblings to clear and just selects itself.
void TCloudFarm::SelectExclusively() {
  const auto* list = dynamic_cast<const TUndoList*>(GetParent());
  if (!list) {
    SetSelected(true);
    return;
  }
  for (int i = 0; i < list->GetCount(); ++i) {
    // The unchecked cast relies on the parent list holding nothing but farms.
    auto* farm = static_cast<TCloudFarm*>(list->GetItem(i));
    farm->SetSelected(farm == this);
  }
}

// Matches any part of the name, ignoring letter case: "hill" finds "Green Hills". An empty filter
// matches every farm.
bool TCloudFarm::FilterMatch(const std::string& AText) const {
  return AText.empty() || LowerFarmText(GetName()).find(LowerFarmText(AText)) != std::string::npos;
}

// These ids follow the name table, not the order of construction or of the stream: CreatedOn is 18
// here but is built right after NewlyCreated. Changing one order does not call for changing the
// others.
TUndoObject* TCloudFarm::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FID.get();
    case 1: return FName.get();
    case 2: return FIsDairy.get();
    case 3: return FIsTarnwick.get();
    case 4: return FPriceFileCode.get();
    case 5: return FFolders.get();
    case 6: return FNewlyCreated.get();
    case 7: return FDeleted.get();
    case 8: return FDeactivated.get();
    case 9: return FRenamed.get();
    case 10: return FUserRole.get();
    case 11: return FRegionID.get();
    case 12: return FDistrictID.get();
    case 13: return FEstArea.get();
    case 14: return FIsReal.get();
    case 15: return FGSTNumber.get();
    case 16: return FSubscription.get();
    case 17: return FActive.get();
    case 18: return FCreatedOn.get();
    case 19: return FCreatedBy.get();
    case 20: return FSelected.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudFarm::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kFarmChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// The fields have no names in the stream, so the order must stay the same as in WriteStream.
// Selected is not stored and keeps its current value.
void TCloudFarm::ReadStream(TMemoryStream& AStream) {
  // Set by the TManifestVersionGuard in TCloudData::ReadLegacy, so the number is that of the whole
  // manifest, not of this farm.
  const int32_t version = GetManifestVersion();
  FID->ReadStream(AStream);
  FName->ReadStream(AStream);
  FIsDairy->ReadStream(AStream);
  FIsTarnwick->ReadStream(AStream);
  FFolders->ReadStream(AStream);
  FNewlyCreated->ReadStream(AStream);
  FDeleted->ReadStream(AStream);
  FRenamed->ReadStream(AStream);
  FUserRole->ReadStream(AStream);
  FRegionID->ReadStream(AStream);
  FDistrictID->ReadStream(AStream);
  FEstArea->ReadStream(AStream);
  FIsReal->ReadStream(AStream);
  FGSTNumber->ReadStream(AStream);
  // Version 1000 and older hold none of these three. Such farms are taken as active with nothing
  // pending, since an inactive default would make GetStatusAsString show them all as "Inactive".
  if (version > kActiveAfter) {
    FActive->ReadStream(AStream);
    FDeactivated->ReadStream(AStream);
    FSubscription->ReadStream(AStream);
  } else {
    FActive->SetValue(true);
    FDeactivated->SetValue(false);
    FSubscription->SetValue(0);
  }
  // An older stream yields 0, which makes GetPriceFileCode derive the code from the farm's other
  // properties. The two fields below are handled alike, each with its own threshold: version 1004
  // has CreatedOn but not CreatedBy.
  if (version >= kPriceCodeFrom) FPriceFileCode->ReadStream(AStream);
  else FPriceFileCode->SetValue(0);
  if (version >= kCreatedOnFrom) FCreatedOn->ReadStream(AStream);
  else FCreatedOn->SetToZero();
  if (version >= kCreatedByFrom) FCreatedBy->ReadStream(AStream);
  else FCreatedBy->SetValue(0);
}

// Writes all fields without conditions, which fits the version 1007 that TCloudData::WriteStream
// puts first. A field added here also needs a higher version and a threshold in ReadStream, or
// manifests already on disk would be read out of step from that point on.
void TCloudFarm::WriteStream(TMemoryStream& AStream) const {
  FID->WriteStream(AStream);
  FName->WriteStream(AStream);
  FIsDairy->WriteStream(AStream);
  FIsTarnwick->WriteStream(AStream);
  FFolders->WriteStream(AStream);
  FNewlyCreated->WriteStream(AStream);
  FDeleted->WriteStream(AStream);
  FRenamed->WriteStream(AStream);
  FUserRole->WriteStream(AStream);
  FRegionID->WriteStream(AStream);
  FDistrictID->WriteStream(AStream);
  FEstArea->WriteStream(AStream);
  FIsReal->WriteStream(AStream);
  FGSTNumber->WriteStream(AStream);
  FActive->WriteStream(AStream);
  FDeactivated->WriteStream(AStream);
  FSubscription->WriteStream(AStream);
  FPriceFileCode->WriteStream(AStream);
  FCreatedOn->WriteStream(AStream);
  FCreatedBy->WriteStream(AStream);
}
