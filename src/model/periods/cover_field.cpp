#include "model/periods/cover_field.h"

#include <cassert>

#include "model/periods/source_range.h"

TCoverField::~TCoverField() = default;

void TCoverField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TCoverField>(ASource);
  assert(HasPassDates(*this, source, APass));
  double a, b;
  if (SourceContainsReceiver(APass, source.GetDays(), a, b)) {
    // Values: interpolate the source's start-to-finish change at the receiver's first and last day.
    const float sourceStart = source.GetStartTotal();
    const float sourceFinish = source.GetFinishTotal();
    const double diff = static_cast<double>(sourceFinish) - sourceStart;
    SetStartTotal(static_cast<float>(GetStartTotal() + sourceStart + a * diff));
    SetFinishTotal(static_cast<float>(GetFinishTotal() + sourceFinish - b * diff));
  }
  TSimpleField::AddShare(ASource, APass);
}

void TCoverField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TCoverField>(ASource);
  TSimpleField::AddAdjacent(ASource, AIsFirst, AIsLast);
  if (AIsFirst) SetStartTotal(source.GetStartTotal());
  if (AIsLast) SetFinishTotal(source.GetFinishTotal());
}

void TCoverField::Clear() {
  TSimpleField::Clear();
  ClearEnds();
}

void TCoverField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TCoverField>(ASource);
  TSimpleField::CopyFrom(ASource);
  CopyEndsFrom(source);
}

void TCoverField::KeepFirst(float ADays) {
  const double days = DaysForSplit();
  const double start = GetStartTotal();
  const double finish = GetFinishTotal();
  TSimpleField::KeepFirst(ADays);
  SetFinishTotal(static_cast<float>(start + ADays / days * (finish - start)));
}

void TCoverField::KeepLast(float ADays) {
  const double days = DaysForSplit();
  const double start = GetStartTotal();
  const double finish = GetFinishTotal();
  TSimpleField::KeepLast(ADays);
  SetStartTotal(static_cast<float>(finish - ADays / days * (finish - start)));
}

void TCoverField::ScaleBy(float AFactor) { TSimpleField::ScaleBy(AFactor); }
