/*
 * Models a crop on a block: its feed, dates, area and yield are stored as undoable children, while
 * costs, dry matter, feeding date and cash value are worked out on request. Most derived figures
 * start from GetArea and the yield per hectare, then convert through the feed for the month the
 * crop ends. Changes are passed up to the plan results so supplements are refreshed. After
 * reading, the feed reference has to be resolved against the feed list before those figures can be
 * used.
 */
#include "model/feed/crop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "common/draw/bitmap_painter.h"
#include "common/draw/color_utils.h"
#include "common/draw/flood_fill.h"
#include "platform/canvas/system_colors.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/daily_single.h"
#include "common/series/missing_single.h"
#include "common/series/annual_single.h"
#include "model/calendar/calendar.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/plan_results_query.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/block.h"
#include "model/land/land_event_owner_query.h"
#include "model/land/paddock_pointer_list.h"

namespace {

// Indexed by a child's position after the inherited ones, so the order must match the cases in
// GetChild.
const char* const kCropChildNames[] = {"Actual",     "Area",       "Comment", "StartDate", "EndDate",
                                       "Feed",       "ProductionCostActual", "RegrassingCostActual",
                                       "Regrassing", "YieldPerHa", "MapPos",  "MaxArea",   "Paddocks",
                                       "LifetimeID"};

constexpr float kMaxYieldPerHa = 100000;

// Starts with the object itself and climbs until an ancestor offers plan results; null when none
// does. The const_cast lets const methods reach the touch call.
TPlanResultsQuery* FindPlanResults(const TUndoObject* AObject) {
  for (const TUndoObject* o = AObject; o; o = o->GetParent())
    if (auto* query = dynamic_cast<const TPlanResultsQuery*>(o)) return const_cast<TPlanResultsQuery*>(query);
  return nullptr;
}

std::string LowerCropText(std::string AText) {
  // The step through unsigned char matters: tolower is undefined for a negative char, which
  // accented letters can be.
  for (char& c : AText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return AText;
}

}  // namespace

// A new crop starts and ends on the display's first day and takes the first feed in the list with
// its default yield. Without a calendar, block or feed list the matching fields keep their initial
// values. FFutureExpansion is owned here but is not offered by GetChild; only the legacy record
// carries it.
TCrop::TCrop(TUndoObject* AParent)
    : TLandEvent(AParent),
      FActual(std::make_unique<TUndoBoolean>(this)),
      FArea(std::make_unique<TUndoSingle>(this)),
      FComment(std::make_unique<TUndoString>(this)),
      FDate1(std::make_unique<TUndoDate>(this)),
      FDate2(std::make_unique<TUndoDate>(this)),
      FFeed(std::make_unique<TUndoObjectPointer>(this)),
      FProductionCostActual(std::make_unique<TMissingSingle>(this)),
      FRegrassingCostActual(std::make_unique<TMissingSingle>(this)),
      FRegrassing(std::make_unique<TUndoBoolean>(this)),
      FYieldPerHa(std::make_unique<TUndoSingle>(this)),
      FMapPos(std::make_unique<TUndoSingle>(this)),
      FMaxArea(std::make_unique<TUndoSingle>(this)),
      FPaddocks(std::make_unique<TPaddockPointerList>(this)),
      FFutureExpansion(std::make_unique<TUndoInteger>(this)) {
  FMaxArea->SetSuppressed(true);
  FImage.SetOnRebuild([this](TTreeImage& AImage) { RebuildImage(AImage); });
  if (const TCalendar* cal = GetCal()) {
    FDate1->SetValue(cal->GetDisplay().GetStartDate());
    FDate2->SetValue(cal->GetDisplay().GetStartDate());
  }
  if (const TBlock* block = GetBlock()) FPaddocks->SetDataList(block->GetPaddockList());
  TFeedList* feeds = FindFeedList(this);
  FFeed->SetDataList(feeds);
  if (feeds && feeds->GetCount() > 0) {
    FFeed->SetObject(feeds->GetFeed(0));
    FYieldPerHa->SetValue(feeds->GetFeed(0)->GetDefYield());
  }
}

TCrop::~TCrop() = default;

TCropList* TCrop::GetCropList() const { return dynamic_cast<TCropList*>(GetParent()); }

TFeed* TCrop::GetFeed() const { return dynamic_cast<TFeed*>(FFeed->GetObject()); }

void TCrop::SetFeed(TFeed* AFeed) {
  // Null is ignored, so this setter cannot leave a crop without a feed. Setting the same feed
  // again also stops here, which keeps a yield the user has changed from being reset to the
  // default.
  if (!AFeed || AFeed == GetFeed()) return;
  FFeed->SetObject(AFeed);
  FYieldPerHa->SetValue(AFeed->GetDefYield());
  TouchSupplements();
  FImage.Touch();
}

void TCrop::ResolveFeed() {
  // The list is looked up again because the crop's place in the tree, and so its feed list, may
  // differ from when it was constructed. The image follows since its colours come from the feed.
  FFeed->SetDataList(FindFeedList(this));
  FFeed->Resolve();
  FImage.Touch();
}

float TCrop::GetRawYieldPerHa() const { return FYieldPerHa->GetValue(); }

void TCrop::SetRawYieldPerHa(float AValue) {
  // Written as a negated range so that NaN, which fails every comparison, is refused too. Zero is
  // accepted and 100000 is not.
  if (!(AValue >= 0 && AValue < kMaxYieldPerHa) || AValue == GetRawYieldPerHa()) return;
  FYieldPerHa->SetValue(AValue);
  TouchSupplements();
}

bool TCrop::GetActual() const { return FActual->GetValue(); }

void TCrop::SetActual(bool AValue) { FActual->SetValue(AValue); }

bool TCrop::GetRegrassing() const { return FRegrassing->GetValue(); }

void TCrop::SetRegrassing(bool AValue) { FRegrassing->SetValue(AValue); }

std::string TCrop::GetComment() const { return FComment->GetValue(); }

void TCrop::SetComment(std::string_view AValue) { FComment->SetValue(AValue); }

float TCrop::GetMaxArea() const { return FMaxArea->GetValue(); }

void TCrop::SetMaxArea(float AValue) { FMaxArea->SetValue(AValue); }

int TCrop::GetFutureExpansion() const { return FFutureExpansion->GetValue(); }

void TCrop::UpdateActualFlag() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthEra era = cal->GetEraByCode(GetMonthCode1());
  // Only ever sets the flag: a crop moved to a future month keeps an Actual it already has.
  if (era == mePast || era == mePresent) SetActual(true);
}

