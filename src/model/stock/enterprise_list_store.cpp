// The enterprise list's legacy form, with the single mob list of the oldest files.
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"

void TEnterpriseList::ReadStream(TMemoryStream& AStream) {
  if (GetStreamVersion() > 5530) {
    TFarmList::ReadStream(AStream);
    return;
  }
  Clear();
  const int32_t count = AStream.ReadInt32();
  CheckStoredCount(count, AStream);
  for (int32_t k = 0; k < count; ++k) {
    const TSpecies species = TMobList::LegacySpecies(AStream.ReadByte());
    FindOrCreateEnterprise(species)->GetMobs().ReadLegacyMob(species, AStream);
  }
  // The steps a mob list runs after its own read, now that every mob is in place.
  for (int e = 0; e < GetCount(); ++e) GetEnterprise(e)->GetMobs().RunReadSteps(false);
}
