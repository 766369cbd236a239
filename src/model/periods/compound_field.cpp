#include "model/periods/compound_field.h"

#include <cassert>

#include "model/periods/source_range.h"

TCompoundField::~TCompoundField() = default;

void TCompoundField::SetAllTotals(float AValue) {
  SetTotal(AValue);
  SetStartTotal(AValue);
  SetFinishTotal(AValue);
}

void TCompoundField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TCompoundField>(ASource);
  assert(HasPassDates(*this, source, APass));
  double a, b;
  if (SourceContainsReceiver(APass, source.GetDays(), a, b)) {
    // Rates: interpolate the source's start-to-finish change at the receiver's first and last day.
    const double days = GetDays();
    const float sourceStart = source.GetStartDaily();
    const float sourceFinish = source.GetFinishDaily();
    const double diff = static_cast<double>(sourceFinish) - sourceStart;
    SetStartTotal(static_cast<float>(GetStartTotal() + days * (sourceStart + a * diff)));
    SetFinishTotal(static_cast<float>(GetFinishTotal() + days * (sourceFinish - b * diff)));
  }
  TSimpleField::AddShare(ASource, APass);
}

void TCompoundField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TCompoundField>(ASource);
  TSimpleField::AddAdjacent(ASource, AIsFirst, AIsLast);
  const double days = GetDays();
  if (AIsFirst) SetStartTotal(static_cast<float>(days * source.GetStartDaily()));
  if (AIsLast) SetFinishTotal(static_cast<float>(days * source.GetFinishDaily()));
}

void TCompoundField::Clear() {
  TSimpleField::Clear();
  ClearEnds();
}

void TCompoundField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TCompoundField>(ASource);
  TSimpleField::CopyFrom(ASource);
  CopyEndsFrom(source);
}

void TCompoundField::KeepFirst(float ADays) {
  const double days = DaysForSplit();
  const double n = ADays;
  const double start = GetStartDaily();
  const double finish = GetFinishDaily();
  TSimpleField::KeepFirst(ADays);
  SetFinishTotal(static_cast<float>(n * (start + n / days * (finish - start))));
  SetStartTotal(static_cast<float>(n * start));
}

void TCompoundField::KeepLast(float ADays) {
  const double days = DaysForSplit();
  const double n = ADays;
  const double start = GetStartDaily();
  const double finish = GetFinishDaily();
  TSimpleField::KeepLast(ADays);
  SetStartTotal(static_cast<float>(n * (finish - n / days * (finish - start))));
  SetFinishTotal(static_cast<float>(n * finish));
}

void TCompoundField::ScaleBy(float AFactor) {
  TSimpleField::ScaleBy(AFactor);
  ScaleEndsBy(AFactor);
}
