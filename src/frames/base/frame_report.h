#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frames/base/frame_display.h"
#include "model/calendar/month_era.h"

class QPicture;
class TPanelButton;
class TQuorReport;
class TReportCellDraw;
class TReportCellID;

// The looks of a report table; only rfEdit changes the standard cells (editable data on light yellow).
enum TReportFormat { rfClassic, rfParchment, rfEdit, rfTools };

// One group of a report rendered as a print block: a vector picture with the page furniture, 20000 units (hundredths
// of a millimetre) wide and as high as the block's shape asks, as the print queue and the clipboard take it.
struct TRenderedBlock {
  std::shared_ptr<const QPicture> Picture;
  int Width = 0;
  int Height = 0;
  // The size the block was first recorded at: the block's pixels at 600 dots per inch divided by the print scale.
  int SourceWidth = 0;
  int SourceHeight = 0;
};

// The base of every view that shows a report table: one report grid (QuorReport) in the program's house style, the
// standard looks of basic, header and data cells, the title band and the page header and footer of printed pages,
// tab names from the grid's groups, the Table/Plot switch, and every output of the frame: comma text, export, text
// and picture copies, direct printing and the print queue. Descendants give the grid's bands their cell callbacks
// and fill the cells from the model in Refresh, after the inherited Refresh.
//
// Print blocks: each group included when printing is drawn at 600 dots per inch below a header box with the page
// caption and sub-caption, the logos and the version stamp, inside a framed border with a shadow (RenderGroupToFile).
// While it renders, the palette prints, the rows take their print heights and the gaps and page bands are off; all of
// it is restored, and the frame refreshed, also when rendering fails.
class TFrameReport : public TFrameDisplay {
public:
  explicit TFrameReport(QWidget* AOwner = nullptr);
  ~TFrameReport() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameReportClass();

  // The standard cell looks; descendants call them from their cell callbacks before setting text and format.
  // A black frame, no gradient, not shaded, no bevel, the screen text size on screen and 7 points on paper.
  static void InitBasicCell(TReportCell& ACell);
  static void InitHeader1Cell(TReportCell& ACell, TReportFormat AFormat);
  static void InitHeader2Cell(TReportCell& ACell, TReportFormat AFormat);
  static void InitDataCell(TReportCell& ACell, TReportFormat AFormat);
  // The data look of a month's cell in its era: a past or present month's text in the month's colour (the palette's
  // actual-data colour, TMonth::GetColor); a future month, or any month of a calendar without a current month, keeps
  // the plain data look. The era comes from the calendar's current month (TCalendar::GetEraByCode).
  static void InitDataCell(TReportCell& ACell, TReportFormat AFormat, TMonthEra AEra);
  // The house look of the title band (a logo cell beside ACaption over an italic sub-caption), of the page header
  // from page 2 on (ACaption centred) and of the page footer ("Page n of m" right-aligned over the drawn cell), for
  // any grid of this style, framed or not.
  static void TitleCellLook(TReportCell& ACell, const std::string& ACaption);
  static void PageHeaderCellLook(TReportCell& ACell, const std::string& ACaption);
  static void DrawPageFooterLook(TReportCellDraw& ACell);
  // "Page 2 of 5".
  static std::string PageFooterText(int APage, int APageCount);
  // Of AReport's groups included when printing: the caption of the AIndex-th (empty past the last), and their count.
  static std::string PrintedGroupCaption(const TQuorReport& AReport, int AIndex);
  // The Plot button down selects group 0, the Table button group 1; the grid is repainted.
  static void SelectGroupByButtons(TQuorReport& AReport, const TPanelButton& APlot, const TPanelButton& ATable);
  static int PrintedGroupCount(const TQuorReport& AReport);

  // The virtual operations the report frame introduces, in this order.
  virtual void SubButtonClick();
  virtual void GetTitleCell(TQuorReport& ASender, TReportCell& ACell);
  virtual void GetPageHeaderCell(TQuorReport& ASender, TReportCell& ACell);
  virtual void DrawPageHeaderCell(TQuorReport& ASender, TReportCellDraw& ACell);
  virtual void GetPageFooterCell(TQuorReport& ASender, TReportCell& ACell);
  virtual void DrawPageFooterCell(TQuorReport& ASender, TReportCellDraw& ACell);
  // One group of a report as a print block (see the class comment); ANoVersion leaves the version stamp out.
  virtual TRenderedBlock RenderGroupToFile(TQuorReport& AReport, const std::string& ACaption,
                                           const std::string& ASubCaption, int AGroup, bool ANoVersion);

  // Every group of AReport included when printing, as blocks of one new print item (ANewItem) or of the queue's last
  // item; "*" as a caption takes the title's captions for each group.
  // The group drawn into ARects.Client of a canvas at 600 dots per inch, the captions centred in the header box
  // (bold at half the header's height, the sub-caption italic below it) and the furniture around them.
  void DrawPrintBlock(TQtCanvas& ACanvas, TQuorReport& AReport, const std::string& ACaption,
                      const std::string& ASubCaption, int AGroup, const TPrintRects& ARects, bool AVersion);
  void AddReportToPrintQueue(TQuorReport& AReport, const std::string& ACaption, const std::string& ASubCaption,
                             bool ANewItem);
  void GoToTab(int AIndex);
  // A further radio button of the sub tool bar, looking as the Plot and Table buttons do, AWidth pixels wide from
  // ALeft; its click is the caller's to set.
  TPanelButton* AddSubButton(const char* ACaption, int ALeft, int AWidth);
  // A header draw callback for descendants: the period switch's glyph in the header cells up to FMonthHeaderCol.
  void DrawPeriodHeaderCell(TQuorReport& ASender, TReportCellDraw& ACell);
  // A header click callback for descendants: a click up to FMonthHeaderCol switches ten-day periods and months.
  void PeriodHeaderClick(TQuorReport& ASender, TReportCellID& ACell);
  // A footnote cell callback for descendants: the warning that some farm does not cover the reporting period.
  void GetCoverageFootNoteCell(TQuorReport& ASender, TReportCell& ACell);

  // TFrameDisplay
  void SetFaded(bool AValue) override;
  void Refresh() override;
  void RefreshColor() override;
  void TidyUp() override {}
  void itmCopyImageClick() override;
  std::string GetGroupCaption(int AIndex) override;
  int GetGroupCount() override;
  std::string GetCSV() override;
  void AddToPrintQueue(bool ANewItem) override;
  void CopyTextToClipboard() override;
  void CopyImageToClipboard() override;
  void GetCSV1(std::vector<std::string>& AStrings) override;
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;
  // Prints the grid page by page on the installed printer; the screen rows get their height back afterwards.
  void Print() override;
  void RefreshScale() override;

  bool FHideTabs = false;
  float FAspectRatio = 0;       // height over width of the last rendered block
  float FPrintPlotScaler = 1;   // scales the printed row height of plot groups
  int FMonthHeaderCol = 0;      // the last column (from 0) whose header cells switch the periods
  bool FVertical = true;

  TCustomPanel* PanelFrame;
  TCustomPanel* pnlGapBelowToolBar;
  TQuorReport* QuorReport;
  TPanelButton* btnPlot;
  TPanelButton* btnTable;

private:
  // The grid's house look once the form exists: no bevels, a black border, the title band and the page bands with
  // their callbacks.
  void LoadGrid();

  // The screen row height of the grid at the screen text size.
  void SetScreenRowHeight();
  // After a block is rendered, also after a failure: the frame refreshed with its screen rows, the palette back to
  // screen colours.
  void FinishRendering();
};
