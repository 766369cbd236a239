/*
 * Combines, splits and scales fields that carry a total together with a start and a finish rate,
 * the rates stored as rate × days. The static functions do the arithmetic on bare values, and the
 * node methods apply them to the field's own values with the days of both nodes. Because stored
 * ends depend on the length of the period, each operation that changes the length turns them into
 * daily rates first and multiplies by the new days afterwards.
 */
#include "model/periods/compound_field.h"

#include <cassert>

#include "model/periods/source_range.h"

TCompoundField::~TCompoundField() = default;

namespace {

// A total over ADays as a daily value, as the field and its sub-fields read it.
float DailyOver(float ATotal, float ADays) {
  const double days = ADays;
  // A period without days reads as 0, which avoids a division by zero and lets an empty source add
  // nothing.
  return days > 0 ? static_cast<float>(ATotal / days) : 0.0f;
}

}  // namespace

// Equal totals over the same days give equal daily values, so this describes a rate that stays
// constant through the period.
void TCompoundField::SetAllTotals(float AValue) {
  SetTotal(AValue);
  SetStartTotal(AValue);
  SetFinishTotal(AValue);
}

void TCompoundField::AddShare(TValues& AInto, const TValues& ASource, const TAddFromPass& APass, float ADays,
                              float ASourceDays) {
  AddShare(AInto, ASource, ShareOf(APass, ADays, ASourceDays));
}

TCompoundField::TShare TCompoundField::ShareOf(const TAddFromPass& APass, float ADays, float ASourceDays) {
  TShare share{ADays, ASourceDays, false, 0, 0};
  // A and B are filled in by this call and are used only when it answers true; otherwise they stay
  // 0.
  share.Interpolate = SourceContainsReceiver(APass, ASourceDays, share.A, share.B);
  return share;
}

void TCompoundField::AddShare(TValues& AInto, const TValues& ASource, const TShare& AShare) {
  if (AShare.Interpolate) {
    // Rates: interpolate the source's start-to-finish change at the receiver's first and last day.
    const double days = AShare.Days;
    const float sourceStart = DailyOver(ASource.Start, AShare.SourceDays);
    const float sourceFinish = DailyOver(ASource.Finish, AShare.SourceDays);
    const double diff = static_cast<double>(sourceFinish) - sourceStart;
    // With source rates 2 and 4, A and B both 0.25 and a receiver of 5 days, Start gains 5 × 2.5 =
    // 12.5 and Finish 5 × 3.5 = 17.5.
    AInto.Start = static_cast<float>(AInto.Start + days * (sourceStart + AShare.A * diff));
    AInto.Finish = static_cast<float>(AInto.Finish + days * (sourceFinish - AShare.B * diff));
  }
  // The total is shared even when the rates are not interpolated: a source total of 30 over 10
  // days adds 15 to a receiver of 5 days.
  AInto.Total = static_cast<float>(static_cast<double>(AInto.Total) +
                                   static_cast<double>(DailyOver(ASource.Total, AShare.SourceDays)) * AShare.Days);
}

void TCompoundField::AddAdjacent(TValues& AInto, const TValues& ASource, float ADays, float ASourceDays,
                                 bool AIsFirst, bool AIsLast) {
  AInto.Total = static_cast<float>(static_cast<double>(AInto.Total) + ASource.Total);
  const double days = ADays;
  // Totals accumulate, but the ends are assigned: Start comes from the first source and Finish
  // from the last, and those between leave both alone. A stored start of 20 over 10 days is a rate
  // of 2, so a receiver of 30 days stores 60.
  if (AIsFirst) AInto.Start = static_cast<float>(days * DailyOver(ASource.Start, ASourceDays));
  if (AIsLast) AInto.Finish = static_cast<float>(days * DailyOver(ASource.Finish, ASourceDays));
}

void TCompoundField::KeepFirst(TValues& AValues, float AKeep, float ADays) {
  // Raises std::logic_error for days that are not positive, before any value changes and ahead of
  // the divisions below.
  const double days = SplitDays(ADays);
  const double n = AKeep;
  const double start = DailyOver(AValues.Start, ADays);
  const double finish = DailyOver(AValues.Finish, ADays);
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AKeep / ADays);
  // Rates 2 to 4 over 10 days, keeping the first 4: the new finish rate is 2 + 0.4 × 2 = 2.8,
  // stored as 11.2, and the start is stored as 8. A total of 30 becomes 12.
  AValues.Finish = static_cast<float>(n * (start + n / days * (finish - start)));
  AValues.Start = static_cast<float>(n * start);
}

void TCompoundField::KeepLast(TValues& AValues, float AKeep, float ADays) {
  const double days = SplitDays(ADays);
  const double n = AKeep;
  const double start = DailyOver(AValues.Start, ADays);
  const double finish = DailyOver(AValues.Finish, ADays);
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AKeep / ADays);
  // Mirrors KeepFirst from the other end: keeping the last 6 of those 10 days gives a start rate
  // of 4 − 0.6 × 2 = 2.8, the rate at which the first part ends.
  AValues.Start = static_cast<float>(n * (finish - n / days * (finish - start)));
  AValues.Finish = static_cast<float>(n * finish);
}

// The days do not change here, so scaling the stored ends scales their rates by the same factor.
void TCompoundField::ScaleBy(TValues& AValues, float AFactor) {
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AFactor);
  AValues.Start = static_cast<float>(static_cast<double>(AValues.Start) * AFactor);
  AValues.Finish = static_cast<float>(static_cast<double>(AValues.Finish) * AFactor);
}

void TCompoundField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TCompoundField>(ASource);
  // The pass must carry the dates of these two nodes, since the placement of one within the other
  // is worked out from it.
  assert(HasPassDates(*this, source, APass));
  StepValues(*this,
             [&](TValues& AValues) { AddShare(AValues, source.GetValues(), APass, GetDays(), source.GetDays()); });
}

void TCompoundField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TCompoundField>(ASource);
  StepValues(*this, [&](TValues& AValues) {
    AddAdjacent(AValues, source.GetValues(), GetDays(), source.GetDays(), AIsFirst, AIsLast);
  });
}

void TCompoundField::Clear() {
  // The simple field's part does not cover the start and finish values, so they are cleared
  // separately; CopyFrom is split the same way.
  TSimpleField::Clear();
  ClearEnds();
}

void TCompoundField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TCompoundField>(ASource);
  TSimpleField::CopyFrom(ASource);
  CopyEndsFrom(source);
}

void TCompoundField::KeepFirst(float ADays) {
  StepValues(*this, [&](TValues& AValues) { KeepFirst(AValues, ADays, GetDays()); });
}

void TCompoundField::KeepLast(float ADays) {
  StepValues(*this, [&](TValues& AValues) { KeepLast(AValues, ADays, GetDays()); });
}

void TCompoundField::ScaleBy(float AFactor) {
  StepValues(*this, [&](TValues& AValues) { ScaleBy(AValues, AFactor); });
}
