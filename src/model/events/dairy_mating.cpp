/*
 * Describes a mating by a head count, a spread of conceptions and a pattern of submissions, and
 * expands them into whole cows per day. FillMatingDays first turns the spread into conception
 * days, then deals submissions out to them, carrying fractions forward in both steps so that
 * rounding does not build up. The date limits depend on where the object sits: within a mating
 * history they follow the owning event, otherwise the calendar's run.
 */
#include "model/events/dairy_mating.h"

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/birth_spread.h"
#include "model/events/mating_day_list.h"
#include "model/events/mating_history.h"
#include "model/events/submission.h"
#include "model/events/submission_week.h"

TDairyMating::TDairyMating(TUndoObject* AParent)
    : TMobEvent(AParent),
      FNumMated(std::make_unique<TUndoInteger>(this)),
      FOnceADay(std::make_unique<TUndoBoolean>(this)),
      FSpread(std::make_unique<TBirthSpread>(this)),
      FSubmission(std::make_unique<TSubmission>(this)) {
  FSubmission->SetToDefaultPattern();
}

TDairyMating::~TDairyMating() = default;

int32_t TDairyMating::GetNumMated() const { return FNumMated->GetValue(); }

void TDairyMating::SetNumMated(int32_t AValue) {
  // An equal value is not written, so the undoable value is touched only by a real change.
  if (AValue != FNumMated->GetValue()) FNumMated->SetValue(AValue);
}

bool TDairyMating::GetOnceADay() const { return FOnceADay->GetValue(); }

void TDairyMating::SetOnceADay(bool AValue) { FOnceADay->SetValue(AValue); }

bool TDairyMating::GetHistorical() const {
  const TUndoObject* parent = GetParent();
  return parent && parent->InheritsFrom(TMatingHistory::ClassInfo());
}

double TDairyMating::GetMaxDate() const {
  // GetHistorical also proves that the parent exists, which the GetParent()->GetParent() chain
  // needs. A history whose owner is not an event falls through to the calendar, and without a
  // calendar the date is 0.
  if (GetHistorical())
    if (const TUndoObject* owner = GetParent()->GetParent(); owner && owner->InheritsFrom(TMobEvent::ClassInfo()))
      return static_cast<const TMobEvent*>(owner)->GetEventDate();
  const TCalendar* cal = GetCal();
  return cal ? cal->GetRun().GetEndDate() : 0;
}

double TDairyMating::GetMinDate() const { return IncMonth(GetMaxDate(), -24); }

std::string TDairyMating::GetMaxDateAsString() const { return FormatDateTime("dd mmm yy", GetMaxDate()); }

std::string TDairyMating::GetCaption() const { return "Mate " + std::to_string(GetNumMated()); }

void TDairyMating::FillMatingDays(int32_t AN, TMatingDayList& ADays) const {
  ADays.Clear();
  double sum = 0;
  for (int c = 0; c < FSpread->GetWeeks(); ++c)
    for (int i = 0; i < 7; ++i) {
      // A week's percentage spread over seven days, hence 700. The remainder stays in sum and may
      // go negative after rounding up: 10 cows in one week of 100 % give 1, 2, 1, 2, 1, 2, 1,
      // again 10.
      sum += static_cast<double>(AN) * FSpread->GetPctByWeek(c) / 700;
      if (const int32_t r = RoundToInt32(sum); r > 0) {
        TMatingDay* day = ADays.AddDay();
        day->Number = r;
        day->MatingDay = 7 * c + i;
        sum -= r;
      }
    }
  // Submissions are dealt from the latest day back, so the latest conception day has to come
  // first; the second Reverse restores date order.
  ADays.Reverse();
  double total = 0;
  int cursor = 0;
  // Without a conception day there is nobody to submit: the submission step ends.
  for (int w = FSubmission->GetCount() - 1; w >= 0 && ADays.GetCount() > 0; --w) {
    const TSubmissionWeek* week = FSubmission->GetWeek(w);
    for (int d = 6; d >= 0; --d) {
      total += static_cast<double>(AN) * week->GetPct() / 700;
      // Deals out the whole cows due so far, one conception day at a time. With 5 due and a day of
      // 3 cows, that day is taken whole and the other 2 go to the next day. Each day holds at
      // least one cow, so total falls on each pass and the loop ends.
      for (int32_t r = RoundToInt32(total); r > 0; r = RoundToInt32(total)) {
        // Wraps round when each conception day has had a turn, so later rounds add further
        // submissions to the same days.
        if (cursor >= ADays.GetCount()) cursor = 0;
        TMatingDay* day = ADays.GetDay(cursor);
        // Fewer cows are due than the day holds, so the day is split at r. The day pointer is used
        // again afterwards and must still refer to the entry at the cursor.
        if (r < day->Number) ADays.SplitDay(cursor, r);
        total -= day->Number;
        day->AddSubmission(7 * w + d, week->GetAI());
        ++cursor;
      }
    }
  }
  ADays.Reverse();
}

TUndoObject* TDairyMating::GetChild(int AIndex) const {
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FNumMated.get();
    case 1:
      return FOnceADay.get();
    case 2:
      return FSpread.get();
    case 3:
      return FSubmission.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TDairyMating::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"NumMated", "OnceADay", "Spread", "Submission"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TDairyMating::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  if (v > 6316) {
    FNumMated->ReadStream(AStream);
    FSpread->ReadStream(AStream);
  } else {
    // Steps over the older bytes so that what follows is read from the right place; NumMated and
    // Spread keep their values.
    AStream.Seek(21);
  }
  // Records up to 6318 carry no pattern, so the one set at construction stays.
  if (v > 6318) FSubmission->ReadStream(AStream);
}

void TDairyMating::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  FNumMated->WriteStream(AStream);
  FSpread->WriteStream(AStream);
  FSubmission->WriteStream(AStream);
}
