/*
 * Keeps a mating's head counts and dam weights by stage and derives those the run did not supply.
 * Sales, purchases and deaths go into the five counts of the period they fall in;
 * CalculateMatedCounts then combines the periods with the stage counts, back from weaning to
 * mating and forward again for the mated counts. FillMissingWeights borrows weights from other
 * matings or from the mob's body weight at the run's edges. The child index order serves lookup,
 * naming and streaming alike, so the GetChild switches, name tables and stream loops have to
 * change together.
 */
#include "model/events/mating_numbers.h"

#include "common/number_format.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mob_owner_query.h"

namespace mating_stage {

TMatingPeriod::TMatingPeriod(TUndoObject* AParent)
    : TUndoObject(AParent),
      FDrySales(std::make_unique<TMatingCount>(this)),
      FWetSales(std::make_unique<TMatingCount>(this)),
      FDryPurchases(std::make_unique<TMatingCount>(this)),
      FWetPurchases(std::make_unique<TMatingCount>(this)),
      FDeaths(std::make_unique<TMatingCount>(this)) {}

TMatingPeriod::~TMatingPeriod() = default;

void TMatingPeriod::RecordSale(int32_t ANumber, bool ADry) {
  (ADry ? FDrySales : FWetSales)->AddTempCount(ANumber);
}

void TMatingPeriod::RecordPurchase(int32_t ANumber, bool ADry) {
  (ADry ? FDryPurchases : FWetPurchases)->AddTempCount(ANumber);
}

void TMatingPeriod::RecordDeaths(int32_t ANumber) { FDeaths->AddTempCount(ANumber); }

void TMatingPeriod::Clear() {
  // Relies on GetChild returning a TMatingCount for each index from 0 to 4: the cast is unchecked,
  // and index 5 would give null. A sixth count needs the bound raised here and in the loops below.
  for (int i = 0; i < 5; ++i) static_cast<TMatingCount*>(GetChild(i))->Clear();
}

void TMatingPeriod::Reset() {
  for (int i = 0; i < 5; ++i) static_cast<TMatingCount*>(GetChild(i))->Reset();
}

void TMatingPeriod::SetToDefault() {
  for (int i = 0; i < 5; ++i) static_cast<TMatingCount*>(GetChild(i))->SetToDefault();
}

void TMatingPeriod::UpdateCounts() {
  for (int i = 0; i < 5; ++i) static_cast<TMatingCount*>(GetChild(i))->UpdateCount();
}

void TMatingPeriod::Scale(double AFactor) {
  for (int i = 0; i < 5; ++i) static_cast<TMatingCount*>(GetChild(i))->Scale(AFactor);
}

void TMatingPeriod::CopyFrom(const TMatingPeriod& ASource) {
  // Counts are paired by index, which works because both sides use the same GetChild order.
  for (int i = 0; i < 5; ++i)
    static_cast<TMatingCount*>(GetChild(i))->CopyFrom(*static_cast<TMatingCount*>(ASource.GetChild(i)));
}

bool TMatingPeriod::IsDefault() const {
  for (int i = 0; i < 5; ++i)
    if (!static_cast<TMatingCount*>(GetChild(i))->IsDefault()) return false;
  return true;
}

TUndoObject* TMatingPeriod::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FDrySales.get();
    case 1:
      return FWetSales.get();
    case 2:
      return FDryPurchases.get();
    case 3:
      return FWetPurchases.get();
    case 4:
      return FDeaths.get();
    default:
      return nullptr;
  }
}

std::string TMatingPeriod::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"DrySales", "WetSales", "DryPurchases", "WetPurchases", "Deaths"};
  return AIndex >= 0 && AIndex < 5 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TMatingPeriod::ReadStream(TMemoryStream& AStream) {
  // The counts follow one another in child index order, the same as in WriteStream; reordering
  // GetChild would load stored sales as purchases.
  for (int i = 0; i < 5; ++i) GetChild(i)->ReadStream(AStream);
}

void TMatingPeriod::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < 5; ++i) GetChild(i)->WriteStream(AStream);
}

}  // namespace mating_stage

TMatingNumbers::TMatingNumbers(TUndoObject* AParent)
    : TFarmObject(AParent),
      FMate(std::make_unique<TMatingCount>(this)),
      FMateWt(std::make_unique<TMatingWeight>(this)),
      FPreg(std::make_unique<TMatingPeriod>(this)),
      FTail(std::make_unique<TMatingCount>(this)),
      FLact(std::make_unique<TMatingPeriod>(this)),
      FWean(std::make_unique<TMatingCount>(this)),
      FWeanWt(std::make_unique<TMatingWeight>(this)),
      FLatePreg(std::make_unique<TMatingPeriod>(this)),
      FMidWinter(std::make_unique<TMatingCount>(this)) {
  // Has to come after the initialiser list, because Clear dereferences all nine members.
  Clear();
}

TMatingNumbers::~TMatingNumbers() = default;

TMating* TMatingNumbers::GetMating() const { return const_cast<TMatingNumbers*>(this)->GetAncestor<TMating>(); }

