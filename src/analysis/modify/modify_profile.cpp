/*
 * Keeps first-day and last-day values in two separate monthly series and passes each read or write
 * by month code to the matching one.
 */
#include "analysis/modify/modify_profile.h"

#include "common/series/monthly_single.h"

TModifyProfile::TModifyProfile()
    : FStart(std::make_unique<TMonthlySingle>(nullptr)), FEnd(std::make_unique<TMonthlySingle>(nullptr)) {
  FStart->SetDataType(dtSimple);
  FEnd->SetDataType(dtSimple);
}

// Defined where TMonthlySingle is complete, which unique_ptr needs to delete it.
TModifyProfile::~TModifyProfile() = default;

float TModifyProfile::GetStartValue(int AMonthCode) const { return FStart->GetByCode(AMonthCode); }

void TModifyProfile::SetStartValue(int AMonthCode, float AValue) { FStart->SetByCode(AMonthCode, AValue); }

float TModifyProfile::GetEndValue(int AMonthCode) const { return FEnd->GetByCode(AMonthCode); }

void TModifyProfile::SetEndValue(int AMonthCode, float AValue) { FEnd->SetByCode(AMonthCode, AValue); }
