/*
 * Gives the contract kinds their shared behaviour: name order, grouping, the in-use test, price
 * texts and the head of the legacy record. The kinds themselves are known here only through
 * GetContractType. Each reading path clears the identity stamp before the base class reads, so an
 * object that is read into again can't keep the stamp of its former contents.
 */
#include "model/finance/contract.h"

#include <cmath>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/stock_user_query.h"

TContract::TContract(TUndoObject* AParent) : TFarmObject(AParent), FLifetimeID(std::make_unique<TLifetimeID>(this)) {}

TContract::~TContract() = default;

int TContract::CompareNames(const TContract& A, const TContract& B) {
  // Works on copies, so the contracts keep their spelling; only a-z are folded, and other
  // characters compare by their codes.
  const auto upper = [](std::string AText) {
    for (char& c : AText)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return AText;
  };
  return upper(A.GetName()).compare(upper(B.GetName()));
}

int TContract::GetContractGroup() const {
  switch (GetContractType()) {
    case ctByAge:
    case ctByMonth:
      return 0;
    case ctByWeightGain:
      return 1;
    case ctByDMAge:
    case ctByDMMonth:
      return 2;
    default:
      return 3;
  }
}

// Climbs from the contract to its list and on to the contract lists. A missing link or query
// counts as not in use, and GetCanDelete then permits deletion.
bool TContract::GetIsInUse() const {
  const auto* list = dynamic_cast<const TContractList*>(GetParent());
  const auto* lists = list ? dynamic_cast<const TContractLists*>(list->GetParent()) : nullptr;
  const TStockUserQuery* query = lists ? lists->GetStockUserQuery() : nullptr;
  return query && query->GetContractInUse(*this);
}

void TContract::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TContract::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}

std::string TContract::FormatDollars(float AValue) const {
  const TFarmContext* context = FindFarmContext(this);
  const std::string sign = context ? context->GetDollarSign() : "$";
  return sign + FormatPattern(AValue, AValue == std::trunc(AValue) ? "0" : "0.00");
}

std::string TContract::JoinFees(const std::vector<float>& AFees) const {
  std::string result, previous;
  for (const float fee : AFees) {
    const std::string text = FormatDollars(fee);
    // Only neighbours are compared: fees of 8, 8, 22, 8 give "$8, $22, $8".
    if (text == previous) continue;
    if (!result.empty()) result += ", ";
    result += text;
    previous = text;
  }
  return result;
}

void TContract::ReadLegacyHead(TMemoryStream& AStream, bool AReadWord) {
  FLifetimeID->Clear();
  if (AReadWord) AStream.Seek(4);
  TFarmObject::ReadStream(AStream);
}

void TContract::WriteLegacyHead(TMemoryStream& AStream) const {
  // The reserved word, four bytes that ReadLegacyHead passes over when AReadWord is set.
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
}
