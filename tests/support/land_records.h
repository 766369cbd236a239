#pragma once

#include <cstdint>
#include <memory>

#include "fake_cover_owner.h"
#include "fake_decay_plan.h"
#include "crop_scene.h"
#include "fake_land_event_block.h"
#include "model/calendar/calendar.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock_cover_list.h"
#include "model/land/paddock_list1.h"
#include "test_farm.h"

// The head of a land_records fuzz input: a byte whose value / 3 picks the record (its remainder by the number of
// kinds) and whose remainder by 3 the form (0 legacy, 1 tagged, 2 JSON), then a byte picking the file version from
// LandRecordVersions (its remainder by their count); with its top bit set the farm was saved by "6.3.71.14".
enum class TLandRecordKind : uint8_t {
  Paddocks = 0,
  OldPaddocks = 1,
  OldCovers = 2,
  Nitrogen = 3,
  Irrigation = 4,
  PlanOldCovers = 5,
  BlockOldCovers = 6,
  Crops = 7,
  Decay = 8
};
inline constexpr int LandRecordKinds = 9;
// The thresholds of the paddock readers, then those of the nitrogen records, then those of the older covers, then
// those of the crop records; the program's version last.
inline constexpr uint16_t LandRecordVersions[] = {5100, 5449, 5541, 6372, 6392, 6393, 6396, 6397, 5550, 5551,
                                                  6135, 6136, 6302, 6303, 6314, 6315, 6337, 6338, 6355, 6356,
                                                  6503, 6504, 6371, 6383, 6384, 7002, 7003, 5149, 5150, 5574,
                                                  5575, 6204, 6205, 6311, 6312, 6335, 6336, 6357, 6121, 6122,
                                                  5140, 5141, 8002};

// A record of each kind where the model keeps it: the paddocks of a plan (the fake), a block's old paddocks, a
// paddock's old covers, the plan's older covers and the older covers of the plan's block "Hill" (40 ha), under a test
// farm; the nitrogen and irrigation lists of a 40-hectare block, under a farm with a calendar; the crops of a
// 40-hectare block of a farm with a feed list and a calendar; the decay list of a 40-hectare block of a plan under
// that farm (tagged and JSON only: the list has no legacy form, and a legacy input is read as tagged).
class TLandRecordHolder {
public:
  TLandRecordHolder(TLandRecordKind AKind, bool ASavedBy6371) : FKind(AKind) {
    FFarm.SavedBy = ASavedBy6371 ? "6.3.71.14" : "";
    FPaddock = FPlan.Paddocks->AddPaddock();
    FEventFarm.Cal = &FCalendar;
    FBlock.SetArea(40);
  }

  TUndoObject& Record() {
    switch (FKind) {
      case TLandRecordKind::Paddocks:
        return *FPlan.Paddocks;
      case TLandRecordKind::OldPaddocks:
        return FOldPaddocks;
      case TLandRecordKind::Nitrogen:
        return *FBlock.Nitrogen;
      case TLandRecordKind::Irrigation:
        return *FBlock.Irrigation;
      case TLandRecordKind::PlanOldCovers:
        return FPlanOldCovers;
      case TLandRecordKind::BlockOldCovers:
        return FBlockOldCovers;
      case TLandRecordKind::Crops:
        return FCropScene.Crops();
      case TLandRecordKind::Decay:
        return *FDecayBlock.Decay;
      default:
        return FPaddock->GetOldCovers();
    }
  }
  TFakeCoverPlan& Plan() { return FPlan; }
  TPaddockList1& OldPaddocks() { return FOldPaddocks; }
  TPaddock& Paddock() { return *FPaddock; }
  TFakeLandEventBlock& Block() { return FBlock; }
  TFakeCoverBlock& CoverBlock() { return FCoverBlock; }
  TOldCoverData& PlanOldCovers() { return FPlanOldCovers; }
  TBlockCoverEventList& BlockOldCovers() { return FBlockOldCovers; }
  TCropScene& CropScene() { return FCropScene; }
  TFakeDecayPlan& DecayPlan() { return FDecayPlan; }
  TFakeDecayBlock& DecayBlock() { return FDecayBlock; }

private:
  TLandRecordKind FKind;
  TTestFarm FFarm;
  TFakeCoverPlan FPlan{&FFarm};
  TPaddockList1 FOldPaddocks{&FFarm};
  TPaddock* FPaddock = nullptr;
  TFakeCoverBlock& FCoverBlock = FPlan.AddBlock("Hill", 40);
  TOldCoverData FPlanOldCovers{&FPlan};
  TBlockCoverEventList FBlockOldCovers{&FCoverBlock};
  TTestFarm FEventFarm;
  TCalendar FCalendar{&FEventFarm};
  TFakeNitrogenPlan FEventPlan{&FEventFarm};
  TFakeLandEventBlock FBlock{&FEventPlan};
  TCropScene FCropScene;
  TFakeDecayPlan FDecayPlan{&FEventFarm};
  TFakeDecayBlock& FDecayBlock = FDecayPlan.AddBlock(40);
};