void TMatingNumbers::Clear() {
  FMate->Clear();
  FMateWt->Clear();
  FPreg->Clear();
  FTail->Clear();
  FLact->Clear();
  FWean->Clear();
  FWeanWt->Clear();
  FLatePreg->Clear();
  FMidWinter->Clear();
}

void TMatingNumbers::Reset() {
  TMating* mating = GetMating();
  const TMobOwnerQuery* mob = mating ? mating->GetMob() : nullptr;
  // A missing mating makes this true before GetLongTerm is asked, and the three date tests below
  // then stop at it without touching the null pointer. A long-term mating without a mob still goes
  // by its dates.
  const bool always = !mating || (mob && (mob->GetMixedAge() || mob->GetOpenState() != 0)) || !GetLongTerm();
  const double start = mating ? mating->RunStart() : 0;
  // Each stage is judged by its own date. If mating lies before the run start but tailing and
  // weaning do not, FMate keeps its count and the later stages are reset.
  const bool mate = always || mating->GetMateDate() >= start;
  const bool tail = always || mating->GetBirth().GetTailDate() >= start;
  const bool wean = always || mating->GetWeanDate() >= start;
  if (mate) FMate->Reset();
  // A period goes with the stage that ends it: pregnancy with tailing, lactation with weaning.
  if (tail) {
    FPreg->Reset();
    FTail->Reset();
    FLatePreg->Reset();
    FMidWinter->Reset();
  }
  if (wean) {
    FLact->Reset();
    FWean->Reset();
  }
}

void TMatingNumbers::UpdateCounts() {
  FPreg->UpdateCounts();
  FLact->UpdateCounts();
  FLatePreg->UpdateCounts();
}

void TMatingNumbers::FillMissingWeights() {
  TMating* mating = GetMating();
  TMobOwnerQuery* mob = mating ? mating->GetMob() : nullptr;
  if (!mob || !mating->GetCal()) return;
  // The dates first: walking the lists below hands the matings out with other views.
  const int yearsBack = mating->YearsBack;
  const double mate = mating->GetMateDate(), wean = mating->GetWeanDate();
  const double runStart = mating->RunStart(), runEnd = mating->RunEnd();
  TMatingList* list = mob->GetMatings();
  const bool mixedAge = mob->GetMixedAge();
  // Before the run the mob is asked with false, after it with true. A date within the run, edges
  // included, or a false result leaves the weight as it was.
  const auto fromRunEdge = [mob, runStart, runEnd](double ADate, TMatingWeight& AWeight) {
    float weight = 0;
    if (ADate < runStart) {
      if (mob->GetRunBodyWt(false, weight)) AWeight.SetModelWeight(weight);
    } else if (ADate > runEnd) {
      if (mob->GetRunBodyWt(true, weight)) AWeight.SetModelWeight(weight);
    }
  };
  if (!FMateWt->GetWeightKnown()) {
    const TMatingWeight* known = nullptr;
    // Takes the first mating in list order whose weight is known. This mating may be in the list
    // too, but is passed over because its own weight is not known.
    if (mixedAge && list && mating->GetLongTerm())
      for (int i = 0; i < list->GetCount() && !known; ++i)
        if (const TMatingWeight& w = static_cast<TMating*>(list->GetItem(i))->GetNumbers().GetMateWt(); w.GetWeightKnown())
          known = &w;
    // When a mixed-age long-term mob has no known weight in its list, neither branch applies and
    // the model weight stays unchanged; the run edge is not used as a second choice.
    if (known)
      FMateWt->SetModelWeight(known->GetModelWeight());
    else if (!(mixedAge && list && mating->GetLongTerm()))
      fromRunEdge(mate, *FMateWt);
  }
  if (!FWeanWt->GetWeightKnown()) {
    const TMatingWeight* known = nullptr;
    // Unlike the mating weight, this search does not need a long-term farm, and it goes through
    // the raw matings behind the apparent list.
    if (mixedAge && list) {
      TMatingYearList& apparent = list->GetApparent();
      for (int i = 0; i < apparent.Count() && !known; ++i)
        if (const TMatingWeight& w = apparent.GetItem(i)->GetRawMating()->GetNumbers().GetWeanWt(); w.GetWeightKnown())
          known = &w;
    }
    if (known)
      FWeanWt->SetModelWeight(known->GetModelWeight());
    else if (!(mixedAge && list))
      fromRunEdge(wean, *FWeanWt);
  }
  // Puts back the view the caller had, since the date getters of this shared mating would
  // otherwise answer for whichever year the walk left.
  mating->YearsBack = yearsBack;
}