float TCrop::GetArea() const {
  // While paddocks are linked their total is the area, and this getter writes it into FArea. A
  // value given to SetArea therefore lasts only until the next read; with no paddocks the stored
  // area stands.
  if (FPaddocks->GetCount() > 0) FArea->SetValue(FPaddocks->GetArea());
  return FArea->GetValue();
}

double TCrop::GetDate1() const { return FDate1->GetValue(); }

double TCrop::GetDate2() const { return FDate2->GetValue(); }

int TCrop::GetDays() const { return DaysThrough(GetDate1(), GetDate2()); }

float TCrop::GetMapPos1() const { return FMapPos->GetValue(); }

float TCrop::GetMapPos2() const { return static_cast<float>(double{GetMapPos1()} + GetArea()); }

TUndoPointerList* TCrop::GetPaddocks() const { return FPaddocks.get(); }

void TCrop::SetArea(float AValue) { FArea->SetValue(LimitArea(AValue)); }

void TCrop::SetDate1(double AValue) { FDate1->SetValue(AValue); }

void TCrop::SetDate2(double AValue) { FDate2->SetValue(AValue); }

// Both end days count, hence the minus 1: 10 days from day 100 end on day 109, and 1 day makes the
// two dates equal.
void TCrop::SetDays(int AValue) { SetDate2(GetDate1() + AValue - 1); }

