/*
 * Fills in what TFrameLandEvents leaves open for crops: the source of the events, their drawing,
 * the list pictures, the property sheet, the table cells and the making of new crops. The block,
 * the selection and the listed rows come from the base class's FBlock, FSelEvent and FListed,
 * while the table's texts come from the CropTable functions, so this code adds only their layout.
 * RefreshOwn rebuilds the New Crop menus, whose items lead to NewCropClick; that records the step,
 * adds the crop, dates it and hands it to PlaceNew. Drawing and listing need a block to be set.
 */
#include "frames/properties/frame_crops.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

#include "common/app/undo_log.h"
#include "common/draw/color_utils.h"
#include "platform/canvas/system_colors.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_panel.h"
#include "controls/plot/plot_frame.h"
#include "controls/text/qt_text_box_canvas.h"
#include "controls/text/text_box.h"
#include "frames/navigation/navigator_images.h"
#include "frames/pages/frame_crop_properties.h"
#include "frames/properties/land_event_tables.h"
#include "frames/properties/new_crop_period.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/calendar/month_range.h"
#include "model/feed/aux_crop_list.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kCropsCropsImage = 11;  // of the view menu's pictures
constexpr int kCropsCropTextMin = 4;   // points
constexpr int kCropsCropTextOutput = 7;  // points: the largest caption in print and pictures

TFont CropsCaptionFont(bool ABold) {
  TFont font;
  font.Name = "Arial";
  font.Bold = ABold;
  font.Color = clBlack;
  return font;
}

}  // namespace

TFrameCrops::TFrameCrops(QWidget* AOwner) : TFrameLandEvents(AOwner, TAreaTimeSettings{}) {
  Title().SetPageName("Crops");
  Title().SetHelpPage("crops");
  Title().UID = 244;
  const TBitmap picture = MakeMenuImages().GetBitmap(kCropsCropsImage);
  // SetListItem asks for index 0 when a crop has no picture of its own, so this must stay the
  // first picture in the list.
  ImageList1.Add(picture);
  MenuPanel1->SetImages(&ImageList1);
  MenuPanel1->ScrollBar().hide();

  btnNew->SetCaption("New Crop");
  btnNew->setToolTip(QStringLiteral("New Crop"));
  btnNew->SetArrow(true);
  btnNew->SetArrowDir(adDown);
  btnNew->SetArrowPos(apRight);
  mnuNewCrop = new QMenu(this);
  btnNew->SetPopupMenu(mnuNewCrop);
  mnuNewCropSub = new QMenu(this);
  itmNew->setText(QStringLiteral("New Crop"));
  itmNew->setIcon(QIcon(QPixmap::fromImage(ToQImage(picture))));
  itmNew->setMenu(mnuNewCropSub);
  PlotPanel1->Plot().AxisTop().SetCaption1("(Click and drag to move/resize crops)");
  Loaded();
}

TFrameCrops::~TFrameCrops() = default;

// Built once, at the first call, and shared from then on. It ties the name to a factory and to the
// parent's entry, so a caller can create the frame without knowing its type.
const TViewFrameClass& TFrameCrops::FrameCropsClass() {
  static const TViewFrameClass kClass{"TFrameCrops", [](QWidget* AOwner) { return new TFrameCrops(AOwner); },
                                      &TFrameLandEvents::FrameLandEventsClass()};
  return kClass;
}

const TViewFrameClass& TFrameCrops::GetFrameClass() const { return FrameCropsClass(); }

// Null both when nothing is selected and when the selected event is not a crop, so callers must
// test the result.
TCrop* TFrameCrops::GetSelCrop() const { return dynamic_cast<TCrop*>(FSelEvent); }

// Null without a block. VisibleEvents, AreaWarning and DrawEvents make no such test and may be
// called only while a block is set.
TLandEventList* TFrameCrops::EventList() const { return FBlock ? &FBlock->GetCrops() : nullptr; }

std::vector<TLandEvent*> TFrameCrops::VisibleEvents() const {
  std::vector<TLandEvent*> events;
  // Rebuilt here: a command's change reaches the list's notice only after this refresh.
  FBlock->GetCrops().TouchVisible();
  TAuxCropList& visible = FBlock->GetCrops().GetVisible();
  for (int i = 0; i < visible.GetCount(); ++i) events.push_back(visible.GetCrop(i));
  return events;
}

