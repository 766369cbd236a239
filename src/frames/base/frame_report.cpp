/*
 * Shows a report grid on a page and turns its groups into pictures for the print queue and the
 * clipboard. The constructor sets the grid's defaults, and LoadGrid ties its title, header and
 * footer cells to methods of the frame. Rendering borrows the live grid: RenderGroupToFile
 * switches palette, gaps and rows to print values, draws the group into a picture and then puts
 * the screen state back through FinishRendering. AddReportToPrintQueue and CopyImageToClipboard
 * both build on it. Group 0 goes with the Plot button and group 1 with Table.
 */
#include "frames/base/frame_report.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <cmath>

#include "common/app/tovrel_persist.h"
#include "common/app/version_info.h"
#include "common/number_format.h"
#include "common/palette.h"
#include "common/persist/store_object.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/small/panel_frame.h"
#include "frames/printing/print_info.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_object.h"
#include "model/core/open_farm_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/picture_replay.h"
#include "platform/canvas/system_colors.h"
#include "platform/clipboard/clipboard.h"
#include "platform/printer/printer.h"

namespace {

// Colours keep red in the lowest byte, then green, then blue, so 0x0000FF is pure red and 0xE0FFFF
// a light yellow.
constexpr TColour kReportDarkGrey = 0x404040;
constexpr TColour kReportLightGrey = 0xE0E0E0;
constexpr TColour kReportLightYellow = 0xE0FFFF;  // red 255, green 255, blue 224
constexpr TColour kReportWhite = 0xFFFFFF;
constexpr TColour kReportBlack = 0x000000;
constexpr TColour kReportRed = 0x0000FF;
constexpr TColour kReportSubButtonDown = 0xF8F8F8;
constexpr int kReportPrintDpi = 600;
constexpr int kReportBlockWidth = 6 * kReportPrintDpi;       // pixels: six inches of content
// A rendered picture gets this nominal width of 200 mm whatever the block's real size. The real
// size travels beside it as SourceWidth and SourceHeight.
constexpr int kReportPictureBWidth = 20000;            // hundredths of a millimetre
constexpr int kReportClipboardDpi = 300;
constexpr int kReportPrintRowHeight = 13;              // points
constexpr int kReportDirectPrintRowHeight = 12;        // points
constexpr int kReportPaperTextSize = 7;                // points
constexpr double kReportMillimetresPerInch = 25.4;

// Without a settings store a setting counts as off.
bool ReportSettingOn(const char* AKey) {
  TTovrelPersist* persist = FindPersist();
  return persist && persist->GetAsBool(AKey);
}

// The caption with every "&&" (an ampersand as a caption shows it) back to "&".
std::string ReportUnescaped(const std::string& AText) {
  std::string result;
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    result += AText[i];
    // Skips the second of a pair, so "A && B" becomes "A & B" and "&&&&" becomes "&&". A single
    // ampersand stays.
    if (AText[i] == '&' && i + 1 < AText.size() && AText[i + 1] == '&') ++i;
  }
  return result;
}

// What rendering a block changes on the grid besides the row heights (which the frame's refresh sets again).
class TReportPrintState {
public:
  TReportPrintState(TQuorReport& AReport, int AGroup)
      : FReport(AReport),
        FGroup(AGroup),
        FReportGap(AReport.PreGroupGap()),
        FGroupGap(AReport.GetGroups(AGroup).GetPreGroupGap()),
        FHeaderRows(AReport.PageHeader().OwnRowCount()),
        FFooterRows(AReport.PageFooter().OwnRowCount()) {}
  // Has to be called explicitly, since the class has no destructor that does it. RenderGroupToFile
  // calls it on both its normal and its failing way out.
  void Restore() {
    FReport.SetPreGroupGap(FReportGap);
    FReport.GetGroups(FGroup).SetPreGroupGap(FGroupGap);
    FReport.PageHeader().SetRowCount(FHeaderRows);
    FReport.PageFooter().SetRowCount(FFooterRows);
  }

private:
  TQuorReport& FReport;
  int FGroup;
  int FReportGap;
  int FGroupGap;
  int FHeaderRows;
  int FFooterRows;
};