void TCrop::SetMapPos1(float AValue) { FMapPos->SetValue(AValue); }

// Moves the far end by changing the area; MapPos1 stays where it is.
void TCrop::SetMapPos2(float AValue) { SetArea(static_cast<float>(double{AValue} - GetMapPos1())); }

bool TCrop::GetPrior() const {
  const TCalendar* cal = GetCal();
  // A crop whose two dates are equal is not prior, even when it lies before the run.
  return cal && GetDate2() > GetDate1() && GetDate2() < cal->GetRun().GetStartDate();
}

std::string TCrop::GetAreaAsString() const {
  const float area = GetArea();
  return FormatPattern(area, area < 10 ? "0.0" : "0");
}

bool TCrop::GetHasPredecessor() const {
  const TCropList* list = GetCropList();
  return list && list->HasPredecessor(*this);
}

// Establishment costs count only for a crop that starts inside the run: one starting on or before
// the run's first day, or following a predecessor, costs nothing. Without a calendar only the
// predecessor test applies.
bool TCrop::GetCostApplies() const {
  const TCalendar* cal = GetCal();
  if (cal && !(GetDate1() > cal->GetRun().GetStartDate())) return false;
  return !GetHasPredecessor();
}

float TCrop::GetProductionCostModel() const {
  const TFeed* feed = GetFeed();
  if (!feed || !GetCostApplies()) return 0;
  // For 4 ha at 300 per ha, yielding 10 units per ha at 20 per unit: 4 * 300 + 40 * 20 = 2000.
  return static_cast<float>(double{GetArea()} * feed->GetCostHa() + double{GetRawYield()} * feed->GetCostUnit());
}

float TCrop::GetProductionCostBest() const {
  // An entered cost wins whenever it exists, even at zero, and is not subject to GetCostApplies.
  return FProductionCostActual->GetExists() ? FProductionCostActual->GetValue() : GetProductionCostModel();
}

// Priced by the month the crop starts, and not limited by GetCostApplies as the production cost
// is.
float TCrop::GetRegrassingCostModel() const {
  if (!GetRegrassing()) return 0;
  const TPlanResultsQuery* results = FindPlanResults(this);
  return results ? static_cast<float>(double{GetArea()} * results->GetRegrassingCostHa(GetMonthCode1())) : 0;
}

float TCrop::GetRegrassingCostBest() const {
  return FRegrassingCostActual->GetExists() ? FRegrassingCostActual->GetValue() : GetRegrassingCostModel();
}

float TCrop::GetRawYield() const { return static_cast<float>(double{GetArea()} * GetRawYieldPerHa()); }

float TCrop::GetRawYieldDM() const {
  const TFeed* feed = GetFeed();
  return feed ? feed->UnitsToMeasure(GetRawYield(), GetMonthCode2(), fmStdDM) : 0;
}

float TCrop::GetUtilisedYieldPerHa() const {
  const TFeed* feed = GetFeed();
  if (!feed) return 0;
  const int month = MonthCodeMonth(GetMonthCode2());
  // Utilisation is a percentage for the calendar month of the end date: 10 units per ha at 85
  // gives 8.5.
  return static_cast<float>(double{GetRawYieldPerHa()} * feed->GetUtil2().GetByMonth(month, 0) / 100);
}

float TCrop::GetUtilisedYield() const { return static_cast<float>(double{GetArea()} * GetUtilisedYieldPerHa()); }

float TCrop::GetUtilisedYieldDM() const {
  const TFeed* feed = GetFeed();
  // Converts the raw yield, not GetUtilisedYield; the measure asked for is the only difference
  // from GetRawYieldDM.
  return feed ? feed->UnitsToMeasure(GetRawYield(), GetMonthCode2(), fmUtilStdDM) : 0;
}

float TCrop::GetCashValue() const {
  const TFeed* feed = GetFeed();
  if (!feed) return 0;
  return static_cast<float>(double{GetRawYield()} * feed->GetCashPrices().GetDailyByMonth(GetMonthCode2(), 0));
}

