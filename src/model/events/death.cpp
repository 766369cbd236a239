#include "model/events/death.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "model/core/farm.h"
#include "model/events/dispose_age.h"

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
  const int32_t adults = GetDied(0);
  return "Died " + std::to_string(adults != 0 ? adults : GetDied(1));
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
  if (v < 6377) SetSource(GetSellDry1() ? dpsAdult : dpsAll);
}

void TDeath::WriteStream(TMemoryStream& AStream) const {
  TDisposeEvent::WriteStream(AStream);
  if (!GetLegacyLayout6371()) FReason->WriteStream(AStream);
}
