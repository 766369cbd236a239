/*
 * Keeps the unit costs as child objects and gives access to them by value, by child index and by
 * stream. The setters pass a leaf only a value that differs from its own, and the defaults go
 * through the same setters. Both stream methods walk GetChild, so the child order there is also
 * the stored order.
 */
#include "model/finance/expense_model.h"

#include "common/persist/undo_single.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_shear.h"

namespace {

// A tonne of urea at 46 % holds 460 kg of nitrogen.
constexpr double kUreaPerKgN = 460;

void SetChanged(TUndoSingle& ALeaf, float AValue) {
  if (ALeaf.GetValue() != AValue) ALeaf.SetValue(AValue);
}

}  // namespace

TExpenseModel::TExpenseModel(TUndoObject* AParent)
    : TUndoObject(AParent),
      FHealth(std::make_unique<TExpenseHealth>(this)),
      FShear(std::make_unique<TExpenseShear>(this)),
      FCrutch(std::make_unique<TExpenseShear>(this)),
      FVelvet(std::make_unique<TUndoSingle>(this)),
      FNitrogen(std::make_unique<TUndoSingle>(this)),
      FRegrass(std::make_unique<TUndoSingle>(this)),
      FInterestRate(std::make_unique<TUndoSingle>(this)) {}

// Defined here because the header only forward-declares the child classes, and deleting them
// through unique_ptr needs the full types.
TExpenseModel::~TExpenseModel() = default;

float TExpenseModel::GetVelvet() const { return FVelvet->GetValue(); }
void TExpenseModel::SetVelvet(float AValue) { SetChanged(*FVelvet, AValue); }
float TExpenseModel::GetNitrogen() const { return FNitrogen->GetValue(); }
void TExpenseModel::SetNitrogen(float AValue) { SetChanged(*FNitrogen, AValue); }
float TExpenseModel::GetRegrass() const { return FRegrass->GetValue(); }
void TExpenseModel::SetRegrass(float AValue) { SetChanged(*FRegrass, AValue); }
float TExpenseModel::GetInterestRate() const { return FInterestRate->GetValue(); }
void TExpenseModel::SetInterestRate(float AValue) { SetChanged(*FInterestRate, AValue); }

// Derived from the nitrogen price on each call: 2.14 per kg N gives about 984.4 per tonne, and
// setting 920 stores 2.
float TExpenseModel::GetUreaPrice() const { return static_cast<float>(GetNitrogen() * kUreaPerKgN); }

void TExpenseModel::SetUreaPrice(float AValue) { SetNitrogen(static_cast<float>(AValue / kUreaPerKgN)); }

void TExpenseModel::SetDefault() {
  FHealth->SetDefault();
  FShear->SetDefaultShear();
  FCrutch->SetDefaultCrutch();
  SetVelvet(14.3f);
  SetNitrogen(2.14f);
  SetRegrass(600);
  SetInterestRate(5);
}

TUndoObject* TExpenseModel::GetChild(int AIndex) const {
  // Reordering these cases changes the stream layout and makes existing data load into the wrong
  // costs; the names in GetChildName must keep the same order.
  switch (AIndex) {
    case 0: return FHealth.get();
    case 1: return FShear.get();
    case 2: return FCrutch.get();
    case 3: return FVelvet.get();
    case 4: return FNitrogen.get();
    case 5: return FRegrass.get();
    case 6: return FInterestRate.get();
    default: return nullptr;
  }
}

std::string TExpenseModel::GetChildName(int AIndex) const {
  static constexpr const char* kNames[] = {"Health", "Shear", "Crutch", "Velvet", "Nitrogen", "Regrass",
                                           "InterestRate"};
  return AIndex >= 0 && AIndex < 7 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TExpenseModel::ReadStream(TMemoryStream& AStream) {
  // No version test or count guards this read: all the children must be present in the stream.
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->ReadStream(AStream);
}

void TExpenseModel::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->WriteStream(AStream);
}