// A feed used after harvest is ready its delay after the end date. One fed in place is ready its
// delay after the start, except when the crop is already standing, either because it starts on the
// run's first day or because it continues a predecessor; then there is no wait.
double TCrop::GetFeedingDate() const {
  const TFeed* feed = GetFeed();
  if (!feed) return GetDate1();
  if (feed->GetPostHarvest()) return GetDate2() + feed->GetFeedDelay();
  const TCalendar* cal = GetCal();
  if ((cal && GetDate1() == cal->GetRun().GetStartDate()) || GetHasPredecessor()) return GetDate1();
  return GetDate1() + feed->GetFeedDelay();
}

// Classifies a forage crop by words in its feed's name, ignoring case. Turnips are tested first
// and give 2 with "globe", else 1; the list then gives 3 for kale up to 8 for maize. The first
// match wins, so a name with both kale and oats gives 3, and reordering the list changes the
// codes. 0 means not forage or not recognised.
int TCrop::GetFodderCode() const {
  const TFeed* feed = GetFeed();
  if (!feed || feed->GetFeedClass() != fcForage) return 0;
  const std::string name = LowerCropText(feed->GetName());
  if (name.find("turnips") != std::string::npos) return name.find("globe") != std::string::npos ? 2 : 1;
  static const std::array<const char*, 6> kKinds = {"kale", "rape", "swede", "oats", "triticale", "maize"};
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (name.find(kKinds[i]) != std::string::npos) return static_cast<int>(i) + 3;
  return 0;
}

std::string TCrop::GetCaption() const {
  std::string caption = GetName();
  const TFeed* feed = GetFeed();
  if (!feed) return caption;
  const std::string from = feed->GetName();
  const std::string to = feed->GetCaption();
  // An empty name would match at every position, so the loop below must not be entered with one.
  if (from.empty() || from == to) return caption;
  // The search resumes after the inserted text. Otherwise a caption that contains the name, such
  // as "Hay" becoming "Hay bales", would be found again and replaced without end.
  for (size_t at = caption.find(from); at != std::string::npos; at = caption.find(from, at + to.size()))
    caption.replace(at, from.size(), to);
  return caption;
}

void TCrop::Change() {
  TLandEvent::Change();
  TouchSupplements();
}

void TCrop::TouchSupplements() const {
  if (TPlanResultsQuery* results = FindPlanResults(this)) results->TouchSupplements();
}

TUndoObject* TCrop::GetChild(int AIndex) const {
  // Subtracting the inherited count gives this class's own position; a negative or too large one
  // goes to the base class.
  switch (AIndex - TLandEvent::GetChildCount()) {
    case 0: return FActual.get();
    case 1: return FArea.get();
    case 2: return FComment.get();
    case 3: return FDate1.get();
    case 4: return FDate2.get();
    case 5: return FFeed.get();
    case 6: return FProductionCostActual.get();
    case 7: return FRegrassingCostActual.get();
    case 8: return FRegrassing.get();
    case 9: return FYieldPerHa.get();
    case 10: return FMapPos.get();
    case 11: return FMaxArea.get();
    case 12: return FPaddocks.get();
    case 13: return &GetLifetimeID();
    default: return TLandEvent::GetChild(AIndex);
  }
}

int TCrop::GetChildID(int AIndex) const {
  // The paddocks came after a child since dropped: no child has 13.
  const int i = AIndex - TLandEvent::GetChildCount();
  // Own position 12, the paddocks, takes the ID one above its index, and so does the lifetime ID
  // after it. Closing the gap would change the IDs of both.
  return i >= 12 && i < kOwnChildren ? AIndex + 1 : TLandEvent::GetChildID(AIndex);
}

std::string TCrop::GetChildName(int AIndex) const {
  const int i = AIndex - TLandEvent::GetChildCount();
  return i >= 0 && i < kOwnChildren ? kCropChildNames[i] : TLandEvent::GetChildName(AIndex);
}