// The buttons are radio buttons, so pressing one releases its neighbour. The default width of 88
// is also where the Table button starts, right after Plot.
TPanelButton* AddReportSubButton(TPanelFrame& AParent, const char* ACaption, int ALeft, int AWidth = 88) {
  auto* button = new TPanelButton(&AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 0, AWidth, 22);
  button->SetCaption(ACaption);
  button->SetRadioButton(true);
  button->SetDownColor(kReportSubButtonDown);
  return button;
}

}  // namespace

TFrameReport::TFrameReport(QWidget* AOwner) : TFrameDisplay(AOwner) {
  PanelFrame = new TCustomPanel(pnlDisplayBack);
  PanelFrame->SetAlign(alClient);
  PanelFrame->SetBevelOuter(bvNone);
  pnlGapBelowToolBar = new TCustomPanel(PanelFrame);
  pnlGapBelowToolBar->SetAlign(alTop);
  pnlGapBelowToolBar->SetBevelOuter(bvNone);
  pnlGapBelowToolBar->resize(pnlGapBelowToolBar->width(), 7);
  QuorReport = new TQuorReport(PanelFrame);
  QuorReport->SetAlign(alClient);
  pnlToolBar1->show();
  pnlButtons11->resize(313, pnlButtons11->height());
  btnPlot = AddReportSubButton(*PanelFrameSubToolBar, "Plot", 0);
  btnTable = AddReportSubButton(*PanelFrameSubToolBar, "Table", 88);
  btnPlot->SetOnClick([this](QWidget&) { SubButtonClick(); });
  btnTable->SetOnClick([this](QWidget&) { SubButtonClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(true);
  grid.SetBorderColor(clBtnShadow);
  grid.SetGroupCount(1);
  grid.Title().SetRowHeight(25);
  for (TBandType type : {btSubTitle, btColHeader, btData, btTotal}) grid.GlobalBand(type).SetRowHeight(14);
  grid.GroupHeader().SetRowHeight(20);
  for (TBandType type : {btPageHeader, btPageFooter, btContinued, btFootNote}) grid.GlobalBand(type).SetRowHeight(10);
  // The bands start without rows here. LoadGrid then gives rows to the title, the page header and
  // the page footer, and the others stay empty until a page fills them.
  for (TBandType type : {btPageHeader, btTitle, btSubTitle, btGroupHeader, btColHeader, btData, btTotal,
                         btPageFooter, btContinued, btFootNote})
    grid.GlobalBand(type).SetRowCount(0);
  grid.SetMinColWidth(0);
  grid.SetMaxColWidth(0);
  grid.SetPaging(rpButton);
  grid.SetPreGroupGap(20);
  grid.SetResizeColumns(false);
  grid.SetReadOnly(false);
  grid.SetRowSelect(false);
  grid.SetTabAction(taBlur);
  grid.SetBackColor1(clBtnFace);
  grid.SetBackColor2(clBtnFace);
  grid.SetIsTovrel(true);
  // Comes after the defaults because it replaces some of them: the title row height goes from 25
  // to 14 and the border colour becomes black.
  LoadGrid();
  Loaded();
}

TFrameReport::~TFrameReport() = default;

const TViewFrameClass& TFrameReport::FrameReportClass() {
  static const TViewFrameClass kClass{"TFrameReport", [](QWidget* AOwner) { return new TFrameReport(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameReport::GetFrameClass() const { return FrameReportClass(); }

void TFrameReport::LoadGrid() {
  TQuorReport& grid = *QuorReport;
  grid.SetResizeColumns(false);
  grid.SetBevelInner(bvNone);
  grid.SetBevelOuter(bvNone);
  grid.SetBorderWidth(0);
  grid.SetBorderColor(kReportBlack);
  // Three rows by two columns is the layout TitleCellLook expects, as it picks its cells by these
  // positions.
  grid.Title().SetRowCount(3);
  grid.Title().SetRowHeight(14);
  grid.Title().SetColCount(2);
  grid.Title().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) { GetTitleCell(ASender, ACell); };
  grid.PageHeader().SetRowCount(1);
  grid.PageHeader().SetColCount(1);
  grid.PageHeader().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetPageHeaderCell(ASender, ACell);
  };
  grid.PageHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPageHeaderCell(ASender, ACell);
  };
  grid.PageFooter().SetRowCount(1);
  grid.PageFooter().SetColCount(1);
  grid.PageFooter().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetPageFooterCell(ASender, ACell);
  };
  grid.PageFooter().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPageFooterCell(ASender, ACell);
  };
}

// Cell looks.

void TFrameReport::InitBasicCell(TReportCell& ACell) {
  ACell.Frame().SetVisible(true);
  ACell.Frame().SetColor(kReportBlack);
  ACell.SetGradientFill(false);
  ACell.SetShaded(false);
  ACell.SetBevel(false);
  // On the screen the text follows the user's text size, and on paper it is fixed at 7 points, so
  // the screen setting does not change a printout.
  ACell.SetSize(ACell.Preview() ? TFrameDisplay::ScreenTextSize() : kReportPaperTextSize);
}

void TFrameReport::InitHeader1Cell(TReportCell& ACell, TReportFormat /*AFormat*/) {
  InitBasicCell(ACell);
  ACell.Frame().SetColor(kReportDarkGrey);
  ACell.SetColor(kReportLightGrey);
}

void TFrameReport::InitHeader2Cell(TReportCell& ACell, TReportFormat AFormat) {
  InitBasicCell(ACell);
  ACell.Frame().SetColor(kReportDarkGrey);
  ACell.SetColor(AFormat == rfEdit ? kReportLightGrey : kReportWhite);
}

void TFrameReport::InitDataCell(TReportCell& ACell, TReportFormat AFormat) {
  InitBasicCell(ACell);
  ACell.Frame().SetColor(kReportDarkGrey);
  // The yellow that marks editable cells is for the screen only. The same cell comes out white on
  // paper.
  ACell.SetColor(AFormat == rfEdit && ACell.Preview() ? kReportLightYellow : kReportWhite);
}

void TFrameReport::InitDataCell(TReportCell& ACell, TReportFormat AFormat, TMonthEra AEra) {
  InitDataCell(ACell, AFormat);
  // Past and present months get the colour for actual data. Other eras keep the text colour the
  // cell already had.
  if (AEra == mePast || AEra == mePresent) ACell.SetTextColor(static_cast<TColour>(GetActualDataColor()));
}

// The virtual operations.

TPanelButton* TFrameReport::AddSubButton(const char* ACaption, int ALeft, int AWidth) {
  return AddReportSubButton(*PanelFrameSubToolBar, ACaption, ALeft, AWidth);
}

void TFrameReport::SubButtonClick() { SelectGroupByButtons(*QuorReport, *btnPlot, *btnTable); }

void TFrameReport::SelectGroupByButtons(TQuorReport& AReport, const TPanelButton& APlot, const TPanelButton& ATable) {
  // With neither button down the selected group stays as it is. Refresh does the reverse and sets
  // the buttons from the group, so the two have to agree on 0 for the plot and 1 for the table.
  if (APlot.GetDown())
    AReport.SetSelGroup(0);
  else if (ATable.GetDown())
    AReport.SetSelGroup(1);
  AReport.Invalidate();
  AReport.update();
}

void TFrameReport::GetTitleCell(TQuorReport& /*ASender*/, TReportCell& ACell) { TitleCellLook(ACell, FFrameCaption); }

void TFrameReport::TitleCellLook(TReportCell& ACell, const std::string& ACaption) {
  InitBasicCell(ACell);
  ACell.SetColor(kReportWhite);
  if (ACell.Col() == 0 && ACell.Row() == 0) {
    // The left cell spans the three title rows and is drawn by its owner. Its frame is switched
    // off as a whole first and the right side on again after, since the other order would lose the
    // dividing line.
    ACell.SetRowSpan(3);
    ACell.SetOwnerDraw(true);
    ACell.Frame().SetVisible(false);
    ACell.Frame().Right().SetVisible(true);
    ACell.SetColWidth(0.3);
  } else if (ACell.Col() == 1 && ACell.Row() == 0) {
    ACell.SetText(ReportUnescaped(ACaption));
    ACell.SetSize(16);
    ACell.SetRowSpan(2);
    // The caption cell drops its lower line and the cell in row 2 its upper one, so the two read
    // as one box.
    ACell.Frame().Bottom().SetVisible(false);
  } else if (ACell.Col() == 1 && ACell.Row() == 2) {
    ACell.SetSize(12);
    ACell.SetItalic(true);
    ACell.SetRowSpan(2);
    ACell.Frame().Top().SetVisible(false);
  }
}

void TFrameReport::GetPageHeaderCell(TQuorReport& /*ASender*/, TReportCell& ACell) {
  PageHeaderCellLook(ACell, FFrameCaption);
}

void TFrameReport::PageHeaderCellLook(TReportCell& ACell, const std::string& ACaption) {
  // The first page gets no running header, and the caption appears from page 2 on.
  if (ACell.PageNum() < 2) return;
  ACell.SetSize(8);
  ACell.SetItalic(false);
  ACell.SetAlignment(caCenter);
  ACell.SetText(ReportUnescaped(ACaption));
}

void TFrameReport::DrawPageHeaderCell(TQuorReport& /*ASender*/, TReportCellDraw& /*ACell*/) {}

// Owner drawing is what makes the grid call DrawPageFooterCell, where the page number is added.
void TFrameReport::GetPageFooterCell(TQuorReport& /*ASender*/, TReportCell& ACell) { ACell.SetOwnerDraw(true); }

void TFrameReport::DrawPageFooterCell(TQuorReport& /*ASender*/, TReportCellDraw& ACell) { DrawPageFooterLook(ACell); }

void TFrameReport::DrawPageFooterLook(TReportCellDraw& ACell) {
  ACell.SetSize(8);
  ACell.SetItalic(false);
  ACell.SetAlignment(caLeft);
  // The cell is drawn first with its own text on the left. It is then made transparent, so the
  // page number written on the right does not wipe out what is already there.
  ACell.Draw();
  ACell.SetOpaque(false);
  ACell.SetAlignment(caRight);
  ACell.DrawText1(PageFooterText(ACell.PageNum(), ACell.PageTot()), ACell.AsRect());
}

std::string TFrameReport::PageFooterText(int APage, int APageCount) {
  return "Page " + std::to_string(APage) + " of " + std::to_string(APageCount);
}

// Renders one group into a picture in memory; no file is written. The grid on the screen is used
// for it, so its settings are changed and put back around the drawing, and the frame is refreshed
// at the end even when the drawing throws.
TRenderedBlock TFrameReport::RenderGroupToFile(TQuorReport& AReport, const std::string& ACaption,
                                               const std::string& ASubCaption, int AGroup, bool ANoVersion) {
  TRenderedBlock block;
  TQuorReportGroup& group = AReport.GetGroups(AGroup);
  TReportPrintState state(AReport, AGroup);
  try {
    // Printing mode stays on until FinishRendering switches it off, so each way out of this method
    // has to pass through that call.
    Palette().SetPrinting(true);
    AReport.SetRowHeight(kReportPrintRowHeight);
    TTovrelPersist* persist = FindPersist();
    if (group.IsPlot()) {
      // Plot rows are scaled from the screen's row height. Without settings that is 8 * 1.7 =
      // 13.6, rounded to 14, which gives a row height of 210 at a plot scaler of 1.
      const int screenRow = persist ? persist->GetScreenRowHeight() : RoundToInt32(8 * 1.7);
      group.Data().SetRowHeight(RoundToInt32(screenRow * 15.0 * FPrintPlotScaler));
    } else {
      group.Data().SetRowHeight(kReportPrintRowHeight);
    }
    // Gaps, page header and page footer are removed because the block should hold the bare group.
    // The state object above has already noted the old values.
    AReport.SetPreGroupGap(0);
    group.SetPreGroupGap(0);
    AReport.PageHeader().SetRowCount(0);
    AReport.PageFooter().SetRowCount(0);

    // This program does not scale with the screen: the screen factor is 1, the setting may change it.
    double scale = 1;
    // A missing, zero or negative percentage leaves the scale at 1, so the divisions by scale
    // below never meet zero.
    if (const int percent = persist ? persist->GetAsInt("PrintScale") : 0; percent > 0) scale = scale * percent / 100;
    const bool version = !ANoVersion && ReportSettingOn("PrintVersion");
    // Row heights are in points, and 600 / 72 turns them into print pixels: a row of 13 points is
    // about 108 pixels high.
    const int height = group.PixelsPerGroup1(static_cast<double>(kReportPrintDpi) / 72);
    const TPrintRects rects = LayoutPrintRects(kReportBlockWidth, height, kReportPrintDpi, FPrintWithHeader, FPrintWithTopMargin,
                                               FPrintWithBottomMargin, true, version);

    // The block is drawn once, straight into the picture the queue keeps: first at its size divided by the print
    // scale (the source size), then stretched to the picture's nominal width and the block's aspect ratio.
    const int widthA = RoundToInt32(rects.BoundWidth() / scale);
    const int heightA = RoundToInt32(rects.BoundHeight() / scale);
    // Keeps the aspect ratio: 3600 by 1800 pixels give 20000 by 10000. A width of zero gives
    // height 0 instead of a division by zero.
    const int heightB =
        rects.BoundWidth() == 0 ? 0 : TruncToInt32(static_cast<double>(kReportPictureBWidth) * rects.BoundHeight() / rects.BoundWidth());
    auto pictureB = std::make_shared<QPicture>();
    {
      // The inner scope ends the painter before the picture is handed on, as a QPicture is
      // complete only once its painter has finished.
      QPainter painter(pictureB.get());
      if (widthA > 0 && heightA > 0)
        painter.scale(static_cast<double>(kReportPictureBWidth) / widthA, static_cast<double>(heightB) / heightA);
      painter.scale(1 / scale, 1 / scale);
      TQtCanvas canvas(painter, kReportPrintDpi);
      DrawPrintBlock(canvas, AReport, ACaption, ASubCaption, AGroup, rects, version);
    }
    // The ratio is left in a member and not in the returned block. AddReportToPrintQueue reads it
    // right after each call, before the next rendering overwrites it.
    FAspectRatio = rects.BoundWidth() == 0 ? 0 : static_cast<float>(rects.BoundHeight()) / rects.BoundWidth();
    block.Picture = std::move(pictureB);
    block.Width = kReportPictureBWidth;
    block.Height = heightB;
    block.SourceWidth = widthA;
    block.SourceHeight = heightA;
  } catch (...) {
    // The grid's gaps and row counts go back before FinishRendering, because that refreshes the
    // frame and should see the screen's values. The normal way out below keeps the same order.
    state.Restore();
    FinishRendering();
    throw;
  }
  state.Restore();
  FinishRendering();
  return block;
}

void TFrameReport::DrawPrintBlock(TQtCanvas& ACanvas, TQuorReport& AReport, const std::string& ACaption,
                                  const std::string& ASubCaption, int AGroup, const TPrintRects& ARects,
                                  bool AVersion) {
  AReport.PrintGroupToCanvas(AGroup, ACanvas, ARects.Client);
  TFont font;
  font.Name = "Arial";
  font.Color = kReportBlack;
  ACanvas.SetBrushColour(kReportWhite);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const TRect& header = ARects.Header;
  const int headerHeight = header.Height();
  if (FPrintWithHeader && !ACaption.empty()) {
    // Sizes are shares of the header height turned into points. A header of 300 pixels gives a
    // caption of 300 * 0.5 / 600 * 72 = 18 points and a subcaption of 10.8, rounded to 11.
    font.Size = RoundToInt32(headerHeight * 0.5 / kReportPrintDpi * 72);
    font.Bold = true;
    ACanvas.SetFont(font);
    // Without a subcaption the caption sits a quarter of the way down. With one it moves up to 5
    // percent, which leaves room for the second line at 60 percent.
    const int top = header.Top + RoundToInt32(headerHeight * (ASubCaption.empty() ? 0.25 : 0.05));
    ACanvas.TextOut(header.Left + (header.Width() - ACanvas.TextWidth(ACaption)) / 2, top, ACaption);
  }
  if (FPrintWithHeader && !ASubCaption.empty()) {
    font.Size = RoundToInt32(headerHeight * 0.3 / kReportPrintDpi * 72);
    // The font object is shared with the caption, so bold has to be switched off again here.
    font.Bold = false;
    font.Italic = true;
    ACanvas.SetFont(font);
    ACanvas.TextOut(header.Left + (header.Width() - ACanvas.TextWidth(ASubCaption)) / 2,
                    header.Top + RoundToInt32(headerHeight * 0.6), ASubCaption);
  }
  DrawPrintFrame(ACanvas, kReportPrintDpi, AVersion, ARects);
}

// Adds each printable group of the report as a block of one queue item. A caption or subcaption of
// "*" is replaced by the frame title's own text, the captions being looked up by group index, and
// other text is used as given.
void TFrameReport::AddReportToPrintQueue(TQuorReport& AReport, const std::string& ACaption,
                                         const std::string& ASubCaption, bool ANewItem) {
  printing::TPrintInfo& queue = printing::GetPrintInfo();
  printing::TPrintItem* item = nullptr;
  {
    const int reportGap = AReport.PreGroupGap();
    const int headerRows = AReport.PageHeader().OwnRowCount();
    const int footerRows = AReport.PageFooter().OwnRowCount();
    // Puts the values back when the scope ends, also after a throw, and before the Refresh at the
    // end. RenderGroupToFile cannot do this, since it only ever sees the zeros set below and
    // restores those.
    struct TRestore {
      TQuorReport& Report;
      int Gap, Header, Footer;
      ~TRestore() {
        Report.SetPreGroupGap(Gap);
        Report.PageHeader().SetRowCount(Header);
        Report.PageFooter().SetRowCount(Footer);
      }
    } restore{AReport, reportGap, headerRows, footerRows};
    AReport.SetPreGroupGap(0);
    AReport.PageHeader().SetRowCount(0);
    AReport.PageFooter().SetRowCount(0);
    for (int i = 0; i < AReport.GroupCount(); ++i) {
      TQuorReportGroup& group = AReport.GetGroups(i);
      if (!group.IncludeWhenPrinting()) continue;
      group.SetPreGroupGap(0);
      const std::string itemCaption = ACaption == "*" ? Title().GetPrintItemCaption(i) : ACaption;
      const std::string printCaption = ACaption == "*" ? Title().GetPrintCaption(i) : ACaption;
      const std::string subCaption = ASubCaption == "*" ? Title().GetPrintSubCaption() : ASubCaption;
      const TRenderedBlock rendered = RenderGroupToFile(AReport, printCaption, subCaption, i, true);
      // The item is fetched at the first printable group, so a report without one adds no empty
      // item to the queue. Later groups join the same item. With ANewItem false the last item is
      // extended, or a new one made if the queue is empty.
      if (!item) item = ANewItem || !queue.Items().Last() ? &queue.Items().Add() : queue.Items().Last();
      printing::TPrintBlock& block = item->Add();
      block.HasHeader = FPrintWithHeader;
      block.SetPicture(rendered.Picture, rendered.Width, rendered.Height);
      block.AspectRatio = FAspectRatio;
      item->IsPlot = group.IsPlot();
      item->Heading1 = itemCaption;
      item->Heading2 = printCaption;
      item->SubHeading = subCaption;
      if (TUndoObject* object = GetSelObject()) {
        // An object with code 'A' gets the file names of all open farms, joined by commas. Another
        // object gets the name of the farm it belongs to, and without such a farm the field is
        // left alone.
        if (object->GetCode() == 'A') {
          const TOpenFarmList& farms = GetFarmData().GetFarms();
          std::string files;
          for (int f = 0; f < farms.GetCount(); ++f) {
            if (f > 0) files += ", ";
            files += farms.GetFarm(f)->GetFileName();
          }
          block.TovrelFile = files;
        } else if (auto* farm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(object))) {
          block.TovrelFile = farm->GetFileName();
        }
      }
    }
  }
  Refresh();
}

