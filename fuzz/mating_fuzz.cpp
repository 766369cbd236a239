// A mating of the species stand-in, a legacy mating record or a mob's mating list, read from outside bytes in each
// stored form at the file versions its readers tell apart; the input's head (record, form, version, farm and view) is
// laid out in tests/support/mating_records.h. A mating then answers its queries, a legacy record is converted into
// matings, a list (read with its post-read steps) answers its date queries and runs its cluster steps, and each is
// written in every form. Only the read error may escape; anything else (a crash, a sanitizer report, another
// exception) is a finding. The date routines refuse dates outside the calendar, so the queries run on matings whose
// stored dates and lengths a farm file of the program can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "../tests/support/mating_records.h"
#include "../tests/support/temp_settings_store.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/missing_integer.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

bool MatingFuzzDateHeld(double ADate) {
  return std::isfinite(ADate) && ADate >= EncodeDate(1900, 1, 1) && ADate <= EncodeDate(2200, 1, 1);
}

bool MatingFuzzLengthHeld(int64_t ADays) { return ADays >= -3660 && ADays <= 3660; }

void AnswerMatingQueries(TTestMating& AMating, TFakeEventMob& ADestination) {
  const TMissingInteger& gestation = AMating.GetGestationDaysStored();
  const TMissingInteger& spread = AMating.GetBirthSpreadDaysStored();
  if (!MatingFuzzDateHeld(AMating.GetStoredMateDate()) || !MatingFuzzDateHeld(AMating.GetScan().GetStoredScanDate()) ||
      !MatingFuzzDateHeld(AMating.GetBirth().GetStoredTailDate()) || !MatingFuzzLengthHeld(AMating.GetLactDays()) ||
      !MatingFuzzLengthHeld(gestation.GetExists() ? gestation.GetValue() : 0) ||
      !MatingFuzzLengthHeld(spread.GetExists() ? spread.GetValue() : 0))
    return;
  const double mate = AMating.GetMateDate();
  for (const double date : {mate - 30, mate, mate + 100, mate + 200, mate + 400}) {
    AMating.GetIsPregnant(date);
    AMating.GetIsLactating(date);
    AMating.GetIsLactating1(date);
    AMating.GetIsLactating1B(date);
    AMating.GetIsLactating2B(date);
    AMating.GetCouldBeLactating(date);
    AMating.GetCouldBeLactating2(date);
    AMating.GetDaysSinceMating(date);
    AMating.GetDaysSinceBirth(date);
    AMating.GetOffspringWt(date);
    AMating.GetLambLwtOn(static_cast<int32_t>(date));
  }
  AMating.BornThisYear();
  AMating.WeanedThisYear();
  AMating.InRunRange();
  AMating.InDisplayRange();
  AMating.Prior();
  AMating.Post();
  AMating.IsHoggetMating();
  AMating.WeanStdWt();
  AMating.WeanDamWt();
  AMating.GetWeanDam150DayWt();
  AMating.WeanDamMob();
  AMating.LactPct();
  AMating.OverallLoss();
  AMating.SurvivalScanToWean();
  AMating.TailLoss1();
  AMating.WeanLoss1();
  AMating.TailingLabel();
  AMating.DatedCaption();
  AMating.GetNumbers().Reset();
  AMating.GetNumbers().UpdateCounts();
  AMating.GetNumbers().CalculateMatedCounts();
  TMateMate& mate2 = AMating.GetMate();
  mate2.GetBreedEffic();
  mate2.GetPregNum();
  mate2.GetMatureWt();
  mate2.GetMidWinterDate();
  mate2.GetTiming();
  TMateScan& scan = AMating.GetScan();
  scan.GetCalculatedScanPct();
  scan.GetTiming();
  TMateBirth& birth = AMating.GetBirth();
  birth.GetTailLoss();
  birth.GetTailNum();
  birth.GetBirthTiming();
  birth.GetTailTiming();
  TMateWean& wean = AMating.GetWean();
  wean.GetWeanLoss();
  wean.GetWeanNumFinalFemale();
  wean.GetWeanNumFinalMale();
  wean.GetWtMeanUser();
  wean.GetWtMeanActual();
  wean.ReportCarcassWt();
  wean.ReportFleeceWt();
  wean.GetTiming();
  wean.NormaliseOverrides();
  wean.ValidateWeanMobs();
  wean.SetMobMale(&ADestination);
  birth.EnsureValidTailDate();
  AMating.ResetLWGs();
  AMating.AnyActuals();
  AMating.Scale(2);
  AMating.StripActuals();
}

