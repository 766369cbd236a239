#pragma once

// Farm streams of versions before 6112 made by hand: the head of the stream, plans without pastoral blocks and
// enterprises of old mob records with the species' own old records (the sheep's two shearings, the deer's velvet).
#include <cstdint>

#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/tovrel_header.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/legacy_bytes.h"
#include "support/legacy_plan_bytes.h"
#include "support/old_mob_bytes.h"

// The stream of a farm of AVersion up to its plans: the version word, the program's header and the general settings
// of a run from July 2023.
inline TLegacyBytes OldFarmHead(uint16_t AVersion) {
  TMemoryStream header;
  TTovrelHeader(nullptr).WriteStream(header);
  TLegacyBytes general;
  general.Text("").Int(7).Int(2023).Text("").Text("").Int(0).Bool(false).Bool(true).Zeros(1);
  for (int i = 0; i < 4 * 24; ++i) general.Single(0);
  general.Int(0);
  return TLegacyBytes().Word(AVersion).Append(header).Append(general.Stream());
}

// A plan of such a farm: no name, the farm's dressing-out and pastures, no price sets, the farm's feeds (AFeeds), no
// pastoral block, then the enterprise list (AEnterprises, its count first).
inline TLegacyBytes OldPlanBytes(const TLegacyBytes& AEnterprises, const TLegacyBytes& AFeeds = NoOldFeeds()) {
  return TLegacyBytes().Text("").Zeros(3 * 3 * 6 * 4).Int(0).Int(0).Append(AFeeds.Stream()).Int(0).Append(
      AEnterprises.Stream());
}

inline TLegacyBytes NoOldEnterprises() { return TLegacyBytes().Int(0); }

// The enterprise list of a farm of AVersion (5548 to 6113): "Flock", one mixed-age ewe mob "Ewes" with its two old
// shearing records (half-months 7 and 20), and "Herd", one stag mob "Stags" with its old velvet record (half-month
// 8, adjusted by 1.4). The mobs' composite members are empty records of the version.
inline TLegacyBytes OldStockEnterprises(uint16_t AVersion) {
  TFarm farm(nullptr);
  TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  const auto scratch = [&](TSpecies ASpecies) -> TMob& {
    auto& enterprise = *static_cast<TEnterprise*>(enterprises.AddItem());
    enterprise.SetSpecies(ASpecies);
    return *static_cast<TMob*>(enterprise.GetMobs().AddSpeciesItem(ASpecies));
  };
  TLegacyBytes b;
  b.Int(2);
  b.Text("Flock").Int(1).Byte(spSheep);
  b.Append(OldMobBytes(scratch(spSheep), {.Version = AVersion, .Name = "Ewes"}).Stream());
  b.Int(7).Bool(true).Int(20).Bool(true);  // the old shearings
  b.Single(3.5f).Byte(0).Single(1);       // start fleece weight, wool type, wool adjustment
  b.Text("Herd").Int(1).Byte(spDeer);
  b.Append(OldMobBytes(scratch(spDeer), {.Version = AVersion, .Name = "Stags", .Dam = brRedDeer, .Sire = brRedDeer,
                                         .Sex = sxStag})
               .Stream());
  b.Single(1.4f).Int(8).Bool(true);  // the old velvet
  return b;
}