void TMatingNumbers::CalculateMatedCounts() {
  // Sums in double precision, rounded back into the 32-bit range: user counts of a damaged file cannot overflow.
  auto c = [](const TMatingCount& ACount) { return static_cast<double>(ACount.GetCount()); };
  if (!FMate->GetCountKnown()) {
    // Adds back the dams that left in lactation and takes off those bought: 90 at weaning with 2
    // deaths, 5 dry sales and 3 wet sales gives 100 at tailing. Must precede the mating count,
    // which starts from this model count.
    if (!FTail->GetCountKnown())
      FTail->SetModelCount(RoundToInt32(c(*FWean) + c(FLact->GetDeaths()) + c(FLact->GetDrySales()) +
                                        c(FLact->GetWetSales()) - c(FLact->GetDryPurchases()) -
                                        c(FLact->GetWetPurchases())));
    // The same step over pregnancy: 100 at tailing with 1 death, 4 dry sales, 2 wet sales and 1
    // wet purchase gives 106 mated.
    FMate->SetModelCount(RoundToInt32(FTail->GetModelCount() + c(FPreg->GetDeaths()) + c(FPreg->GetDrySales()) +
                                      c(FPreg->GetWetSales()) - c(FPreg->GetDryPurchases()) -
                                      c(FPreg->GetWetPurchases())));
  }
  FMate->SetMatedCount(FMate->GetCount());
  // Only wet sales and purchases move the mated count; deaths and dry sales stay in it. From 106
  // mated, 2 wet sales and 1 wet purchase give 105 at tailing, and 3 wet sales in lactation give
  // 102 at weaning.
  FTail->SetMatedCount(
      RoundToInt32(FMate->GetMatedCount() - c(FPreg->GetWetSales()) + c(FPreg->GetWetPurchases())));
  FWean->SetMatedCount(
      RoundToInt32(FTail->GetMatedCount() - c(FLact->GetWetSales()) + c(FLact->GetWetPurchases())));
  // Works back from tailing over late pregnancy only, whether or not the mating count is known:
  // 100 at tailing with 1 death, 2 dry sales and 1 wet sale gives 104.
  FMidWinter->SetModelCount(RoundToInt32(c(*FTail) + c(FLatePreg->GetWetSales()) - c(FLatePreg->GetWetPurchases()) +
                                         c(FLatePreg->GetDrySales()) - c(FLatePreg->GetDryPurchases()) +
                                         c(FLatePreg->GetDeaths())));
  // Follows the mated count's rule but starts at mid-winter, so that count must be set first: 104
  // less 1 wet sale in late pregnancy and 3 in lactation gives 100.
  FWean->SetWinteredCount(RoundToInt32(FMidWinter->GetModelCount() - c(FLatePreg->GetWetSales()) +
                                       c(FLatePreg->GetWetPurchases()) - c(FLact->GetWetSales()) +
                                       c(FLact->GetWetPurchases())));
}

bool TMatingNumbers::IsDefault() const {
  // Weights, late pregnancy and mid-winter have no say here.
  return FMate->IsDefault() && FPreg->IsDefault() && FTail->IsDefault() && FLact->IsDefault() && FWean->IsDefault();
}

void TMatingNumbers::SetToDefault() {
  FMate->SetToDefault();
  FPreg->SetToDefault();
  FTail->SetToDefault();
  FLact->SetToDefault();
  FWean->SetToDefault();
  // The mated and wintered counts are derived, so they are worked out again once the counts they
  // rest on have changed.
  CalculateMatedCounts();
}

void TMatingNumbers::Scale(double AFactor) {
  // Only head counts are scaled; the weights stay as they are.
  FMate->Scale(AFactor);
  FPreg->Scale(AFactor);
  FTail->Scale(AFactor);
  FLact->Scale(AFactor);
  FWean->Scale(AFactor);
  FLatePreg->Scale(AFactor);
  FMidWinter->Scale(AFactor);
}

void TMatingNumbers::CopyFrom(const TMatingNumbers& ASource) {
  FMate->CopyFrom(*ASource.FMate);
  FMateWt->CopyFrom(*ASource.FMateWt);
  FPreg->CopyFrom(*ASource.FPreg);
  FTail->CopyFrom(*ASource.FTail);
  FLact->CopyFrom(*ASource.FLact);
  FWean->CopyFrom(*ASource.FWean);
  FWeanWt->CopyFrom(*ASource.FWeanWt);
}

TUndoObject* TMatingNumbers::GetChild(int AIndex) const {
  // Indexes below the base class's child count turn negative here and reach the base through the
  // default case, as do those past the seventh child.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FMate.get();
    case 1:
      return FMateWt.get();
    case 2:
      return FPreg.get();
    case 3:
      return FTail.get();
    case 4:
      return FLact.get();
    case 5:
      return FWean.get();
    case 6:
      return FWeanWt.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TMatingNumbers::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Mate", "MateWt", "Preg", "Tail", "Lact", "Wean", "WeanWt"};
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 7 ? kNames[i] : TFarmObject::GetChildName(AIndex);
}

void TMatingNumbers::ReadStream(TMemoryStream& AStream) {
  // Starts after the base class's children, which leaves them out of this form.
  for (int i = 0; i < 7; ++i) GetChild(TFarmObject::GetChildCount() + i)->ReadStream(AStream);
}

void TMatingNumbers::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < 7; ++i) GetChild(TFarmObject::GetChildCount() + i)->WriteStream(AStream);
}
