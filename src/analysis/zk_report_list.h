#pragma once

#include <memory>
#include <vector>

#include "analysis/zk_report.h"

// The views a KPI card points to, in order, owned.
class TZkReportList {
public:
  TZkReportList() = default;
  ~TZkReportList() { Clear(); }
  TZkReportList(const TZkReportList&) = delete;
  TZkReportList& operator=(const TZkReportList&) = delete;

  // Appends a view of the whole farm with no title.
  TZkReport& Add() { return *FReports.emplace_back(std::make_unique<TZkReport>()); }
  // Frees the views, last first.
  void Clear() {
    while (!FReports.empty()) FReports.pop_back();
  }
  int Count() const { return static_cast<int>(FReports.size()); }
  TZkReport& GetReport(int AIndex) const { return *FReports.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TZkReport>> FReports;
};
