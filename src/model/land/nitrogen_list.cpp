/*
 * Holds the nitrogen applications of a block and answers questions about them by adding up over
 * the items. Totals come in three kinds: over the whole list, over applications that start in the
 * display period, and for a given date or month. Except for the cached list of visible items, sums
 * are worked out afresh on each call, so they follow edits to the items without any refresh. Items
 * are also created, dropped by month and tidied after being copied here.
 */
#include "model/land/nitrogen_list.h"

#include <typeinfo>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "model/land/block.h"
#include "model/land/land_event_owner_query.h"
#include "model/land/nitrogen.h"
#include "model/land/paddock_pointer_list.h"

TNitrogenList::TNitrogenList(TUndoObject* AParent) : TLandEventList(AParent, &TNitrogen::ClassInfo()) {}

// Throws for a missing item or one of another class and never returns null, which is why the loops
// here use the result unchecked.
TNitrogen* TNitrogenList::GetNitrogen(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TNitrogen::ClassInfo())) throw std::bad_cast();
  return static_cast<TNitrogen*>(item);
}

// Rebuilt only when the cache is not intact; Change calls TouchVisible after the inherited work.
TAuxNitrogenList& TNitrogenList::GetVisible() {
  if (FVisible.GetIntact()) return FVisible;
  FVisible.Clear();
  for (int i = 0; i < GetCount(); ++i)
    if (TNitrogen* n = GetNitrogen(i); n->GetVisible()) FVisible.Add(n);
  FVisible.SetIntact(true);
  FVisible.Sort();
  return FVisible;
}

float TNitrogenList::GetAmount() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetNitrogen(i)->GetAmount();
  return sum;
}

float TNitrogenList::GetCost() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetNitrogen(i)->GetBestCost();
  return sum;
}

// The start date alone decides: an application that starts in the display counts in full, even if
// its window runs on beyond it.
float TNitrogenList::GetDisplayAmount() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TNitrogen* n = GetNitrogen(i); n->GetStartsInDisplay()) sum += n->GetAmount();
  return sum;
}

float TNitrogenList::GetDisplayCost() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TNitrogen* n = GetNitrogen(i); n->GetStartsInDisplay()) sum += n->GetBestCost();
  return sum;
}

bool TNitrogenList::GetPastureAreaExceeded() {
  TBlock* block = GetBlock();
  auto* owner = dynamic_cast<TLandEventOwnerQuery*>(block);
  if (!owner) return false;
  const double blockArea = block->GetArea();
  for (const TLandPeriodAreas& period : owner->GetLandPeriodAreas())
    if (period.NitrogenArea > 0 && double{period.CropArea} + period.NitrogenArea > blockArea + 0.1) {
      FWarningMonth = FormatDateTime("mmm yy", period.FirstDay);
      return true;
    }
  return false;
}

std::string TNitrogenList::GetQAString() const {
  TBlock* block = GetBlock();
  const float area = block ? block->GetArea() : 0;
  // Covers both a missing block and one without area, and keeps the division below from a zero
  // divisor.
  if (area == 0) return std::string();
  return FormatPattern(GetDisplayAmount() / area, "0");
}

float TNitrogenList::GetNAmountAppliedOn(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TNitrogen* n = GetNitrogen(i); n->GetDate1() == ADate) sum += n->GetAmount();
  return sum;
}

// The whole response is booked on the first day, 800 kg DM for 2 ha at 40 and 10, whereas
// GetGrowthOn spreads it over the window.
float TNitrogenList::GetNResponseAppliedOn(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TNitrogen* n = GetNitrogen(i); n->GetDate1() == ADate) sum += n->GetAmount() * n->GetResponse();
  return sum;
}

// Goes by the dates alone, while GetGrowthAreaOn also leaves out zero rates and moves dates in a
// long-term farm. Overlapping strips are each counted in full.
float TNitrogenList::GetNAreaOn(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TNitrogen* n = GetNitrogen(i); n->GetDate1() <= ADate && ADate <= n->GetDate2()) sum += n->GetArea();
  return sum;
}

float TNitrogenList::GetGrowthOn(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetNitrogen(i)->GetGrowthOn(ADate);
  return sum;
}

float TNitrogenList::GetGrowthAreaOn(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetNitrogen(i)->GetGrowthAreaOn(ADate);
  return sum;
}

// ASubCode 0 takes the whole month and a negative AUnit takes every unit. Otherwise the unit is
// the one holding the block on the start date, and without a block nothing matches.
float TNitrogenList::GetCostByMonth(int ACode, int ASubCode, int AUnit) const {
  TBlock* block = GetBlock();
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TNitrogen* n = GetNitrogen(i);
    if (n->GetMonthCode() != ACode || (ASubCode != 0 && n->GetSubCode() != ASubCode)) continue;
    if (AUnit >= 0 && (!block || block->GetAllocation().GetByDate(n->GetDateInt1()) != AUnit)) continue;
    sum += n->GetBestCost();
  }
  return sum;
}

// Only items made here are reused, so an application entered by the user in the same month is left
// alone. The new one has rate 0 and adds no amount or growth until a rate is set.
TNitrogen* TNitrogenList::FindOrCreateNitrogen(int ACode) {
  for (int i = 0; i < GetCount(); ++i)
    if (TNitrogen* n = GetNitrogen(i); n->GetMonthCode() == ACode && n->GetAutoCreated()) return n;
  auto* n = static_cast<TNitrogen*>(AddItem());
  n->SetDate1(SubMonthStartDate(ACode, 0));
  n->SetRate(0);
  n->SetName("1 " + MonthCodeCaption(ACode));
  n->SetAutoCreated(true);
  return n;
}

void TNitrogenList::ResolvePaddocks() {
  for (int i = 0; i < GetCount(); ++i) GetNitrogen(i)->ResolvePaddocks();
}

void TNitrogenList::DropAfter(int ACode) {
  // The index moves on only when nothing was deleted, since the next item slides into the freed
  // place.
  for (int i = 0; i < GetCount();)
    if (GetNitrogen(i)->GetMonthCode1() > ACode)
      DeleteItem(i);
    else
      ++i;
}

void TNitrogenList::DropBefore(int ACode) { DeleteEndingBefore(ACode); }

TUndoObject* TNitrogenList::AddItem() { return AddNamedItem("Nitrogen"); }

void TNitrogenList::Change() {
  TLandEventList::Change();
  TouchVisible();
}

int TNitrogenList::GetSize() const { return GetStoredSize(); }

void TNitrogenList::WriteStream(TMemoryStream& AStream) const { WriteStored(AStream); }

void TNitrogenList::WriteStream2(TMemoryStream& AStream) const { WriteStored2(AStream); }

void TNitrogenList::AfterExtendCopy(TLandEvent& ACopy) {
  auto& copy = static_cast<TNitrogen&>(ACopy);
  // With no paddocks the copy's area is its own stored value again. Clearing the comment also
  // removes any NPK grade, so an unassigned type becomes unknown in the copy.
  copy.GetPaddockList().Clear();
  copy.SetComment("");
}
