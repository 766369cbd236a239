#pragma once

#include <string>
#include <vector>

class TPlan;
class TReportCell;
class TSupplement;

// The money of a plan's supplements over the display range: a line per supplement with figures in the range (the
// capital value of its stock at the start and the end, the costs of buying, producing and regrassing, the total cost
// and the sale income, whole currency units) and a total line of the column sums. Column 0's heading is the farm's
// currency sign. The model's objects are kept to the next Update.
class TSuppFinancialCells {
public:
  static constexpr int kMaxCol = 7;
  static constexpr int kColCount = kMaxCol + 1;

  // The plan (none shows the headings and a blank total line).
  void Update(TPlan* APlan);

  const std::vector<TSupplement*>& Supps() const { return FSupps; }
  int MaxRow() const { return static_cast<int>(FSupps.size()) - 1; }
  const std::string& WideName() const { return FWideName; }
  // "Supplement Financial", "Forage & Feed Financial" in the UK.
  std::string PageName() const;
  // A line's figure of column 1-7 (0 elsewhere); the total line's is the sum over the lines.
  static float Figure(TSupplement& ASupp, int ACol);
  float TotalFigure(int ACol) const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  TPlan* FPlan = nullptr;
  std::vector<TSupplement*> FSupps;
  std::string FWideName = "Feed";
  std::string FDollarSign = "$";
};