// The list's own questions, once every mating it holds has dates and lengths a farm file can hold.
void AnswerMatingListQueries(TMatingList& AList, TFakeEventMob& ADestination) {
  for (int i = 0; i < AList.Count(); ++i) {
    const TMating& m = *AList.GetMating(i);
    if (!MatingFuzzDateHeld(m.GetStoredMateDate()) || !MatingFuzzDateHeld(m.GetScan().GetStoredScanDate()) ||
        !MatingFuzzDateHeld(m.GetBirth().GetStoredTailDate()) || !MatingFuzzLengthHeld(m.GetLactDays()) ||
        !MatingFuzzLengthHeld(m.GetGestationDaysStored().GetExists() ? m.GetGestationDaysStored().GetValue() : 0) ||
        !MatingFuzzLengthHeld(m.GetBirthSpreadDaysStored().GetExists() ? m.GetBirthSpreadDaysStored().GetValue() : 0))
      return;
  }
  AList.ResolveWeanMobs();
  const double start = EncodeDate(2020, 7, 1);
  for (const double date : {start - 400, start, start + 100, start + 200, start + 400}) {
    AList.GetIsPregnant(date);
    AList.GetIsLactating(date);
    AList.GetPregPctOn1(date);
    AList.GetLactPctOn1(date);
    AList.GetConceptusWt(date);
    AList.GetLactationDay(date);
    AList.GetPregnancyDay(date);
    AList.GetPreTailOn(date);
    AList.GetPreWeanOn(date);
    AList.FindNearest(date);
    AList.RecordDeathsOn(date, 2);
    AList.RecordSaleOn(date, 3, true);
  }
  AList.ResetCounts();
  AList.CombineCounts();
  AList.UpdateCounts();
  AList.CalculateMatedCounts();
  AList.FillMissingWeights();
  AList.UpdatePastMatings();
  AList.VisibleCount();
  AList.FixTailingDates();
  for (int i = 0; i < AList.Count(); ++i)
    if (auto* m = dynamic_cast<TTestMating*>(AList.GetMating(i))) AnswerMatingQueries(*m, ADestination);
}

void WriteMatingFuzzForms(const TUndoObject& ARecord) {
  TMemoryStream out;
  ARecord.WriteStream(out);
  ARecord.WriteStream2(out);
  ARecord.WriteJSON(out, "", "", "", "");
  ARecord.WriteXML(out, "Root", "", "");
}

}  // namespace

FUZZ_TARGET(mating)(const uint8_t* data, size_t size) {
  static TTempSettingsStore settings;
  const TFuzzGlobals globals;
  if (size < 3) return 0;
  const auto kind = static_cast<TMatingRecordKind>((data[0] / 3) % MatingRecordKinds);
  const auto form = static_cast<TMatingRecordForm>(data[0] % 3);
  const uint8_t setting = data[2];
  TMatingRecordHolder holder(kind, setting);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3));
  try {
    const TStreamVersionGuard version(MatingRecordVersionOf(data[1]));
    TUndoObject& record = holder.Record();
    switch (form) {
      case TMatingRecordForm::Legacy:
        record.ReadStream(stream);
        break;
      case TMatingRecordForm::Tagged:
        record.ReadStream2(stream);
        break;
      case TMatingRecordForm::JSON:
        record.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
    return 0;
  }
  if (kind == TMatingRecordKind::MatingList) {
    WriteMatingFuzzForms(holder.Mob->Matings());
    AnswerMatingListQueries(holder.Mob->Matings(), *holder.Destination);
    WriteMatingFuzzForms(holder.Mob->Matings());
    return 0;
  }
  if (kind == TMatingRecordKind::OldMating) {
    WriteMatingFuzzForms(*holder.Old);
    for (int index = 0; index < 3; ++index) holder.Mating->ConvertFromOldMating(*holder.Old, index);
  } else {
    holder.Mating->YearsBack = (setting >> 4) % 3;
    holder.Mating->ResolveWeanMobs();
    WriteMatingFuzzForms(*holder.Mating);
    AnswerMatingQueries(*holder.Mating, *holder.Destination);
  }
  WriteMatingFuzzForms(*holder.Mating);
  return 0;
}
