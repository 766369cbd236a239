/*
 * Manages the bands of a works price class: it creates them, keeps their minimums rising, finds
 * the band for a carcass weight and supplies default sets per kind of stock. A band's own
 * SetMinCwt calls back into EnsureMinWtsAreInOrder, which makes its corrections directly on the
 * leaves. Lookup and upper ends both rest on the order this keeps.
 */
#include "model/finance/schedule_increment_list.h"

#include "common/persist/undo_single.h"
#include "model/finance/schedule_increment.h"

TScheduleIncrementList::TScheduleIncrementList(TUndoObject* AParent)
    : TFarmList(AParent, &TScheduleIncrement::ClassInfo()) {
  AddIncrement();
}

TScheduleIncrement* TScheduleIncrementList::AddIncrement() { return static_cast<TScheduleIncrement*>(AddItem()); }

TScheduleIncrement* TScheduleIncrementList::GetIncrement(int AIndex) const {
  return static_cast<TScheduleIncrement*>(GetItem(AIndex));
}

// A single pass gives what re-checking after every adjustment gives: each band only ever moves up to one above its
// predecessor, which is final by the time the band is reached.
void TScheduleIncrementList::EnsureMinWtsAreInOrder() {
  // A single band is left alone, so it may keep a minimum above 0.
  if (GetCount() < 2) return;
  // Writing the leaf directly matters: the band's SetMinCwt would call this method again.
  GetIncrement(0)->FMinCwt.SetValue(0);
  for (int i = 1; i < GetCount(); ++i) {
    const double least = double{GetIncrement(i - 1)->GetMinCwt()} + 1;
    TScheduleIncrement* band = GetIncrement(i);
    // Minimums 0, 195, 190, 191 become 0, 195, 196, 197. Gaps wider than 1 kg are kept.
    if (least > band->GetMinCwt()) band->FMinCwt.SetValue(static_cast<float>(least));
  }
}

TScheduleIncrement* TScheduleIncrementList::FindByCwt(float AWt) const {
  TScheduleIncrement* found = nullptr;
  for (int i = 0; i < GetCount(); ++i)
    if (GetIncrement(i)->GetMinCwt() <= AWt) found = GetIncrement(i);
  return found;
}

void TScheduleIncrementList::SetIncrement(int AIndex, float AValue) {
  if (AIndex >= 0 && AIndex < GetCount()) GetIncrement(AIndex)->SetIncrement(AValue);
}

void TScheduleIncrementList::SetMinCwt(int AIndex, float AValue) {
  if (AIndex < 0) return;
  // NaN fails each of these tests and so changes nothing.
  if (AValue <= 0 && AIndex < GetCount())
    DeleteItem(AIndex);
  else if (AValue > 0 && AIndex == GetCount())
    AddIncrement()->SetMinCwt(AValue);
  else if (AValue > 0 && AIndex < GetCount())
    GetIncrement(AIndex)->SetMinCwt(AValue);
}

void TScheduleIncrementList::Scale(float AProportion) {
  for (int i = 0; i < GetCount(); ++i) GetIncrement(i)->Scale(AProportion);
}

template <size_t N>
void TScheduleIncrementList::Initialise(const TBand (&ABands)[N]) {
  // Without this the band made by the constructor would stay in front of the defaults.
  Clear();
  for (const TBand& band : ABands) {
    TScheduleIncrement* item = AddIncrement();
    // Each minimum triggers the ordering pass, so a table must ascend in steps of at least 1 kg to
    // be stored as written.
    item->SetMinCwt(band.MinCwt);
    item->SetIncrement(band.Increment);
  }
}

void TScheduleIncrementList::InitialiseForBull() {
  static constexpr TBand kBands[] = {{0, -0.52f}, {195, -0.30f}, {220, -0.20f}, {245, -0.10f}, {270, -0.09f},
                                     {295, 0},    {320, 0.05f},  {345, 0.10f},  {445, 0.05f},  {545, -0.15f}};
  Initialise(kBands);
}

void TScheduleIncrementList::InitialiseForSteer() {
  // A 200 kg carcass falls in the band from 195 and loses 0.28 $/kg. The bands at 270 and 295 both
  // carry 0 but remain separate ranges.
  static constexpr TBand kBands[] = {{0, -0.38f},  {160, -0.33f}, {195, -0.28f}, {220, -0.18f}, {245, -0.08f},
                                     {270, 0},     {295, 0},      {320, 0.05f},  {345, 0.08f}};
  Initialise(kBands);
}

void TScheduleIncrementList::InitialiseForHeifer() {
  static constexpr TBand kBands[] = {{0, -0.15f}, {195, -0.05f}, {220, 0}, {245, 0.05f}, {270, 0.10f}};
  Initialise(kBands);
}

void TScheduleIncrementList::InitialiseForCow() {
  static constexpr TBand kBands[] = {{0, -0.35f}, {145, -0.20f}, {170, -0.15f}, {195, -0.10f}, {220, 0}};
  Initialise(kBands);
}

void TScheduleIncrementList::InitialiseForLamb() {
  static constexpr TBand kBands[] = {{0, -0.70f}, {11.5f, -0.60f}, {13.2f, 0}, {21.3f, -0.40f}, {24.9f, -1.60f}};
  Initialise(kBands);
}

void TScheduleIncrementList::InitialiseForSheep() {
  // No band changes the price here; they only divide the weights into ranges.
  static constexpr TBand kBands[] = {{0, 0}, {18.5f, 0}, {20, 0}, {22, 0}, {24.5f, 0}};
  Initialise(kBands);
}

void TScheduleIncrementList::InitialiseForHind() {
  // Carcasses from 55 kg to below 70 kg carry no deduction, and it grows on both sides of that
  // range.
  static constexpr TBand kBands[] = {{0, -1.5f}, {45, -0.4f}, {50, -0.2f}, {55, 0},    {60, 0},
                                     {65, 0},    {70, -0.2f}, {75, -0.5f}, {80, -0.7f}};
  Initialise(kBands);
}

// Stags share the hind table, so an edit there changes both.
void TScheduleIncrementList::InitialiseForStag() { InitialiseForHind(); }
