// The merges of the manifest: the service's listing, and the main session's manifest in a read-only session.

#include <string>
#include <unordered_map>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_record_list.h"
#include "cloud/sync_date.h"
#include "common/persist/undo_date13.h"

namespace {

// The manifest's models by id across all farms, as GetModelByID finds them (the first in farm, folder and model
// order), kept up to date while a merge moves and adds models: one look-up per listed model instead of a walk.
class TModelIndex {
public:
  // Walks farms, folders and models once in list order. emplace leaves an id that is already
  // present alone, so of two models with one id the first one met is found. The entries are plain
  // pointers, so a merge must report each model it replaces through Set.
  explicit TModelIndex(TCloudFarmList& AFarms) {
    for (int f = 0; f < AFarms.GetCount(); ++f) {
      TCloudFolderList& folders = AFarms.GetFarm(f)->GetFolders();
      for (int d = 0; d < folders.GetCount(); ++d) {
        TCloudModelList& models = folders.GetFolder(d)->GetModels();
        for (int m = 0; m < models.GetCount(); ++m) FModels.emplace(models.GetModel(m)->GetID(), models.GetModel(m));
      }
    }
  }
  TCloudModel* Find(int32_t AID) const {
    const auto found = FModels.find(AID);
    return found == FModels.end() ? nullptr : found->second;
  }
  // Overwrites, unlike the emplace in the constructor: after a move the entry must point at the
  // new object, because the old one has left its list.
  void Set(int32_t AID, TCloudModel& AModel) { FModels[AID] = &AModel; }

private:
  std::unordered_map<int32_t, TCloudModel*> FModels;
};

// The model of that id, moved into the folder of that database name of AFarm unless it was moved locally; without
// one, a new model of that id in that folder.
TCloudModel& PlaceModel(TModelIndex& AIndex, TCloudFarm& AFarm, int32_t AID, const std::string& AFolderDBName) {
  TCloudModel* model = AIndex.Find(AID);
  if (!model) {
    // The new model is indexed at once, so a second listing of its id finds it instead of adding
    // another.
    TCloudModel& added = *AFarm.GetFolders().FindOrCreateByDBName(AFolderDBName)->GetModels().FindOrCreateByID(AID);
    AIndex.Set(AID, added);
    return added;
  }
  // This look-up creates nothing. A folder that does not exist yet gives no match, which differs
  // from the model's own folder and so leads to a move. Folders are compared as objects, so a
  // folder of the same name in another farm is a move too.
  const TCloudFolder* listed = AFarm.GetFolders().FindByDBName(AFolderDBName);
  if (listed != model->GetFolder() && !model->GetMoved()) {
    TCloudModel& moved = *AFarm.GetFolders().FindOrCreateByDBName(AFolderDBName)->GetModels().Add();
    // The copy is taken before the original leaves its list, and the original is not touched
    // afterwards. Callers must go on with the returned reference.
    moved.Assign(*model);
    model->GetFolder()->GetModels().Remove(model);
    AIndex.Set(AID, moved);
    return moved;
  }
  return *model;
}

// The listed lock unless the model's lock was changed locally. AOtherHolderIsMain: the source is the main session's
// manifest, whose own lock (-1) reads here as this user's lock held elsewhere.
void CopyLock(TCloudModel& AModel, const TUndoDate13& ALockDate, const std::string& ALockName, bool ALocked,
              int32_t ALockID, int32_t AUserID, const std::string& AUserName, bool AOtherHolderIsMain) {
  // A local lock change still to be sent outranks the source as a whole; date, holder and flag
  // belong together.
  if (AModel.GetLockChanged()) return;
  AModel.GetLockDate().SetValue(ALockDate.GetValue());
  AModel.SetLockName(ALockName);
  // The id stays as it is when this user already holds the lock here (-1) and the source names the
  // same user; otherwise the source's id is stored.
  if (!AModel.GetLocked() || AModel.GetLockID() != -1 || ALockID != AUserID) AModel.SetLockID(ALockID);
  if (AOtherHolderIsMain && AModel.GetLockID() == -1) {
    AModel.SetLockID(AUserID);
    AModel.SetLockName(AUserName);
  }
  // Tests the id passed in, not the one just stored. For user 12, a listed lock of 12 becomes -1,
  // the user's own. A -1 from the main session was turned into 12 above and stays 12, so
  // GetLockedByMe answers false.
  if (ALocked && ALockID == AUserID) AModel.SetLockID(-1);
  AModel.SetLocked(ALocked);
}

// Runs after the merge loops, when whatever the source did not name still carries its mark. The
// index must not be used after this, since its pointers may lead to deleted models.
void FinishMerge(TCloudFarmList& AFarms) {
  AFarms.DeleteMarkedFarms();
  AFarms.DeleteMarkedModels();
  AFarms.Sort();
  AFarms.DeleteSpareFolders();
}

}  // namespace

