/*
 * Works out the weight, price and cost of a velvet harvest from entered figures, with modelled
 * ones as a fallback. Each Best getter takes the actual value unless it is 0 and otherwise asks
 * its model counterpart, and the totals are products of the Best values. The model getters depend
 * on the owning mob and its pricing, and give 0 when these are absent. The four actual values are
 * undoable children that follow the base event's own children and stream data.
 */
#include "model/stock/velvet.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/deer.h"

namespace {

// Multiplies in double and narrows once; a head count converts to double exactly, which a float
// could not promise for large counts.
float VelvetProduct(double AFirst, double ASecond) { return static_cast<float>(AFirst * ASecond); }

}  // namespace

TVelvet::TVelvet(TUndoObject* AParent)
    : TMobEvent(AParent),
      FActualVelvetWeight(std::make_unique<TUndoSingle>(this)),
      FActualNumberVelveted(std::make_unique<TUndoInteger>(this)),
      FActualPricePerKg(std::make_unique<TUndoSingle>(this)),
      FActualCostPerHead(std::make_unique<TUndoSingle>(this)) {}

TVelvet::~TVelvet() = default;

float TVelvet::GetActualVelvetWeight() const { return FActualVelvetWeight->GetValue(); }
void TVelvet::SetActualVelvetWeight(float AValue) { FActualVelvetWeight->SetValue(AValue); }
int32_t TVelvet::GetActualNumberVelveted() const { return FActualNumberVelveted->GetValue(); }
void TVelvet::SetActualNumberVelveted(int32_t AValue) { FActualNumberVelveted->SetValue(AValue); }
float TVelvet::GetActualPricePerKg() const { return FActualPricePerKg->GetValue(); }
void TVelvet::SetActualPricePerKg(float AValue) { FActualPricePerKg->SetValue(AValue); }
float TVelvet::GetActualCostPerHead() const { return FActualCostPerHead->GetValue(); }
void TVelvet::SetActualCostPerHead(float AValue) { FActualCostPerHead->SetValue(AValue); }

float TVelvet::GetModelVelvetWeight() const {
  const TMobOwnerQuery* mob = GetMob();
  if (!mob) return 0;
  const bool mixedAge = mob->GetMixedAge();
  // A mixed-age mob has no single age, so it is modelled with a fixed age of 48 and a typical
  // weight of 190.
  const double age = mixedAge ? 48 : mob->GetAgeByDate(GetEventDate());
  double weightTerm = 0;
  // Live weight counts only above age 20. At age 30 the typical weight is 140.4, so a live weight
  // of 130.4 takes 0.05 off the base of 1.44, giving 1.39.
  if (age > 20) {
    const double typical = mixedAge ? 190 : age * 3.54 + 34.2;
    weightTerm = (LiveWt - typical) * 0.005;
  }
  // Held at 0 because a very light animal could otherwise give a negative yield.
  const double yield = std::max(0.0, age * 0.048 + weightTerm);
  const auto* deer = dynamic_cast<const TDeer*>(mob);
  // The adjustment is a property of TDeer, so a mob of another class keeps the plain yield.
  return static_cast<float>(yield * (deer ? deer->GetAdjustVelvet() : 1));
}

float TVelvet::GetModelPricePerKg() const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  // The age is cut to a whole number, not rounded; a mixed-age mob passes 999 in place of an age.
  const int months = mob->GetMixedAge() ? 999 : TruncToInt32(mob->GetAgeByDate(GetEventDate()));
  return pricing->GetVelvetPricePerKg(months);
}

float TVelvet::GetModelCostPerHead() const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  return pricing ? pricing->GetVelvetCostPerHead(GetMonthCode()) : 0;
}

float TVelvet::GetBestVelvetWeight() const {
  const float actual = GetActualVelvetWeight();
  // Zero stands for "not entered", so an actual weight of 0 selects the model value; the other
  // Best getters follow the same rule.
  return actual != 0 ? actual : GetModelVelvetWeight();
}

