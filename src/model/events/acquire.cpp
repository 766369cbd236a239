/*
 * Holds a stock-in event together: one base number, two age groups that read their head counts
 * from it, and the pregnancy and lactation states. The offspring have no number of their own; it
 * is worked out from the adults and the lactation percentage, so a change to either moves it.
 * Totals are sums over the two groups. A run writes through SetRunStock, which first looks whether
 * anything differs. Rarely used parts sit in a block made on demand, and the getters and the
 * writer read first values in place of parts that were not made.
 */
#include "model/events/acquire.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/persist/unmade_child.h"
#include "common/series/missing_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/birth_spread.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mating_history.h"
#include "model/events/mob_owner_query.h"

// Every part starts as Clear leaves it (the groups theirs, the states missing, no numbers): a run makes six openings
// and closings a month for every mob as new acquisitions, and a clear of each new one set its parts to what they held.
TAcquire::TAcquire(TUndoObject* AParent)
    : TMobEvent(AParent) {}

struct TAcquire::TRare {
  std::unique_ptr<TUndoBoolean> BuyDry;  // unmade until used
  std::unique_ptr<TUndoByte> Source;  // unmade until used
  std::unique_ptr<TMatingHistory> Matings;  // unmade until used
  std::string LegacyName;
  TChangeNumberEvent OnChangeNumber;
};

TAcquire::~TAcquire() = default;

const TAcquire::TRare& TAcquire::Rare() const {
  static const TRare none;
  return FRare ? *FRare : none;
}

// Const because GetMatings and GetChild make parts from const calls; FRare is mutable for this.
TAcquire::TRare& TAcquire::MadeRare() const {
  if (!FRare) FRare = std::make_unique<TRare>();
  return *FRare;
}

const std::string& TAcquire::GetLegacyName() const { return Rare().LegacyName; }

const TAcquire::TChangeNumberEvent& TAcquire::GetOnChangeNumber() const { return Rare().OnChangeNumber; }

void TAcquire::SetOnChangeNumber(TChangeNumberEvent AEvent) {
  // Taking away a handler that was never set makes no block.
  if (FRare || AEvent) MadeRare().OnChangeNumber = std::move(AEvent);
}

TMatingHistory& TAcquire::GetMatings() const {
  std::unique_ptr<TMatingHistory>& matings = MadeRare().Matings;
  if (!matings) matings = std::make_unique<TMatingHistory>(const_cast<TAcquire*>(this));
  return *matings;
}

TAcquireAge* TAcquire::GetByAge(int AAge) const {
  if (AAge == saMain) return const_cast<TAcquireAge*>(&FAdult);
  if (AAge == saMinor) return const_cast<TAcquireAge*>(&FOffspring);
  return nullptr;
}

int32_t TAcquire::GetBaseNumber() const { return FNumber.GetValue(); }

void TAcquire::SetBaseNumber(int32_t AValue) {
  // The handler is asked before the sign is looked at, so it also hears of a negative number.
  // Setting the number the event already has does not call it.
  if (AValue != FNumber.GetValue() && Rare().OnChangeNumber) {
    bool allow = true;
    Rare().OnChangeNumber(this, allow);
    if (!allow) return;
  }
  if (AValue < 0) {
    Change();
    return;
  }
  FNumber.SetValue(AValue);
  // GetLiveWt falls back on other figures when none is stored, so a reading of 0 means that those
  // gave nothing either.
  if (FNumber.GetValue() > 0 && FAdult.GetLiveWt() == 0) {
    const TMobOwnerQuery* mob = GetMob();
    const TCalendar* cal = GetCal();
    if (mob && cal) {
      FAdult.SetLiveWt(mob->GetDefaultLwt1(cal->GetRun().GetStart1Code()));
      FAdult.SetWoolWt(mob->GetMobSpecies() == spSheep ? FAdult.GetLiveWt() / 20 : 0);
    }
  }
}

// With 80 adults and 100 offspring this gives 125, from which the offspring group works back 80 ×
// 125 / 100 = 100. With no adults there is nothing to divide by, and the run's own percentage is
// taken.
float TAcquire::RunLactPct(const TRunStock& AStock, int32_t ABase) {
  // What the offspring's number sets the lactation percentage to, as TAcquireAge::SetNumber works it out.
  return ABase != 0 ? static_cast<float>(static_cast<double>(AStock.OffspringNumber) / ABase * 100) : AStock.LactPct;
}