// The records are emptied first, so an offline call leaves none behind from an earlier listing.
bool TCloudData::LoadRecordsFromServer() {
  FRecords->Clear();
  if (FConnect->Offline()) return false;
  FRecords->Connect = FConnect.get();
  const bool listed = FRecords->LoadFromServer();
  // Without a single farm listed, the result also depends on the separate request for the user; a
  // listing that failed skips that request.
  if (FRecords->Count() > 0) return listed;
  return listed && FRecords->LoadUserFromServer();
}

// Marks everything, clears the mark of what the records name and lets FinishMerge delete the rest.
// It takes the records as complete: an empty list leaves every farm marked, so call it only after
// a load that succeeded.
bool TCloudData::UpdateFromRecords() {
  FFarms->MarkAllFarms();
  FFarms->MarkAllModels();
  SetUserName(FRecords->UserName);
  const int32_t user = FConnect->GetUserID();
  TModelIndex index(*FFarms);
  for (int f = 0; f < FRecords->Count(); ++f) {
    const TFarmRecord& record = FRecords->GetFarm(f);
    TCloudFarm& farm = *FFarms->FindOrCreateByID(record.ID);
    farm.SetName(record.Name);
    farm.SetUserRole(record.UserRole);
    farm.Marked = false;
    farm.SetIsDairy(record.IsDairy);
    farm.SetIsTarnwick(record.IsTarnwick);
    // Compared before the new code is stored on the next line; afterwards the two would always be
    // equal.
    const bool priceChanged = farm.GetPriceFileCode() != record.PriceFileCode;
    farm.SetPriceFileCode(record.PriceFileCode);
    farm.SetActive(record.Active);
    // A subscription of 0 or less in the record leaves the stored one standing.
    if (record.Subscription > 0) farm.SetSubscription(record.Subscription);
    farm.SetRegionID(record.RegionID());
    farm.SetDistrictID(record.DistrictID());
    farm.SetEstArea(record.EstArea);
    farm.SetGSTNumber(record.GSTNumber);
    farm.SetIsReal(record.ISReal);
    farm.GetCreatedOn().SetValue(record.CreatedOn.GetValue());
    farm.SetCreatedBy(record.CreatedBy);
    for (int m = 0; m < record.Count(); ++m) {
      const TModelRecord& listed = record.GetModel(m);
      TCloudModel& model = PlaceModel(index, farm, listed.ID, listed.GetFolderName());
      model.Marked = false;
      model.SetIsMonitoring(listed.Monitor);
      if (!model.GetRenamed()) model.SetName(listed.Name);
      TCloudFile& current = *model.GetFiles().GetCurrent();
      current.GetModifiedDate().SetValue(listed.ModDate.GetValue());
      current.GetPriceDate().Current().SetValue(listed.ModDate.GetValue());
      // Touched after the date has been copied, so that the copy does not overwrite the touch.
      if (priceChanged) current.GetPriceDate().Touch();
      current.SetModifiedName(listed.ModName);
      if (!current.GetStatusChanged()) current.SetMonthCode(listed.MonthCode);
      CopyLock(model, listed.LockDate, listed.GetLockName(), listed.Locked, listed.LockID, user, std::string(), false);
      if (!current.GetStatusChanged()) current.SetStatusID(listed.StatusID);
      // Sets the service's side of the date and leaves the cached side alone; the difference is
      // what makes DownloadIfNeeded fetch the file.
      model.GetServerDate().Source().SetValue(listed.ModDate.GetValue());
      current.GetFileDate().Source().SetValue(current.GetFileModDateUTC13());
      model.SetCreated(false);
    }
  }
  FRecords->Clear();
  FinishMerge(*FFarms);
  return true;
}

