/*
 * Shows the selected crop as a rectangle of time by area and lets the user drag it to move or
 * resize it. Refresh takes the crop and calendar from the selection and sets the axes; painting
 * and mouse handling then get their geometry from FEditor, which BindEditor ties to those axes.
 * Hovering finds the zone under the mouse, a press starts the drag with that zone, moves redraw a
 * rubber band, and release lets the change through. FLabelCentre and FLabelRect carry the area
 * label's place from the last paint into the drag.
 */
#include "frames/properties/planning/frame_crop1.h"

#include <QLabel>

#include <algorithm>

#include "common/app/undo_log.h"
#include "common/persist/suspend_guard.h"
#include "controls/base/custom_panel.h"
#include "controls/base/key_codes.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kCropFill = 0x80FFFF;       // pale yellow: red 255, green 255, blue 128
constexpr TColour kCropPanel = 0xE8E8E8;      // red, green and blue 232
constexpr TColour kCropGrid = 0x808080;
constexpr TColour kCropRubber = 0x808080;
constexpr int kCropHeaderHeight = 14;  // pixels
constexpr int kCropToolBarHeight = 22;
const char* const kCropWarning = "Warning: Extra feed has been purchased.";

// Climbs from the crop through its parents to the first plan; a null crop, or one outside a plan,
// gives null.
TPlan* PlanOfCrop(TCrop* ACrop) {
  for (TUndoObject* object = ACrop; object; object = object->GetParent())
    if (auto* plan = dynamic_cast<TPlan*>(object)) return plan;
  return nullptr;
}

TFont CropFont(int ASize) {
  TFont font;
  font.Name = "Arial";
  font.Size = ASize;
  return font;
}

