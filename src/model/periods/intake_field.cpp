/*
 * Keeps intake as two parallel parts, eaten and removed, and answers waste, quality and
 * utilisation by comparing or choosing between them. Quality and utilisation are not stored: they
 * are ratios read from the parts, so setting either one rewrites totals in the parts. Set
 * utilisation before quality, because quality works out each part's dry matter from the energy it
 * has at that moment.
 */
#include "model/periods/intake_field.h"

#include <stdexcept>

TIntakeField::TIntakeField(TDataNodeParent AParent)
    : TDataNode(AParent),
      FEaten(this),
      FRemoved(this) {}

TIntakeField::~TIntakeField() = default;

std::string TIntakeField::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "Eaten";
    case 1:
      return "Removed";
    default:
      return std::string();
  }
}

TDataNode* TIntakeField::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FEaten.get();
    case 1:
      return FRemoved.get();
    default:
      return nullptr;
  }
}

TIntakeSubField* TIntakeField::GetByCode(TIntakeUtil AUtil) const {
  switch (AUtil) {
    case iuEaten:
      return FEaten.get();
    case iuRemoved:
      return FRemoved.get();
  }
  return nullptr;
}

float TIntakeField::GetWaste(TIntakeCode ACode, char ALetter) const {
  return static_cast<float>(static_cast<double>(FRemoved->GetByCode(ACode, ALetter)) -
                            FEaten->GetByCode(ACode, ALetter));
}

TSimpleField& TIntakeField::GetByMeasure(TFeedMeasure AMeasure) const {
  switch (AMeasure) {
    case fmDM:
      return FRemoved->GetDM();
    case fmUtilDM:
      return FEaten->GetDM();
    case fmUtilME:
      return FEaten->GetME();
    case fmUtilStdDM:
      return FEaten->GetStdDM();
    default:
      // The result is a reference, so there is no null to return for an unsupported measure.
      throw std::invalid_argument("measure not supported");
  }
}

float TIntakeField::GetQual() const { return FEaten->GetQual(); }

void TIntakeField::SetQual(float AValue) {
  FEaten->SetQual(AValue);
  FRemoved->SetQual(AValue);
}

float TIntakeField::GetUtil() const {
  const double removed = FRemoved->GetME().GetTotal();
  return removed > 0 ? static_cast<float>(FEaten->GetME().GetTotal() / removed) : 1.0f;
}

// With 80 MJ eaten, 0.8 sets removed energy to 100. Zero or negative values change nothing.
void TIntakeField::SetUtil(float AValue) {
  if (AValue > 0)
    FRemoved->GetME().SetTotal(static_cast<float>(static_cast<double>(FEaten->GetME().GetTotal()) / AValue));
}
