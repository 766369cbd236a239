/*
 * Keeps the lines of an account part and links them to the plan's results. A line's handler calls
 * OwnerData, which climbs the parent chain to the nearest TAccountOwnerQuery and asks it for the
 * whole-run figures. The search is repeated at each call, so no pointer to the results is kept.
 */
#include "model/finance/account_section.h"

#include "model/finance/account_item.h"
#include "model/finance/account_owner_query.h"

TAccountOwnerQuery* FindAccountOwner(const TUndoObject* AObject) {
  for (const TUndoObject* owner = AObject; owner; owner = owner->GetParent())
    if (auto* query = dynamic_cast<TAccountOwnerQuery*>(const_cast<TUndoObject*>(owner))) return query;
  return nullptr;
}

TAccountSection::TAccountSection(TUndoObject* AParent, int ACount) : TFarmObject(AParent) {
  for (int i = 0; i < ACount; ++i) FItems.push_back(std::make_unique<TAccountItem>(this));
}

TAccountSection::~TAccountSection() = default;

TAccountItem* TAccountSection::GetByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FItems[static_cast<size_t>(AIndex)].get() : nullptr;
}

TUndoObject* TAccountSection::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 ? GetByIndex(i) : TFarmObject::GetChild(AIndex);
}

std::string TAccountSection::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < GetCount()) return ItemName(i);
  return TFarmObject::GetChildName(AIndex);
}

std::string TAccountSection::ItemName(int AIndex) const { return "Item" + std::to_string(AIndex); }

void TAccountSection::ReadStream(TMemoryStream& AStream) {
  // No line count is stored, so the number and order of lines fixed by the constructor define the
  // record.
  for (const auto& item : FItems) item->ReadStream(AStream);
}

void TAccountSection::WriteStream(TMemoryStream& AStream) const {
  for (const auto& item : FItems) item->WriteStream(AStream);
}

TPlanFinancialData* TAccountSection::OwnerData() const {
  TAccountOwnerQuery* owner = FindAccountOwner(this);
  return owner ? owner->GetWholeRunFinancial() : nullptr;
}

void TAccountSection::SetModel(int AIndex, float (*AValue)(const TPlanFinancialData& AData)) {
  // Capturing this is sound because the section owns the item that holds the handler. AIndex must
  // be an existing line, as GetByIndex gives nullptr for others.
  GetByIndex(AIndex)->SetOnGetParvolin([this, AValue](const TAccountItem& /*AItem*/) {
    const TPlanFinancialData* data = OwnerData();
    return data ? AValue(*data) : 0.0f;
  });
}
