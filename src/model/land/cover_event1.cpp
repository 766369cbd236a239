/*
 * Reduces a farm cover event to one figure, the best cover, which is either a directly entered
 * farm average or the area-weighted mean of the paddock covers. The display cover, the caption and
 * the tests for enough, empty and computed build on that figure, and some of them also look at the
 * unsaved computed cover. The date is reduced to whole days before it is turned into month codes
 * and ten-day parts. The legacy reader and writer must keep the same field order, since version
 * checks alone decide which trailing fields are present.
 */
#include "model/land/cover_event1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_single.h"
#include "common/text/date_time_format.h"
#include "model/links/import_event_id.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"

namespace {

// Entry 0 names a child that the base class supplies; GetChild here answers only 1 to 5 itself.
const char* const kCoverEvent1ChildNames[] = {"Name", "EventDate", "Paddocks", "AverageOnly", "Cover", "Source"};

}  // namespace

TCoverEvent1::TCoverEvent1(TUndoObject* AParent)
    : TFarmObject(AParent),
      FEventDate(std::make_unique<TUndoDate>(this)),
      FPaddocks(std::make_unique<TCoverPaddockList>(this)),
      FAverageOnly(std::make_unique<TUndoBoolean>(this)),
      FCover(std::make_unique<TUndoSingle>(this)),
      FSource(std::make_unique<TImportEventID>(this)) {}

TCoverEvent1::~TCoverEvent1() = default;

double TCoverEvent1::GetEventDate() const { return FEventDate->GetValue(); }

void TCoverEvent1::SetEventDate(double AValue) { FEventDate->SetValue(AValue); }

int TCoverEvent1::GetDateInt() const { return FEventDate->AsInt(); }

bool TCoverEvent1::GetAverageOnly() const { return FAverageOnly->GetValue(); }

void TCoverEvent1::SetAverageOnly(bool AValue) { FAverageOnly->SetValue(AValue); }

float TCoverEvent1::GetCover() const { return FCover->GetValue(); }

void TCoverEvent1::SetCover(float AValue) { FCover->SetValue(AValue); }

// Paddocks without an area or a cover are left out of both sums, so an unmeasured paddock does not
// pull the mean down. For example, 2 ha at 2000, 3 ha at 1500 and 5 ha at 0 give 8500 / 5 = 1700.
float TCoverEvent1::GetAverageCover() const {
  double sum = 0, area = 0;
  for (int i = 0; i < FPaddocks->GetCount(); ++i) {
    const TCoverPaddock* paddock = FPaddocks->GetPaddock(i);
    const double paddockArea = paddock->GetArea();
    if (paddockArea > 0 && paddock->GetCover() > 0) {
      sum += paddock->GetCover() * paddockArea;
      area += paddockArea;
    }
  }
  return area > 0 ? static_cast<float>(sum / area) : 0;
}

float TCoverEvent1::GetBestCover() const { return GetAverageOnly() ? GetCover() : GetAverageCover(); }

void TCoverEvent1::SetBestCover(float AValue) {
  // Only whole numbers are compared: with a best cover of 1700.6, setting 1700 changes nothing and
  // the event keeps using its paddocks, while 1701 turns it into an average-only event. The
  // paddock covers stay stored but no longer count.
  if (std::trunc(AValue) == std::trunc(GetBestCover())) return;
  // Cover is set before the switch, so that GetBestCover never returns the previous Cover in
  // between.
  SetCover(AValue);
  SetAverageOnly(true);
}

bool TCoverEvent1::GetEnough() const { return GetBestCover() >= 200 || FComputed >= 200; }

float TCoverEvent1::GetDisplayCover() const {
  const float best = GetBestCover();
  // With a best cover of 0, Enough can only come from Computed, so a computed cover is shown from
  // 200 upwards. GetIsComputed has no such limit and is true for 150 as well.
  return best == 0 && GetEnough() ? FComputed : best;
}

bool TCoverEvent1::GetIsComputed() const { return GetBestCover() == 0 && FComputed > 0; }

// Computed plays no part here: an event that has nothing but a computed cover still counts as
// empty.
bool TCoverEvent1::GetEmpty() const { return GetAverageOnly() ? GetBestCover() <= 0 : !FPaddocks->GetAny(); }

