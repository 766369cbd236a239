/*
 * Handles a sale event: where the animals go, what they are worth per head, how the event sorts
 * and merges, and how its record is read from several stream layouts. The destination decides
 * whether carcass or live weight counts and whether grades or class prices apply. Species, age and
 * prices are asked of the mob that holds the event.
 */
#include "model/events/sale.h"

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/series/missing_single.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/dispose_age.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_owner_query.h"
#include "model/events/sale_grades.h"

TSale::TSale(TUndoObject* AParent) : TDisposeEvent(AParent), FDest(std::make_unique<TUndoByte>(this)) {
  SetDefaultDest();
}

TSale::~TSale() = default;

TSaleDest TSale::GetDest() const { return static_cast<TSaleDest>(FDest->GetValue()); }

void TSale::SetDest(TSaleDest AValue) { FDest->SetValue(AValue); }

void TSale::SetDefaultDest() {
  const TMobOwnerQuery* mob = GetMob();
  // Without a mob there is no species or age to judge by, so the destination stays as it is.
  if (!mob) return;
  // A damaged start age can put the age outside an int.
  const int age = mob->GetMixedAge() ? 999 : TruncToInt32(mob->GetAgeByDate(GetEventDate()));
  // Ages are cut to whole numbers: beef at 17.9 counts as 17 and goes to store, at 18 to works.
  // The 999 of a mixed-age mob is above both limits, so it goes to works.
  switch (mob->GetMobSpecies()) {
    case spBeef:
      SetDest(age < 18 ? sdStore : sdWorks);
      break;
    case spDeer:
      SetDest(age < 10 ? sdStore : sdWorks);
      break;
    default:
      SetDest(sdWorks);
      break;
  }
}

std::string TSale::DestAsString() const {
  switch (GetDest()) {
    case sdStore:
      return "Store";
    case sdWorks: {
      const TFarmObject* farm = GetFarm();
      if (farm && farm->InheritsFrom(TFarm::ClassInfo()))
        return static_cast<const TFarm*>(farm)->GetContext().GetLabelWorks();
      return "Works";
    }
    default:
      return "";
  }
}

std::string TSale::DestAsShortString() const {
  switch (GetDest()) {
    case sdStore:
      return "str";
    case sdWorks:
      return "wks";
    default:
      return "";
  }
}

float TSale::GetActualSoldWt() const {
  if (GetAdult().GetNumber() == 0) return 0;
  return GetDest() == sdWorks ? GetAdult().GetActualCarcWt() : GetAdult().GetActualLiveWt();
}

float TSale::ClassPricePerHead(float AWeight) const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  const int code = GetMonthCode();
  return pricing->PricePerHead(mob->GetMobSex(), mob->GetAgeByDate(GetEventDate()), mob->GetAgeClass(code), code,
                               AWeight, GetDest() == sdWorks, false, false);
}

TSaleGrades& TSale::GetGrades() const {
  if (!FGrades) FGrades = std::make_unique<TSaleGrades>(this);
  return *FGrades;
}

std::string TSale::GetCaption() const { return "Sell " + std::to_string(CaptionNumber()); }

int TSale::GetSortOrder() const {
  const bool allButKept = GetSell().GetVerb() == svAll && GetKeep().GetAny();
  if (GetIsOffspring()) return allButKept ? 32 : 30;
  return allButKept ? 37 : 35;
}

void TSale::SetEventDate(double AValue) {
  // Noted before the base class stores the date, since the old zero is lost afterwards. The
  // default is set after that call because it reads the new date to get the age.
  const bool first = GetEventDate() == 0 && AValue != 0;
  TDisposeEvent::SetEventDate(AValue);
  if (first) SetDefaultDest();
}

bool TSale::CanMerge(const TMobEvent& AOther) const {
  if (!TDisposeEvent::CanMerge(AOther) || !AOther.InheritsFrom(TSale::ClassInfo())) return false;
  const auto& other = static_cast<const TSale&>(AOther);
  return other.GetDest() == GetDest() && other.GetComment() == GetComment();
}

float TSale::BasePricePerHead() const {
  const TDisposeAge& group = GetIsOffspring() ? GetOffspring() : GetAdult();
  // The weight must be set for a works sale too, although its price then comes from the grades and
  // their own weights.
  if (group.GetWeight() == 0 || group.GetNumber() == 0) return 0;
  if (GetDest() == sdWorks) return GetGrades().GetPricePerHead();
  return ClassPricePerHead(group.GetWeight());
}

TUndoObject* TSale::GetChild(int AIndex) const {
  // The qualified call gives the base class's count, which is the index of the one child added
  // here; the virtual count is one higher.
  return AIndex == TDisposeEvent::GetChildCount() ? FDest.get() : TDisposeEvent::GetChild(AIndex);
}

std::string TSale::GetChildName(int AIndex) const {
  return AIndex == TDisposeEvent::GetChildCount() ? "Dest" : TDisposeEvent::GetChildName(AIndex);
}

void TSale::ReadStream(TMemoryStream& AStream) {
  TDisposeEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  TDisposeAge& adult = GetAdult();
  if (v > 6127) {
    // Example: version 6300 holds a bare price, then its unit, then Dest, while 6392 and later
    // hold only Dest here.
    if (v < 6392) {
      if (v < 6356)
        adult.GetActualPriceLeaf().ReadValueOnly(AStream);
      else
        adult.GetActualPriceLeaf().ReadStream(AStream);
      if (v > 6207) adult.GetChild(5)->ReadStream(AStream);
    }
    FDest->ReadStream(AStream);
    // These records keep a single weight, which the base class has read as live weight. It can be
    // moved to carcass weight only once Dest is known.
    if (v < 6392 && GetDest() == sdWorks) {
      adult.SetActualCarcWt(adult.GetActualLiveWt());
      adult.SetActualLiveWt(0);
    }
    return;
  }
  adult.GetActualPriceLeaf().ReadValueOnly(AStream);
  // The weight comes before Dest in the stream, so it waits in a local until the destination shows
  // which field it belongs to; the other field becomes 0.
  const float weight = AStream.ReadSingle();
  FDest->ReadStream(AStream);
  adult.SetActualCarcWt(GetDest() == sdWorks ? weight : 0);
  adult.SetActualLiveWt(GetDest() == sdWorks ? 0 : weight);
  // Records up to version 6126 have no index and keep -1.
  TempIndex = -1;
  if (v > 6126) TempIndex = AStream.ReadInt32();
  GetChild(TMobEvent::GetChildCount() + 2)->ReadStream(AStream);
  GetSell().ReadStream(AStream);
  if (v > 6108) GetChild(TMobEvent::GetChildCount() + 5)->ReadStream(AStream);
  if (v <= 6120) {
    GetKeep().ReadStream(AStream);
    // Sell has to be read before this, as its verb replaces the one in the Keep rule.
    GetKeep().SetVerb(GetSell().GetVerb());
  }
}

void TSale::WriteStream(TMemoryStream& AStream) const {
  TDisposeEvent::WriteStream(AStream);
  if (GetLegacyLayout6371()) {
    // Price, unit and Dest follow the order ReadStream expects for versions 6356 to 6391.
    GetAdult().GetActualPriceLeaf().WriteStream(AStream);
    GetAdult().GetChild(5)->WriteStream(AStream);
  }
  FDest->WriteStream(AStream);
}