bool TAcquire::HoldsRunStock(const TRunStock& AStock) const {
  // The adults' number as it stands writes nothing (no handler is asked, no default weight taken while the weight
  // stands too); a weight that may be cut takes the setters.
  if (AStock.Number < 0 || AStock.Number != FNumber.GetValue() || (AStock.Number > 0 && AStock.LiveWt == 0) ||
      GetCutsToMatureWt())
    return false;
  // The stock's number can stand in for the base number here, as the two were found equal above.
  // WriteRunStock does not touch the offspring's wool weight, so NaN is passed in its place.
  return FAdult.HoldsWeights(AStock.LiveWt, AStock.LiveCV, AStock.WoolWt) && FPreg.HoldsPct(AStock.PregPct) &&
         FLact.HoldsPct(RunLactPct(AStock, AStock.Number)) &&
         FOffspring.HoldsWeights(AStock.OffspringLiveWt, AStock.OffspringLiveCV, std::nanf(""));
}

void TAcquire::SetRunStock(const TRunStock& AStock) {
  // A pass that finds the stock of the last one writes nothing: the setters are not walked.
  if (HoldsRunStock(AStock)) {
#ifndef NDEBUG
    // Debug builds make the skipped writes after all and compare the stored bytes before and
    // after. A difference means that HoldsRunStock and the setters disagree, so a change to one
    // has to be matched in the other.
    const std::vector<uint8_t> before = RunStockBytes();
    WriteRunStock(AStock);
    if (RunStockBytes() != before) throw std::logic_error("A month event held stock that the run changed.");
#endif
    // SetLiveWt zeroes these two on every call, even when the weight stays the same, so the
    // shortcut has to do it as well.
    FAdult.LiveWtM = FAdult.LiveWtF = 0;
    FOffspring.LiveWtM = FOffspring.LiveWtF = 0;
    return;
  }
  WriteRunStock(AStock);
}

#ifndef NDEBUG
std::vector<uint8_t> TAcquire::RunStockBytes() const {
  TMemoryStream stream;
  FNumber.WriteStream(stream);
  FAdult.WriteStream(stream);
  FOffspring.WriteStream(stream);
  FPreg.WriteStream(stream);
  FLact.WriteStream(stream);
  // The scanned flags are added as plain bytes beside the parts' own streams, so that a change in
  // them also shows in the comparison.
  const uint8_t scanned[] = {FPreg.GetScanned(), FLact.GetScanned()};
  stream.Write(scanned, sizeof scanned);
  return stream.Bytes();
}
#endif

void TAcquire::WriteRunStock(const TRunStock& AStock) {
  // The number goes first: it may bring in a default weight, which the weights written next
  // replace, and the lactation percentage below is worked out over it.
  FAdult.SetNumber(AStock.Number);
  FAdult.SetLiveWt(AStock.LiveWt);
  FAdult.SetWoolWt(AStock.WoolWt);
  FAdult.SetLiveCV(AStock.LiveCV);
  FPreg.SetPct(AStock.PregPct);
  // Uses the number the event really has now, not the one asked for: a handler or a negative value
  // may have kept the old one, and the percentage must fit the adults that are there.
  FLact.SetPct(RunLactPct(AStock, GetBaseNumber()));
  FOffspring.SetLiveWt(AStock.OffspringLiveWt);
  FOffspring.SetLiveCV(AStock.OffspringLiveCV);
}

TPurchaseSrc TAcquire::GetSource1() const {
  return static_cast<TPurchaseSrc>(MadeAsNew<TUndoByte>().Read(Rare().Source).GetValue());
}

void TAcquire::SetSource1(TPurchaseSrc AValue) {
  // Setting psStore on an unmade slot would change nothing that can be read, so the slot stays
  // unmade.
  if (Rare().Source || AValue != psStore) MadeChild(MadeRare().Source).SetValue(AValue);
}

bool TAcquire::GetBuyDry() const { return MadeAsNew<TUndoBoolean>().Read(Rare().BuyDry).GetValue(); }

const TUnmadeForm* TAcquire::UnmadeForm(int AIndex) const {
  // First values: not bought dry, from store (psStore, 0).
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 2:
      return Rare().BuyDry ? nullptr : &MadeAsNew<TUndoBoolean>().GetForm();
    case 3:
      return Rare().Source ? nullptr : &MadeAsNew<TUndoByte>().GetForm();
    default:
      return TMobEvent::UnmadeForm(AIndex);
  }
}