float TCoverEvent1::GetMaxCover() const {
  float most = 0;
  for (int i = 0; i < FPaddocks->GetCount(); ++i) {
    const TCoverPaddock* paddock = FPaddocks->GetPaddock(i);
    if (paddock->GetArea() > 0) most = std::max(most, paddock->GetCover());
  }
  return most;
}

// Uses the same filter as GetAverageCover, so this is the area that average is divided by; keep
// the two conditions alike.
float TCoverEvent1::GetTotArea() const {
  double area = 0;
  for (int i = 0; i < FPaddocks->GetCount(); ++i) {
    const TCoverPaddock* paddock = FPaddocks->GetPaddock(i);
    if (paddock->GetArea() > 0 && paddock->GetCover() > 0) area += paddock->GetArea();
  }
  return static_cast<float>(area);
}

int TCoverEvent1::GetMonthCode() const { return DateToMonthCode(GetDateInt()); }

int TCoverEvent1::GetSubCode() const {
  int year, month, day;
  DecodeDate(GetDateInt(), year, month, day);
  // Part 3 takes whatever is left of the month, from 8 days in a 28-day February to 11 in a 31-day
  // month.
  return day <= 10 ? 1 : day <= 20 ? 2 : 3;
}

void TCoverEvent1::GetBoundaryCodes(int& ACode, int& ASubCode, int& ADelta) const {
  int year, month, day;
  DecodeDate(GetDateInt(), year, month, day);
  const int days = DaysInMonth(year, month);
  // The day falls in part 2 either way; the adjustment only lowers ADelta from 5 to 4.
  if (days == 28 && day == 25) day = 24;
  ACode = DateToMonthCode(GetDateInt());
  // The 3rd of March gives February, part 3, distance 3; the 13th gives part 1, distance 3; the
  // 28th of a 31-day month gives part 3, distance 3. ACode moves back a month only in this first
  // case.
  if (day <= 5) {
    ACode = PrevMonthCode(ACode);
    ASubCode = 3;
    ADelta = day;
  } else if (day <= 15) {
    ASubCode = 1;
    ADelta = std::abs(day - 10);
  } else if (day <= 25) {
    ASubCode = 2;
    ADelta = std::abs(day - 20);
  } else {
    ASubCode = 3;
    ADelta = days - day;
  }
}

std::string TCoverEvent1::GetDateAsString() const { return FormatDateTime("dd mmm yy", GetDateInt()); }

std::string TCoverEvent1::GetCaption() const {
  std::string caption = GetDateAsString() + " Cover";
  const float display = GetDisplayCover();
  // The space in the pattern separates the number from the word before it.
  if (display > 0) caption += FormatPattern(display, " 0");
  return caption;
}

bool TCoverEvent1::GetCanDelete() const { return FSource->GetSource() != esFarmIQ; }

TUndoObject* TCoverEvent1::GetChild(int AIndex) const {
  switch (AIndex) {
    case 1:
      return FEventDate.get();
    case 2:
      return FPaddocks.get();
    case 3:
      return FAverageOnly.get();
    case 4:
      return FCover.get();
    case 5:
      return FSource.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TCoverEvent1::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 6 ? kCoverEvent1ChildNames[AIndex] : TFarmObject::GetChildName(AIndex);
}

void TCoverEvent1::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FEventDate->ReadStream(AStream);
  FPaddocks->ReadStream(AStream);
  // The fields follow one another without tags, so reading one that an older stream lacks would
  // consume the bytes of whatever comes next. A stream of version 7002 has AverageOnly and Cover
  // but no Source.
  if (v > 6383) {
    FAverageOnly->ReadStream(AStream);
    FCover->ReadStream(AStream);
  }
  if (v > 7002) FSource->ReadStream(AStream);
}

void TCoverEvent1::WriteStream(TMemoryStream& AStream) const {
  FEventDate->WriteStream(AStream);
  FPaddocks->WriteStream(AStream);
  // Returning here also skips Source, whatever the later layout check would say.
  if (GetLegacyLayout6371()) return;
  FAverageOnly->WriteStream(AStream);
  FCover->WriteStream(AStream);
  // Only readers above 7002 know the source: an older layout without it reads back whole in those versions.
  if (!GetLegacyLayout646()) FSource->WriteStream(AStream);
}
