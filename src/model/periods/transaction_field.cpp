/*
 * Lets transaction values take part in the combinations of result nodes: the steps take the source
 * as this class through SameShape, supply the day counts from the nodes and leave the arithmetic
 * to the values behind FValues. Those values may be the owner's, so a change made through the node
 * changes the owner's record. Reading by name and listing columns use separate lists of the same
 * seven names, which must be kept in step.
 */
#include "model/periods/transaction_field.h"

#include <cassert>

#include "model/periods/source_range.h"

void TTransactionField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TTransactionField>(ASource);
  // The share is worked out from the dates in the pass, not from the nodes, so the two must agree.
  assert(HasPassDates(*this, source, APass));
  FValues->AddShare(*source.FValues, APass, GetDays(), source.GetDays());
}

void TTransactionField::SubtractFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TTransactionField>(ASource);
  // A balance that was added whole must come off whole: for 100 opening head, 10 days against a
  // source of 30 would otherwise remove only 33.3.
  if ((GetIsInitial() && GetStartDate() == source.GetStartDate()) ||
      (GetIsFinal() && GetEndDate() == source.GetEndDate())) {
    FValues->AddScaled(*source.FValues, -1);
    return;
  }
  const double sourceDays = source.GetDays();
  if (sourceDays == 0) return;
  FValues->AddScaled(*source.FValues, -GetDays() / sourceDays);
}

void TTransactionField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  FValues->AddAdjacent(*SameShape<TTransactionField>(ASource).FValues, AIsFirst, AIsLast);
}

void TTransactionField::Clear() { FValues->Clear(); }

void TTransactionField::CopyFrom(const TDataNode& ASource) {
  FValues->CopyFrom(*SameShape<TTransactionField>(ASource).FValues);
}

// GetDays must still give the length before the split, as it is the divisor; with the days already
// shortened the factor would be 1.
void TTransactionField::KeepFirst(float ADays) { FValues->KeepFirst(ADays, GetDays()); }

void TTransactionField::KeepLast(float ADays) { FValues->KeepLast(ADays, GetDays()); }

void TTransactionField::ScaleBy(float AFactor) { FValues->ScaleBy(AFactor); }

bool TTransactionField::StringByName(std::string_view APath, std::string& AOutput) const {
  float value;
  if (APath == "Count")
    value = GetCount();
  else if (APath == "LiveWt")
    value = GetLiveWt();
  else if (APath == "CarcWt")
    value = GetCarcWt();
  else if (APath == "WoolWt")
    value = GetWoolWt();
  else if (APath == "TotLiveWt")
    value = GetTotLiveWt();
  else if (APath == "TotCarcWt")
    value = GetTotCarcWt();
  else if (APath == "TotWoolWt")
    value = GetTotWoolWt();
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
