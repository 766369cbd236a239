/*
 * Draws the planning grid's cells that the grid cannot draw by itself: split captions, crop bars
 * and corner markers. DrawCell looks up the cell's row and month and hands it to one of the three
 * static drawing methods, or lets the cell draw itself. Those methods draw the plain cell first
 * and put their own shapes over it, so the order of calls decides what stays visible.
 */
#include "frames/properties/corvith/corvith_painter.h"

#include "controls/grid/report_cell_draw.h"
#include "frames/properties/corvith/model/corvith_cells.h"
#include "frames/properties/corvith/model/corvith_geometry.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/feed/crop.h"
#include "model/feed/feed.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

// A solid fill of AFill outlined by a black pen 1 pixel wide.
void SetFillAndOutline(TQtCanvas& ACanvas, TColour AFill) {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(AFill);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(clBlack);
}

}  // namespace

void TCorvithPainter::DrawCell(TReportCellDraw& ACell) const {
  TGridRow* row = FData.GetRow(ACell.Row());
  const int month = FCells.MonthOfColumn(ACell.Col());
  if (!row || !ACell.Canvas()) {
    ACell.Draw();
    return;
  }
  if (ACell.Col() == 1) {
    DrawCaption(ACell);
    return;
  }
  if (month == 0) {
    ACell.Draw();
    return;
  }
  switch (row->RowType) {
    case rtCrop: {
      const TCrop* crop = row->Crop();
      const TCalendar* cal = crop ? crop->GetCal() : nullptr;
      // The crop's own calendar supplies the month's first day and length; a month outside its
      // display range has neither, so the cell is drawn plain.
      const TMonth* shown = cal ? cal->GetDisplay().GetMonthByCode(month) : nullptr;
      if (!shown) {
        ACell.Draw();
        return;
      }
      const TFeed* feed = crop->GetFeed();
      DrawCropBar(ACell, crop->GetDate1(), crop->GetDate2(), shown->GetStartDate(), shown->GetDays(),
                  feed ? feed->GetColor() : clSilver);
      return;
    }
    case rtTargetCover: DrawMarker(ACell, row->GetHasCovers(month)); return;
    default:
      if (row->RowType >= rtMobOpen && row->RowType <= rtMobNum)
        DrawMarker(ACell, row->GetHasTransactions(month));
      else
        ACell.Draw();
      return;
  }
}

void TCorvithPainter::DrawCaption(TReportCellDraw& ACell) {
  TQtCanvas& canvas = *ACell.Canvas();
  TFont font = canvas.GetFont();
  font.Name = "Arial";
  font.Size = 9;
  // The font must be on the canvas before TextWidth below, or the choice between one line and two
  // would rest on another font's widths.
  canvas.SetFont(font);
  const std::string text = ACell.Text();
  if (ACell.RowSpan() < 2 || canvas.TextWidth(text) <= ACell.Width()) {
    ACell.Draw();
    return;
  }
  const TCaptionHalves halves = SplitCaption(text);
  const TRect whole = ACell.AsRect();
  const bool ellipsis = ACell.Ellipsis();
  const bool top = ACell.Frame().Top().Visible();
  const bool bottom = ACell.Frame().Bottom().Visible();
  // The lower half starts exactly where the upper one ends, so an odd height gives the spare pixel
  // to the lower half: 41 pixels split into 20 and 21.
  const int middle = whole.Top + whole.Height() / 2;
  ACell.SetEllipsis(false);
  ACell.SetRect(TRect{whole.Left, whole.Top, whole.Right, middle});
  ACell.Frame().Bottom().SetVisible(false);
  ACell.SetText(halves.First);
  ACell.Draw();
  ACell.SetRect(TRect{whole.Left, middle, whole.Right, whole.Bottom});
  ACell.Frame().Top().SetVisible(false);
  ACell.Frame().Bottom().SetVisible(bottom);
  ACell.SetText(halves.Second);
  ACell.Draw();
  // The cell object is put back as it came, and the ellipsis and frame are then drawn once around
  // the whole cell rather than around a half.
  ACell.SetRect(whole);
  ACell.Frame().Top().SetVisible(top);
  ACell.SetText(text);
  ACell.SetEllipsis(ellipsis);
  ACell.DrawEllipsis();
  ACell.DrawFrame();
}

void TCorvithPainter::DrawCropBar(TReportCellDraw& ACell, double ADate1, double ADate2, double AMonthStart, int ADays,
                                  TColour AFeedColor) {
  ACell.Draw();
  if (const auto bar = CropBarRect(ACell.AsRect(), ADate1, ADate2, AMonthStart, ADays)) {
    TQtCanvas& canvas = *ACell.Canvas();
    SetFillAndOutline(canvas, AFeedColor);
    canvas.Rectangle(*bar);
  }
  // The bar can cover the cell's lines, so the frame is drawn again on top.
  ACell.DrawFrame();
}

void TCorvithPainter::DrawMarker(TReportCellDraw& ACell, bool AAny) {
  ACell.Draw();
  // A cell whose top frame line is hidden gets no marker, even when the month has something to
  // mark.
  if (!AAny || !ACell.Frame().Top().Visible()) return;
  TQtCanvas& canvas = *ACell.Canvas();
  SetFillAndOutline(canvas, clSilver);
  const auto corners = MarkerTriangle(ACell.AsRect());
  canvas.Polygon({corners.begin(), corners.end()});
}