std::vector<const TCrop*> TFrameCrops::ListedCrops() const {
  std::vector<const TCrop*> crops;
  // The unchecked cast holds as long as FListed is filled with this frame's own events, which
  // VisibleEvents takes from the crop list.
  for (const TLandEvent* event : FListed) crops.push_back(static_cast<const TCrop*>(event));
  return crops;
}

std::string TFrameCrops::EventCaption(const TLandEvent& AEvent) const { return AEvent.GetCaption(); }

void TFrameCrops::SetListItem(TMenuPanelItem& AItem, TLandEvent& AEvent) {
  auto& crop = static_cast<TCrop&>(AEvent);
  const TBitmap& glyph = crop.GetImage().GetBitmap();
  // A width of 0 means the crop has no picture, and the general crop picture takes its place.
  if (glyph.Width() > 0) {
    AItem.SetGlyph(glyph);
    AItem.SetGlyphExt(true);
  } else {
    AItem.SetImageIndex(0);
  }
}

std::string TFrameCrops::AreaWarning() {
  TCropList& crops = FBlock->GetCrops();
  // An empty text stands for no warning.
  if (!crops.BlockAreaExceeded()) return {};
  return "Total crop area exceeds block area (" + crops.GetWarningMonth() + ")";
}

TFrameDisplay* TFrameCrops::MakeSheet() { return new TFrameCropProperties(this); }

void TFrameCrops::AfterDuplicate(TLandEvent& ACopy) { ACopy.EnsureValidMapPos(); }

// New crops.

std::vector<TFeed*> TFrameCrops::NewCropFeeds() const {
  std::vector<TFeed*> feeds;
  if (!FFarm) return feeds;
  TFeedList& list = FFarm->GetFeeds();
  for (int i = 0; i < list.GetCount(); ++i)
    if (TFeed* feed = list.GetFeed(i); feed->GetFeedClass() != fcBought) feeds.push_back(feed);
  // The sort is stable, so feeds with equal captions keep the farm's order and NewClick, which
  // takes the first, picks the same feed each time.
  std::stable_sort(feeds.begin(), feeds.end(),
                   [](const TFeed* A, const TFeed* B) { return A->GetCaption() < B->GetCaption(); });
  return feeds;
}

// The handlers capture plain feed pointers, so the menus have to be rebuilt before a removed feed
// could still be chosen. Clearing a menu deletes the actions it owns, and their connections go
// with them.
void TFrameCrops::BuildNewCropMenus() {
  for (QMenu* menu : {mnuNewCrop, mnuNewCropSub}) {
    menu->clear();
    for (TFeed* feed : NewCropFeeds())
      connect(menu->addAction(QString::fromStdString(feed->GetCaption())), &QAction::triggered, this,
              [this, feed] { NewCropClick(feed); });
  }
}

void TFrameCrops::RefreshOwn() {
  BuildNewCropMenus();
  // One menu is enough to test, as both get the same entries. The result is combined with the
  // present state, so this step can disable but never enable; the enabled state has to be set
  // afresh earlier in the refresh.
  const bool any = !mnuNewCrop->actions().isEmpty();
  btnNew->SetEnabled(btnNew->GetEnabled() && any);
  itmNew->setEnabled(itmNew->isEnabled() && any);
}

void TFrameCrops::NewClick() {
  const std::vector<TFeed*> feeds = NewCropFeeds();
  if (!feeds.empty()) NewCropClick(feeds.front());
}

void TFrameCrops::NewCropClick(TFeed* AFeed) {
  if (!FBlock || !FCal || !AFeed || IsLocked()) return;
  // Comes before AddCrop, so the step is recorded ahead of the first change to the block.
  RecordStep("Add", AFeed->GetName() + " Crop");
  TCrop& crop = *FBlock->GetCrops().AddCrop(AFeed);
  const TMonthRange& display = FCal->GetDisplay();
  const TNewCropPeriod period = NewCropPeriod(AFeed->GetName(), display.GetStartDate(), display.GetEndDate());
  crop.SetDate1(period.Date1);
  crop.SetDate2(period.Date2);
  // A false flag is not written, so the crop then keeps whatever AddCrop gave it.
  if (period.Regrassing) crop.SetRegrassing(true);
  // Last, so that the placing sees the crop's final period.
  PlaceNew(crop);
}

// Drawing.