// Follows the same mark and sweep as UpdateFromRecords, but reads another manifest, takes its
// subscription unconditionally and also merges the file versions, matched by file name.
void TCloudData::UpdateFromManifest(TCloudData& ASource) {
  FFarms->MarkAllFarms();
  FFarms->MarkAllModels();
  const int32_t user = FConnect->GetUserID();
  TModelIndex index(*FFarms);
  TCloudFarmList& sources = ASource.GetFarms();
  for (int f = 0; f < sources.GetCount(); ++f) {
    const TCloudFarm& source = *sources.GetFarm(f);
    TCloudFarm& farm = *FFarms->FindOrCreateByID(source.GetID());
    farm.SetName(source.GetName());
    farm.SetUserRole(source.GetUserRole());
    farm.Marked = false;
    farm.SetIsDairy(source.GetIsDairy());
    farm.SetIsTarnwick(source.GetIsTarnwick());
    farm.SetPriceFileCode(source.GetPriceFileCode());
    farm.SetActive(source.GetActive());
    farm.SetSubscription(source.GetSubscription());
    farm.SetRegionID(source.GetRegionID());
    farm.SetDistrictID(source.GetDistrictID());
    farm.SetEstArea(source.GetEstArea());
    farm.SetGSTNumber(source.GetGSTNumber());
    farm.SetIsReal(source.GetIsReal());
    farm.GetCreatedOn().SetValue(source.GetCreatedOn().GetValue());
    farm.SetCreatedBy(source.GetCreatedBy());
    const TCloudFolderList& folders = source.GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      const TCloudModelList& models = folders.GetFolder(d)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m) {
        TCloudModel& from = *models.GetModel(m);
        TCloudModel& model = PlaceModel(index, farm, from.GetID(), from.GetFolderDBName());
        model.Marked = false;
        model.SetIsMonitoring(from.GetIsMonitoring());
        // The stored name is copied because GetName would turn a monitoring model's "Actual" into
        // "Monitoring" and store that here.
        if (!model.GetRenamed()) model.SetName(from.GetStoredName());
        CopyLock(model, from.GetLockDate(), from.GetLockName(), from.GetLocked(), from.GetLockID(), user,
                 GetUserName(), true);
        model.GetServerDate().Source().SetValue(from.GetServerDate().Source().GetValue());
        model.SetCreated(false);
        TCloudFileList& files = from.GetFiles();
        for (int i = 0; i < files.GetCount(); ++i) {
          const TCloudFile& fromFile = *files.GetFile(i);
          TCloudFile& file = *model.GetFiles().FindOrCreateByFileName(fromFile.GetFileName());
          file.GetFileDate().Source().SetValue(file.GetFileModDateUTC13());
          if (fromFile.GetFileDate().Current().GetValue() > file.GetFileDate().Current().GetValue())
            file.GetFileDate().Current().SetValue(fromFile.GetFileDate().Current().GetValue());
          // These fields describe one version of the file, so they move together and only for a
          // strictly later date; on equal dates ours stay.
          if (fromFile.GetModifiedDate().GetValue() > file.GetModifiedDate().GetValue()) {
            file.GetModifiedDate().SetValue(fromFile.GetModifiedDate().GetValue());
            file.SetModifiedName(fromFile.GetModifiedName());
            file.SetMonthCode(fromFile.GetMonthCode());
            file.SetNoteContent(fromFile.GetNoteContent());
            file.SetNoteHeader(fromFile.GetNoteHeader());
            file.GetNoteDate().SetValue(fromFile.GetNoteDate().GetValue());
            file.SetLongTerm(fromFile.GetLongTerm());
            file.GetPriceDate().Current().SetValue(fromFile.GetModifiedDate().GetValue());
          }
          // Runs after the block above, which may have reset the price date. With our price date
          // 60 and modified date 30 against 50 and 40 in the source, the block sets 40 and this
          // line raises it to 50.
          if (fromFile.GetPriceDate().Current().GetValue() > file.GetPriceDate().Current().GetValue())
            file.GetPriceDate().Current().SetValue(fromFile.GetPriceDate().Current().GetValue());
          // The status is not tied to the dates: it follows the source even when our version is
          // the later one, unless it was changed here.
          if (!file.GetStatusChanged()) file.SetStatusID(fromFile.GetStatusID());
        }
      }
    }
  }
  FinishMerge(*FFarms);
}
