#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_date13.h"

// One model of a cloud farm as the service lists it. Plain, not stored, replaced by the next listing.
class TModelRecord {
public:
  TModelRecord() : ModDate(nullptr), LockDate(nullptr) {}

  int32_t ID = 0;
  std::string Name;
  bool Monitor = false;
  TUndoDate13 ModDate;
  std::string ModName;
  int32_t MonthCode = 0;
  int32_t StatusID = 0;
  TUndoDate13 LockDate;
  bool Locked = false;
  int32_t LockID = 0;

  // The name of whoever has the model checked out: the listed name only when a user id is listed.
  std::string GetLockName() const { return LockID != 0 ? FLockName : "Tovrel Helpdesk"; }
  void SetLockName(std::string AName) { FLockName = std::move(AName); }
  // The listed folder, or "Monitoring" or "Scenarios" by the monitoring flag when none is listed.
  std::string GetFolderName() const { return !FFolderName.empty() ? FFolderName : Monitor ? "Monitoring" : "Scenarios"; }
  void SetFolderName(std::string AName) { FFolderName = std::move(AName); }

private:
  std::string FLockName;
  std::string FFolderName;
};
