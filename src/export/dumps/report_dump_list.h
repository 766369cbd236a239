#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "export/dumps/report_dump.h"

// The five report entries of the column dumps, owned, in this order: cover, landuse, intake, supplydemand, ghg.
class TReportDumpList {
public:
  TReportDumpList();
  ~TReportDumpList();
  TReportDumpList(const TReportDumpList&) = delete;
  TReportDumpList& operator=(const TReportDumpList&) = delete;

  int Count() const { return static_cast<int>(FReports.size()); }
  // std::out_of_range outside 0 .. Count - 1.
  const report_dump::TReportDump& GetReport(int AIndex) const;

  // Expands the item at AIndex of AList, whose text after "report." is AText (lower case): the entry named by
  // AText's first component replaces the item by its column names, in order. An unknown entry leaves the list as
  // it is. Empty names of the expansion are dropped.
  void Apply(const std::string& AText, std::vector<std::string>& AList, size_t AIndex) const;
  // Every entry's catalogue lines.
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool ACompact) const;

private:
  std::vector<std::unique_ptr<report_dump::TReportDump>> FReports;
};
