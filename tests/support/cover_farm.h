#pragma once

#include <string>

#include "common/day_number.h"
#include "hill_farm.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

// Hill Farm (run and display July 2025 to June 2026) with paddocks for the cover measurements: "River 3" (12 ha,
// walk 3), "North" (20 ha, walk 1) and "Hill" (28 ha, walk 5) in "River Flats"; "North" (10 ha, walk 2), "7 Acre"
// (3 ha, walk 4) and "Hill" (27 ha, walk 6) in "Back Hill". The farm occasion is on 15 March 2026 and the block
// occasion of "Back Hill" on 20 April 2026, both without covers. Needs a clock and the settings store.
namespace cover_farm {

inline int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

inline void Build(TFarm& AFarm) {
  hill_farm::Build(AFarm);
  TPastoralBlockList& blocks = AFarm.GetPlan()->GetPastoralBlocks();
  const struct {
    int block;
    const char* name;
    float area;  // ha
    int walk;
  } kPaddocks[] = {{0, "River 3", 12, 3}, {0, "North", 20, 1}, {0, "Hill", 28, 5},
                   {1, "North", 10, 2},   {1, "7 Acre", 3, 4},  {1, "Hill", 27, 6}};
  for (const auto& p : kPaddocks) {
    TPaddock& paddock = *blocks.GetBlock(p.block)->GetPaddocks().AddPaddock();
    paddock.SetName(p.name);
    paddock.SetArea(p.area);
    paddock.SetWalkOrder(p.walk);
  }
  AFarm.GetPlan()->GetCovers().FindOrCreateOn(Day(2026, 3, 15));
  blocks.GetBlock(1)->GetCovers().FindOrCreateOn(Day(2026, 4, 20));
}

inline TCoverPoint& FarmOccasion(TFarm& AFarm) {
  return *AFarm.GetPlan()->GetCovers().GetByDate(Day(2026, 3, 15));
}
inline TCoverPoint& BlockOccasion(TFarm& AFarm) {
  return *AFarm.GetPlan()->GetPastoralBlocks().GetBlock(1)->GetCovers().GetByDate(Day(2026, 4, 20));
}
// The paddock of block ABlock (0 "River Flats", 1 "Back Hill") at AIndex.
inline TPaddock& Paddock(TFarm& AFarm, int ABlock, int AIndex) {
  return *AFarm.GetPlan()->GetPastoralBlocks().GetBlock(ABlock)->GetPaddocks().GetPaddock(AIndex);
}

}  // namespace cover_farm