bool TCrop::GetIncludeChildInJSON(int AIndex) const {
  // Leaves an empty name out of the JSON. The child is found by its name among the inherited ones,
  // so its index may change.
  if (AIndex < TLandEvent::GetChildCount() && TLandEvent::GetChildName(AIndex) == "Name") return !GetName().empty();
  return TLandEvent::GetIncludeChildInJSON(AIndex);
}

// Rebuilds the two dates from one flag per half month, held in calendar order from January. The
// run's months are walked in their own order, so a run starting in July looks at flags 12 and 13
// first.
void TCrop::ReadHalfMonthFlags(TMemoryStream& AStream) {
  std::array<bool, 24> flags{};
  // All 24 bytes are taken before any return, so the stream stands at the next field even without
  // a calendar.
  for (bool& flag : flags) flag = AStream.ReadByte() != 0;
  FDate1->SetValue(0);
  FDate2->SetValue(0);
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  const int count = std::min(12, months.GetCount());
  bool previous = false;
  for (int i = 0; i < count; ++i) {
    const TMonth& month = *months.GetMonth(i);
    for (int half = 0; half < 2; ++half) {
      const bool flag = flags[static_cast<size_t>(2 * (month.GetMonth() - 1) + half)];
      const double date = half == 0 ? month.GetStartDate() : month.GetMidDate();
      // A flag turning on starts the crop at that half; one turning off ends it the day before.
      // Flags set from early March to early April give 1 March to the day before April's mid date.
      if (flag && !previous) FDate1->SetValue(date);
      if (!flag && previous) FDate2->SetValue(date - 1);
      previous = flag;
    }
  }
  // A crop still growing in the last half never meets a cleared flag, so its end is the last
  // month's end.
  if (FDate2->GetValue() == 0 && count > 0) FDate2->SetValue(months.GetMonth(count - 1)->GetEndDate());
}

// Legacy record: a 4-byte 0 (read after 6302), Name, an ignored integer (before 5150), Feed (a 4-byte index),
// ProductionCostActual (the bare value read as absent after 6337, the optional value from 6356), RegrassingCostActual
// (after 6356), Regrassing (after 5574), an ignored integer (before 6205), YieldPerHa, the dates (from 6136; 24
// half-month flags before), an ignored integer list (5141-6135), Area (after 5549), an ignored integer (6122-6204),
// MapPos (after 6203), Comment (after 6311), FutureExpansion (after 6335), Actual (after 6503). The dates are then
// kept inside the run.
void TCrop::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // The legacy record has no lifetime ID, and one left from before would otherwise survive the
  // read.
  GetLifetimeID().Clear();
  if (v > 6302) AStream.Seek(4);
  TLandEvent::ReadStream(AStream);  // the name
  if (v < 5150) AStream.Seek(4);
  FFeed->ReadStream(AStream);
  const TBlock* block = GetBlock();
  const auto* owner = dynamic_cast<const TLandEventOwnerQuery*>(block);
  // During an import the feed reference is left unresolved here.
  if (!owner || !owner->GetImporting()) ResolveFeed();
  if (v > 6337 && v < 6356) {
    // These versions stored the bare value and no flag: it is read as absent.
    FProductionCostActual->ReadValueOnly(AStream);
    FProductionCostActual->SetExists(false);
  } else if (v >= 6356) {
    FProductionCostActual->ReadStream(AStream);
  }
  if (v > 6356) FRegrassingCostActual->ReadStream(AStream);
  if (v > 5574) FRegrassing->ReadStream(AStream);
  if (v < 6205) AStream.Seek(4);
  FYieldPerHa->ReadStream(AStream);
  if (v >= 6136) {
    FDate1->ReadStream(AStream);
    FDate2->ReadStream(AStream);
  } else {
    ReadHalfMonthFlags(AStream);
  }
  if (v > 5140 && v < 6136) {
    // An integer list these files kept, no longer used.
    const int32_t count = AStream.ReadInt32();
    // Widened to 64 bits before multiplying so a large count cannot overflow; a zero or negative
    // count skips nothing.
    if (count > 0) AStream.Seek(int64_t{count} * 4);
  }
  // Fields an older version lacks are passed over and keep the value the crop already had.
  if (v > 5549) FArea->ReadStream(AStream);
  if (v > 6121 && v < 6205) AStream.Seek(4);
  if (v > 6203) FMapPos->ReadStream(AStream);
  if (v > 6311) FComment->ReadStream(AStream);
  if (v > 6335) FFutureExpansion->ReadStream(AStream);
  if (v > 6503) FActual->ReadStream(AStream);
  if (const TCalendar* cal = GetCal()) {
    const double start = cal->GetRun().GetStartDate();
    const double end = cal->GetRun().GetEndDate();
    // std::clamp is undefined when the low bound exceeds the high one. With a run from day 100 to
    // 465, a crop from 50 to 120 becomes 100 to 120, and one wholly earlier shrinks to day 100.
    if (start <= end) {
      FDate1->SetValue(std::clamp(FDate1->GetValue(), start, end));
      FDate2->SetValue(std::clamp(FDate2->GetValue(), start, end));
    }
  }
}

