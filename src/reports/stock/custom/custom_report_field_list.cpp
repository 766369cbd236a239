/*
 * Counts and finds the fields in use with one shared test, so indexes from 0 to GetSelCount() - 1
 * yield a field.
 */
#include "reports/stock/custom/custom_report_field_list.h"

#include <algorithm>

int TCustomReportFieldList::GetSelCount() const {
  return static_cast<int>(std::count_if(FList.begin(), FList.end(), [](const TCustomReportField* AField) {
    return AField->GetEnabled() && AField->GetSelected();
  }));
}

TCustomReportField* TCustomReportFieldList::GetSelItem(int AIndex) const {
  if (AIndex < 0) return nullptr;
  // The index drops only on fields that pass the test: with A and C in use but not B, index 1
  // gives C.
  for (TCustomReportField* field : FList)
    if (field->GetEnabled() && field->GetSelected() && AIndex-- == 0) return field;
  return nullptr;
}
