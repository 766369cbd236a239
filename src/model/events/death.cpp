/*
 * Records deaths as a disposal with a reason, and can set up its own numbers to bring a mating's
 * young to a loss rate or a target. BuildReproDeath reads the Repro fields and Mating, which have
 * to be set beforehand, and turns them into the sell and keep rules of the base class. A shortfall
 * against the target becomes FReproFound, which then takes over the caption. Reading converts
 * older layouts into the same rules.
 */
#include "model/events/death.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>

#include "common/number_format.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mating.h"
#include "model/events/mob_owner_query.h"

TDeath::TDeath(TUndoObject* AParent) : TDisposeEvent(AParent), FReason(std::make_unique<TUndoByte>(this)) {
  SetRuleType(rtRandom);
}

TDeath::~TDeath() = default;

TDeathReason TDeath::GetReason() const { return static_cast<TDeathReason>(FReason->GetValue()); }

void TDeath::SetReason(TDeathReason AValue) { FReason->SetValue(AValue); }

int32_t TDeath::GetDied(int APart) const {
  const TDisposeAge* group = GetSold(APart);
  return group ? group->GetNumber() : 0;
}

std::string TDeath::GetCaption() const {
  if (GetReproFound() > 0) return "Found " + std::to_string(GetReproFound());
  const int32_t adults = GetDied(0);
  // Part 1 is shown only when part 0 has no deaths.
  return "Died " + std::to_string(adults != 0 ? adults : GetDied(1));
}

void TDeath::BuildReproDeath(int32_t AOffspringPresent) {
  const int32_t p = AOffspringPresent;
  SetSource(dpsOffspringAll);
  // Reset first, because the early return below would otherwise leave the count of a previous
  // build.
  FReproFound = 0;
  ReproResid = ReproTarget - ReproWeaned;
  TMating* mating = Mating.Get();
  if (mating && mating->GetCompatibilityMode()) {
    // Compatibility mode works from the survivors: all are disposed of except the number still
    // needed for the target, held at 0 once the target is exceeded.
    GetSell().SetVerb(svAll);
    GetKeep().SetActive(true);
    GetKeep().SetVerb(svNumber);
    GetKeep().SetNumber(std::max(ReproResid, 0));
  } else {
    // The young before any loss or weaning, summed in 64 bits because three 32-bit counts can
    // overflow.
    const int64_t n = static_cast<int64_t>(p) + ReproDied + ReproWeaned;
    GetSell().SetVerb(svNumber);
    GetKeep().SetVerb(svNone);
    // The loss applies to the original number, less the deaths already counted. With 90 present, 4
    // died, 6 weaned and a loss of 10 %, n is 100 and 10 - 4 = 6 more die. The clamp gives 0 when
    // more have died than the rate asks for.
    const int64_t dying = static_cast<int64_t>(std::nearbyint(static_cast<double>(n) * ReproLoss / 100)) - ReproDied;
    GetSell().SetNumber(static_cast<int32_t>(std::clamp<int64_t>(dying, 0, INT32_MAX)));
    Diagnostic = "num " + std::to_string(p) + " loss% " + FormatPattern(ReproLoss, "0.000") + " died " +
                 std::to_string(ReproDied) + " wean " + std::to_string(ReproWeaned);
  }
  if (p >= ReproResid) return;
  // For a target of 100 with 20 weaned, 80 are still needed; 75 present means 5 found.
  FReproFound = ReproResid - p;
  std::string label = "weaning";
  if (ReproTailing) {
    const TFarmContext* context = FindFarmContext(this);
    label = context ? context->GetLabelTailing() : "Tailing";
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  SetComment(std::to_string(FReproFound) + " " + (mating ? mating->OffspringLabel() : "") + " \"found\" to meet " +
             label + " number.");
}

float TDeath::GetReportCarcassWt() const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  const TEventList* list = GetList();
  // Young still with their dams and young the list reports as just weaned are priced with the same
  // flag.
  const bool weaning = GetIsOffspring() || (list && list->JustWeaned(GetEventDate()));
  return pricing->GetCarcassWt(mob->GetMobSex(), mob->GetAgeByDate(GetEventDate()), LiveWt, WoolWt, weaning);
}

std::string TDeath::FarmSavedBy() const {
  const TFarmObject* farm = GetFarm();
  return farm && farm->InheritsFrom(TFarm::ClassInfo()) ? static_cast<const TFarm*>(farm)->GetSavedBy() : "";
}

TUndoObject* TDeath::GetChild(int AIndex) const {
  return AIndex == TDisposeEvent::GetChildCount() ? FReason.get() : TDisposeEvent::GetChild(AIndex);
}

std::string TDeath::GetChildName(int AIndex) const {
  return AIndex == TDisposeEvent::GetChildCount() ? "Reason" : TDisposeEvent::GetChildName(AIndex);
}

void TDeath::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  if (v >= 6318) {
    TDisposeEvent::ReadStream(AStream);
  } else {
    // Records before 6318 hold just a head count after the event head, so the disposal rules are
    // filled in here: that number, drawn at random from the whole mob.
    ReadBaseStream(AStream);
    const int32_t died = AStream.ReadInt32();
    GetSell().SetVerb(svNumber);
    GetSell().SetPercent(0);
    GetSell().SetCutOff(0);
    GetSell().SetNumber(died);
    for (TDisposeAge* group : {&GetAdult(), &GetOffspring()}) {
      group->SetActualLiveWt(0);
      group->SetActualCarcWt(0);
    }
    SetRuleType(rtRandom);
    SetSource(dpsAll);
  }
  if (v > 6373) FReason->ReadStream(AStream);
  // A text comparison, as the versions that wrote these files made it: "6.3.61.10" sorts before "6.3.61.9".
  if (v < 6361 || FarmSavedBy() < "6.3.61.9") SetRuleType(rtRandom);
  // Replaces whatever source was read or set above, so it must stay after both branches.
  if (v < 6377) SetSource(GetSellDry1() ? dpsAdult : dpsAll);
}

void TDeath::WriteStream(TMemoryStream& AStream) const {
  TDisposeEvent::WriteStream(AStream);
  // The 6371 layout has no Reason, in line with ReadStream, which expects one only above 6373.
  if (!GetLegacyLayout6371()) FReason->WriteStream(AStream);
}
