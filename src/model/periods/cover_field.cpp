/*
 * Keeps a field's total and its values at both ends of the period in step when periods are added,
 * joined, cut or scaled. The arithmetic sits in static functions on plain TValues; the node
 * methods read their values, pass them on with the days, and store the result. The total is shared
 * out by days, while the end values are interpolated along a straight line or taken from the
 * outermost periods.
 */
#include "model/periods/cover_field.h"

#include <cassert>

#include "model/periods/source_range.h"

TCoverField::~TCoverField() = default;

void TCoverField::AddShare(TValues& AInto, const TValues& ASource, const TAddFromPass& APass, float ADays,
                           float ASourceDays) {
  double a, b;
  // When the test fails, the end values stay as they are and only the total below takes its share.
  if (SourceContainsReceiver(APass, ASourceDays, a, b)) {
    // Values: interpolate the source's start-to-finish change at the receiver's first and last day.
    const double diff = static_cast<double>(ASource.Finish) - ASource.Start;
    // Here a is measured forward from the source's start and b back from its finish. With a source
    // running from 100 to 200, a = 0.2 and b = 0.3, Start gains 120 and Finish gains 170.
    AInto.Start = static_cast<float>(AInto.Start + ASource.Start + a * diff);
    AInto.Finish = static_cast<float>(AInto.Finish + ASource.Finish - b * diff);
  }
  // The total as a simple field adds its share: the source's daily value over the receiver's days.
  const double sourceDays = ASourceDays;
  // A source without days adds nothing instead of dividing by zero. Otherwise a total of 300 over
  // 30 days is 10 a day, and a receiver of 10 days gains 100.
  const float daily = sourceDays > 0 ? static_cast<float>(ASource.Total / sourceDays) : 0.0f;
  AInto.Total = static_cast<float>(static_cast<double>(AInto.Total) + static_cast<double>(daily) * ADays);
}

void TCoverField::AddAdjacent(TValues& AInto, const TValues& ASource, bool AIsFirst, bool AIsLast) {
  AInto.Total = static_cast<float>(static_cast<double>(AInto.Total) + ASource.Total);
  // Periods in the middle add only to the total. A single period that is both first and last sets
  // both ends.
  if (AIsFirst) AInto.Start = ASource.Start;
  if (AIsLast) AInto.Finish = ASource.Finish;
}

void TCoverField::KeepFirst(TValues& AValues, float AKeep, float ADays) {
  const double days = SplitDays(ADays);
  const double start = AValues.Start;
  const double finish = AValues.Finish;
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AKeep / ADays);
  // With days at 10, keeping 3 of a run from 100 to 200 moves the finish to 130; the start stays.
  AValues.Finish = static_cast<float>(start + AKeep / days * (finish - start));
}

void TCoverField::KeepLast(TValues& AValues, float AKeep, float ADays) {
  const double days = SplitDays(ADays);
  const double start = AValues.Start;
  const double finish = AValues.Finish;
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AKeep / ADays);
  // The cut is measured back from the finish: the last 3 of 10 days of a run from 100 to 200 start
  // at 170, which is also where KeepFirst with 7 would finish.
  AValues.Start = static_cast<float>(finish - AKeep / days * (finish - start));
}

void TCoverField::ScaleBy(TValues& AValues, float AFactor) {
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AFactor);
}

void TCoverField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TCoverField>(ASource);
  assert(HasPassDates(*this, source, APass));
  TValues values = GetValues();
  AddShare(values, source.GetValues(), APass, GetDays(), source.GetDays());
  SetValues(values);
}

void TCoverField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  TValues values = GetValues();
  AddAdjacent(values, SameShape<TCoverField>(ASource).GetValues(), AIsFirst, AIsLast);
  SetValues(values);
}

void TCoverField::Clear() {
  TSimpleField::Clear();
  ClearEnds();
}

void TCoverField::CopyFrom(const TDataNode& ASource) {
  // The shape is checked before the base copies the total, so in a debug build a mismatch raises
  // before anything changes.
  const auto& source = SameShape<TCoverField>(ASource);
  TSimpleField::CopyFrom(ASource);
  CopyEndsFrom(source);
}

void TCoverField::KeepFirst(float ADays) {
  TValues values = GetValues();
  KeepFirst(values, ADays, GetDays());
  SetValues(values);
}

void TCoverField::KeepLast(float ADays) {
  TValues values = GetValues();
  KeepLast(values, ADays, GetDays());
  SetValues(values);
}

void TCoverField::ScaleBy(float AFactor) { TSimpleField::ScaleBy(AFactor); }
