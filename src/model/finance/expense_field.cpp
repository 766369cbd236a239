#include "model/finance/expense_field.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/tagged_scan.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "model/finance/expense_plan_query.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"

namespace {

constexpr int kLastFieldWithoutLastDenom = 6339;
constexpr int kLastFieldWithoutTiming = 6406;

float Divided(float AAmount, float ADivisor) {
  return ADivisor > 0 ? static_cast<float>(static_cast<double>(AAmount) / ADivisor) : 0.0f;
}

}  // namespace

TExpenseField::TExpenseField(TUndoObject* AParent, std::string ACaption, TExpModel AModel)
    : TUndoObject(AParent),
      FDenom(this, edTotal),
      FLastDenom(this, edTotal),
      FValue(this),
      FTiming(this),
      FCaption(std::move(ACaption)),
      FModelState(AModel) {
  FDenom.Change();
  FLastDenom.Change();
}

TExpenseField::TExpenseField(TUndoObject* AParent, std::string ACaption, TExpModel AModel,
                             TExpenseTiming::TBuiltQuietly AQuietly)
    : TUndoObject(AParent),
      FDenom(this, edTotal),
      FLastDenom(this, edTotal),
      FValue(this),
      FTiming(this, AQuietly),
      FCaption(std::move(ACaption)),
      FModelState(AModel) {}

TExpenseField::~TExpenseField() = default;

void TExpenseField::SetTotalFigures(float ATotal, float APerHa, float APerSU) {
  FTotal = ATotal;
  FPerHa = APerHa;
  FPerSU = APerSU;
}

TExpDenom TExpenseField::GetDenom() const { return static_cast<TExpDenom>(FDenom.GetValue()); }

void TExpenseField::SetDenom(TExpDenom AValue) {
  if (AValue == GetDenom()) return;
  FLastDenom.SetValue(GetDenom());
  FDenom.SetValue(AValue);
}

TExpDenom TExpenseField::GetLastDenom() const { return static_cast<TExpDenom>(FLastDenom.GetValue()); }

float TExpenseField::GetValue() const { return FValue.GetValue(); }

void TExpenseField::SetValue(float AValue) {
  if (AValue != GetValue()) FValue.SetValue(AValue);
}

void TExpenseField::SetTotal(float AValue) {
  SetValue(AValue);
  SetDenom(edTotal);
}

void TExpenseField::SetPerHa(float AValue) {
  SetValue(AValue);
  SetDenom(edPerHa);
}

void TExpenseField::SetPerSU(float AValue) {
  SetValue(AValue);
  SetDenom(edPerSU);
}

TExpensePlanQuery* TExpenseField::GetPlan() const {
  const auto* year = dynamic_cast<const TExpenseYear*>(GetParent());
  return year ? year->GetCostingPlan() : nullptr;
}

float TExpenseField::GetTotal(int AMonthCode) const {
  if (GetDenom() == edModel) return GetModelValue(AMonthCode, 0);
  if (FIsTotal) return FTotal;
  TExpensePlanQuery* plan = nullptr;
  switch (GetDenom()) {
    case edTotal:
      return GetValue();
    case edPerSU:
      plan = GetPlan();
      return plan ? static_cast<float>(static_cast<double>(GetValue()) * plan->GetDenomSU(AMonthCode)) : 0.0f;
    case edPerHa:
      plan = GetPlan();
      return plan ? static_cast<float>(static_cast<double>(GetValue()) * plan->GetDenomArea(-1)) : 0.0f;
    default:
      return 0;
  }
}

float TExpenseField::GetPerHa(int AMonthCode) const {
  if (FIsTotal) return FPerHa;
  if (GetDenom() == edPerHa) return GetValue();
  TExpensePlanQuery* plan = GetPlan();
  return plan ? Divided(GetTotal(AMonthCode), plan->GetDenomArea(-1)) : 0.0f;
}

float TExpenseField::GetPerSU(int AMonthCode) const {
  if (FIsTotal) return FPerSU;
  if (GetDenom() == edPerSU) return GetValue();
  TExpensePlanQuery* plan = GetPlan();
  return plan ? Divided(GetTotal(AMonthCode), plan->GetDenomSU(AMonthCode)) : 0.0f;
}

float TExpenseField::GetTotalByMonth(int AMonthCode, int AUnit) const {
  if (GetDenom() == edModel) return GetModelValue(AMonthCode, AUnit);
  return static_cast<float>(static_cast<double>(GetTotal(AMonthCode)) * FTiming.GetMultiplier(AMonthCode % 100));
}

