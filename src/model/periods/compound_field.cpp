#include "model/periods/compound_field.h"

#include <cassert>

#include "model/periods/source_range.h"

TCompoundField::TCompoundField(TDataNodeParent AParent)
    : TSimpleField(AParent), FStart(this), FFinish(this) {
  FStart->SetPosition(ppStart);
  FFinish->SetPosition(ppFinish);
}

TCompoundField::~TCompoundField() = default;

void TCompoundField::SetAllTotals(float AValue) {
  SetTotal(AValue);
  FStart->SetTotal(AValue);
  FFinish->SetTotal(AValue);
}

void TCompoundField::SetDays(float ADays) {
  TSimpleField::SetDays(ADays);
  if (!GetDaysHeldBelow()) return;
  FStart->SetDays(ADays);
  FFinish->SetDays(ADays);
}

void TCompoundField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TCompoundField>(ASource);
  assert(HasPassDates(*this, source, APass));
  double a, b;
  if (SourceContainsReceiver(APass, source.GetDays(), a, b)) {
    // Rates: interpolate the source's start-to-finish change at the receiver's first and last day.
    const double days = GetDays();
    const double diff = static_cast<double>(source.FFinish->GetDaily()) - source.FStart->GetDaily();
    FStart->SetTotal(static_cast<float>(FStart->GetTotal() + days * (source.FStart->GetDaily() + a * diff)));
    FFinish->SetTotal(static_cast<float>(FFinish->GetTotal() + days * (source.FFinish->GetDaily() - b * diff)));
  }
  TSimpleField::AddShare(ASource, APass);
}

void TCompoundField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TCompoundField>(ASource);
  TSimpleField::AddAdjacent(ASource, AIsFirst, AIsLast);
  const double days = GetDays();
  if (AIsFirst) FStart->SetTotal(static_cast<float>(days * source.FStart->GetDaily()));
  if (AIsLast) FFinish->SetTotal(static_cast<float>(days * source.FFinish->GetDaily()));
}

void TCompoundField::Clear() {
  TSimpleField::Clear();
  FStart->Clear();
  FFinish->Clear();
}

void TCompoundField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TCompoundField>(ASource);
  TSimpleField::CopyFrom(ASource);
  FStart->CopyFrom(*source.FStart);
  FFinish->CopyFrom(*source.FFinish);
}

void TCompoundField::KeepFirst(float ADays) {
  const double days = DaysForSplit();
  const double n = ADays;
  const double start = FStart->GetDaily();
  const double finish = FFinish->GetDaily();
  TSimpleField::KeepFirst(ADays);
  FFinish->SetTotal(static_cast<float>(n * (start + n / days * (finish - start))));
  FStart->SetTotal(static_cast<float>(n * start));
}

void TCompoundField::KeepLast(float ADays) {
  const double days = DaysForSplit();
  const double n = ADays;
  const double start = FStart->GetDaily();
  const double finish = FFinish->GetDaily();
  TSimpleField::KeepLast(ADays);
  FStart->SetTotal(static_cast<float>(n * (finish - n / days * (finish - start))));
  FFinish->SetTotal(static_cast<float>(n * finish));
}

void TCompoundField::ScaleBy(float AFactor) {
  TSimpleField::ScaleBy(AFactor);
  FStart->ScaleBy(AFactor);
  FFinish->ScaleBy(AFactor);
}

bool StartFinishStringByName(const TSimpleField& AField, const TSimpleField& AStart, const TSimpleField& AFinish,
                             std::string_view APath, std::string& AOutput) {
  if (AField.TSimpleField::StringByName(APath, AOutput)) return true;
  std::string first, rest;
  TDataNode::SplitString(APath, first, rest);
  if (node_text::SameText(first, "START")) return AStart.StringByName(rest, AOutput);
  if (node_text::SameText(first, "FINISH")) return AFinish.StringByName(rest, AOutput);
  return false;
}

bool TCompoundField::StringByName(std::string_view APath, std::string& AOutput) const {
  return StartFinishStringByName(*this, *FStart, *FFinish, APath, AOutput);
}

void TCompoundField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                    bool AHelp) const {
  TSimpleField::ListAllColumns(AFile, APrefix, AFilter, AHelp);
  FStart->ListAllColumns(AFile, APrefix + ".Start", AFilter, AHelp);
  FFinish->ListAllColumns(AFile, APrefix + ".Finish", AFilter, AHelp);
}
