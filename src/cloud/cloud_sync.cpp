// The synchronisation of the manifest with the cloud service: one run's steps, in their order.

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "cloud/cloud_activity_list.h"
#include "cloud/cloud_cache.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_price.h"
#include "cloud/cloud_price_list.h"
#include "cloud/cloud_sync_progress.h"
#include "cloud/sync_date.h"
#include "common/persist/undo_date13.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/clock/clock.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/progress/progress_display.h"

namespace {

// The age in seconds from which the last run is old enough for SynchroniseRemote to fetch the
// listing again.
constexpr double kFullRunSeconds = 10;

// Works byte by byte, which is enough for comparing farm names without regard to case. The lambda
// takes unsigned char because std::toupper is undefined for negative values.
std::string Upper(std::string AText) {
  std::transform(AText.begin(), AText.end(), AText.begin(), [](unsigned char c) { return std::toupper(c); });
  return AText;
}

// Every model of every folder of every farm, in order; AVisit may not add or remove models.
template <typename F>
void EachModel(TCloudFarmList& AFarms, F AVisit) {
  for (int f = 0; f < AFarms.GetCount(); ++f) {
    TCloudFolderList& folders = AFarms.GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      TCloudModelList& models = folders.GetFolder(d)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m) AVisit(*models.GetModel(m));
    }
  }
}

// Clears a flag when the scope ends, also by an error.
class TFlagGuard {
public:
  explicit TFlagGuard(TCloudData& AData) : FData(AData) { FData.SetSyncInProgress(true); }
  ~TFlagGuard() { FData.SetSyncInProgress(false); }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  TCloudData& FData;
};

}  // namespace

void TCloudData::Synchronise(bool AAlways, bool ADownloadAll, bool AShowDialog) {
  // The steps let window events through, and one of those may ask for another run, which returns
  // here at once. The test must stand before the guard: an inner guard would clear the flag while
  // the outer run is still going.
  if (FSyncInProgress) return;
  TFlagGuard guard(*this);
  // The selection is remembered by name and not by pointer or index, so it can be put back even if
  // the run replaces or reorders the farms. "Hill Farm" finds "HILL FARM" again; farms sharing a
  // selected name all come back selected.
  std::vector<std::string> selected;
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (FFarms->GetFarm(i)->GetSelected()) selected.push_back(Upper(FFarms->GetFarm(i)->GetName()));
  // A read-only session takes over what was saved to the manifest and does not save it itself.
  // Otherwise the manifest is saved even when offline, so local changes wait there for a later
  // run.
  if (TFarm::GetReadOnlySession()) {
    SynchroniseLocal();
  } else {
    if (!FConnect->Offline()) SynchroniseRemote(AAlways, ADownloadAll, AShowDialog);
    SaveToManifest();
  }
  for (int i = 0; i < FFarms->GetCount(); ++i) {
    TCloudFarm* farm = FFarms->GetFarm(i);
    farm->SetSelected(std::find(selected.begin(), selected.end(), Upper(farm->GetName())) != selected.end());
  }
}

void TCloudData::LetEventsThrough() { GetProgressDisplay().ProcessEvents(); }

// The dialog is dropped as well as closed, because its Cancelled state stays true once clicked;
// the next run makes a fresh one.
void TCloudData::CloseDialog() {
  if (!FDialog) return;
  FDialog->Close();
  FDialog.reset();
}

void TCloudData::Advance(int& APosition) {
  ++APosition;
  if (FDialog) FDialog->SetPosition(APosition);
}

// A step with nothing to do is skipped whole, so the dialog does not come up for it. Without a
// dialog the step still runs. A short run has kept the dialog hidden until now, which is why it is
// shown here again.
void TCloudData::CountedStep(int ACount, bool AShowDialog, const char* AText, void (TCloudData::*AStep)()) {
  if (ACount <= 0) return;
  if (AShowDialog && FDialog) {
    FDialog->Show();
    FDialog->SetMax(ACount - 1);
    FDialog->SetPosition(0);
    FDialog->SetBarVisible(true);
    FDialog->SetText(AText);
  }
  LetEventsThrough();
  (this->*AStep)();
}

