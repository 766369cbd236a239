/*
 * Keeps a block's crops and answers questions about them: area on a day, cash value by feed class,
 * fodder crops and overfilled land periods. Most methods walk the list through GetCrop and read
 * dates, area and feed from the crop itself, so little is stored here beyond a cached sorted view,
 * which Change marks stale, and the last warning month. Other methods rework the plan's time span
 * by splitting wrapped crops, copying crops into new months, moving years or cutting off early
 * months. Feeds must be resolved before the sums by class or DeleteInvalidCrops are used, because
 * an unresolved feed reads as none.
 */
#include "model/feed/crop_list.h"

#include <typeinfo>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/undo_pointer_list.h"
#include "common/series/missing_single.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/feed/crop.h"
#include "model/feed/feed_list.h"
#include "model/land/block.h"
#include "model/land/land_event_owner_query.h"

TCropList::TCropList(TUndoObject* AParent) : TLandEventList(AParent, &TCrop::ClassInfo()) {}

// Throws std::bad_cast for a null item as well as for one of another class, so callers here
// dereference the result without a test.
TCrop* TCropList::GetCrop(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TCrop::ClassInfo())) throw std::bad_cast();
  return static_cast<TCrop*>(item);
}

// Refills the view only when it is no longer intact. The reference is to a member, so a later call
// after a change can refill the list a caller still holds.
TAuxCropList& TCropList::GetVisible() {
  if (!FVisible.GetIntact()) {
    FVisible.Clear();
    for (int i = 0; i < GetCount(); ++i)
      if (TCrop* crop = GetCrop(i); crop->GetVisible()) FVisible.Add(crop);
    FVisible.Sort();
    FVisible.SetIntact(true);
  }
  return FVisible;
}

TCrop* TCropList::AddCrop(TFeed* AFeed) {
  auto* crop = static_cast<TCrop*>(AddItem());
  crop->SetFeed(AFeed);
  // Replaces the name AddItem gave; without a feed that name stays.
  if (AFeed) crop->SetName(UniqueName(AFeed->GetName(), true));
  return crop;
}

namespace {

// Both end days count. With Date1 on 20 November and Date2 on 10 February of the same year the
// crop is wrapped: 5 January and 1 December are covered, 1 June is not.
bool CropCovers(const TCrop& ACrop, double ADate) {
  if (ACrop.GetDate2() < ACrop.GetDate1()) return ADate <= ACrop.GetDate2() || ADate >= ACrop.GetDate1();
  return ADate >= ACrop.GetDate1() && ADate <= ACrop.GetDate2();
}

}  // namespace

float TCropList::CropAreaOn(double ADate, TFeedClass AClass) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TCrop& crop = *GetCrop(i);
    const TFeed* feed = crop.GetFeed();
    if (feed && feed->GetFeedClass() == AClass && crop.GetInScope() && CropCovers(crop, ADate)) sum += crop.GetArea();
  }
  return sum;
}

float TCropList::CropAreaOn1(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TCrop& crop = *GetCrop(i); crop.GetInScope() && CropCovers(crop, ADate)) sum += crop.GetArea();
  return sum;
}

void TCropList::DeleteInvalidCrops() {
  // Runs backwards so that a deletion shifts only items already checked.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (!GetCrop(i)->GetFeed()) DeleteItem(i);
}

bool TCropList::HasPredecessor(const TCrop& ACrop) const {
  for (int i = 0; i < GetCount(); ++i) {
    const TCrop& other = *GetCrop(i);
    // Area and position are compared exactly, so a strip that differs by a rounding step does not
    // count as the same crop continued.
    if (&other != &ACrop && other.GetFeed() == ACrop.GetFeed() && other.GetArea() == ACrop.GetArea() &&
        other.GetMapPos1() == ACrop.GetMapPos1() && other.GetDate2() == ACrop.GetDate1() - 1)
      return true;
  }
  return false;
}

bool TCropList::BlockAreaExceeded() {
  TBlock* block = GetBlock();
  auto* owner = dynamic_cast<TLandEventOwnerQuery*>(block);
  // Also taken when there is no block, since the cast of a null pointer gives null; the block is
  // dereferenced only after this test.
  if (!owner) return false;
  const double blockArea = block->GetArea();
  // The crops as entered: the model fits the crop area into the block, so the fitted area never exceeds it.
  for (const TLandPeriodAreas& period : owner->GetLandPeriodAreas())
    if (period.RawCropArea > blockArea + 0.1) {
      FWarningMonth = FormatDateTime("mmm yy", period.FirstDay);
      return true;
    }
  return false;
}

