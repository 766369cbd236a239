/*
 * Presents a pastoral block's nitrogen applications as movable rectangles on the area-by-time
 * plot, as list items and as table rows. The base class owns the selection, the mouse handling and
 * the refresh, and calls the overrides here for the events, their captions, the drawing and the
 * cell contents. VisibleEvents supplies the applications that are listed, and the table cells read
 * them back from FListed by row number. BandPeriods turns the block's land periods into pasture
 * areas, which feed both the crop band on the plot and the extra areas a dragged application can
 * land on.
 */
#include "frames/properties/frame_nitrogen.h"

#include <QAction>
#include <QPixmap>

#include "common/draw/draw_utils.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "frames/navigation/navigator_images.h"
#include "frames/properties/frame_nitrogen_properties.h"
#include "frames/properties/land_event_tables.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/land/aux_nitrogen_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/periods/area_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/period_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kNitroNitrogenImage = 12;    // of the view menu's pictures
constexpr int kNitroEventsHeight = 190;    // pixels, before the stored height is restored
constexpr int kNitroListWidth = 137;       // pixels, before the stored width is restored
constexpr TColour kNitroWhite = 0xFFFFFF;
constexpr TColour kNitroLabelGrey = 0x404040;  // red, green and blue 64
const char* const kNitroCropAreaLabel = "Crop Area";

TAreaTimeSettings NitrogenSettings() {
  TAreaTimeSettings settings;
  settings.SnapPixels = 5;
  // An application on paddocks still offers its top and bottom edges: a stretch then only moves it.
  settings.PaddocksFixArea = false;
  settings.StoresDays = true;
  return settings;
}

TFont NitrogenFont(int ASize, bool ABold, TColour AColour) {
  TFont font;
  font.Name = "Arial";
  font.Size = ASize;
  font.Bold = ABold;
  font.Color = AColour;
  return font;
}

}  // namespace

TFrameNitrogen::TFrameNitrogen(QWidget* AOwner) : TFrameLandEvents(AOwner, NitrogenSettings()) {
  Title().SetPageName("Nitrogen");
  Title().SetHelpPage("nitrogen");
  Title().UID = 326;
  // The order of the two Add calls matters: the coloured picture becomes index 0 and the greyed
  // one index 1, the indexes SetListItem hands out.
  const TBitmap picture = MakeMenuImages().GetBitmap(kNitroNitrogenImage);
  ImageList1.Add(picture);
  ImageList1.Add(ToBitmap(TQtCanvas::GreyedImage(ToQImage(picture))));
  MenuPanel1->SetImages(&ImageList1);
  MenuPanel1->SetColor(Palette().ListView().Face());
  pnlEvents->resize(pnlEvents->width(), kNitroEventsHeight);
  MenuPanel1->resize(kNitroListWidth, MenuPanel1->height());

  btnNew->SetCaption("New Nitrogen");
  btnNew->setToolTip(QStringLiteral("New Nitrogen"));
  // The button and the menu action both end in NewClick, which tests the block and the lock
  // itself, so neither handler needs a test of its own.
  btnNew->SetOnClick([this](QWidget&) { NewClick(); });
  itmNew->setText(QStringLiteral("New Nitrogen"));
  itmNew->setIcon(QIcon(QPixmap::fromImage(ToQImage(picture))));
  connect(itmNew, &QAction::triggered, this, [this] { NewClick(); });
  PlotPanel1->Plot().AxisTop().SetCaption1("(Click and drag to move/resize nitrogen applications)");
  Plot().SetMargin(1);
  QuorReport->SetSelGroup(0);
  Loaded();
}

TFrameNitrogen::~TFrameNitrogen() = default;

const TViewFrameClass& TFrameNitrogen::FrameNitrogenClass() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The last member links to the base frame's class.
  static const TViewFrameClass kClass{"TFrameNitrogen", [](QWidget* AOwner) { return new TFrameNitrogen(AOwner); },
                                      &TFrameLandEvents::FrameLandEventsClass()};
  return kClass;
}

const TViewFrameClass& TFrameNitrogen::GetFrameClass() const { return FrameNitrogenClass(); }

// Null when nothing is selected, so callers test the result before using it.
TNitrogen* TFrameNitrogen::GetSelNitrogen() const { return dynamic_cast<TNitrogen*>(FSelEvent); }

TLandEventList* TFrameNitrogen::EventList() const { return FBlock ? &FBlock->GetNitrogen() : nullptr; }

// Needs a block: FBlock is used without a test. The pointers returned still belong to the block's
// list, and their order is that of its visible list.
std::vector<TLandEvent*> TFrameNitrogen::VisibleEvents() const {
  std::vector<TLandEvent*> events;
  // Rebuilt here: a command's change reaches the list's notice only after this refresh.
  FBlock->GetNitrogen().TouchVisible();
  TAuxNitrogenList& visible = FBlock->GetNitrogen().GetVisible();
  for (int i = 0; i < visible.GetCount(); ++i) events.push_back(visible.GetNitrogen(i));
  return events;
}