// Sends the local changes and fetches the service's in a fixed order: activities, listing, new
// farms and files, metadata, removals, prices, downloads, uploads. Returns whether the listing
// could be loaded; a short run, which loads none, counts as true unless the connection is lost
// after the activities.
bool TCloudData::SynchroniseRemote(bool AAlways, bool ADownloadAll, bool AShowDialog) {
  if (FConnect->Offline() || TFarm::GetReadOnlySession()) return false;
  // The clock counts in days, hence the factor 86400. A last run 0.0001 days ago is 8.64 seconds
  // old and gives a short run; 0.0002 days is 17.28 seconds and gives a full one. A short run
  // skips the listing but still goes through the steps below.
  const bool full = AAlways || (GetClock().Now() - FLastSync) * 86400.0 >= kFullRunSeconds;
  if (AShowDialog) {
    if (!FDialog) FDialog = MakeCloudSyncProgress();
    if (FDialog) {
      FDialog->SetAllowCancel(false);
      FDialog->SetMin(0);
      FDialog->SetPosition(0);
      FDialog->SetBarVisible(false);
      FDialog->SetText("Please wait...");
      FDialog->SetSubText("");
      if (full) FDialog->Show();
    }
  }
  // Called on every way out from here, errors included. As the time is set after a failed run too,
  // a call within the next ten seconds is a short one unless AAlways is set.
  const auto finish = [&] {
    if (AShowDialog) CloseDialog();
    FLastSync = GetClock().Now();
  };
  bool result = false;
  try {
    LetEventsThrough();
    FActivities->UploadToServer();
    if (FConnect->Offline()) {
      finish();
      return false;
    }
    result = full ? LoadRecordsFromServer() : true;
    if (FDialog && FDialog->GetCancelled()) {
      finish();
      return result;
    }
    if (result) {
      if (full) UpdateFromRecords();
      // Farms go before files, so a file in a new farm is created after the creation of its farm
      // was tried. Each count is taken just before its step and so takes in what the earlier steps
      // changed.
      CountedStep(FFarms->CreatedCount(), AShowDialog, "Creating Farms", &TCloudData::CreateFarms);
      CountedStep(FFarms->CreatedModelCount(), AShowDialog, "Creating Files", &TCloudData::CreateModels);
      CountedStep(FFarms->ModifiedModelCount(), AShowDialog, "Updating Files", &TCloudData::UploadMetadata);
      DeactivateFarmsOnServer();
      CountedStep(FFarms->DeletedModelCount(), AShowDialog, "Updating Files", &TCloudData::DeleteModelsFromServerAndList);
      // The entries must match the farms before the dates are fetched, so that a price-file code
      // new in this run gets its date and is counted below.
      FPrices->UpdateFromFarms();
      if (FConnect->Online()) FPrices->UpdatePriceFileDates();
      CountedStep(FPrices->GetUpdateCount(), AShowDialog, "Updating Price Files", &TCloudData::UpdatePriceFiles);
      // Downloads go before uploads, so DownloadFiles can set a clashing local version aside as a
      // contention copy before UploadFiles looks for files to send.
      const int downloads = FFarms->GetDownloadCount(ADownloadAll);
      if (downloads > 0) {
        if (AShowDialog && FDialog) {
          // The "Later" button is offered only when all files are fetched; the shorter download
          // runs to its end.
          FDialog->SetAllowCancel(ADownloadAll);
          FDialog->SetSubText("(in case your next session is offline)");
          FDialog->Show();
          FDialog->SetMax(downloads - 1);
          FDialog->SetPosition(0);
          FDialog->SetBarVisible(true);
          FDialog->SetText("Downloading Files");
        }
        LetEventsThrough();
        DownloadFiles(ADownloadAll);
      }
      if (AShowDialog && FDialog) {
        FDialog->SetAllowCancel(false);
        FDialog->SetSubText("");
      }
      CountedStep(FFarms->UpdatedFileCount(), AShowDialog, "Uploading Files", &TCloudData::UploadFiles);
      FLastSync = GetClock().Now();
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return result;
}

// Reads the saved manifest into a second, temporary root and takes it over when it is newer than
// this session's. The user id and database are set before the reading, so both roots stand for the
// same user. The result is always false and Synchronise ignores it.
bool TCloudData::SynchroniseLocal() {
  TCloudData main(nullptr, FIsDairy);
  main.GetConnect()->SetUserID(FConnect->GetUserID());
  main.GetConnect()->SetTargetDB(FConnect->GetTargetDB());
  // Offline, so that a manifest it cannot read never makes it reset the cache folder the main session works in.
  main.GetConnect()->WorkOffline();
  main.LoadFromManifest();
  if (main.GetSavedDate().GetValue() > FSavedDate->GetValue()) {
    FConnect->Log("Synchronise Local");
    UpdateFromManifest(main);
  }
  return false;
}

void TCloudData::CreateFarms() {
  int position = 0;
  for (int i = 0; i < FFarms->GetCount(); ++i) {
    TCloudFarm* farm = FFarms->GetFarm(i);
    // A farm both made and deleted since the last run is unknown to the service, so there is
    // nothing to create.
    if (!farm->GetNewlyCreated() || farm->GetDeleted()) continue;
    Advance(position);
    // When the service refuses, NewlyCreated stays set and the next run tries again.
    if (farm->CreateOnServer()) {
      farm->SetNewlyCreated(false);
      farm->SetRenamed(true);
    }
  }
}

void TCloudData::CreateModels() {
  int position = 0;
  EachModel(*FFarms, [&](TCloudModel& AModel) {
    if (!AModel.GetCreated() || AModel.GetDeleted()) return;
    Advance(position);
    if (!AModel.CreateOnServer()) return;
    AModel.SetCreated(false);
    AModel.SetMoved(true);
    AModel.GetFiles().GetCurrent()->SetStatusChanged(true);
    // Farms already open were linked to the model before the service created it, so their links
    // are given the model's present ids. Without this they would go on holding the earlier ones.
    if (TFarmData* set = FindFarmData()) {
      TOpenFarmList& open = set->GetFarms();
      for (int i = 0; i < open.GetCount(); ++i) {
        TCloudInfo& link = open.GetFarm(i)->GetCloud();
        if (link.GetModel() != &AModel) continue;
        link.SetFarmID(AModel.GetFarmID());
        link.SetModelID(AModel.GetID());
      }
    }
  });
}

void TCloudData::UploadMetadata() {
  int position = 0;
  EachModel(*FFarms, [&](TCloudModel& AModel) {
    if (!AModel.GetModified()) return;
    Advance(position);
    // Cleared only after success, so a rename that could not be sent is still marked for the next
    // run.
    if (AModel.UploadMetadata()) AModel.SetRenamed(false);
  });
}

void TCloudData::DeactivateFarmsOnServer() {
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (FFarms->GetFarm(i)->GetDeactivated()) FFarms->GetFarm(i)->DeactivateOnServer();
}

void TCloudData::DeleteModelsFromServerAndList() {
  int position = 0;
  for (int f = 0; f < FFarms->GetCount(); ++f) {
    TCloudFolderList& folders = FFarms->GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      TCloudModelList& models = folders.GetFolder(d)->GetModels();
      // The index stays put after a deletion, since the next model moves into its place, and moves
      // on after a refusal, which would otherwise repeat for ever.
      for (int m = 0; m < models.GetCount();) {
        TCloudModel* model = models.GetModel(m);
        if (!model->GetDeleted()) {
          ++m;
          continue;
        }
        Advance(position);
        // A model still marked Created is not on the service, so the test comes first and drops it
        // without a request. Other models leave the list only once the service has deleted them.
        if (model->GetCreated() || model->DeleteFromServer()) {
          models.DeleteItem(m);
        } else {
          ++m;
        }
      }
    }
  }
}

void TCloudData::UpdatePriceFiles() {
  int position = 0;
  for (int i = 0; i < FPrices->GetCount(); ++i) {
    TCloudPrice* price = FPrices->GetPrice(i);
    if (!price->GetFileDate().Changed()) continue;
    Advance(position);
    price->UpdatePriceFile();
  }
}

// Keeps the local version of a file as a new model in the same folder when the service holds a
// changed one too. A model "Hill" of a user with the initials AB becomes "Hill (AB <date>)". Each
// step returns on failure with the marks of the unfinished work still set.
void TCloudData::MakeContentionCopy(TCloudModel& AModel, TFarm& ALocal) {
  TCloudFile* current = AModel.GetFiles().GetCurrent();
  TCloudModel& copy = *AModel.GetFolder()->GetModels().Add();
  copy.SetName(AModel.GetName() + " (" + GetUserInitials() + " " +
               current->GetFileDate().Current().Local().DateAsString(dsFormal) + ")");
  copy.SetIsMonitoring(AModel.GetIsMonitoring());
  copy.SetCreated(true);
  FConnect->Log("Contention file created " + copy.GetName());
  copy.SetMoved(true);
  TCloudFile* copyFile = copy.GetFiles().GetCurrent();
  copyFile->SetMonthCode(current->GetMonthCode());
  copyFile->SetStatusID(current->GetStatusID());
  copyFile->SetStatusChanged(true);
  // The local version is cached under the copy before the service hears of it, so it is kept whatever it answers; a
  // copy the service did not create stays Created, and a later run creates it and uploads its file.
  if (!copyFile->SaveToCache(ALocal, true)) return;
  if (!copy.CreateOnServer()) return;
  copy.SetCreated(false);
  // A failure here leaves the copy on the service without its file; StatusChanged stays set and
  // the file date is not updated, as both happen only after the upload.
  if (!copyFile->UploadToServer(ALocal)) return;
  copy.SetRenamed(true);
  copy.UploadMetadata();
  copy.SetRenamed(false);
  copyFile->GetFileDate().Update();
  copyFile->SetStatusChanged(false);
  // The service's date is set to now and taken as seen, so the session's own upload does not look
  // like a change to download.
  copy.GetServerDate().Source().SetToNow();
  copy.GetServerDate().Update();
}

void TCloudData::DownloadFiles(bool AIncludeNonContention) {
  if (FConnect->Offline()) return;
  FConnect->Log("Downloading on Sync");
  TBusyCursorGuard busy;
  // Gathered first because MakeContentionCopy adds models, which EachModel does not allow during
  // its walk. The copies made on the way are thereby left out of this round.
  std::vector<TCloudModel*> chosen;
  EachModel(*FFarms, [&](TCloudModel& AModel) {
    TCloudFile* current = AModel.GetFiles().GetCurrent();
    // A model is a candidate when the service's date has changed or no file is here. Without
    // AIncludeNonContention the file's own date must have changed as well: a model changed only on
    // the service waits for a run that downloads everything.
    if ((AModel.GetServerDate().Changed() || current->GetNoFile()) &&
        (AIncludeNonContention || current->GetFileDate().Changed()))
      chosen.push_back(&AModel);
  });
  int position = 0;
  for (TCloudModel* model : chosen) {
    ++position;
    if (FDialog) {
      FDialog->SetPosition(position);
      LetEventsThrough();
      // Cancelling takes effect between two files, so those already fetched stay complete in the
      // cache.
      if (FDialog->GetCancelled()) return;
    }
    TCloudFile* current = model->GetFiles().GetCurrent();
    const std::string id = std::to_string(model->GetID());
    if (model->GetServerDate().Changed())
      FConnect->Log("Model " + id + " Server date changed " + model->GetServerDate().AsString());
    if (current->GetNoFile()) FConnect->Log("Model " + id + " No file");
    if (current->GetFileDate().Changed())
      FConnect->Log("Model " + id + " File date changed " + current->GetFileDate().AsString());
    // A set of its own for each model, which frees the downloaded and the local farm at the end of
    // the round.
    TFarmData scratch(nullptr);
    TFarm& downloaded = scratch.AddFarm();
    // A failed download leaves both dates as they were, so the model is chosen again next time.
    if (!model->DownloadFile(downloaded)) continue;
    model->GetServerDate().Update();
    const TCloudFarm* farm = model->GetFarm();
    // A copy is made only for a local change that this user could lose. A contention model gets
    // none, which keeps copies of copies from piling up; in the other excluded cases the
    // downloaded version simply replaces the cached one.
    if (current->GetFileDate().Changed() && !current->GetNoFile() && !model->GetLockedByOther() &&
        !model->GetIsContention() && !(farm && farm->GetIsAssociate())) {
      TFarm& local = scratch.AddFarm();
      // The local version must be read and copied before SaveToCache below writes the downloaded
      // one over it.
      if (current->LoadFromCache(local, false)) MakeContentionCopy(*model, local);
    }
    if (current->SaveToCache(downloaded, false)) current->GetFileDate().Update();
    model->GetServerDate().Update();
  }
}

void TCloudData::UploadFiles() {
  if (FConnect->Offline()) return;
  FConnect->Log("Uploading on Sync");
  int position = 0;
  std::vector<TCloudModel*> models;
  EachModel(*FFarms, [&](TCloudModel& AModel) { models.push_back(&AModel); });
  for (TCloudModel* model : models) {
    TCloudFileList& files = model->GetFiles();
    // While another user holds the lock nothing is sent, and the files keep their marks for a
    // later run.
    if (!model->GetLockedByOther()) {
      for (int i = 0; i < files.GetCount(); ++i) {
        TCloudFile* file = files.GetFile(i);
        if (!file->GetUpdated()) continue;
        Advance(position);
        TFarmData scratch(nullptr);
        TFarm& farm = scratch.AddFarm();
        // If either the cache or the service fails, the file is passed over with its marks
        // untouched and can be tried again.
        if (!file->LoadFromCache(farm, false) || !file->UploadToServer(farm)) continue;
        file->GetFileDate().Update();
        file->SetStatusChanged(false);
        // Once sent, all but the last file are marked for removal: of three files, 0 and 1 are
        // marked and 2 stays. Marking instead of deleting keeps the index valid until PurgeFiles
        // runs after the loop.
        if (i != files.GetCount() - 1) file->DeleteMe = true;
        model->GetServerDate().Source().SetToNow();
        model->GetServerDate().Update();
      }
    }
    files.PurgeFiles();
  }
}