float TCropList::ValueOfClasses(TFeedClass AClass1, TFeedClass AClass2) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TCrop& crop = *GetCrop(i);
    // A crop whose feed was lost is worth nothing rather than stopping the sum.
    if (const TFeed* feed = crop.GetFeed(); feed && (feed->GetFeedClass() == AClass1 || feed->GetFeedClass() == AClass2))
      sum += crop.GetCashValue();
  }
  return sum;
}

// Naming the class twice does not count a crop twice, because the two tests are joined by "or" on
// one crop.
float TCropList::ConservationValue() const { return ValueOfClasses(fcConserved, fcConserved); }

float TCropList::FeedCropValue() const { return ValueOfClasses(fcFeed, fcForage); }

float TCropList::CashCropValue() const { return ValueOfClasses(fcCashCrop, fcCashCrop); }

std::string TCropList::GetQAString(std::string_view AFeedName) const {
  std::string caption(AFeedName);
  // The 5 is the length of " (ha)": "Oats (ha)" is looked up as "Oats".
  if (const size_t at = caption.find(" (ha)"); at != std::string::npos) caption.erase(at, 5);
  const TCalendar* cal = GetCal();
  double area = 0;
  int count = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TCrop& crop = *GetCrop(i);
    const TFeed* feed = crop.GetFeed();
    if (!feed || feed->GetCaption() != caption) continue;
    // A crop that merely overlaps the display range counts with its full area. Without a calendar
    // no crop is left out by date.
    if (cal && (crop.GetDate2() < cal->GetDisplay().GetStartDate() || crop.GetDate1() > cal->GetDisplay().GetEndDate()))
      continue;
    area += crop.GetArea();
    ++count;
  }
  if (count == 0) return std::string();
  std::string text = FormatPattern(static_cast<float>(area), "0.0");
  // Two crops of 3.5 and 4 ha give "7.5 (2)", a single one of 4 ha just "4.0".
  if (count >= 2) text += " (" + std::to_string(count) + ")";
  return text;
}

int TCropList::FodderCount() {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TCrop* crop = GetCrop(i); crop->GetVisible() && crop->GetIsFodder()) ++count;
  return count;
}

TCrop* TCropList::GetFodderCrop(int AIndex) {
  // AIndex counts from 0. The counter advances only for visible fodder crops, as the tests before
  // it stop the evaluation for others.
  for (int i = 0, seen = 0; i < GetCount(); ++i)
    if (TCrop* crop = GetCrop(i); crop->GetVisible() && crop->GetIsFodder() && seen++ == AIndex) return crop;
  return nullptr;
}

void TCropList::DuplicateWrappedCrops() {
  for (int i = 0; i < GetCount(); ++i) {
    TCrop& wrapped = *GetCrop(i);
    if (!(wrapped.GetDate2() < wrapped.GetDate1())) continue;
    // Kept before the crop is moved, because the copy starts on this original day. A crop with
    // Date1 1 November 2020 and Date2 31 January 2020 becomes 1 November 2019 to 31 January 2020,
    // and its copy runs from 1 November 2020 to 31 January 2021.
    const double date1 = wrapped.GetDate1();
    wrapped.SetDate1(IncMonth(date1, -12));
    auto& copy = static_cast<TCrop&>(*InsertItem(i + 1));
    copy.SetName(UniqueName(wrapped.GetCaption(), true));
    // Must precede SetRawYieldPerHa, since a new feed brings its default yield and would overwrite
    // the copied one.
    copy.SetFeed(wrapped.GetFeed());
    copy.GetProductionCostActual().Assign(static_cast<const TMissingObject&>(wrapped.GetProductionCostActual()));
    copy.GetRegrassingCostActual().Assign(static_cast<const TMissingObject&>(wrapped.GetRegrassingCostActual()));
    copy.SetRegrassing(wrapped.GetRegrassing());
    copy.SetRawYieldPerHa(wrapped.GetRawYieldPerHa());
    copy.SetArea(wrapped.GetArea());
    copy.SetDate1(date1);
    copy.SetDate2(IncMonth(wrapped.GetDate2(), 12));
    // Steps over the copy just inserted at i + 1.
    ++i;
  }
}

