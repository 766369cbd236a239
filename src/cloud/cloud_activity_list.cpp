/*
 * Keeps one counter per pair of activity code and model id and sends them up one by one. Log finds
 * or creates the pair's counter; UploadToServer removes each counter that went up.
 */
#include "cloud/cloud_activity_list.h"

#include "cloud/cloud_activity.h"

TCloudActivityList::TCloudActivityList(TUndoObject* AParent) : TUndoList(AParent, &TCloudActivity::ClassInfo()) {}

TCloudActivity* TCloudActivityList::Add() { return static_cast<TCloudActivity*>(AddItem()); }

TCloudActivity* TCloudActivityList::GetActivity(int AIndex) const {
  return static_cast<TCloudActivity*>(GetItem(AIndex));
}

TCloudActivity* TCloudActivityList::FindOrCreateByCode(int32_t ACode, int32_t AModelID) {
  for (int i = 0; i < GetCount(); ++i) {
    TCloudActivity* activity = GetActivity(i);
    if (activity->GetActivityCode() == ACode && activity->GetModelID() == AModelID) return activity;
  }
  TCloudActivity* activity = Add();
  activity->SetActivityCode(ACode);
  activity->SetModelID(AModelID);
  return activity;
}

void TCloudActivityList::Log(int32_t ACode, int32_t AModelID) { FindOrCreateByCode(ACode, AModelID)->Increment(); }

bool TCloudActivityList::UploadToServer() {
  if (FUploaded) return true;
  bool all = true;
  // The index moves on only after a failure, because deleting item i brings the next counter to
  // the same index.
  for (int i = 0; i < GetCount();) {
    if (GetActivity(i)->UploadToServer()) {
      DeleteItem(i);
    } else {
      all = false;
      ++i;
    }
  }
  // An empty list also counts as fully uploaded.
  if (all) FUploaded = true;
  return all;
}
