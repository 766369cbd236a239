// The land records a pastoral block keeps (its paddocks with their cover logs, its old-style paddocks, a paddock's
// old covers, its nitrogen applications, irrigations, crops and older covers) and the plan's older covers, read from
// outside bytes in each stored form at the file versions their legacy readers tell apart, then written again in every
// form, read through the cover logs and converted into cover logs and back. The input's head is laid out in
// tests/support/land_records.h. Only the read error may escape; anything else (a crash, a sanitizer report, another
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "../tests/support/land_records.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/feed/crop.h"
#include "model/land/block_cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_log.h"
#include "model/land/decay_record.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_point.h"
#include "model/land/irrigation.h"
#include "model/land/nitrogen.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock_cover.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(land_records)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  const auto kind = static_cast<TLandRecordKind>((data[0] / 3) % LandRecordKinds);
  int form = data[0] % 3;
  if (kind == TLandRecordKind::Decay && form == 0) form = 1;
  TLandRecordHolder holder(kind, (data[1] & 0x80) != 0);
  TUndoObject& record = holder.Record();
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    TStreamVersionGuard version(LandRecordVersions[(data[1] & 0x7F) % std::size(LandRecordVersions)]);
    if (form == 0) record.ReadStream(stream);
    if (form == 1) record.ReadStream2(stream);
    if (form == 2) record.ReadJSON(stream);
  } catch (const TReadError&) {
    return 0;
  }
  TMemoryStream out;
  if (kind != TLandRecordKind::Decay) record.WriteStream(out);
  record.WriteStream2(out);
  record.WriteJSON(out, "", "", "", "");
  record.WriteXML(out, "Root", "", "");
  TPaddockList& paddocks = *holder.Plan().Paddocks;
  for (int i = 0; i < paddocks.GetCount(); ++i) {
    TPaddock& paddock = *paddocks.GetPaddock(i);
    paddock.GetCaption();
    paddock.GetApparentNumber();
    TCoverLog& log = paddock.GetCovers();
    for (int k = 0; k < log.GetCount(); ++k) {
      log.GetPoint(k)->GetCaption();
      log.GetPoint(k)->GetDisplayHeight();
    }
    log.UpdateAncestors();
    for (int k = 0; k < paddock.GetOldCovers().GetCount(); ++k) {
      paddock.GetOldCovers().GetCover(k)->GetCover();
      paddock.GetOldCovers().GetCover(k)->GetHeight();
    }
  }
  TCoverLog& farm = *holder.Plan().Log;
  for (int k = 0; k < farm.GetCount(); ++k) {
    farm.GetPoint(k)->GetMass();
    farm.GetPoint(k)->GetFrom();
  }
  holder.OldPaddocks().GetInitialCover();
  holder.OldPaddocks().SetArea(150);
  TNitrogenList& nitrogen = *holder.Block().Nitrogen;
  nitrogen.GetVisible();
  nitrogen.GetCost();
  nitrogen.GetQAString();
  for (int i = 0; i < nitrogen.GetCount(); ++i) {
    const TNitrogen& n = *nitrogen.GetNitrogen(i);
    nitrogen.GetGrowthOn(n.GetDate1());
    nitrogen.GetCostByMonth(n.GetMonthCode(), n.GetSubCode(), 0);
    n.GetUreaProportion();
    n.GetDatedCaption();
  }
  nitrogen.SetDefaultMapPositions();
  TIrrigationList& irrigation = *holder.Block().Irrigation;
  irrigation.GetTotLitres();
  irrigation.GetVisibleCount();
  irrigation.DropAfter(202406);
  TCoverEventList1& oldEvents = holder.PlanOldCovers().GetEvents();
  for (int k = 0; k < oldEvents.GetCount(); ++k) {
    oldEvents.GetEvent(k)->GetCaption();
    oldEvents.GetEvent(k)->GetMaxCover();
    oldEvents.GetEvent(k)->GetSubCode();
  }
  holder.PlanOldCovers().CopyToCoverLog(farm, *holder.Plan().Paddocks);
  holder.PlanOldCovers().CopyFromCoverLog(farm);
  TBlockCoverEventList& blockEvents = holder.BlockOldCovers();
  for (int k = 0; k < blockEvents.GetCount(); ++k) blockEvents.GetEvent(k)->GetCaption();
  blockEvents.CopyToCoverLog(*holder.CoverBlock().Log);
  blockEvents.CopyFromCoverLog(*holder.CoverBlock().Log);
  TCropList& crops = holder.CropScene().Crops();
  crops.GetVisible();
  crops.FeedCropValue();
  crops.GetQAString("Kale (ha)");
  crops.FodderCount();
  for (int i = 0; i < crops.GetCount(); ++i) {
    TCrop& crop = *crops.GetCrop(i);
    crop.GetCaption();
    crop.GetFeedingDate();
    crop.GetProductionCostBest();
    crop.GetUtilisedYieldDM();
    crop.GetImage().GetBitmap();
    crops.CropAreaOn(crop.GetDate1(), fcForage);
  }
  crops.DuplicateWrappedCrops();
  crops.SetDefaultMapPositions();
  crops.DropBefore(202508);
  TDecayList& decay = *holder.DecayBlock().Decay;
  for (int i = 0; i < decay.GetCount(); ++i) {
    TDecayRecord& record = *decay.GetRecord(i);
    record.SetCover(1800);
    decay.GetDecayOn(record.GetDate1());
    record.GetDailyDecay();
  }
  holder.DecayPlan().Decay->Build();
  decay.SetDecayPct(202403, 2, 5);
  decay.MoveYear(1);
  decay.DropBefore(202501);
  return 0;
}