void TFrameReport::AddToPrintQueue(bool ANewItem) { AddReportToPrintQueue(*QuorReport, "*", "*", ANewItem); }

// Tab numbers are group numbers, the same numbering Refresh uses when it names the tabs.
void TFrameReport::GoToTab(int AIndex) { QuorReport->SetSelGroup(AIndex); }

void TFrameReport::DrawPeriodHeaderCell(TQuorReport& /*ASender*/, TReportCellDraw& ACell) {
  if (ACell.Col() > FMonthHeaderCol) return;
  ACell.Draw();
  if (ACell.Preview() && !GetFaded() && ACell.Canvas()) {
    // The two flags pick one of four pictures: 2 or 3 when not vertical, 6 or 7 when vertical,
    // with the lower of each pair for ten-daily.
    const int glyph = (FTenDaily ? 2 : 3) + (FVertical ? 4 : 0);
    // The picture is 16 pixels wide and sits at the right edge, but never starts left of the cell
    // when the column is narrower. In a cell 20 pixels high it is placed 3 pixels below the top.
    const int x = std::max(ACell.Right() - 16, ACell.Left());
    const int y = ACell.Top() + (ACell.Height() - 16) / 2 + 1;
    ACell.Canvas()->DrawImageListImage(ImageListExpand, glyph, x, y, true);
  }
  // The frame comes last, so the picture does not cover the cell's lines.
  ACell.DrawFrame();
}