int32_t TVelvet::GetBestNumberVelveted() const {
  const int32_t actual = GetActualNumberVelveted();
  return actual != 0 ? actual : ModelNumberVelveted;
}

float TVelvet::GetBestPricePerKg() const {
  const float actual = GetActualPricePerKg();
  return actual != 0 ? actual : GetModelPricePerKg();
}

float TVelvet::GetBestCostPerHead() const {
  const float actual = GetActualCostPerHead();
  return actual != 0 ? actual : GetModelCostPerHead();
}

float TVelvet::GetTotalVelvet() const { return VelvetProduct(GetBestNumberVelveted(), GetBestVelvetWeight()); }

// Uses model figures throughout, so it stays comparable with GetTotalVelvet when actual figures
// have been entered.
float TVelvet::GetTotalVelvetModel() const { return VelvetProduct(ModelNumberVelveted, GetModelVelvetWeight()); }

float TVelvet::GetTotalCost() const { return VelvetProduct(GetBestNumberVelveted(), GetBestCostPerHead()); }

float TVelvet::GetPricePerHead() const { return VelvetProduct(GetBestVelvetWeight(), GetBestPricePerKg()); }

float TVelvet::GetTotalPrice() const { return VelvetProduct(GetTotalVelvet(), GetBestPricePerKg()); }

// Spreads the velvet over the whole modelled number. With 100 modelled, 80 velveted and 2.5 each,
// the average is 2.0; a count above 100 is capped, so the average never exceeds the weight per
// head.
float TVelvet::GetAvgVelvetRemoved() const {
  // Also guards the division below against a modelled number of 0.
  if (ModelNumberVelveted <= 0) return 0;
  const double velvetted = std::min(ModelNumberVelveted, GetBestNumberVelveted());
  return static_cast<float>(GetBestVelvetWeight() * velvetted / ModelNumberVelveted);
}

// Turns a pending factor into an entered weight: a model weight of 2 with Adjust 1.5 stores 3.
// Factors 0 and 1 change nothing, and a weight already entered takes precedence.
void TVelvet::AdjustYield() {
  if (Adjust == 0 || Adjust == 1 || GetActualVelvetWeight() != 0) return;
  SetActualVelvetWeight(static_cast<float>(static_cast<double>(GetModelVelvetWeight()) * Adjust));
  // Clears the factor so that it is applied once; from then on a non-zero stored weight hides
  // later changes of the model.
  Adjust = 0;
}

std::string TVelvet::GetCaption() const { return "Velvet " + std::to_string(GetBestNumberVelveted()); }

TUndoObject* TVelvet::GetChild(int AIndex) const {
  // The base event's children keep the first indexes. Any index outside the four added here,
  // including a negative difference, goes to the base class.
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0: return FActualVelvetWeight.get();
    case 1: return FActualNumberVelveted.get();
    case 2: return FActualPricePerKg.get();
    case 3: return FActualCostPerHead.get();
    default: break;
  }
  return TMobEvent::GetChild(AIndex);
}

std::string TVelvet::GetChildName(int AIndex) const {
  // The names must stay in the order of the cases in GetChild, as both use the same offset.
  static const char* const kNames[] = {"ActualVelvetWeight", "ActualNumberVelveted", "ActualPricePerKg",
                                       "ActualCostPerHead"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

// The base part comes first and the four fields follow in the order WriteStream uses; changing one
// method alone would misread stored events.
void TVelvet::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  FActualVelvetWeight->ReadStream(AStream);
  FActualNumberVelveted->ReadStream(AStream);
  FActualPricePerKg->ReadStream(AStream);
  FActualCostPerHead->ReadStream(AStream);
}

void TVelvet::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  FActualVelvetWeight->WriteStream(AStream);
  FActualNumberVelveted->WriteStream(AStream);
  FActualPricePerKg->WriteStream(AStream);
  FActualCostPerHead->WriteStream(AStream);
}

void RegisterVelvetEvent() { TEventList::RegisterEventClass(etVelvet, &TVelvet::ClassInfo()); }