Qt::CursorShape CropCursorShape(TCropCursor ACursor) {
  switch (ACursor) {
    case TCropCursor::ccSizeHorizontal:
      return Qt::SizeHorCursor;
    case TCropCursor::ccSizeVertical:
      return Qt::SizeVerCursor;
    case TCropCursor::ccHand:
      return Qt::PointingHandCursor;
    case TCropCursor::ccDefault:
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

TFrameCrop1::TFrameCrop1(QWidget* AOwner) : TFrameDisplay(AOwner) {
  FEditable = true;
  Title().SetPageName("Crops");
  Title().SetHelpPage("crops");

  auto* header = new TCustomPanel(pnlDisplayBack);
  header->SetAlign(alTop);
  header->SetBevelOuter(bvNone);
  header->resize(header->width(), kCropHeaderHeight);
  lblHeader = new QLabel(header);
  lblHeader->setGeometry(4, 0, 600, kCropHeaderHeight);
  auto* toolBar = new TCustomPanel(pnlDisplayBack);
  toolBar->SetAlign(alTop);
  toolBar->SetBevelOuter(bvNone);
  toolBar->resize(toolBar->width(), kCropToolBarHeight);
  lblHint = new QLabel("Click and drag to move/resize crop. ", toolBar);
  // The size has to be settled first: the height centres the hint in the bar, and its width
  // decides where the warning starts.
  lblHint->adjustSize();
  lblHint->move(4, (kCropToolBarHeight - lblHint->height()) / 2);
  lblWarning = new QLabel(kCropWarning, toolBar);
  lblWarning->setStyleSheet("color: red");
  lblWarning->adjustSize();
  lblWarning->move(lblHint->x() + lblHint->width() + 4, lblHint->y());
  lblWarning->hide();

  auto* border = new TCustomPanel(pnlDisplayBack);
  border->SetAlign(alClient);
  border->SetBevelOuter(bvNone);
  // The black panel shows only as the one pixel its border width leaves free, which draws a thin
  // frame round the plot.
  border->SetColor(clBlack);
  border->SetBorderWidth(1);
  PlotPanel1 = new TPlotPanel(border);
  PlotPanel1->SetAlign(alClient);
  PlotPanel1->setFocusPolicy(Qt::StrongFocus);
  // Without tracking, moves would arrive only while a button is held, and the hover zone that a
  // press relies on would never be found.
  PlotPanel1->setMouseTracking(true);
  PlotPanel1->SetColor(kCropPanel);
  TPlotFrame& chart = PlotPanel1->Plot();
  chart.SetAspectRatio(1.618f);
  chart.SetColorBackground(kCropPanel);
  chart.SetColorPlot(clMoneyGreen);
  chart.SetColorGrid(kCropGrid);
  chart.AxisBottom().SetTrueMonths(true);
  chart.AxisBottom().SetShowGrid(true);
  TPlotAxis& left = chart.AxisLeft();
  left.SetShowGrid(false);
  left.SetCaption1("Area (ha)");
  left.SetRotateCaptions(true);
  PlotPanel1->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PlotPanel1Paint(ACanvas); };
  PlotPanel1->OnMouseDown = [this](QWidget&, TShiftFlag, TShiftState, int AX, int AY) { PlotPanel1MouseDown(AX, AY); };
  PlotPanel1->OnMouseMove = [this](QWidget&, TShiftState AShift, int AX, int AY) {
    PlotPanel1MouseMove(AShift, AX, AY);
  };
  PlotPanel1->OnMouseUp = [this](QWidget&, TShiftFlag, TShiftState, int, int) { PlotPanel1MouseUp(); };
  Loaded();
}

TFrameCrop1::~TFrameCrop1() = default;

const TViewFrameClass& TFrameCrop1::FrameCrop1Class() {
  // Built on the first call and shared from then on: the class name, the function that creates a
  // frame, and the link to the base class record.
  static const TViewFrameClass kClass{"TFrameCrop1", [](QWidget* AOwner) { return new TFrameCrop1(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameCrop1::GetFrameClass() const { return FrameCrop1Class(); }

void TFrameCrop1::Refresh() {
  TFrameDisplay::Refresh();
  show();
  EnableOutputs(false, false);
  // Another kind of selection leaves both pointers null. The header is then emptied, the axes keep
  // their last range, and painting draws no crop.
  FCrop = dynamic_cast<TCrop*>(GetSelObject());
  FCal = FCrop ? FCrop->GetCal() : nullptr;
  lblHeader->setText(FCrop ? QString::fromStdString(FCrop->GetName()) : QString());
  TPlotFrame& chart = PlotPanel1->Plot();
  if (FCal) {
    const TMonthRange& display = FCal->GetDisplay();
    TPlotAxis& bottom = chart.AxisBottom();
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(display.GetStartMonth());
    bottom.SetStartYear(display.GetStart1Year());
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(display.GetDays()));
  }
  if (FCrop) {
    // Comes before the axis is set, because it may change the MaxArea that the axis takes as its
    // upper end.
    SetCropScale(*FCrop);
    chart.AxisLeft().SetMinValue(0);
    // The small floor keeps the axis from having no height when MaxArea is 0.
    chart.AxisLeft().SetMaxValue(std::max(FCrop->GetMaxArea(), 0.001f));
  }
  PlotPanel1->Invalidate();
  PlotPanel1->update();
}

void TFrameCrop1::SetSelObject(TUndoObject* AObject) {
  TFrameDisplay::SetSelObject(AObject);
  FCrop = dynamic_cast<TCrop*>(GetSelObject());
  // Fits the scale as soon as the crop is selected; the calendar and the axes are set in Refresh.
  if (FCrop) SetCropScale(*FCrop);
}

// Called again before each use of the editor's geometry, so that it works with the current axes
// and with the display and run dates of the calendar.
void TFrameCrop1::BindEditor() {
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  const TMonthRange& run = FCal->GetRun();
  TPlotFrame& chart = PlotPanel1->Plot();
  FEditor.SetPlot(chart.AxisBottom(), chart.AxisLeft(),
                  {display.GetStartDate(), display.GetEndDate(), run.GetStartDate(), run.GetEndDate()});
}

TRect TFrameCrop1::CropRect() {
  if (!FCrop || !FCal) return {};
  BindEditor();
  return FEditor.Rect(*FCrop);
}

// Gives 0 when there is no crop, no plan or no supplement for the crop's feed, so the comparison
// after a drag needs no special case.
float TFrameCrop1::TotalBought() const {
  TPlan* plan = PlanOfCrop(FCrop);
  TSupplement* supplement = plan && FCrop ? plan->GetSupps().FindByFeed(FCrop->GetFeed()) : nullptr;
  return supplement ? supplement->GetTotalBought() : 0;
}

// Painting.

void TFrameCrop1::PlotPanel1Paint(TQtCanvas& ACanvas) {
  if (!FCrop || FCrop->GetArea() <= 0) return;
  const TRect r = CropRect();
  ACanvas.SetPenMode(TPenMode::pmCopy);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(clBlack);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(kCropFill);
  ACanvas.Rectangle(r);

  const std::string name = FCrop->GetName();
  FNameFontSize = CropNameFontSize([&](int APoints) {
    ACanvas.SetFont(CropFont(APoints));
    return ACanvas.TextWidth(name) <= r.Width() && ACanvas.TextHeight() <= r.Height();
  });
  // The trial above leaves the last size it tested on the canvas. When neither 8 nor 7 fits that
  // is still 7, so the chosen size must be set again.
  ACanvas.SetFont(CropFont(FNameFontSize));
  const int height = ACanvas.TextHeight();
  const int middle = (r.Left + r.Right) / 2;
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  // The name ends at the middle of the rectangle and the area starts there. With edges 100 and 160
  // and a text height of 12, the name's top is 118 and the area's is 130.
  ACanvas.TextRect(r, middle - ACanvas.TextWidth(name) / 2, (r.Top + r.Bottom) / 2 - height, name);
  FAreaLabel = FCrop->GetAreaAsString() + " ha";
  const std::string& area = FAreaLabel;
  const int width = ACanvas.TextWidth(area);
  // Keeps the centre rather than the left edge, so that DrawRubberBand can centre a label whose
  // width changes during the drag.
  FLabelCentre = {middle, (r.Top + r.Bottom + height) / 2};
  FLabelRect = {FLabelCentre.X - width / 2, FLabelCentre.Y - height / 2, FLabelCentre.X - width / 2 + width,
                FLabelCentre.Y - height / 2 + height};
  ACanvas.TextRect(r, FLabelRect.Left, FLabelRect.Top, area);
  ACanvas.SetBrushStyle(TBrushStyle::bsClear);
  // Draws the outline once more without a fill, so that the border lies over any text reaching the
  // edge.
  ACanvas.Rectangle(r);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetFont(CropFont(8));
}

// The mouse.

void TFrameCrop1::PlotPanel1MouseDown(int AX, int AY) {
  PlotPanel1->setFocus();
  // The zone comes from the last hover move, not from this press. Outside a zone, without a crop
  // or when locked, the press only repaints.
  if (FDragOption == cdNone || !FCropOption || !FCrop || GetLocked()) {
    PlotPanel1->Invalidate();
    PlotPanel1->update();
    return;
  }
  lblWarning->hide();
  // Taken before the crop changes, as the figure the release compares with. The snapshot and undo
  // entry below must likewise come before the drag to hold the old state.
  FTotalBought = TotalBought();
  FCrop->SaveSnapshot();
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Plot", FCrop->GetName());
  // Holds back the crop's notices until the release, so the steps of a drag do not each reach the
  // plan.
  FSuspended = std::make_unique<TSuspendGuard>(FCrop);
  BindEditor();
  FEditor.BeginDrag(*FCrop, FDragOption, AX, AY);
  // Starting from the painted rectangle tells DrawRubberBand that no XOR outline is there to
  // remove yet.
  FRubberRect = FEditor.GetStartRect();
}

void TFrameCrop1::PlotPanel1MouseMove(TShiftState AShift, int AX, int AY) {
  // Catches a release that never arrived: a move with no left button and no modifier key held ends
  // the drag first, then is handled as a hover.
  if (FEditor.GetDragging() != cdNone && !(AShift & (ssLeft | ssShift | ssCtrl | ssAlt))) PlotPanel1MouseUp();
  if (FEditor.GetDragging() == cdNone) {
    FCropOption = false;
    FDragOption = cdNone;
    if (FCrop && FCrop->GetArea() > 0) {
      BindEditor();
      FDragOption = FEditor.Zone(*FCrop, AX, AY);
      FCropOption = FDragOption != cdNone;
    }
    PlotPanel1->setCursor(CropCursorShape(CropHoverCursor(FDragOption)));
    return;
  }
  if (!(AShift & ssLeft) || !FCal) return;
  FEditor.DragStep(AX, AY);
  DrawRubberBand();
}

void TFrameCrop1::DrawRubberBand() {
  TQtCanvas& canvas = PlotPanel1->Canvas();
  const auto outline = [&canvas](const TRect& ARect) {
    canvas.SetPenMode(TPenMode::pmXor);
    canvas.SetPenColour(kCropRubber);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.Rectangle(ARect);
  };
  // The start rectangle is the painted one, never drawn in XOR: only later ones are taken off again.
  const auto same = [](const TRect& A, const TRect& B) {
    return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
  };
  // Drawing the same outline twice in XOR restores the pixels, so the previous band goes away
  // without repainting the plot.
  if (!same(FRubberRect, FEditor.GetStartRect())) outline(FRubberRect);
  FRubberRect = CropRect();
  outline(FRubberRect);
  canvas.SetPenMode(TPenMode::pmCopy);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(kCropFill);
  // Wipes the old label before the new text is measured; going from "10.0 ha" to "9.9 ha", a fill
  // of the new, narrower box alone would leave its ends behind.
  canvas.FillRect(FLabelRect);
  FAreaLabel = FCrop->GetAreaAsString() + " ha";
  const std::string& area = FAreaLabel;
  canvas.SetFont(CropFont(8));
  const int width = canvas.TextWidth(area);
  const int height = canvas.TextHeight();
  FLabelRect = {FLabelCentre.X - width / 2, FLabelCentre.Y - height / 2, FLabelCentre.X - width / 2 + width,
                FLabelCentre.Y - height / 2 + height};
  canvas.FillRect(FLabelRect);
  canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  canvas.TextOut(FLabelRect.Left, FLabelRect.Top, area);
  PlotPanel1->update();
}

void TFrameCrop1::PlotPanel1MouseUp() {
  // Read before EndDrag, so that a release without a drag neither repaints nor shows the warning.
  const bool ended = FEditor.GetDragging() != cdNone;
  FEditor.EndDrag();
  if (ended) {
    PlotPanel1->Invalidate();
    PlotPanel1->update();
  }
  // Releasing the notices lets the change reach the plan; its results are recomputed on demand.
  FSuspended.reset();
  // Has to follow the reset, since the purchases must reflect the changed crop. The warning
  // appears only if they rose, and stays until the next drag begins.
  if (ended && FCrop && TotalBought() > FTotalBought) lblWarning->show();
}