// With 100 adults and a lactation percentage of 120 this is 100 + 120 = 220 head.
int32_t TAcquire::GetNumber() const { return FAdult.GetNumber() + FOffspring.GetNumber(); }

bool TAcquire::GetDry() const { return FPreg.GetDry() && FLact.GetDry(); }

float TAcquire::GetPriceTotal() const { return FAdult.GetPriceTotal() + FOffspring.GetPriceTotal(); }

float TAcquire::GetTotLiveWt() const { return FAdult.GetTotLiveWt() + FOffspring.GetTotLiveWt(); }

float TAcquire::GetTotWoolWt() const { return FAdult.GetTotWoolWt() + FOffspring.GetTotWoolWt(); }

float TAcquire::GetTotCarcWt() const { return FAdult.GetTotCarcWt() + FOffspring.GetTotCarcWt(); }

void TAcquire::Clear() {
  // Written to the field directly, so no handler can refuse the clearing and no default weight is
  // taken. The purchase source, BuyDry, the legacy name and the handler are left as they were.
  FNumber.SetValue(0);
  FPreg.SetMissing(true);
  FLact.SetMissing(true);
  FDries = 0;
  FAdult.Clear();
  FOffspring.Clear();
}

void TAcquire::Scale(double AFactor) {
  // Goes through SetBaseNumber, so a handler may refuse it. The offspring follow by their
  // percentage: 100 adults with 120 offspring, scaled by 0.5, become 50 with 60.
  FAdult.SetNumber(RoundToInt32(static_cast<double>(FAdult.GetNumber()) * AFactor));
}

float TAcquire::ScheduledPricePerHead(bool ATransfer) const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  // The month code picks the age class and the month of the price, while the age is taken at the
  // event's date. Without a mob or its pricing the answer is 0.
  const int code = GetMonthCode();
  return pricing->PricePerHead(mob->GetMobSex(), mob->GetAgeByDate(GetEventDate()), mob->GetAgeClass(code), code,
                               FAdult.GetLiveWt(), false, true, ATransfer);
}

float TAcquire::BasePricePerHead() const { return GetAny() ? ScheduledPricePerHead(false) : 0; }

bool TAcquire::GetAny() const { return FAdult.GetNumber() > 0; }

void TAcquire::SetEventDate(double AValue) {
  TMobEvent::SetEventDate(AValue);
  // A state already missing stays so whatever the matings say: they are asked only about one that is not.
  if (FPreg.GetMissing() && FLact.GetMissing()) return;
  if (const TMobOwnerQuery* mob = GetMob()) {
    // This works one way: a state is dropped when the mob is not in it at the new date, but moving
    // the date back does not restore the percentage.
    if (!FPreg.GetMissing() && !mob->GetIsPregnant(AValue)) FPreg.SetMissing(true);
    if (!FLact.GetMissing() && !mob->GetIsLactating(AValue)) FLact.SetMissing(true);
  }
}

void TAcquire::MergeWith(const TMobEvent& AOther) {
  if (!AOther.InheritsFrom(TAcquire::ClassInfo())) return;
  const auto& other = static_cast<const TAcquire&>(AOther);
  // All four figures are read before SetNumber, which may itself change this event's weight by
  // taking a default.
  const double a = FAdult.GetNumber();
  const double b = other.GetAdult().GetNumber();
  const double u = FAdult.GetLiveWt();
  const double w = other.GetAdult().GetLiveWt();
  FAdult.SetNumber(RoundToInt32(a + b));
  // Without a merged weight the present one stands. The offspring percentage is not merged, so the
  // offspring's number follows the new adult total.
  if (const std::optional<float> weight = MergedMeanWeight(a, u, b, w)) FAdult.SetLiveWt(*weight);
}

