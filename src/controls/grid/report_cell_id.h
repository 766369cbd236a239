#pragma once

#include "controls/grid/grid_types.h"

class TQuorReport;

// A cell's address in its report: band, group, column and row (all from 0). The grid writes the address before every
// callback; callbacks read it. The report is not owned and may be absent.
class TReportCellID {
public:
  explicit TReportCellID(TQuorReport* AReport) : FReport(AReport) {}
  virtual ~TReportCellID() = default;
  TReportCellID(const TReportCellID&) = delete;
  TReportCellID& operator=(const TReportCellID&) = delete;

  TBandType BandType() const { return FBandType; }
  void SetBandType(TBandType ABandType) { FBandType = ABandType; }  // the grid's
  int Col() const { return FCol; }
  void SetCol(int ACol) { FCol = ACol; }
  int Group() const { return FGroup; }
  void SetGroup(int AGroup) { FGroup = AGroup; }
  int Row() const { return FRow; }
  void SetRow(int ARow) { FRow = ARow; }
  TQuorReport* Report() const { return FReport; }

private:
  TBandType FBandType = btPageHeader;
  int FCol = 0;
  int FGroup = 0;
  int FRow = 0;
  TQuorReport* FReport;  // not owned
};