float TExpenseField::GetModelValue(int AMonthCode, int AUnit) const {
  TExpensePlanQuery* plan = GetPlan();
  if (!plan) return 0;
  switch (FModelState) {
    case emCons: return plan->GetModelConservation(AMonthCode, AUnit);
    case emCash: return plan->GetModelCashCrop(AMonthCode, AUnit);
    case emForage: return plan->GetModelForage(AMonthCode, AUnit);
    case emFeed: return plan->GetModelFeed(AMonthCode, AUnit);
    case emGrazing: return plan->GetModelGrazing(AMonthCode, AUnit);
    case emNitrogen: return plan->GetModelNitrogen(AMonthCode, AUnit);
    case emRegrassing: return plan->GetModelRegrassing(AMonthCode, AUnit);
    case emHealth: return plan->GetModelHealth(AMonthCode, AUnit);
    case emShear: return plan->GetModelShear(AMonthCode, AUnit);
    case emVelvet: return plan->GetModelVelvet(AMonthCode, AUnit);
    default: return 0;
  }
}

TUndoObject* TExpenseField::GetChild(int AIndex) const {
  // The children are parts of the category; a caller that holds it const still reaches them to walk the tree.
  auto* self = const_cast<TExpenseField*>(this);
  switch (AIndex) {
    case 0: return &self->FDenom;
    case 1: return &self->FLastDenom;
    case 2: return &self->FValue;
    case 3: return &self->FTiming;
    default: return nullptr;
  }
}

std::string TExpenseField::GetChildName(int AIndex) const {
  static constexpr const char* kNames[] = {"Denom", "LastDenom", "Value", "Timing"};
  return AIndex >= 0 && AIndex < 4 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TExpenseField::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FDenom.ReadStream(AStream);
  if (v > kLastFieldWithoutLastDenom) FLastDenom.ReadStream(AStream);
  FValue.ReadStream(AStream);
  if (v > kLastFieldWithoutTiming) FTiming.ReadStream(AStream);
}

void TExpenseField::WriteStream(TMemoryStream& AStream) const {
  FDenom.WriteStream(AStream);
  FLastDenom.WriteStream(AStream);
  FValue.WriteStream(AStream);
  if (!GetLegacyLayout6371() && !GetLegacyLayout645() && !GetLegacyLayout646()) FTiming.WriteStream(AStream);
}

bool TExpenseField::ReadWrittenForm(TMemoryStream& AStream) {
  // The count, then each part's size and id before its form: Denom and LastDenom (a byte each), Value (4 bytes), the
  // timing. The leaves' sizes and ids are checked in place and their values taken as their own readers would, in the
  // same order.
  constexpr size_t kLeaves = 1 + 3 + 3 + 6;
  constexpr size_t kBeforeTiming = kLeaves + 2;
  if (AStream.Remaining() < kBeforeTiming) return false;
  const uint8_t* form = AStream.Bytes().data() + AStream.Position();
  if (form[0] != GetChildCount() || form[1] != 1 || form[2] != 0 || form[4] != 1 || form[5] != 1 || form[7] != 4 ||
      form[8] != 2)
    return false;
  const uint8_t timingSize = form[kLeaves];
  if (timingSize >= 254 || form[kLeaves + 1] != 3 || size_t{timingSize} > AStream.Remaining() - kBeforeTiming)
    return false;
  FDenom.SetValue(form[3]);
  FLastDenom.SetValue(form[6]);
  float value = 0;
  std::memcpy(&value, form + 9, sizeof value);
  // A NaN leaves the value as it was, as for any stored single.
  if (!std::isnan(value)) FValue.SetValue(value);
  AStream.Seek(kBeforeTiming);
  FTiming.ReadStream2(AStream);
  return true;
}

void TExpenseField::ReadStream2(TMemoryStream& AStream) {
  // A farm holds hundreds of categories, each written as its four parts in order: read so, each goes straight into its
  // part, the written form at once. Any other form (an older or damaged one) is read again from its start by the
  // general reader; the leaves read a second time take the same values again, and the timing, which a second read
  // could change, comes last.
  if (ReadWrittenForm(AStream)) return;
  const size_t start = AStream.Position();
  // The parts are held in place, so their classes are known: a leaf's tagged form is its legacy one.
  const bool inOrder = ReadTaggedPartsInOrder(AStream, GetChildCount(), [&](int AID) {
    if (AID == 0)
      FDenom.TUndoByte::ReadStream(AStream);
    else if (AID == 1)
      FLastDenom.TUndoByte::ReadStream(AStream);
    else if (AID == 2)
      FValue.TUndoSingle::ReadStream(AStream);
    else
      FTiming.ReadStream2(AStream);
  });
  if (inOrder) return;
  AStream.SetPosition(start);
  TUndoObject::ReadStream2(AStream);
}