TUndoObject* TAcquire::GetChild(int AIndex) const {
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return const_cast<TAcquireAge*>(&FAdult);
    case 1:
      return const_cast<TAcquireAge*>(&FOffspring);
    case 2:
      return &MadeChild(MadeRare().BuyDry);
    case 3:
      return &MadeChild(MadeRare().Source);
    case 4:
      return const_cast<TUndoInteger*>(&FNumber);
    case 5:
      return const_cast<TAcquireRepro*>(&FPreg);
    case 6:
      return const_cast<TAcquireRepro*>(&FLact);
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TAcquire::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Adult", "Offspring", "BuyDry", "PurchaseSource", "Number", "Preg", "Lact"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 7 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

// The steps must stay in stream order, since each version's record is picked out by the conditions
// alone. Version 6380, for example, gives number, live weight, CV, wool, 16 bytes skipped, price,
// BuyDry, source, price unit, 8 bytes skipped and matings.
void TAcquire::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  if (v > 6374) {
    FNumber.ReadStream(AStream);
    if (v < 6393) {
      FAdult.GetChild(2)->ReadStream(AStream);
      FAdult.GetChild(3)->ReadStream(AStream);
      FAdult.GetChild(4)->ReadStream(AStream);
    }
    if (v > 6385) {
      FPreg.ReadStream(AStream);
      FLact.ReadStream(AStream);
    }
    if (v < 6386) AStream.Seek(16);
  }
  if (v < 6393) {
    if (v < 6356)
      FAdult.GetActualPriceLeaf().ReadValueOnly(AStream);
    else
      FAdult.GetActualPriceLeaf().ReadStream(AStream);
  }
  if (v > 6132 && v < 6386) {
    MadeChild(MadeRare().BuyDry).ReadStream(AStream);
    // The records of these versions give no pregnancy or lactation state that is read here, so a
    // dry purchase is turned into two percentages of 0. From 6386 the states are read themselves
    // and BuyDry is not.
    if (GetBuyDry()) {
      FPreg.SetPct(0);
      FLact.SetPct(0);
    }
  }
  if (v > 5570 && v < 6375) FAdult.GetChild(4)->ReadStream(AStream);
  if (v < 6375) FNumber.ReadStream(AStream);
  MadeChild(MadeRare().Source).ReadStream(AStream);
  if (v > 6302 && v < 6309) {
    // A leaf without a parent takes the string off the stream; just its text is kept.
    TUndoString name(nullptr);
    name.ReadStream(AStream);
    MadeRare().LegacyName = name.GetValue();
  }
  if (v > 6207 && v < 6393) FAdult.GetChild(1)->ReadStream(AStream);
  // These older records hold the CV (child 3) before the live weight (child 2), the reverse of the
  // order used from 6375.
  if (v < 6375) {
    FAdult.GetChild(3)->ReadStream(AStream);
    FAdult.GetChild(2)->ReadStream(AStream);
  }
  if (v > 6315) {
    if (v < 6393) AStream.Seek(8);
    // Together with the condition above this is version 6316 alone. The birth spread is read into
    // a throwaway object to move the stream past it.
    if (v < 6317) {
      AStream.Seek(16);
      TBirthSpread discarded(nullptr);
      discarded.ReadStream(AStream);
      AStream.Seek(1);
    } else if (v < 6386) {
      GetMatings().ReadStream(AStream);
    }
  }
  // A number above 1000000 is taken as 0, while 1000000 itself stands. The field is set directly,
  // so neither a handler nor a default weight comes into play.
  if (FNumber.GetValue() > 1000000) FNumber.SetValue(0);
  if (GetSource1() == psWeanNotUsed) SetSource1(psTransfer);
  if (v >= 6393) {
    FAdult.ReadStream(AStream);
    FOffspring.ReadStream(AStream);
  }
}

void TAcquire::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  if (GetLegacyLayout6371()) {
    FAdult.GetActualPriceLeaf().WriteStream(AStream);
    // An unmade slot is written from its first value, so a save has the full record without making
    // the child.
    MadeAsNew<TUndoBoolean>().Read(Rare().BuyDry).WriteStream(AStream);
    FAdult.GetChild(4)->WriteStream(AStream);
    FNumber.WriteStream(AStream);
    MadeAsNew<TUndoByte>().Read(Rare().Source).WriteStream(AStream);
    FAdult.GetChild(1)->WriteStream(AStream);
    FAdult.GetChild(3)->WriteStream(AStream);
    FAdult.GetChild(2)->WriteStream(AStream);
    // These are the 8 bytes that the reader skips for versions 6316 to 6392.
    AStream.WriteInt32(0);
    AStream.WriteInt32(0);
    if (const TRare& rare = Rare(); rare.Matings)
      rare.Matings->WriteStream(AStream);
    else
      TMatingHistory(nullptr).WriteStream(AStream);
    return;
  }
  // This order is the one ReadStream follows from version 6393; the two have to change together.
  FNumber.WriteStream(AStream);
  FPreg.WriteStream(AStream);
  FLact.WriteStream(AStream);
  MadeAsNew<TUndoByte>().Read(Rare().Source).WriteStream(AStream);
  FAdult.WriteStream(AStream);
  FOffspring.WriteStream(AStream);
}
