#pragma once

#include <memory>
#include <vector>

#include "reports/summary/rows/report_farm.h"

// A comparison: row sets (owned) side by side in column order, one per compared farm, plan or farmlet, a total set
// and then a difference set appended after them when a report wants them. Every set is filled by the same fill, so
// row i of each stands for the same line; a set that lacks a row (shorter than the first) reads as an empty row of
// value 0 in every operation here. Calling order of a report: Clear; per compared item Add a set, set its Cal, fill
// it; RemoveEmptyRows; for a total Add the total set and FillTotal; with exactly two data sets Add one more and
// FillDifference.
class TReportCompare {
public:
  TReportCompare() = default;
  virtual ~TReportCompare() = default;
  TReportCompare(const TReportCompare&) = delete;
  TReportCompare& operator=(const TReportCompare&) = delete;

  // Appends the set and returns it.
  TReportFarm& AddReportFarm(std::unique_ptr<TReportFarm> AReport);
  void Clear() { FList.clear(); }
  // Frees the set of that index; an index outside the comparison does nothing.
  void Delete(int AIndex);
  // The first set's; 0 without a set.
  int CategoryCount(int ACategory) const;
  // Drops each row of the first set's layout that is empty in every set (from every set that has it).
  void RemoveEmptyRows();
  // ADiff becomes "Difference": per row of the first set, its category, first caption, decimals, heading and total
  // flags, the second set's value less the first's, NA when either is; not deletable. The sets read are the first two
  // other than ADiff; with fewer it is left without rows.
  void FillDifference(TReportFarm& ADiff) const;
  // ATot becomes "Total": per row of the first set other than ATot, its layout (first caption) with the sum of that
  // row over every enabled set other than ATot itself.
  void FillTotal(TReportFarm& ATot) const;

  int Count() const { return static_cast<int>(FList.size()); }
  int DataCount() const;
  // Rows of the first set; 0 without a set.
  int RowCount() const { return FList.empty() ? 0 : FList.front()->Count(); }
  // std::out_of_range outside 0 to Count − 1.
  TReportFarm& GetReportFarm(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TReportFarm>> FList;
};