std::vector<const TNitrogen*> TFrameNitrogen::ListedApplications() const {
  std::vector<const TNitrogen*> applications;
  // The static cast relies on FListed holding nitrogen applications only, as VisibleEvents takes
  // them from the nitrogen list alone.
  for (const TLandEvent* event : FListed) applications.push_back(static_cast<const TNitrogen*>(event));
  return applications;
}

std::string TFrameNitrogen::EventCaption(const TLandEvent& AEvent) const { return AEvent.GetName(); }

void TFrameNitrogen::SetListItem(TMenuPanelItem& AItem, TLandEvent& AEvent) {
  // An application of zero area, which DrawApplication leaves off the plot, gets the greyed
  // picture in the list.
  AItem.SetImageIndex(AEvent.GetArea() == 0 ? 1 : 0);
}

std::string TFrameNitrogen::AreaWarning() {
  TNitrogenList& list = FBlock->GetNitrogen();
  if (!list.GetPastureAreaExceeded()) return {};
  return "Total nitrogen area exceeds available pasture (" + list.GetWarningMonth() + ")";
}

TFrameDisplay* TFrameNitrogen::MakeSheet() { return new TFrameNitrogenProperties(this); }

void TFrameNitrogen::NewClick() {
  if (!FBlock || IsLocked()) return;
  // Recorded before AddItem, so that the snapshot shows the block without the new application. The
  // test above comes first, so a locked frame gets no undo entry.
  RecordStep("Add", "Nitrogen");
  PlaceNew(*static_cast<TLandEvent*>(FBlock->GetNitrogen().AddItem()));
}

// One entry for each period of the display set, in its order, pairing the period's days with its
// pasture area. Empty without a block or without an all-units list, in which case there are no
// extra snap areas either.
std::vector<TBandPeriod> TFrameNitrogen::BandPeriods() const {
  std::vector<TBandPeriod> periods;
  if (!FBlock) return periods;
  TLandPeriodList* list = FBlock->GetLandPeriods().GetAllUnits();
  if (!list) return periods;
  TPeriodSet& display = list->GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i) {
    const auto& period = static_cast<const TLandPeriod&>(*display.GetItem(i));
    periods.push_back({period.GetDays(), period.GetData().GetArea().GetPasture()});
  }
  return periods;
}

std::vector<float> TFrameNitrogen::ExtraSnapAreas() {
  std::vector<float> areas;
  for (const TBandPeriod& period : BandPeriods()) areas.push_back(period.PastureArea);
  return areas;
}

// Drawing.

void TFrameNitrogen::DrawEvents(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput) {
  // The destructor lifts the clipping on every way out of DrawEvents, an exception included.
  struct TClipGuard {
    TPlotFrame& Plot;
    TQtCanvas& Canvas;
    ~TClipGuard() { Plot.ClearClippingRegion(Canvas); }
  } guard{APlot, ACanvas};
  APlot.SetClippingRegion(ACanvas);
  APlot.RedrawGrid();
  TNitrogenList& list = FBlock->GetNitrogen();
  // Painting order decides what lies on top: the grid, then the applications in list order, then
  // on screen the selected one a second time so that overlapping neighbours don't cover it, and
  // last the crop band over them all.
  for (int i = 0; i < list.GetCount(); ++i) DrawApplication(APlot, ACanvas, *list.GetNitrogen(i), AOutput, false);
  if (!AOutput)
    if (TNitrogen* selected = GetSelNitrogen()) DrawApplication(APlot, ACanvas, *selected, AOutput, true);
  DrawCropBand(APlot, ACanvas, AOutput);
}

void TFrameNitrogen::DrawCropBand(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput) {
  // The font is set before measuring because the label spots depend on its text size. The font set
  // after the loop has the same size and differs only in colour, so the measurements still hold.
  ACanvas.SetFont(NitrogenFont(ScreenTextSize(), false, clGray));
  const int labelWidth = ACanvas.TextWidth(kNitroCropAreaLabel);
  const int labelHeight = ACanvas.TextHeight(kNitroCropAreaLabel);
  const TPlotAxis& left = APlot.AxisLeft();
  const int h = left.Position(left.GetMinValue());
  const std::vector<TBandStep> steps = CropBandSteps(BandPeriods(), FBlock->GetArea(), APlot.AxisBottom(), left);
  // Holds the height where the last step ended, so each step's upright joins its neighbour. With h
  // at 300 and steps at 250 and 200, the first upright runs from 300 to 250 and the second from
  // 250 to 200.
  int previous = h;
  for (const TBandStep& step : steps) {
    DrawHatchedTriangle(ACanvas, TRect{step.X0, step.Y, step.X1, h}, clGray, clMoneyGreen);
    // The pen is set again for each step, after the hatching, so the outline doesn't depend on the
    // state DrawHatchedTriangle leaves behind.
    ACanvas.SetPenMode(TPenMode::pmCopy);
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenWidth(LineWidth(APlot, AOutput));
    ACanvas.SetPenColour(clBlack);
    ACanvas.MoveTo(step.X0, previous);
    ACanvas.LineTo(step.X0, step.Y);
    ACanvas.LineTo(step.X1, step.Y);
    previous = step.Y;
  }
  ACanvas.SetFont(NitrogenFont(ScreenTextSize(), false, kNitroLabelGrey));
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  for (const TPoint& spot : CropAreaLabelSpots(steps, h, labelWidth, labelHeight))
    ACanvas.TextOut(spot.X, spot.Y, kNitroCropAreaLabel);
  // Leaves a solid brush and a 1 px pen for whatever is drawn next on this canvas.
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetPenWidth(1);
}

