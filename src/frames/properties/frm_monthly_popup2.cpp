/*
 * Ties the popup's rows 0 to 11 to months 1 to 12 of the annual pattern, so label, read and write
 * use the row plus one.
 */
#include "frames/properties/frm_monthly_popup2.h"

#include "common/series/annual_single.h"
#include "common/text/date_time_format.h"

TfrmMonthlyPopup2::TfrmMonthlyPopup2(QWidget* AParent) : TMonthlyPopup("TfrmMonthlyPopup2", AParent) {}

std::string TfrmMonthlyPopup2::RowLabel(int ARow) const {
  return ShortMonthName(ARow + 1);
}

float TfrmMonthlyPopup2::GetValue(int ARow) const { return FData->GetByMonth(ARow + 1, 0); }

void TfrmMonthlyPopup2::SetValue(int ARow, float AValue) { FData->SetByMonth(ARow + 1, 0, AValue); }
