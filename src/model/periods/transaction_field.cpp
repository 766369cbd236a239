#include "model/periods/transaction_field.h"

#include <cassert>
#include <stdexcept>

#include "model/periods/source_range.h"

namespace {

float PerHead(float ATotal, float ACount) { return ACount > 0 ? static_cast<float>(static_cast<double>(ATotal) / ACount) : 0.0f; }

float Plus(float AValue, double ADelta) { return static_cast<float>(AValue + ADelta); }

}  // namespace

float TTransactionField::GetLiveWt() const { return PerHead(FTotLiveWt, FCount); }
float TTransactionField::GetCarcWt() const { return PerHead(FTotCarcWt, FCount); }
float TTransactionField::GetWoolWt() const { return PerHead(FTotWoolWt, FCount); }

void TTransactionField::AddScaled(const TTransactionField& ASource, double AFactor) {
  FCount = Plus(FCount, AFactor * ASource.FCount);
  FTotLiveWt = Plus(FTotLiveWt, AFactor * ASource.FTotLiveWt);
  FTotCarcWt = Plus(FTotCarcWt, AFactor * ASource.FTotCarcWt);
  FTotWoolWt = Plus(FTotWoolWt, AFactor * ASource.FTotWoolWt);
}

void TTransactionField::Scale(double AFactor) {
  FCount = static_cast<float>(FCount * AFactor);
  FTotLiveWt = static_cast<float>(FTotLiveWt * AFactor);
  FTotCarcWt = static_cast<float>(FTotCarcWt * AFactor);
  FTotWoolWt = static_cast<float>(FTotWoolWt * AFactor);
}

void TTransactionField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TTransactionField>(ASource);
  assert(HasPassDates(*this, source, APass));
  if ((FIsInitial && APass.ReceiverStart == APass.SourceStart) || (FIsFinal && APass.ReceiverEnd == APass.SourceEnd)) {
    AddScaled(source, 1);
    return;
  }
  const double sourceDays = source.GetDays();
  if (sourceDays == 0) return;
  AddScaled(source, GetDays() / sourceDays);
}

void TTransactionField::SubtractFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TTransactionField>(ASource);
  if ((FIsInitial && GetStartDate() == source.GetStartDate()) || (FIsFinal && GetEndDate() == source.GetEndDate())) {
    AddScaled(source, -1);
    return;
  }
  const double sourceDays = source.GetDays();
  if (sourceDays == 0) return;
  AddScaled(source, -GetDays() / sourceDays);
}

void TTransactionField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TTransactionField>(ASource);
  // An opening balance takes the first period's value only, a closing balance the last period's.
  if ((FIsInitial && !AIsFirst) || (FIsFinal && !AIsLast)) return;
  AddScaled(source, 1);
}

void TTransactionField::Clear() {
  FCount = 0;
  FTotLiveWt = 0;
  FTotCarcWt = 0;
  FTotWoolWt = 0;
}

void TTransactionField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TTransactionField>(ASource);
  FCount = source.FCount;
  FTotLiveWt = source.FTotLiveWt;
  FTotCarcWt = source.FTotCarcWt;
  FTotWoolWt = source.FTotWoolWt;
}

void TTransactionField::KeepFirst(float ADays) {
  if (FIsInitial) return;
  const double days = GetDays();
  if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  Scale(ADays / days);
}

void TTransactionField::KeepLast(float ADays) {
  if (FIsFinal) return;
  const double days = GetDays();
  if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  Scale(ADays / days);
}

void TTransactionField::ScaleBy(float AFactor) { Scale(AFactor); }

bool TTransactionField::StringByName(std::string_view APath, std::string& AOutput) const {
  float value;
  if (APath == "Count")
    value = FCount;
  else if (APath == "LiveWt")
    value = GetLiveWt();
  else if (APath == "CarcWt")
    value = GetCarcWt();
  else if (APath == "WoolWt")
    value = GetWoolWt();
  else if (APath == "TotLiveWt")
    value = FTotLiveWt;
  else if (APath == "TotCarcWt")
    value = FTotCarcWt;
  else if (APath == "TotWoolWt")
    value = FTotWoolWt;
  else
    return false;
  AOutput = FormatValue(value);
  return true;
}

void TTransactionField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                       bool AHelp) const {
  if (AHelp) {
    WriteOnMatch(AFile, APrefix + ".{Count|[Tot]{LiveWt|CarcWt|WoolWt}}", AFilter);
    return;
  }
  for (const char* word : {".Count", ".LiveWt", ".CarcWt", ".WoolWt", ".TotLiveWt", ".TotCarcWt", ".TotWoolWt"})
    WriteOnMatch(AFile, APrefix + word, AFilter);
}