void TFrameNitrogen::DrawApplication(TPlotFrame& APlot, TQtCanvas& ACanvas, TNitrogen& ANitrogen, bool AOutput,
                                     bool ASelected) {
  // Rect is not given APlot, so the editor must already be bound to the axes of the plot being
  // drawn.
  const TRect r = Editor().Rect(ANitrogen);
  if (ANitrogen.GetArea() == 0 || r.Width() < 2) return;
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(kNitroWhite);
  ACanvas.SetPenColour(clBlack);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(LineWidth(APlot, AOutput));
  ACanvas.SetPenMode(TPenMode::pmCopy);
  ACanvas.Rectangle(r);

  const std::string name = ANitrogen.GetName();
  int size = ScreenTextSize();
  ACanvas.SetFont(NitrogenFont(size, ASelected && !AOutput, clBlack));
  // The name gets one attempt at a smaller font, a size of 8 becoming 7. It is measured again
  // below because the centring needs the final size.
  if (ACanvas.TextWidth(name) > r.Width() || ACanvas.TextHeight(name) > r.Height())
    ACanvas.SetFont(NitrogenFont(--size, ASelected && !AOutput, clBlack));
  const int width = ACanvas.TextWidth(name);
  const int height = ACanvas.TextHeight(name);
  // Clipped to the text's own rectangle: a name still too large reaches over the application's edges.
  const TRect text{(r.Left + r.Right - width) / 2, (r.Top + r.Bottom - height) / 2, (r.Left + r.Right + width) / 2,
                   (r.Top + r.Bottom + height) / 2};
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  ACanvas.SetClipRect(text);
  ACanvas.TextOut(text.Left, text.Top, name);
  ACanvas.ClearClipRect();
  // The name's clip rectangle took the place of the plot's, so the plot's region is set again.
  // Otherwise the border below and the applications drawn next could run outside the plot area.
  APlot.SetClippingRegion(ACanvas);

  // The border is drawn again without a fill, since the name may have run over it; a solid brush
  // here would wipe the name out.
  ACanvas.SetBrushStyle(TBrushStyle::bsClear);
  ACanvas.Rectangle(r);
  // A second outline one pixel further in thickens the selected application's border, on screen
  // only.
  if (ASelected && !AOutput) ACanvas.Rectangle(TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetPenWidth(1);
}

// The table.

std::vector<std::string> TFrameNitrogen::BuildNotes() const {
  // The run's start date comes from the calendar, so without one there are no notes.
  return FCal ? NitrogenTableNotes(ListedApplications(), FCal->GetRun().GetStartDate()) : std::vector<std::string>();
}

int TFrameNitrogen::MaxColFor(bool ANotes) const { return NitrogenTableMaxCol(ANotes); }

std::vector<float> TFrameNitrogen::TableWidths(bool ANotes) const { return NitrogenTableWidths(ANotes); }

TTableHeader TFrameNitrogen::TableHeader(int ARow, int ACol, const std::string& ACurrencySign) const {
  return NitrogenTableHeader(ARow, ACol, ACurrencySign);
}

void TFrameNitrogen::GetDataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // FRowCount must not exceed the size of FListed, which is indexed by the same row below.
  if (row < 0 || row >= FRowCount) return;
  InitRowCell(ACell, row);
  ACell.SetText(NitrogenTableCell(*static_cast<const TNitrogen*>(FListed[static_cast<size_t>(row)]), col));
  ACell.SetAlignment(col == 0 ? caLeft : caCenter);
  // Hides the borders between data rows. Of three rows, the first loses its bottom line, the
  // second both and the third its top line; a single row keeps both.
  if (row < FRowCount - 1) ACell.Frame().Bottom().Hide();
  if (row > 0) ACell.Frame().Top().Hide();
}

void TFrameNitrogen::GetTotalCell(TReportCell& ACell) {
  const int col = ACell.Col();
  // The total takes the row number after the last data row: with three applications in rows 0 to 2
  // it is shaded as row 3.
  InitRowCell(ACell, FRowCount);
  if (FBlock) {
    const TNitrogenList& list = FBlock->GetNitrogen();
    ACell.SetText(NitrogenTableTotal(FBlock->GetArea(), list.GetDisplayAmount(), list.GetDisplayCost(), col));
  }
  ACell.SetAlignment(col == 0 ? caLeft : caCenter);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
}
