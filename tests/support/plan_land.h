#pragma once

#include <string>

#include "common/day_number.h"
#include "common/persist/undo_dictionary.h"
#include "common/persist/undo_guid.h"
#include "model/links/import_event_id.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/land/block_list.h"
#include "model/land/blocks.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_log.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/land/decay_list.h"
#include "model/land/decay_record.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/irrigation.h"
#include "model/land/irrigation_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/master_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock.h"
#include "model/land/paddock_cover.h"
#include "model/land/paddock_cover_list.h"
#include "model/land/paddock_list.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"

// The land of a plan for tests and seeds: two paddocks of its own ("North Flat 12" of 12.5 ha, "Creek" of 7.5 ha)
// with covers on 1 August and 15 September 2023 (Creek's September cover a plate-meter height of 8 mm, on an event
// with a source and its own calibration), an old cover, identifiers and fixed stamps; a farm cover on 1 October; a
// forestry block of 20 ha (indigenous, planted 1998) in unit 0 and an "Other" block of 5 ha; two pastoral blocks,
// "Flats" of 100 ha (a crop of 12 ha from 1 October 2023 to 31 January 2024, nitrogen on 40 ha on 1 September 2023,
// irrigation of 5 mm a day on 30 ha for 20 days from 1 December 2023, 9 % decay in the last part of February 2024)
// and "Hill" of 50 ha (the same decay); and the covers in their older form: the two paddocks as masters, their covers
// of 1 August and an average-only FarmIQ cover of 1 November.
namespace plan_land {

inline int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

inline void FixStamp(TLifetimeID& AStamp, int ANumber) {
  AStamp.GetGUID()->SetAsString("00000000-0000-0000-0000-0000000004" + std::to_string(10 + ANumber));
}

inline void FillOldCovers(TOldCoverData& AData) {
  const struct {
    const char* name;
    float area;
    int walk;
    float cover;
  } kMasters[] = {{"North Flat 12", 12.5f, 2, 1800}, {"Creek", 7.5f, 1, 1500}};
  auto& august = *static_cast<TCoverEvent1*>(AData.GetEvents().AddItem());
  august.SetEventDate(Day(2023, 8, 1));
  for (const auto& m : kMasters) {
    auto& master = *static_cast<TMasterPaddock*>(AData.GetPaddocks().AddItem());
    master.SetName(m.name);
    master.SetArea(m.area);
    master.SetWalkOrder(m.walk);
    auto& cover = *static_cast<TCoverPaddock*>(august.GetPaddocks().AddItem());
    cover.SetCover(m.cover);
    cover.SetMaster(&master);
  }
  TCoverEvent1& november = *AData.GetEvents().FindOrCreateOn(Day(2023, 11, 1));
  november.SetCover(2000);
  november.GetSource().SetSource(esFarmIQ);
  november.GetSource().AddID("F-9");
}

inline void FillPastoral(TPlan& APlan) {
  auto& flats = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
  flats.SetName("Flats");
  flats.SetArea(100);
  FixStamp(flats.GetLifetimeID(), 6);
  auto& crop = *static_cast<TCrop*>(flats.GetCrops().AddItem());
  crop.SetName("Kale");
  crop.SetDate1(Day(2023, 10, 1));
  crop.SetDate2(Day(2024, 1, 31));
  crop.SetArea(12);
  FixStamp(crop.GetLifetimeID(), 8);
  auto& nitrogen = *static_cast<TNitrogen*>(flats.GetNitrogen().AddItem());
  nitrogen.SetDate1(Day(2023, 9, 1));
  nitrogen.SetArea(40);
  nitrogen.SetRate(30);
  FixStamp(nitrogen.GetLifetimeID(), 9);
  auto& water = *static_cast<TIrrigation*>(flats.GetIrrigation().AddItem());
  water.SetDate1(Day(2023, 12, 1));
  water.SetDays(20);
  water.SetArea(30);
  water.SetDepthPerDay(5);
  FixStamp(water.GetLifetimeID(), 10);
  auto& hill = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
  hill.SetName("Hill");
  hill.SetArea(50);
  FixStamp(hill.GetLifetimeID(), 7);
  // Through the plan's list, so that both blocks hold it.
  APlan.GetDecay().SetDecayPct(202402, 3, 9);
}

inline void Fill(TPlan& APlan) {
  TPaddock& north = *APlan.GetPaddocks2().AddPaddock();
  north.SetName("North Flat 12");
  north.SetArea(12.5f);
  north.SetWalkOrder(2);
  north.SetCDaxID(31);
  north.GetIDs().SetValueFor("CX", "31");
  north.GetOldCovers().FindOrCreateByDate(Day(2023, 6, 20))->SetCover(1650);
  north.GetCovers().SetMassOn(Day(2023, 8, 1), 1800);
  north.GetCovers().SetMassOn(Day(2023, 9, 15), 2100);
  FixStamp(north.GetLifetimeID(), 0);
  TPaddock& creek = *APlan.GetPaddocks2().AddPaddock();
  creek.SetName("Creek");
  creek.SetArea(7.5f);
  creek.SetInitialCover(1750);
  creek.GetCovers().SetMassOn(Day(2023, 8, 1), 1500);
  creek.GetCovers().SetHeightOn(Day(2023, 9, 15), 8);
  FixStamp(creek.GetLifetimeID(), 1);
  TCoverEvent& event = *APlan.GetCoverEventList().FindOrCreateOn(Day(2023, 9, 15));
  event.SetMethod(cmPlateMeter);
  event.SetSource("Farm IQ");
  event.SetSlope(22.5f);
  event.SetIntercept(640);
  FixStamp(event.GetLifetimeID(), 2);
  TCoverEvent& august = *APlan.GetCoverEventList().FindOrCreateOn(Day(2023, 8, 1));
  august.SetActive(false);
  FixStamp(august.GetLifetimeID(), 3);
  APlan.GetCovers().SetMassOn(Day(2023, 10, 1), 1900);
  auto& forest = static_cast<TForestryBlock&>(*APlan.GetBlocks().GetForestry().GetList().AddItem());
  forest.SetArea(20);
  forest.SetTreeType(ttIndigenous);
  forest.SetPlanted(1998);
  forest.SetNotes("Totara");
  FixStamp(forest.GetLifetimeID(), 4);
  auto& other = static_cast<TUndevelopedBlock&>(*APlan.GetBlocks().GetUndeveloped().GetList().AddItem());
  other.SetArea(5);
  FixStamp(other.GetLifetimeID(), 5);
  FillPastoral(APlan);
  FillOldCovers(APlan.GetOldCovers());
  // The plan's decay list is made from its pastoral blocks' lists; a stored one is read as it stands.
  auto& decay = static_cast<TDecayRecord&>(*APlan.GetDecay().AddItem());
  decay.SetMonthCode(202402);
  decay.SetSubCode(3);
  decay.SetDecayPct(9);
}

}  // namespace plan_land
