#pragma once

#include <cstdint>
#include <memory>

#include "fake_cover_owner.h"
#include "model/land/paddock_cover_list.h"
#include "model/land/paddock_list1.h"
#include "test_farm.h"

// The head of a land_records fuzz input: a byte whose value / 3 picks the record (its remainder by the number of
// kinds) and whose remainder by 3 the form (0 legacy, 1 tagged, 2 JSON), then a byte picking the file version from
// LandRecordVersions (its remainder by their count); with its top bit set the farm was saved by "6.3.71.14".
enum class TLandRecordKind : uint8_t { Paddocks = 0, OldPaddocks = 1, OldCovers = 2 };
inline constexpr int LandRecordKinds = 3;
inline constexpr uint16_t LandRecordVersions[] = {5100, 5449, 5541, 6372, 6392, 6393, 6396, 6397, 8002};

// A record of each kind where the model keeps it: the paddocks of a plan (the fake), a block's old paddocks and a
// paddock's old covers, under a test farm.
class TLandRecordHolder {
public:
  TLandRecordHolder(TLandRecordKind AKind, bool ASavedBy6371) : FKind(AKind) {
    FFarm.SavedBy = ASavedBy6371 ? "6.3.71.14" : "";
    FPaddock = FPlan.Paddocks->AddPaddock();
  }

  TUndoObject& Record() {
    switch (FKind) {
      case TLandRecordKind::Paddocks:
        return *FPlan.Paddocks;
      case TLandRecordKind::OldPaddocks:
        return FOldPaddocks;
      default:
        return FPaddock->GetOldCovers();
    }
  }
  TFakeCoverPlan& Plan() { return FPlan; }
  TPaddockList1& OldPaddocks() { return FOldPaddocks; }
  TPaddock& Paddock() { return *FPaddock; }

private:
  TLandRecordKind FKind;
  TTestFarm FFarm;
  TFakeCoverPlan FPlan{&FFarm};
  TPaddockList1 FOldPaddocks{&FFarm};
  TPaddock* FPaddock = nullptr;
};