void TFrameReport::PeriodHeaderClick(TQuorReport& /*ASender*/, TReportCellID& ACell) {
  // Uses the same column limit as DrawPeriodHeaderCell, so a click switches the period only on
  // columns that can show the picture.
  if (ACell.Col() > FMonthHeaderCol) return;
  FTenDaily = !FTenDaily;
  Refresh();
}

void TFrameReport::GetCoverageFootNoteCell(TQuorReport& /*ASender*/, TReportCell& ACell) {
  InitBasicCell(ACell);
  // Has to follow InitBasicCell, which turns the frame on.
  ACell.Frame().SetVisible(false);
  ACell.SetBold(true);
  ACell.SetOpaque(true);
  ACell.SetColor(Palette().Footnote().Face());
  ACell.SetTextColor(kReportRed);
  ACell.SetText("NB: One or more farms do not cover the whole reporting period.");
}

// TFrameDisplay overrides.

void TFrameReport::SetFaded(bool AValue) {
  TFrameDisplay::SetFaded(AValue);
  QuorReport->SetFaded(AValue);
}

void TFrameReport::Refresh() {
  TFrameDisplay::Refresh();
  if (FHideTabs) pnlToolBar2->hide();
  const TColour background = Palette().Background().Face();
  QuorReport->SetBackColor1(background);
  QuorReport->SetBackColor2(background);
  // The tabs are named only when there is more than one group to choose from.
  if (QuorReport->GroupCount() > 1)
    for (int i = 0; i < QuorReport->GroupCount(); ++i) Title().SetTabName(i, QuorReport->GetGroups(i).Caption());
  // Any group other than 1 shows the Plot button as down.
  const bool table = QuorReport->SelGroup() == 1;
  btnTable->SetDown(table);
  btnPlot->SetDown(!table);
}