void TCrop::WriteStream(TMemoryStream& AStream) const {
  // The four bytes ReadStream skips at the head. The fields below must keep the order it reads for
  // the newest version; paddocks, MaxArea and the lifetime ID are not in this record.
  AStream.WriteInt32(0);
  TLandEvent::WriteStream(AStream);  // the name
  FFeed->WriteStream(AStream);
  FProductionCostActual->WriteStream(AStream);
  FRegrassingCostActual->WriteStream(AStream);
  FRegrassing->WriteStream(AStream);
  FYieldPerHa->WriteStream(AStream);
  FDate1->WriteStream(AStream);
  FDate2->WriteStream(AStream);
  FArea->WriteStream(AStream);
  FMapPos->WriteStream(AStream);
  FComment->WriteStream(AStream);
  FFutureExpansion->WriteStream(AStream);
  FActual->WriteStream(AStream);
}

void TCrop::ReadStream2(TMemoryStream& AStream) {
  GetLifetimeID().Clear();
  TLandEvent::ReadStream2(AStream);
  // Has to follow the base read, which brings in the feed reference being resolved.
  ResolveFeed();
}

char TCrop::ReadJSON(TMemoryStream& AStream) {
  GetLifetimeID().Clear();
  const char result = TLandEvent::ReadJSON(AStream);
  ResolveFeed();
  return result;
}

// Draws a 16 by 16 solid with a lighter upper face and a darker front band in the feed's colour,
// or all silver when there is no feed or no area.
void TCrop::RebuildImage(TTreeImage& AImage) const {
  const TFeed* feed = GetFeed();
  const bool plain = !feed || GetArea() <= 0;
  const TColour top = plain ? clSilver : feed->GetColor();
  const TColour band = plain ? clSilver : DarkenHalf(feed->GetColor());
  TBitmap bitmap(16, 16);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(static_cast<TColour>(GetListViewFaceColor()));
  painter.FillRect({0, 0, 16, 16});
  painter.SetPenColour(clBlack);
  painter.MoveTo(4, 4);
  painter.LineTo(11, 4);
  painter.LineTo(13, 8);
  painter.LineTo(13, 12);
  painter.LineTo(2, 12);
  painter.LineTo(2, 9);
  painter.LineTo(4, 4);
  painter.MoveTo(2, 9);
  painter.LineTo(13, 9);
  // The fills spread until they meet black, so the outline and the dividing line at height 9 must
  // be drawn first. One seed lies above that line and one below.
  FloodFillToBorder(bitmap, 8, 6, clBlack, top);
  FloodFillToBorder(bitmap, 8, 10, clBlack, band);
  AImage.SetBitmap(std::move(bitmap));
}
