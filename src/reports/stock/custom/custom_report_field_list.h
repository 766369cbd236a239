#pragma once

#include <vector>

#include "reports/stock/custom/custom_report_field.h"

// Fields of the custom report's catalogue in row order, held but not owned: the derived lists own their fields.
// SelItems and SelCount see only the fields that are both enabled and selected.
class TCustomReportFieldList {
public:
  TCustomReportFieldList() = default;
  TCustomReportFieldList(const TCustomReportFieldList&) = delete;
  TCustomReportFieldList& operator=(const TCustomReportFieldList&) = delete;

  int GetCount() const { return static_cast<int>(FList.size()); }
  TCustomReportField& GetItem(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  int GetSelCount() const;
  // The AIndex-th (from 0) of the enabled and selected fields in list order; none when AIndex is out of range.
  TCustomReportField* GetSelItem(int AIndex) const;

protected:
  ~TCustomReportFieldList() = default;
  void Add(TCustomReportField& AField) { FList.push_back(&AField); }

private:
  std::vector<TCustomReportField*> FList;
};