void TFrameReport::RefreshColor() {
  TFrameDisplay::RefreshColor();
  pnlGapBelowToolBar->SetColor(Palette().Background().Face());
  for (TPanelButton* button : {btnPlot, btnTable}) {
    button->SetColor(Palette().Button().Face());
    button->SetDownColor(Palette().ButtonDown().Face());
  }
  QuorReport->SetBackColor1(Palette().Background().Face());
  QuorReport->SetBackColor2(Palette().Background().Face());
  QuorReport->Invalidate();
  QuorReport->update();
  // Notes the theme these colours were taken from. Without a global palette the earlier value
  // stays.
  if (const TTovrelPalette* global = FindGlobalPalette()) FLastTheme = global->Theme();
}

void TFrameReport::itmCopyImageClick() { CopyImageToClipboard(); }

std::string TFrameReport::GetGroupCaption(int AIndex) { return PrintedGroupCaption(*QuorReport, AIndex); }

int TFrameReport::GetGroupCount() { return PrintedGroupCount(*QuorReport); }

std::string TFrameReport::PrintedGroupCaption(const TQuorReport& AReport, int AIndex) {
  int printable = 0;
  for (int i = 0; i < AReport.GroupCount(); ++i) {
    const TQuorReportGroup& group = AReport.GetGroups(i);
    if (!group.IncludeWhenPrinting()) continue;
    // AIndex counts printable groups only. With three groups of which the middle one is not
    // printed, index 1 gives the third group's caption. An index past the last printable group
    // gives an empty text.
    if (printable++ == AIndex) return group.Caption();
  }
  return "";
}

