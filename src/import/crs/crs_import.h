#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "import/crs/crs_record_list.h"

class TFarm;
class TMob;
class TPlan;

// One import of a Cashmanager RURAL CSV export into a farm: the incoming records, the plan's other imported events,
// the collected mobs (the plan's, not owned) and the progress (0-100). Every change it makes to the farm is an
// ordinary undoable change; the import marks (TempByte, TempDate) of the events are scratch values, never undone.
//
// Calling order: Records.LoadFromFile, Records.FillMobs, Records.UpdateMobs, Existing.LoadExistingEvents,
// Existing.FillMobs, ReorganiseEvents; after the user's choices FillMobs, NullifyExistingEvents, Records.ApplyToFarm,
// FillMobs, RecordMobCounts(2); leaving the review DeleteNullEvents.
class TCRSImport {
public:
  using TProgressEvent = std::function<void(TCRSImport& ASender)>;

  TCRSImport() : Records(this), Existing(this) {}
  TCRSImport(const TCRSImport&) = delete;
  TCRSImport& operator=(const TCRSImport&) = delete;

  TFarm* Farm = nullptr;
  TCRSRecordList Records;
  TCRSRecordList Existing;
  TProgressEvent OnProgress;

  TPlan* GetPlan() const;
  // The month code of the incoming range's end.
  int ToCode() const;
  const std::vector<TMob*>& GetMobs() const { return FMobs; }

  int32_t GetProgress() const { return FProgress; }
  // A different value is stored and announced.
  void SetProgress(int32_t AValue);

  // The steps before the user's choices, in order: the file read into Records, their mob choices built and matched
  // by codes, the plan's other imported events loaded with their choices, and the records moved.
  void LoadRecords(const std::string& AFileName);
  // The steps after them: mobs collected, the range's events marked, the records applied, mobs collected again and
  // heads counted (pass 2).
  void ApplyRecords();
  // Collects every mob of the plan, enterprises in order and their mobs in order.
  void FillMobs();
  // Makes every live, not permanent sale and purchase of the range null, marked 1 with TempDate the range's end;
  // every other event's mark becomes 0.
  void NullifyExistingEvents();
  // Each mob's head at the range's end plus the births recorded to it: pass 1 into TempCount1 (progress 40-60), pass
  // 2 into TempCount2 (progress 80-100).
  void RecordMobCounts(int APass);
  // Moves the incoming records of status delete or existing to the existing list.
  void ReorganiseEvents();
  void DeleteNullEvents();

private:
  std::vector<TMob*> FMobs;
  int32_t FProgress = 0;
};
