/*
 * Adds velvet to the general mob: a yield multiplier kept as one more undoable child, and totals
 * summed from the mob's velvet events. The totals are worked out afresh on each call and feed into
 * the mob's income and expenses. The age and Overseer classes turn an age into a small code by
 * bands. Reading certain older versions also turns a separate velvet record into an ordinary
 * event.
 */
#include "model/stock/deer.h"

#include "common/draw/tree_image.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/kestrane_category.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob_class.h"
#include "model/stock/old_velvet.h"
#include "model/stock/sex_object.h"
#include "model/stock/velvet.h"

TDeer::TDeer(TUndoObject* AParent) : TMob(AParent, spDeer), FAdjustVelvet(std::make_unique<TUndoSingle>(this)) {
  TMobClass& mobClass = GetMobClass();
  mobClass.GetSireBreed().SetBreed(brRedDeer);
  mobClass.GetDamBreed().SetBreed(brRedDeer);
  mobClass.GetSex().SetSex(sxHind);
  mobClass.SetCategory(kcRed);
  mobClass.SetIsBreeding(false);
  FAdjustVelvet->SetValue(1);
}

TDeer::~TDeer() = default;

float TDeer::GetAdjustVelvet() const { return FAdjustVelvet->GetValue(); }

void TDeer::SetAdjustVelvet(float AValue) {
  // Both ends of the range are allowed. A NaN fails both comparisons and is refused like any other
  // bad value.
  if (AValue >= 0 && AValue <= 2)
    FAdjustVelvet->SetValue(AValue);
  else
    Change();
}

// Shared loop of the four velvet totals. It passes over empty slots, null events and events of
// other kinds, so AVisit gets a real TVelvet and the cast holds.
template <class F>
void TDeer::ForEachVelvet(F AVisit) const {
  for (TMobEvent* event : GetEvents().GetDisplay().GetEvents())
    if (event && !event->GetIsNull() && event->InheritsFrom(TVelvet::ClassInfo()))
      AVisit(static_cast<const TVelvet&>(*event));
}

float TDeer::GetVelvetIncome() const {
  // Adds up in double and rounds to float once at the end, so small rounding errors do not pile up
  // over many events.
  double sum = 0;
  ForEachVelvet([&sum](const TVelvet& AVelvet) { sum += AVelvet.GetTotalPrice(); });
  return static_cast<float>(sum);
}

float TDeer::GetVelvetingCost() const {
  double sum = 0;
  ForEachVelvet([&sum](const TVelvet& AVelvet) { sum += AVelvet.GetTotalCost(); });
  return static_cast<float>(sum);
}

float TDeer::GetVelvetWeight() const {
  double sum = 0;
  ForEachVelvet([&sum](const TVelvet& AVelvet) { sum += AVelvet.GetTotalVelvet(); });
  return static_cast<float>(sum);
}

int32_t TDeer::GetNumberVelveted() const {
  int32_t sum = 0;
  ForEachVelvet([&sum](const TVelvet& AVelvet) { sum += AVelvet.GetBestNumberVelveted(); });
  return sum;
}

float TDeer::GetExpenses() {
  return static_cast<float>(static_cast<double>(TMob::GetExpenses()) + GetVelvetingCost());
}

float TDeer::GetIncome() { return static_cast<float>(static_cast<double>(TMob::GetIncome()) + GetVelvetIncome()); }

void TDeer::DrawTreeIcon(TTreeImage& AImage) {
  // The outline ends on its first point, (0, 4), which closes the shape.
  AImage.SetBitmap(DrawMobIcon(*this, {{0, 4},   {1, 3},   {2, 3},   {3, 2},   {4, 3},   {4, 4},   {5, 5},
                                       {13, 5},  {14, 6},  {14, 7},  {13, 8},  {14, 9},  {14, 12}, {13, 13},
                                       {12, 12}, {12, 10}, {11, 9},  {8, 9},   {7, 10},  {7, 12},  {6, 13},
                                       {5, 12},  {5, 9},   {3, 7},   {3, 6},   {2, 5},   {1, 5},   {0, 4}}));
}

int TDeer::GetAgeClass(int ACode) const {
  if (GetMixedAge()) return 3;
  int fromOctober = 0;
  const int age = SeasonAge(*this, ACode, fromOctober);
  // Fawns count as yearlings from March, when the season turns.
  const bool autumn = fromOctober >= 6;
  if (age == 0) return 1;
  // An age of 10 gives class 1 before the autumn turn and 2 after it; an age of 20 gives 2 and
  // then 3. Age 0 was settled above and stays in class 1 all year.
  if (age <= 12) return autumn ? 2 : 1;
  if (age <= 24) return autumn ? 3 : 2;
  return 3;
}

int TDeer::GetOverseerClass() const {
  const int age = OverseerAge(*this);
  // Ages below -99 fall in the last column with the old.
  const int band = age >= -99 && age <= 0 ? 0 : age >= 1 && age <= 5 ? 1 : age >= 6 && age <= 17 ? 2
                   : age >= 18 && age <= 50                              ? 3
                                                                         : 4;
  // The columns are the age bands: up to 0, 1 to 5, 6 to 17, 18 to 50, and the rest. At age 20 a
  // mated hind gets 1 and an unmated one 3; a stag aged 10 gets 8.
  static constexpr int kHindMated[] = {4, 5, 2, 1, 0};
  static constexpr int kHind[] = {4, 5, 2, 3, 3};
  static constexpr int kStag[] = {4, 6, 8, 7, 7};
  switch (GetMobClass().GetSex().GetSex()) {
    case sxHind: {
      // No mating list and an empty one both count as unmated.
      const TMatingList* matings = GetMatings();
      return matings && matings->Count() > 0 ? kHindMated[band] : kHind[band];
    }
    case sxStag:
    case sxMixedDeer: return kStag[band];
    default: break;
  }
  return 0;
}

TUndoObject* TDeer::GetChild(int AIndex) const {
  // The mob's own children take the indexes below kChildCount, so the multiplier sits directly
  // after them.
  return AIndex == kChildCount ? FAdjustVelvet.get() : TMob::GetChild(AIndex);
}

int TDeer::GetChildID(int AIndex) const { return AIndex == kChildCount ? 29 : TMob::GetChildID(AIndex); }

std::string TDeer::GetChildName(int AIndex) const {
  return AIndex == kChildCount ? "AdjustVelvet" : TMob::GetChildName(AIndex);
}

void TDeer::ReadStream(TMemoryStream& AStream) {
  TMob::ReadStream(AStream);
  const int v = GetStreamVersion();
  if (v < 5547 || v > 6201) return;
  // The old record is read in full before its contents are tested, as its bytes are in the stream
  // whether or not it holds a velveting.
  TOldVelvet old(nullptr);
  old.ReadStream(AStream);
  // Passed over before the return below, so that the stream stands at the next record even when no
  // event is made.
  if (v == 5547) AStream.Seek(5 * 4);
  // The half-month of a damaged record names no day: no event.
  const int32_t halfMonth = old.GetVelvetDate();
  if (!old.GetExists() || halfMonth < 1 || halfMonth > 24) return;
  auto* velvet = static_cast<TVelvet*>(GetEvents().AddEvent(&TVelvet::ClassInfo()));
  // Odd half-months start on the 1st and even ones on the 16th: 7 becomes 1 April and 8 becomes 16
  // April.
  velvet->SetDayAndMonth(halfMonth % 2 == 1 ? 1 : 16, (halfMonth + 1) / 2);
  velvet->Adjust = old.GetAdjustVelvet();
  // Comes last, once the new event has its date and multiplier.
  GetEvents().RefreshSets();
}