int TFrameReport::PrintedGroupCount(const TQuorReport& AReport) {
  int printable = 0;
  for (int i = 0; i < AReport.GroupCount(); ++i)
    if (AReport.GetGroups(i).IncludeWhenPrinting()) ++printable;
  return printable;
}

std::string TFrameReport::GetCSV() { return QuorReport->CSV(); }

void TFrameReport::GetCSV1(std::vector<std::string>& AStrings) { QuorReport->GetCSV1(AStrings); }

void TFrameReport::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // An export of the data alone leaves out the version line even when the setting asks for it.
  const std::string version = ReportSettingOn("PrintVersion") && !ADataOnly ? GetNameAndVersion() : "";
  QuorReport->ExportToFile(AFile, Title().GetDisplayCaption(), ADataOnly, version);
}

void TFrameReport::CopyTextToClipboard() {
  QuorReport->CopyTextToClipboard(FFrameCaption, ReportSettingOn("PrintVersion") ? GetNameAndVersion() : "");
}

void TFrameReport::CopyImageToClipboard() {
  const int group = QuorReport->SelGroup();
  const TRenderedBlock block =
      RenderGroupToFile(*QuorReport, Title().GetPrintCaption(group), Title().GetPrintSubCaption(), group, false);
  if (!block.Picture || block.Width <= 0) return;
  // The picture at 300 dots per inch: 20000 hundredths of a millimetre are 2362 pixels.
  const double pixelsPerUnit = kReportClipboardDpi / (kReportMillimetresPerInch * 100);
  const int width = TruncToInt32(block.Width * pixelsPerUnit);
  // Worked out from the rounded width to keep the shape: a block of 20000 by 10000 becomes 2362 by
  // 1181 pixels.
  const int height = RoundToInt32(static_cast<double>(width) * block.Height / block.Width);
  // At least one pixel high, because a QImage of height 0 is null and cannot be painted on. The
  // fill is needed too, as a new QImage starts with undefined pixels.
  QImage image(width, std::max(height, 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The scope ends the painter before the image is read for the clipboard.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<double>(width) / block.Width, static_cast<double>(height) / std::max(block.Height, 1));
    DrawPictureOneToOne(painter, *block.Picture);
  }
  GetClipboard().SetImage(ToBitmap(image));
}