void TFrameCrops::DrawEvents(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput) {
  // The grid goes first because the filled crop rectangles are painted over it.
  APlot.RedrawGrid();
  TCropList& crops = FBlock->GetCrops();
  const int width = LineWidth(APlot, AOutput);
  for (int i = 0; i < crops.GetCount(); ++i) DrawCrop(ACanvas, *crops.GetCrop(i), AOutput, false, width);
  // The selected crop is drawn a second time, after all the others, so that its bold caption and
  // double outline lie on top where crops overlap. Output for print and pictures shows no
  // selection.
  if (!AOutput)
    if (TCrop* selected = GetSelCrop()) DrawCrop(ACanvas, *selected, AOutput, true, width);
  ACanvas.SetPenMode(TPenMode::pmCopy);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
}

void TFrameCrops::DrawCrop(TQtCanvas& ACanvas, TCrop& ACrop, bool AOutput, bool ASelected, int ALineWidth) {
  const TRect r = Editor().Rect(ACrop);
  // A crop outside the display range collapses to a pixel's width.
  if (ACrop.GetArea() == 0 || r.Width() <= 1) return;
  const TFeed* feed = ACrop.GetFeed();
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  // A crop without a feed still gets a fill, from the default colour.
  ACanvas.SetBrushColour(LightenColor(feed ? feed->GetColor() : TFeed::kDefaultColor, 50));
  ACanvas.SetPenColour(clBlack);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(ALineWidth);
  ACanvas.SetPenMode(TPenMode::pmCopy);
  ACanvas.Rectangle(r);

  ACanvas.SetFont(CropsCaptionFont(ASelected && !AOutput));
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  // Even the smallest text may be too large for a narrow crop; the clip keeps it from running over
  // the neighbours.
  ACanvas.SetClipRect(r);
  TQtTextBoxCanvas surface(ACanvas);
  TTextBox box;
  box.Canvas = &surface;
  box.SetText(ACrop.GetCaption() + (ACrop.GetProductionCostBest() == 0 ? " (no cost)" : ""));
  box.MinSize = kCropsCropTextMin;
  box.MaxSize = AOutput ? kCropsCropTextOutput : ScreenTextSize();
  box.Rect = r;
  box.DrawText();
  ACanvas.ClearClipRect();

  // The outline is drawn again without a fill, since the caption may have covered parts of the
  // first one.
  ACanvas.SetBrushStyle(TBrushStyle::bsClear);
  ACanvas.Rectangle(r);
  // The selection's second outline lies one pixel inside the first: a rectangle from 10,20 to
  // 60,50 gets another from 11,21 to 59,49.
  if (ASelected && !AOutput) ACanvas.Rectangle(TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetPenWidth(1);
}

// The table.

std::vector<std::string> TFrameCrops::BuildNotes() const {
  return FCal ? CropTableNotes(ListedCrops(), FCal->GetRun().GetStartDate()) : std::vector<std::string>();
}

int TFrameCrops::MaxColFor(bool ANotes) const { return CropTableMaxCol(ANotes); }

std::vector<float> TFrameCrops::TableWidths(bool ANotes) const { return CropTableWidths(ANotes); }

TTableHeader TFrameCrops::TableHeader(int ARow, int ACol, const std::string& ACurrencySign) const {
  return CropTableHeader(ARow, ACol, ACurrencySign);
}

void TFrameCrops::GetDataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // Rows run from 0 to FRowCount - 1 and index FListed directly, so FRowCount must not exceed its
  // size.
  if (row < 0 || row >= FRowCount) return;
  InitRowCell(ACell, row);
  ACell.SetText(CropTableCell(*static_cast<const TCrop*>(FListed[static_cast<size_t>(row)]), col));
  switch (col) {
    case 0:
    case 5:
    case 9:
      ACell.SetAlignment(caLeft);
      break;
    case 4:
    case 6:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr(col == 4 ? "200" : "100");
      break;
    default:
      ACell.SetAlignment(caCenter);
  }
  // Neighbouring rows share an edge, so both sides must hide it. With three rows, row 0 hides its
  // bottom, row 1 both and row 2 its top, which leaves only the outer lines.
  if (row < FRowCount - 1) ACell.Frame().Bottom().Hide();
  if (row > 0) ACell.Frame().Top().Hide();
}

void TFrameCrops::GetTotalCell(TReportCell& ACell) {
  const int col = ACell.Col();
  // The total row counts as the row after the last data row, hence the index FRowCount.
  InitRowCell(ACell, FRowCount);
  ACell.SetText(CropTableTotal(ListedCrops(), col));
  ACell.SetAlignment(col == 0 ? caLeft : caCenter);
  ACell.Frame().Top().Show();
  if (ACell.Preview() || FNotes.empty()) ACell.Frame().Bottom().Shadow();
}
