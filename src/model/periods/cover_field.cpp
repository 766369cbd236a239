#include "model/periods/cover_field.h"

#include <cassert>

#include "model/periods/compound_field.h"
#include "model/periods/source_range.h"

TCoverField::TCoverField(TDataNodeParent AParent)
    : TSimpleField(AParent), FStart(this), FFinish(this) {
  FStart->SetPosition(ppStart);
  FFinish->SetPosition(ppFinish);
}

TCoverField::~TCoverField() = default;

void TCoverField::SetDays(float ADays) {
  TSimpleField::SetDays(ADays);
  if (!GetDaysHeldBelow()) return;
  FStart->SetDays(ADays);
  FFinish->SetDays(ADays);
}

void TCoverField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TCoverField>(ASource);
  assert(HasPassDates(*this, source, APass));
  double a, b;
  if (SourceContainsReceiver(APass, source.GetDays(), a, b)) {
    // Values: interpolate the source's start-to-finish change at the receiver's first and last day.
    const double diff = static_cast<double>(source.FFinish->GetTotal()) - source.FStart->GetTotal();
    FStart->SetTotal(static_cast<float>(FStart->GetTotal() + source.FStart->GetTotal() + a * diff));
    FFinish->SetTotal(static_cast<float>(FFinish->GetTotal() + source.FFinish->GetTotal() - b * diff));
  }
  TSimpleField::AddShare(ASource, APass);
}

void TCoverField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TCoverField>(ASource);
  TSimpleField::AddAdjacent(ASource, AIsFirst, AIsLast);
  if (AIsFirst) FStart->SetTotal(source.FStart->GetTotal());
  if (AIsLast) FFinish->SetTotal(source.FFinish->GetTotal());
}

void TCoverField::Clear() {
  TSimpleField::Clear();
  FStart->Clear();
  FFinish->Clear();
}

void TCoverField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TCoverField>(ASource);
  TSimpleField::CopyFrom(ASource);
  FStart->CopyFrom(*source.FStart);
  FFinish->CopyFrom(*source.FFinish);
}

void TCoverField::KeepFirst(float ADays) {
  const double days = DaysForSplit();
  const double start = FStart->GetTotal();
  const double finish = FFinish->GetTotal();
  TSimpleField::KeepFirst(ADays);
  FFinish->SetTotal(static_cast<float>(start + ADays / days * (finish - start)));
}

void TCoverField::KeepLast(float ADays) {
  const double days = DaysForSplit();
  const double start = FStart->GetTotal();
  const double finish = FFinish->GetTotal();
  TSimpleField::KeepLast(ADays);
  FStart->SetTotal(static_cast<float>(finish - ADays / days * (finish - start)));
}

void TCoverField::ScaleBy(float AFactor) { TSimpleField::ScaleBy(AFactor); }

bool TCoverField::StringByName(std::string_view APath, std::string& AOutput) const {
  return StartFinishStringByName(*this, *FStart, *FFinish, APath, AOutput);
}

void TCoverField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                 bool AHelp) const {
  TSimpleField::ListAllColumns(AFile, APrefix, AFilter, AHelp);
  FStart->ListAllColumns(AFile, APrefix + ".Start", AFilter, AHelp);
  FFinish->ListAllColumns(AFile, APrefix + ".Finish", AFilter, AHelp);
}