void TFrameReport::Print() {
  TFrameDisplay::Print();
  // The destructor sets the screen row height again however the method ends, so a failed print
  // does not leave the page with paper rows.
  struct TRestore {
    TFrameReport& Frame;
    ~TRestore() { Frame.SetScreenRowHeight(); }
  } restore{*this};
  auto printRows = [](TQuorReportBand& ABand) { ABand.SetRowHeight(kReportDirectPrintRowHeight); };
  // Column header, data and total rows are set in each group as well as in the grid's own bands,
  // so a group with heights of its own also prints at 12 points.
  for (int i = 0; i < QuorReport->GroupCount(); ++i) {
    TQuorReportGroup& group = QuorReport->GetGroups(i);
    printRows(group.ColHeader());
    printRows(group.Data());
    printRows(group.Total());
  }
  printRows(QuorReport->ColHeader());
  printRows(QuorReport->Data());
  printRows(QuorReport->Total());
  QuorReport->Print(GetPrinter());
}

void TFrameReport::RefreshScale() {
  TFrameDisplay::RefreshScale();
  SetScreenRowHeight();
}

void TFrameReport::FinishRendering() {
  try {
    // The first refresh still runs in printing mode. The colours are therefore set again at the
    // end, after the mode is off, or the page would keep what it took from the print palette. If
    // the refresh throws, the mode is switched off before the error goes on.
    Refresh();
    SetScreenRowHeight();
  } catch (...) {
    Palette().SetPrinting(false);
    throw;
  }
  Palette().SetPrinting(false);
  RefreshColor();
}

// A text size of 8 gives 14.4, rounded to 14, and a size of 10 gives 18. Rendering and direct
// printing both return to this height when they are done.
void TFrameReport::SetScreenRowHeight() { QuorReport->SetRowHeight(RoundToInt32(TFrameDisplay::ScreenTextSize() * 1.8)); }
