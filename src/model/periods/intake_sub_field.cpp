/*
 * Answers intake in four measures from two stored ones, energy and dry matter. Standard dry matter
 * and stock units are worked out from energy on each request, so they need no updating when it
 * changes. Quality links the two stored children: reading it divides energy by dry matter, and
 * setting it keeps energy and rewrites dry matter.
 */
#include "model/periods/intake_sub_field.h"

TIntakeSubField::~TIntakeSubField() = default;

std::string TIntakeSubField::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "ME";
    case 1:
      return "DM";
    default:
      return std::string();
  }
}

TDataNode* TIntakeSubField::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FME.get();
    case 1:
      return FDM.get();
    default:
      return nullptr;
  }
}

// Each call returns the same node, refilled from energy, so a reference kept from earlier changes
// with the next call and totals written to it are lost then.
TSimpleField1& TIntakeSubField::GetStdDM() const {
  if (!FStdDM) {
    FStdDM = std::make_unique<TSimpleField1>(const_cast<TIntakeSubField*>(this));
    FStdDM->SetDays(GetDays());
  }
  FStdDM->SetTotal(static_cast<float>(FME->GetTotal() / kStdQuality));
  FStdDM->SetStoredPerGrazeHa1(static_cast<float>(FME->GetPerGrazeHa1() / kStdQuality));
  FStdDM->SetDays(GetDays());
  return *FStdDM;
}

float TIntakeSubField::GetQual() const {
  const double dm = FDM->GetTotal();
  return dm > 0 ? static_cast<float>(FME->GetTotal() / dm) : static_cast<float>(kStdQuality);
}

// With 1080 MJ, setting 12 gives 90 kg of dry matter.
void TIntakeSubField::SetQual(float AValue) {
  if (AValue > 0) FDM->SetTotal(static_cast<float>(static_cast<double>(FME->GetTotal()) / AValue));
}

float TIntakeSubField::GetByCode(TIntakeCode ACode, char ALetter) const {
  switch (ACode) {
    case icDM:
      return FDM->GetDailyByCode(ALetter);
    case icSM:
      return static_cast<float>(FME->GetDailyByCode(ALetter) / kStdQuality);
    case icME:
      return FME->GetDailyByCode(ALetter);
    case icSU:
      // One stock unit is 5940 / 365, about 16.27 MJ a day, so 32.55 MJ a day reads as about 2.
      return static_cast<float>(FME->GetDailyByCode(ALetter) * 365 / kStockUnitME);
  }
  return 0;
}

float TIntakeSubField::GetTotalByCode(TIntakeCode ACode, char ALetter) const {
  switch (ACode) {
    case icDM:
      return FDM->GetByCode(ALetter);
    case icSM:
      return static_cast<float>(FME->GetByCode(ALetter) / kStdQuality);
    case icME:
      return FME->GetByCode(ALetter);
    case icSU:
      return static_cast<float>(FME->GetByCode(ALetter) * 365 / kStockUnitME);
  }
  return 0;
}

float TIntakeSubField::GetByCode1(char ACode, char ALetter) const {
  switch (ACode) {
    case 'D':
      return FDM->GetByCode(ALetter);
    case 'M':
      return FME->GetByCode(ALetter);
    case 'S':
      return static_cast<float>(FME->GetByCode(ALetter) / kStdQuality);
    case 'U':
      return static_cast<float>(FME->GetByCode(ALetter) * 365 / kStockUnitME);
    default:
      return 0;
  }
}
