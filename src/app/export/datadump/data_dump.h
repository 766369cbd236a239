#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/export/datadump/data_dump_lines.h"

class TDDReport;
class TPlan;
class TUndoObject;
struct TViewFrameClass;

// The main window's "Data Dump...": seven tables of a plan's pasture, feed and stock results in one CSV text, each
// table rendered by a report grid's own comma export. The plan's whole-farm stock, land and financial lists run
// first; then "Pasture Cover", "Pasture Growth Rates", the net growth page, "Nitrogen", "Supplements", the supply and
// demand page and "Stock Reconciliation", in that order. The two pages are made off screen without an owner and freed
// at once. Every table reads twelve display months: FillCSV raises TDataDumpError with the command's message for any
// other display range, before anything is added. Model errors pass through. Needs a QApplication.
class TDataDump : public TDataDumpLines {
public:
  TDataDump();
  ~TDataDump();

  const std::string& GetMargin() const { return FMargin; }
  void SetMargin(const std::string& AValue) { FMargin = AValue; }
  int GetMonthCount() const { return FMonthCount; }

  void FillCSV(TPlan& APlan);
  // One table of a kind, filled into a report grid through the kind's cell callbacks.
  void FillFromDDreport(std::unique_ptr<TDDReport> AReport, TPlan& APlan, const std::string& ACaption);
  // One table of a report page showing AObject, its first AStripCount columns removed.
  void FillFromFrame(const TViewFrameClass& AClass, TUndoObject* AObject, const std::string& ACaption,
                     int AStripCount);
  // The same; AUnused is not read.
  void FillFromFrame1(const TViewFrameClass& AClass, TUndoObject* AObject, const std::string& ACaption,
                      int AStripCount, int AUnused);

private:
  std::string FMargin;  // not used by the dump
  int FMonthCount = 0;  // not used by the dump
  std::vector<std::string> FScratchLines;
};