void TCropList::Extend(const TCropList& ASource, int AMonths) {
  const TCalendar* cal = GetCal();
  const TCalendar* sourceCal = ASource.GetCal();
  if (ASource.GetCount() == 0 || !cal || !sourceCal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  // The new months are the last AMonths of the run; the lower bound of 0 covers a run shorter than
  // that.
  for (int m = std::max(0, months.GetCount() - AMonths); m < months.GetCount(); ++m) {
    const TMonth& month = *months.GetMonth(m);
    const TMonth* from = sourceCal->GetRun().GetCalMonth(month.GetMonth());
    if (!from) continue;
    // The distance from the source month to the new one, applied to both dates: from June 2020 to
    // June 2021 it is 12, so the crop keeps its length in calendar months.
    const int shift = MonthCodeDiff(from->GetCode(), month.GetCode());
    // The source may be this list: its copies start in later months and are not met again.
    const int count = ASource.GetCount();
    for (int i = 0; i < count; ++i) {
      const TCrop& source = *ASource.GetCrop(i);
      if (source.GetMonthCode1() != from->GetCode()) continue;
      const float yield = source.GetRawYieldPerHa();
      const std::string name = UniqueName(source.GetCaption(), true);
      auto& copy = static_cast<TCrop&>(*AddItem());
      copy.Assign(source);
      // Assign has just copied the source's content, so the name, feed, dates and comment are set
      // after it.
      copy.SetName(name);
      TFeedList* feeds = FindFeedList(&copy);
      if (const TFeed* feed = source.GetFeed(); feed && feeds) copy.SetFeed(&feeds->FindOrCreateMatch(*feed));
      copy.SetDate1(IncMonth(source.GetDate1(), shift));
      copy.SetDate2(IncMonth(source.GetDate2(), shift));
      // With paddocks the area would be their total; once they are cleared, GetArea answers the
      // stored area.
      copy.GetPaddocks()->Clear();
      copy.SetComment("");
      // Comes after SetFeed, which may have put in the matched feed's default yield.
      copy.SetRawYieldPerHa(yield);
    }
  }
}

void TCropList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) {
    TCrop& crop = *GetCrop(i);
    crop.SetDate1(IncMonth(crop.GetDate1(), 12 * AYears));
    crop.SetDate2(IncMonth(crop.GetDate2(), 12 * AYears));
  }
}

void TCropList::DropBefore(int ACode) {
  DeleteEndingBefore(ACode);
  // Feeding dates are read before the loop below moves any start date, so they are judged on the
  // crop's dates as they were.
  for (int i = 0; i < GetCount(); ++i)
    if (TCrop& crop = *GetCrop(i); DateToMonthCode(crop.GetFeedingDate()) < ACode) crop.SetRawYieldPerHa(0);
  const TCalendar* cal = GetCal();
  // Without a calendar the deletions and zeroed yields above stand, but no start date is moved.
  if (!cal) return;
  const double start = cal->GetRun().GetStartDate();
  for (int i = 0; i < GetCount(); ++i)
    if (TCrop& crop = *GetCrop(i); crop.GetDate1() < start) crop.SetDate1(start);
}

void TCropList::ResolvePaddocks() {
  for (int i = 0; i < GetCount(); ++i) GetCrop(i)->ResolvePaddocks();
}

// Needed before DeleteInvalidCrops, which would delete a crop whose feed reference is still
// unresolved.
void TCropList::ResolveFeeds() {
  for (int i = 0; i < GetCount(); ++i) GetCrop(i)->ResolveFeed();
}

TUndoObject* TCropList::AddItem() { return AddNamedItem("Crop"); }

void TCropList::Change() {
  // Touched before the notice goes on, so a receiver that asks for GetVisible gets a refilled
  // view.
  FVisible.Touch();
  TLandEventList::Change();
}

// The size and both writers use the stored forms, so they must keep to the same selection of
// crops; change them together.
int TCropList::GetSize() const { return GetStoredSize(); }

void TCropList::WriteStream(TMemoryStream& AStream) const { WriteStored(AStream); }

void TCropList::WriteStream2(TMemoryStream& AStream) const { WriteStored2(AStream); }
