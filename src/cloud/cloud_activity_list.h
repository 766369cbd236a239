#pragma once

#include <cstdint>

#include "common/persist/undo_list.h"

class TCloudActivity;

// The manifest's activity counters (items TCloudActivity, owned), one per pair of activity code and model id. The
// legacy form is the list's own. Uploaded (not stored) is set once every counter of a run went up to the service.
class TCloudActivityList : public TUndoList {
  UNDO_CLASS(TCloudActivityList, TUndoList)
public:
  explicit TCloudActivityList(TUndoObject* AParent);

  TCloudActivity* Add();
  TCloudActivity* GetActivity(int AIndex) const;
  bool Any() const { return GetAny(); }
  // The counter of the pair, or a new one with count 0 at the end.
  TCloudActivity* FindOrCreateByCode(int32_t ACode, int32_t AModelID);
  // Counts one use of the pair.
  void Log(int32_t ACode, int32_t AModelID);

  // Once per program run: each counter goes up and leaves the list when it did; a failed one stays with its count.
  // True (and Uploaded set) when every counter went up; true at once when Uploaded is already set.
  bool UploadToServer();

  bool GetUploaded() const { return FUploaded; }
  void SetUploaded(bool AValue) { FUploaded = AValue; }

private:
  bool FUploaded = false;
};
