/*
 * Holds an expense plan's two system flags, its years and its lifetime ID, and passes changes on
 * to the farm's financial results when the plan is in use. Whether it is in use is asked of the
 * owning list's query, and that answer also decides whether the plan may be deleted. The three
 * read methods clear the lifetime ID before loading anything.
 */
#include "model/finance/expense_plan.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "model/core/lifetime_id.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_plan_use_query.h"
#include "model/finance/expense_year_list.h"

namespace {

// Files after this version hold SystemBL.
constexpr int kLastPlanWithoutBLVersion = 6410;

}  // namespace

TExpensePlan::TExpensePlan(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FSystemBL(std::make_unique<TUndoBoolean>(this)),
      FYears(std::make_unique<TExpenseYearList>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {}

TExpensePlan::~TExpensePlan() = default;

bool TExpensePlan::GetSystem() const { return FSystem->GetValue(); }

void TExpensePlan::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

bool TExpensePlan::GetSystemBL() const { return FSystemBL->GetValue(); }

void TExpensePlan::SetSystemBL(bool AValue) { FSystemBL->SetValue(AValue); }

bool TExpensePlan::GetIsInUse() const {
  const auto* list = dynamic_cast<const TExpensePlanList*>(GetParent());
  const TExpensePlanUseQuery* query = list ? list->GetUseQuery() : nullptr;
  // A plan outside a TExpensePlanList, or in a list with no query, counts as not in use.
  return query && query->GetIsInUse(*this);
}

bool TExpensePlan::GetCanDelete() const { return !GetSystem() && !GetSystemBL() && !GetIsInUse(); }

void TExpensePlan::Change() {
  TFarmObject::Change();
  // The inherited notice has gone out by now; just the farm's financial update is skipped for a
  // suppressed or unused plan.
  if (GetSuppressed() || !GetIsInUse()) return;
  if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
}

TUndoObject* TExpensePlan::GetChild(int AIndex) const {
  // Own children follow the inherited ones. With 3 inherited, index 5 becomes 2, the years; an
  // index below 3 turns negative and falls to the base class.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FSystem.get();
    case 1: return FSystemBL.get();
    case 2: return FYears.get();
    case 3: return FLifetimeID.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TExpensePlan::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return "System";
    case 1: return "SystemBL";
    case 2: return "Years";
    case 3: return "LifetimeID";
    default: return TFarmObject::GetChildName(AIndex);
  }
}

void TExpensePlan::ReadStream(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream(AStream);
  FSystem->ReadStream(AStream);
  // Version 6410 itself has no SystemBL, 6411 does. Reading it from an older file would consume
  // bytes belonging to the years.
  if (GetStreamVersion() > kLastPlanWithoutBLVersion) FSystemBL->ReadStream(AStream);
  FYears->ReadStream(AStream);
}

void TExpensePlan::WriteStream(TMemoryStream& AStream) const {
  // Must match the order in ReadStream; the lifetime ID is left out of this layout.
  TFarmObject::WriteStream(AStream);
  FSystem->WriteStream(AStream);
  FSystemBL->WriteStream(AStream);
  FYears->WriteStream(AStream);
}

void TExpensePlan::ReadStream2(TMemoryStream& AStream) {
  // Clearing comes first because the ID is itself a child: done after the base read, it would wipe
  // an ID just loaded.
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TExpensePlan::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}
