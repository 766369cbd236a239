#pragma once

#include <memory>
#include <vector>

#include "frames/covers/recording_list_page.h"
#include "platform/canvas/canvas.h"

class TPrinter;
class TQuorReport;
class TReportCell;
class TReportCellDraw;
class TSortableCoverLogList;

// The cover recording list: a printed form for walking the farm and writing covers down by hand. The paddocks of a
// cover table's list, in the list's order, with walk order, name and area (on the list's date) and an empty cover
// column, fill each page in three column groups, top to bottom one after the other, under a header of the print
// logo, the title, a "Date:" to write on and the page number; the total area follows the last paddock. Printed through
// a report grid of its own (job "Paddock List"), one group per page, each after the first on a new page. The paddock
// list is borrowed and must outlive Print.
class TRecordingList {
public:
  TRecordingList();
  ~TRecordingList();
  TRecordingList(const TRecordingList&) = delete;
  TRecordingList& operator=(const TRecordingList&) = delete;

  const TSortableCoverLogList* GetPaddocks() const { return FPaddocks; }
  void SetPaddocks(const TSortableCoverLogList* APaddocks) { FPaddocks = APaddocks; }
  int GetCount() const { return static_cast<int>(FPages.size()); }
  // Raises std::out_of_range outside the pages.
  const TRecordingListPage& GetPage(int AIndex) const { return FPages.at(static_cast<size_t>(AIndex)); }
  double GetPixelsPerPoint() const { return FPixelsPerPoint; }
  TQuorReport& Report() const { return *FReport; }

  // Lays the pages out for the printer (Prepare) and prints them; printer failures raise TPrinterError.
  void Print(TPrinter& APrinter);
  // The printer measured, the pages made and the grid set up for them, without printing.
  void Prepare(TPrinter& APrinter);

  // The printer's pixels per point as the list measures it: the height of "0" in Arial of 100 points, over 100.
  static double MeasurePrinter(const TPrinter& APrinter);
  // The data rows of a column group on the printer's page.
  static int RowsFor(const TPrinter& APrinter);
  // Where the logo goes in its cell: 0.95 of the cell's width at the cell's left edge, as high as the logo's shape
  // makes that, centred vertically.
  static TRect LogoRect(const TRect& ACell);

private:
  void GetCell(TReportCell& ACell);
  void GetHeaderCell(TReportCell& ACell);
  void GetColHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void DrawLogoCell(TReportCellDraw& ACell);
  float TotalArea() const;  // ha

  const TSortableCoverLogList* FPaddocks = nullptr;  // not owned
  std::vector<TRecordingListPage> FPages;
  std::unique_ptr<TQuorReport> FReport;
  double FPixelsPerPoint = 0;
};

// The print job's name.
inline constexpr const char* kRecordingListJob = "Paddock List";
