/*
 * Runs the monthly planning view: a grid of rows by month, a tool bar with group buttons, a panel
 * of row check boxes, and below the grid a sub-frame for the selected row beside a cover report.
 * Refresh finds the farm and plan, reloads FGridData and FCells, sizes the grid from them and then
 * fits the panels. Entering a cell sets FSelMobOrCrop for the object menu and chooses the
 * sub-frame. Commands write an undo entry and a snapshot before they change the model, then call
 * Refresh, which drops objects that no longer have a row.
 */
#include "frames/properties/corvith/frame_corvith.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "platform/canvas/system_colors.h"
#include "common/persist/store_object.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/grid/report_cell_id.h"
#include "controls/small/input_box.h"
#include "controls/small/modal_form.h"
#include "controls/small/panel_frame.h"
#include "frames/base/frame_class_lookup.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/navigation/navigator_images.h"
#include "frames/pages/frame_mob_properties.h"
#include "frames/planning/frm_rename_mob.h"
#include "frames/properties/corvith/model/corvith_commands.h"
#include "frames/properties/corvith/model/corvith_view_rules.h"
#include "frames/properties/corvith/model/grid_group.h"
#include "frames/properties/corvith/model/grid_row.h"
#include "frames/properties/corvith/model/grid_sub_group.h"
#include "frames/properties/frame_crop_properties1.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/corvith_info.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/mob_event_type.h"
#include "model/feed/crop.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/window/qt/qt_form_window.h"
#include "platform/window/screen.h"

namespace {

constexpr int kCorvithPrintWidth = 80;       // pixels
constexpr int kCorvithShowRowsWidth = 25;    // pixels
constexpr int kCorvithShowGraphsWidth = 25;  // pixels
constexpr int kCorvithNewWidth = 50;         // pixels
constexpr int kCorvithFixedWidth =
    kCorvithPrintWidth + kCorvithShowRowsWidth + kCorvithShowGraphsWidth + kCorvithNewWidth;
constexpr int kCorvithShowWidth = 113;        // pixels
constexpr int kCorvithShowTitleHeight = 18;   // pixels
constexpr int kCorvithSplitterSize = 4;       // pixels
constexpr int kCorvithMinPanel = 20;          // pixels
constexpr int kCorvithKeptRows = 3;           // table rows the bottom panel always leaves in view
constexpr int kCorvithDefaultBottom = 200;    // pixels: a stored height past kCorvithLargestBottom becomes this
constexpr int kCorvithLargestBottom = 9999;   // pixels
constexpr int kCorvithHostReserve = 530;      // pixels the expanded cover report leaves of the host's width
constexpr int kCorvithMaxColWidth = 80;
constexpr int kCorvithPageHeaderRows = 4;
constexpr int kCorvithPageHeaderCols = 2;
constexpr int kCorvithDuplicateImage = 13;  // of the tree menu's pictures
constexpr int kCorvithDeleteImage = 14;
constexpr TColour kCorvithCream = RGBColor(255, 251, 240);
const char* const kCorvithPanelKey = "Corvith";
const char* const kCorvithLwtEventsKey = "LwtEvents";
const char* const kCorvithCoverEventsKey = "CoverEvents";
const char* const kCorvithThePageName = "Corvith";

// The small pictures of the two toggle buttons and the Show panel's title: rows of a table and a plot.
QImage RowsGlyph() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  for (int y = 3; y <= 12; y += 3) painter.drawLine(2, y, 13, y);
  return image;
}

QImage GraphsGlyph() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.drawLine(2, 13, 13, 13);
  painter.drawLine(2, 2, 2, 13);
  painter.setPen(Qt::darkBlue);
  painter.drawPolyline(QPolygon({QPoint(3, 11), QPoint(6, 6), QPoint(9, 9), QPoint(13, 3)}));
  return image;
}

QIcon CorvithIcon(const TBitmapImageList& AImages, int AIndex) {
  return QIcon(QPixmap::fromImage(ToQImage(AImages.GetBitmap(AIndex))));
}

// Moves AWidget from whatever holds it into AParent's aligned layout (when it has one), keeping it shown or hidden.
void MoveInto(QWidget& AWidget, QWidget& AParent) {
  if (AWidget.parentWidget() == &AParent) return;
  // setParent hides a widget, so its state is read beforehand. isHidden tells the widget's own
  // setting, whereas isVisible would also be false just because a parent is not on screen yet.
  const bool visible = !AWidget.isHidden();
  AWidget.setParent(&AParent);
  if (auto* layout = dynamic_cast<TAlignLayout*>(AParent.layout())) layout->addWidget(&AWidget);
  AWidget.setVisible(visible);
}

TPlan* PlanOf(TUndoObject* AObject) { return AObject ? TPlan::GetOwnerPlan(AObject) : nullptr; }

}  // namespace

// Entry i belongs to caption i and check box i, so the two tables must keep the same order and
// length. The captions may differ from the field names: entry 13 is ShowNum and reads "Close". The
// member pointers let one loop read the flags and one handler write them.
const std::array<bool TCorvithInfo::*, 18>& TFrameCorvith::ShowFlags() {
  static const std::array<bool TCorvithInfo::*, 18> kFlags = {
      &TCorvithInfo::ShowArea,       &TCorvithInfo::ShowPGR,         &TCorvithInfo::ShowNitrogen,
      &TCorvithInfo::ShowCrops,      &TCorvithInfo::ShowCover,       &TCorvithInfo::ShowOpen,
      &TCorvithInfo::ShowWeans,      &TCorvithInfo::ShowDeaths,      &TCorvithInfo::ShowPurchases,
      &TCorvithInfo::ShowSales,      &TCorvithInfo::ShowTransferIn,  &TCorvithInfo::ShowTransferOut,
      &TCorvithInfo::ShowLostFound,  &TCorvithInfo::ShowNum,         &TCorvithInfo::ShowLwt,
      &TCorvithInfo::ShowLwg,        &TCorvithInfo::ShowIntake,      &TCorvithInfo::ShowOffspring};
  return kFlags;
}

const std::array<const char*, 18>& TFrameCorvith::ShowCaptions() {
  static const std::array<const char*, 18> kCaptions = {
      "Area", "Growth", "Nitrogen", "Crops", "Cover", "Open", "Weaned", "Died", "Bought",
      "Sold", "Transfer In", "Transfer Out", "Lost/Found", "Close", "Weight", "Gain", "Intake", "Offspring"};
  return kCaptions;
}

TFrameCorvith::TFrameCorvith(QWidget* AOwner) : TFrameReport(AOwner) {
  // The tool bar: Print, the two toggles and New on the left of the button panel, the group buttons at its right.
  btnPrint11->resize(kCorvithPrintWidth, btnPrint11->height());
  btnShowRows = new TPanelButton(pnlButtons11);
  btnShowRows->SetAlign(alLeft);
  btnShowRows->resize(kCorvithShowRowsWidth, btnPrint11->height());
  btnShowRows->setToolTip(QStringLiteral("Show Rows"));
  btnShowRows->SetGlyph(RowsGlyph());
  btnShowRows->SetOnClick([this](QWidget&) { btnShowClick(); });
  btnShowGraphs = new TPanelButton(pnlButtons11);
  btnShowGraphs->SetAlign(alLeft);
  btnShowGraphs->resize(kCorvithShowGraphsWidth, btnPrint11->height());
  btnShowGraphs->setToolTip(QStringLiteral("Show Graphs"));
  btnShowGraphs->SetGlyph(GraphsGlyph());
  btnShowGraphs->SetDown(true);
  btnShowGraphs->SetOnClick([this](QWidget&) { btnGraphsClick(); });
  btnNew = new TPanelButton(pnlButtons11);
  btnNew->SetAlign(alLeft);
  btnNew->resize(kCorvithNewWidth, btnPrint11->height());
  btnNew->SetCaption("New");
  btnNew->setToolTip(QStringLiteral("New"));
  btnNew->SetArrow(true);
  btnNew->SetArrowDir(adDown);
  btnNew->SetArrowPos(apRight);
  pnlGroups = new TCustomPanel(pnlButtons11);
  pnlGroups->SetAlign(alRight);
  pnlGroups->SetBevelOuter(bvLowered);
  pnlGroups->resize(4, btnPrint11->height());
  // The second tool-bar row, right under the first, for the group buttons when the first leaves them too little room.
  pnlGroupRow = new TCustomPanel(this);
  pnlGroupRow->SetAlign(alTop);
  pnlGroupRow->SetBevelOuter(bvNone);
  pnlGroupRow->resize(pnlGroupRow->width(), pnlToolBar1->height());
  pnlGroupRow->hide();
  // The row was added to the top group after other widgets, so it is moved to the place right
  // behind the first tool bar; otherwise it could appear below them.
  if (auto* own = dynamic_cast<TAlignLayout*>(layout())) own->MoveInGroup(*pnlGroupRow, own->PlaceInGroup(*pnlToolBar1) + 1);

  // The Show panel left of the table.
  pnlShow = new TCustomPanel(PanelFrame);
  pnlShow->SetAlign(alLeft);
  pnlShow->SetBevelOuter(bvNone);
  pnlShow->resize(kCorvithShowWidth, pnlShow->height());
  pnlShow->hide();
  pnlShowTitle = new TCustomPanel(pnlShow);
  pnlShowTitle->SetAlign(alTop);
  pnlShowTitle->SetBevelOuter(bvNone);
  pnlShowTitle->resize(pnlShowTitle->width(), kCorvithShowTitleHeight);
  pnlShowTitle->SetColor(clInactiveCaption);
  pnlShowTitle->SetFont(TFont{.Name = "Arial", .Size = 8, .Bold = true, .Color = clInactiveCaptionText});
  pnlShowTitle->SetCaption("Show");
  imgShow = new QLabel(pnlShowTitle);
  imgShow->setPixmap(QPixmap::fromImage(RowsGlyph()));
  imgShow->setFixedSize(16, 16);
  imgShow->move(kCorvithShowWidth - 17, 1);
  imgShow->setToolTip(QStringLiteral("Show Rows"));
  // A label has no click signal. The filter passes its mouse release to eventFilter, which treats
  // it as a click on the Show Rows button.
  imgShow->installEventFilter(this);
  ScrollBoxShow = new QScrollArea(pnlShow);
  TAlignLayout::SetAlign(*ScrollBoxShow, alClient);
  pnlShow->AlignLayout().addWidget(ScrollBoxShow);
  ScrollBoxShow->setFrameShape(QFrame::NoFrame);
  ScrollBoxShow->setWidgetResizable(true);
  // Made without a parent, the widget is handed to the scroll area by setWidget below, which then
  // owns it and the boxes in it.
  auto* boxes = new QWidget;
  {
    QPalette palette = boxes->palette();
    palette.setColor(QPalette::Window, ToQColor(kCorvithCream));
    boxes->setPalette(palette);
    boxes->setAutoFillBackground(true);
  }
  auto* column = new QVBoxLayout(boxes);
  column->setContentsMargins(6, 4, 4, 4);
  column->setSpacing(2);
  for (size_t i = 0; i < cbxShow.size(); ++i) {
    // Separators before "Open", "Weight" and "Offspring".
    if (i == 5 || i == 14 || i == 17) {
      auto* line = new QFrame(boxes);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      column->addWidget(line);
    }
    auto* box = new QCheckBox(QString::fromUtf8(ShowCaptions()[i]), boxes);
    const int index = static_cast<int>(i);
    // toggled is also emitted when code calls setChecked, so SetCheckBoxes raises FSettingBoxes to
    // stop its own updates from being written back and rebuilding the rows.
    connect(box, &QCheckBox::toggled, this, [this, index](bool) {
      if (!FSettingBoxes) cbxShowClick(index);
    });
    column->addWidget(box);
    cbxShow[i] = box;
  }
  column->addStretch(1);
  ScrollBoxShow->setWidget(boxes);

  // The bottom panel: the sub-frame's place and, right of a splitter, the cover report's. The splitter above it
  // comes after it in the bottom group, so that it sits directly above.
  pnlBottom = new TCustomPanel(pnlDisplayBack);
  pnlBottom->SetAlign(alBottom);
  pnlBottom->SetBevelOuter(bvNone);
  pnlBottom->resize(pnlBottom->width(), kCorvithDefaultBottom);
  pnlBottom->setMinimumHeight(kCorvithMinPanel);
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlBottom, kCorvithPanelKey);
  // Checked after loading, because the loaded height may be out of bounds: 12000 becomes 200,
  // while 9999 is still accepted.
  if (pnlBottom->height() > kCorvithLargestBottom) pnlBottom->resize(pnlBottom->width(), kCorvithDefaultBottom);
  // The height the user asked for is kept apart from the panel's actual height. KeepTableRows may
  // shrink the panel in a small window and lets it grow back to this value later.
  FBottomWanted = pnlBottom->height();
  Splitter3 = new TSplitterControl(pnlDisplayBack);
  Splitter3->SetAlign(alBottom);
  Splitter3->SetMinSize(kCorvithMinPanel);
  Splitter3->resize(Splitter3->width(), kCorvithSplitterSize);
  Splitter3->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  Splitter3->OnMoved = [this](TSplitterControl&) { Splitter3Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter3);
  pnlCover = new TCustomPanel(pnlBottom);
  pnlCover->SetAlign(alRight);
  pnlCover->SetBevelOuter(bvNone);
  pnlCover->setMinimumWidth(kCorvithMinPanel);
  pnlCover->resize(kCorvithMinPanel * 10, pnlCover->height());
  Splitter2 = new TSplitterControl(pnlBottom);
  Splitter2->SetAlign(alRight);
  Splitter2->SetMinSize(kCorvithMinPanel);
  Splitter2->resize(kCorvithSplitterSize, Splitter2->height());
  pnlBottom->AlignLayout().addWidget(Splitter2);
  pnlContent = new TCustomPanel(pnlBottom);
  pnlContent->SetAlign(alClient);
  pnlContent->SetBevelOuter(bvNone);

  // The cover report, when its class is built.
  if (const TViewFrameClass* coverClass = FindFrameClass("TFrameCoverReport")) {
    // The class is looked up by name, so the report may be absent. FFrameCover then stays null and
    // each later use tests it.
    FFrameCover = dynamic_cast<TFrameDisplay*>(coverClass->Create(pnlCover));
    if (FFrameCover) {
      FFrameCover->setObjectName(QStringLiteral("NotTheDefaultName"));
      FFrameCover->SetMiniature(true);
      FFrameCover->SetCorvith(true);
      FFrameCover->FSuppressDblPrinting = false;
      FFrameCover->SetShowPopout(true);
      FFrameCover->SetShowCloseBox(true);
      // Closing only hides the panel. The report stays alive, and btnGraphsClick shows the panel
      // again.
      FFrameCover->OnCloseBox = [this](TViewFrame&) { pnlCover->hide(); };
      if (auto* report = dynamic_cast<TFrameReport*>(FFrameCover)) {
        report->FHideTabs = true;
        // The report's second group is left out of the print, and its tabs are hidden as the small
        // view shows one group.
        if (report->QuorReport->GroupCount() > 1) report->QuorReport->GetGroups(1).SetIncludeWhenPrinting(false);
      }
    }
  }

  // The menus.
  const TBitmapImageList menuImages = MakeTreeMenuImages();
  PopupMenuNew = new QMenu(this);
  itmNewCrop = PopupMenuNew->addAction(QStringLiteral("Crop"));
  itmNewMob = PopupMenuNew->addAction(QStringLiteral("Mob"));
  itmNewSupplement = PopupMenuNew->addAction(QStringLiteral("Supplement"));
  // Each entry gets an empty submenu here, which PopupMenuNewPopup fills whenever the menu is
  // about to open.
  for (QAction* item : {itmNewCrop, itmNewMob, itmNewSupplement}) item->setMenu(new QMenu(this));
  connect(PopupMenuNew, &QMenu::aboutToShow, this, [this] { PopupMenuNewPopup(); });
  btnNew->SetPopupMenu(PopupMenuNew);
  PopupMenuObject = new QMenu(this);
  itmDuplicate = PopupMenuObject->addAction(CorvithIcon(menuImages, kCorvithDuplicateImage), QStringLiteral("Duplicate"));
  itmDelete = PopupMenuObject->addAction(CorvithIcon(menuImages, kCorvithDeleteImage), QStringLiteral("Delete"));
  itmRename = PopupMenuObject->addAction(QStringLiteral("Rename"));
  connect(itmDuplicate, &QAction::triggered, this, [this] { DuplicateObject(); });
  connect(itmDelete, &QAction::triggered, this, [this] { DeleteObject(); });
  connect(itmRename, &QAction::triggered, this, [this] { RenameObject(); });
  QuorReport->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu acts on FSelMobOrCrop, so it opens only while EnterCell has left an object there.
  connect(QuorReport, &QWidget::customContextMenuRequested, this, [this](const QPoint& AAt) {
    if (FSelMobOrCrop) PopupMenuObject->popup(QuorReport->mapToGlobal(AAt));
  });

  // The page.
  FEditable = true;
  Title().SetPageName(kCorvithThePageName);
  Title().SetHelpPage("corvith");
  Title().UID = 270;
  SetUpGrid();
  Loaded();
}

TFrameCorvith::~TFrameCorvith() {
  // Children are destroyed by the base class after this object's own members have gone. Cutting
  // the filter and the box signals first keeps a late event or toggle from reaching a
  // half-destroyed frame.
  imgShow->removeEventFilter(this);
  for (QCheckBox* box : cbxShow) box->disconnect(this);
  // The sub-frames go before the row tree they may point into; a bottom panel moved to the host goes with them.
  delete FFrameDisplay;
  FFrameDisplay = nullptr;
  delete FFrameCover;
  FFrameCover = nullptr;
  // In the expanded state PlaceBottomPanel has moved both widgets to the host, so they are no
  // longer children of this frame and must be deleted here. Otherwise they go with their parent.
  if (pnlBottom->parentWidget() != pnlDisplayBack) {
    delete Splitter3;
    delete pnlBottom;
  }
}

const TViewFrameClass& TFrameCorvith::FrameCorvithClass() {
  static const TViewFrameClass kClass{"TFrameCorvith", [](QWidget* AOwner) { return new TFrameCorvith(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCorvith::GetFrameClass() const { return FrameCorvithClass(); }

// Sets the fixed shape of the grid and ties its events to FCells for contents, FPainter for
// drawing and this frame for selection and editing. It sets no data rows: Refresh supplies the row
// count and the month columns.
void TFrameCorvith::SetUpGrid() {
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetCaption("Table");
  grid.SetPaging(rpNone);
  grid.SetBorder(false);
  grid.GroupHeader().SetRowCount(0);
  grid.SetMaxColWidth(kCorvithMaxColWidth);
  grid.PageHeader().SetRowCount(kCorvithPageHeaderRows);
  grid.PageHeader().SetColCount(kCorvithPageHeaderCols);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(3);
  group.Data().SetRowCount(0);
  // The three columns before the months. Column 1 holds the captions, column 2 takes a crop's
  // area, and Refresh widens both bands to these three plus the months.
  group.Data().SetColCount(3);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    ACell.SetBold(false);
    FCells.GetHeaderCell(ACell);
  };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    FCells.GetDataCell(ACell);
  };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { FPainter.DrawCell(ACell); };
  // A caption drawn over several rows as one cell per line also repaints whole when the selection leaves it.
  group.Data().Events().OnExitCell = [this](TQuorReport&, TReportCellID& ACell) {
    if (ACell.Col() == 1) QuorReport->PaintPanel().update();
  };
  group.Data().Events().OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) {
    EnterCell(ACell.Col(), ACell.Row());
  };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    AfterEdit(ACell.Col(), ACell.Row(), ACell.AsFloat());
  };
  group.Data().Events().OnEllipsis = [this](TQuorReport&, TReportCellID& ACell) { Ellipsis(ACell.Col(), ACell.Row()); };
}

TPlan* TFrameCorvith::GetPlan() const { return FGridData.ThePlan; }

// Selection and refresh.

void TFrameCorvith::SetSelObject(TUndoObject* AObject) {
  // The selected row is remembered and taken off while the object changes, so that no handler acts
  // on a row of the old object. FinishEditing comes first, so an open edit ends while the old rows
  // still stand.
  const int row = QuorReport->SelRow();
  QuorReport->FinishEditing();
  QuorReport->SetSelRow(-1);
  // Another object needs a full Load and new group buttons, which Refresh does while FLoaded is
  // false. Setting the same object again only reloads.
  if (AObject != FLastObject) FLoaded = false;
  FLastObject = AObject;
  TFrameReport::SetSelObject(AObject);
  QuorReport->SetSelBandType(btData);
  // The row number is restored, not the row's object, and only when it still exists: row 12 is
  // dropped if the grid now ends at row 9.
  if (row >= 0 && row <= FMaxRow) QuorReport->SetSelRow(row);
}

// The order of the steps matters: farm and plan first, then the model run, the row data, the
// grid's size, and last the sub-frames and panel sizes that depend on them. It can return early
// when there is no object or farm, after the bottom panel has been placed.
void TFrameCorvith::Refresh() {
  TFrameReport::Refresh();
  TUndoObject* object = GetSelObject();
  if (object) {
    // The selected object may be the farm itself or something that belongs to a plan. In the
    // second case the farm is reached through the owning plan, and without one FFarm becomes null
    // and the refresh stops below.
    FFarm = dynamic_cast<TFarm*>(object);
    if (!FFarm)
      if (TPlan* plan = PlanOf(object)) FFarm = plan->GetOwnerFarm();
    FCal = FFarm ? &FFarm->GetCalendar() : nullptr;
  }
  // A stale pasture model runs before the table reads it, when the user asks for it.
  if (FFarm) {
    TTovrelPersist* persist = FindPersist();
    TPlan* plan = FFarm->FindPlan();
    if (persist && plan && persist->GetAsBool("AlwaysRunPasture")) {
      TPeriodList* model = plan->GetModelPeriods() ? plan->GetModelPeriods()->GetAllUnits() : nullptr;
      TPeriodList* stock = plan->GetStockPeriods() ? plan->GetStockPeriods()->GetAllUnits() : nullptr;
      // Both lists are needed, since the pasture quality of the model periods is worked out from
      // the stock periods. If either is missing, neither step runs.
      if (model && stock) {
        model->ForceRun(false);
        static_cast<TModelPeriodList&>(*model).UpdatePastureQuality(static_cast<TStockPeriodList*>(stock));
      }
    }
  }
  const int scrollRow = QuorReport->ScrollRow();
  const bool focused = QuorReport->hasFocus();
  if (FFrameDisplay) FFrameDisplay->SetExpanded(GetExpanded());
  // Done before the early return, so the panel follows the expanded state even when nothing is
  // selected.
  PlaceBottomPanel();
  if (!object || !FFarm) return;

  if (!FFarm->FindPlan()) FFarm->GetPlans().Normalise(false);
  EnableOutputs(true, true);
  // The farm announces every switch-on as a change: switching it on again each refresh would refresh for ever.
  if (!FFarm->GetAutoRun()) FFarm->SetAutoRun(true);
  FGridData.ThePlan = FFarm->GetPlan();
  SetCheckBoxes();
  // Load and the building of buttons happen once per object; Reload below runs on each refresh.
  // The buttons need the groups that Load makes, so they follow it.
  if (!FLoaded) {
    FGridData.Load();
    FLastButtonCount = 0;
    FLoaded = true;
    BuildGroupButtons();
  }
  FGridData.Reload();
  FCells.Refresh();
  FCells.SetLocked(GetLocked());
  // Must follow Reload, because it searches the new rows for the objects still held by the menu
  // and the sub-frame.
  ForgetObjectsGone();
  if (focused) MakeActive(QuorReport);
  UpdateGroupButtons();
  if (FGridData.GroupCount() != FLastButtonCount) ArrangeButtons();

  // With 15 columns there are 12 months, and FMaxCol becomes 14, the index of the last month
  // column.
  const int months = FCells.ColCount() - 3;
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FGridData.RowCount());
  group.Data().SetColCount(months + 3);
  group.ColHeader().SetColCount(months + 3);
  // Cell spans worked out for the previous rows and columns no longer fit once the counts change,
  // so both bands forget them.
  group.Data().ResetSpanInfo();
  group.ColHeader().ResetSpanInfo();
  FMaxRow = FGridData.RowCount() - 1;
  FMaxCol = months + 2;
  // The selection may point past rows that went.
  if (QuorReport->SelRow() > FMaxRow) QuorReport->SetSelRow(-1);
  QuorReport->SetScrollRow(scrollRow);
  QuorReport->Invalidate();
  QuorReport->update();
  if (focused) MakeActive(QuorReport);

  if (FFrameDisplay) FFrameDisplay->Refresh();
  // isVisibleTo asks whether the cover panel would show if the bottom panel did. A report closed
  // by its box is skipped here and brought up to date by btnGraphsClick when it returns.
  if (FFrameCover && pnlCover->isVisibleTo(pnlBottom)) {
    if (FFrameCover->GetSelObject() == FGridData.ThePlan)
      FFrameCover->Refresh();
    else
      FFrameCover->SetSelObject(FGridData.ThePlan);
  }
  // These pointers are set only while one of the modal windows is open, so an edit made there that
  // refreshes this view also refreshes the window.
  for (TFrameDisplay* open : {FFrameMob, FFrameEvents, FFrameCovers})
    if (open) open->Refresh();
  KeepTableRows();
  // The cover report's legend may have changed with its refresh.
  KeepCoverReadable();
  if (focused && QuorReport->isVisible()) MakeActive(QuorReport);
}

// Compares addresses and does not read through AObject, so it can be asked about an object that
// has already been deleted. The plan counts as present although it has no row of its own.
bool TFrameCorvith::InRows(const TUndoObject* AObject) const {
  if (AObject == FGridData.ThePlan) return true;
  for (int r = 0; r < FGridData.RowCount(); ++r) {
    const TGridRow* row = FGridData.GetRow(r);
    if (row->Mob() == AObject || row->Crop() == AObject || row->Supp() == AObject) return true;
  }
  return false;
}

void TFrameCorvith::ForgetObjectsGone() {
  // An undo or a command elsewhere may have taken the object of the menu or of the sub-frame away.
  if (FSelMobOrCrop && !InRows(FSelMobOrCrop)) {
    FSelMobOrCrop = nullptr;
    QuorReport->setContextMenuPolicy(Qt::NoContextMenu);
  }
  if (FFrameDisplay && FFrameDisplay->GetSelObject() && !InRows(FFrameDisplay->GetSelObject())) {
    // The selection is cleared first, because FreeSubFrame calls TidyUp on the frame, which would
    // otherwise still have the vanished object selected.
    FFrameDisplay->ClearSelObject();
    FreeSubFrame();
  }
}

void TFrameCorvith::SetCheckBoxes() {
  if (!FFarm) return;
  const TCorvithInfo& flags = FFarm->GetGeneral().GetCorvith();
  // Each setChecked that changes a box emits toggled. Without the flag the first change would run
  // cbxShowClick and rebuild the rows in the middle of this loop.
  FSettingBoxes = true;
  for (size_t i = 0; i < cbxShow.size(); ++i) cbxShow[i]->setChecked(flags.*ShowFlags()[i]);
  FSettingBoxes = false;
}

void TFrameCorvith::BuildGroupButtons() {
  // Old buttons go after the events in hand, so that a button's own click never frees it.
  for (TPanelButton* button : FGroupButtons) {
    button->hide();
    button->SetOnClick(nullptr);
    button->deleteLater();
  }
  FGroupButtons.clear();
  for (int g = 0; g < FGridData.GroupCount(); ++g) {
    auto* button = new TPanelButton(pnlGroups);
    button->SetAlign(alLeft);
    button->SetToggle(true);
    // The button keeps the group's index, not a pointer to the group, so it holds nothing that a
    // reload could replace. GroupButtonClick checks the index against the current count.
    button->SetOnClick([this, g](QWidget&) { GroupButtonClick(g); });
    FGroupButtons.push_back(button);
  }
  UpdateGroupButtons();
}

void TFrameCorvith::UpdateGroupButtons() {
  // The smaller of the two counts bounds the loop, so neither the groups nor the buttons are read
  // past their end.
  const int count = std::min(FGridData.GroupCount(), static_cast<int>(FGroupButtons.size()));
  for (int g = 0; g < count; ++g) {
    const TGroupButton& state = FGridData.GetGroup(g)->Button();
    TPanelButton& button = *FGroupButtons[static_cast<size_t>(g)];
    button.SetCaption(state.Caption);
    button.SetAutoHideCaption(state.AutoHideCaption);
    button.SetDownColor(state.DownColor);
    button.SetDown(state.Down);
  }
}

int TFrameCorvith::GroupCaptionWidth() const {
  // Text can only be measured through a painter, so a one-pixel image serves as its surface and
  // nothing is drawn on it.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  // A group button writes its caption in Tahoma at the screen's text size, and keeps it only while it fits whole.
  canvas.SetFont(TFont{.Name = "Tahoma", .Size = ScreenTextSize()});
  int widest = 0;
  for (int g = 0; g < FGridData.GroupCount(); ++g)
    widest = std::max(widest, canvas.TextWidth(FGridData.GetGroup(g)->Caption()));
  // A margin of one "e" on each side is added: a widest caption of 60 pixels and an "e" of 6 give
  // 72. With no captions the width is 0.
  return widest > 0 ? widest + 2 * canvas.TextWidth("e") : 0;
}

// PlaceGroupButtons decides from the view's width whether the group buttons stay on the first tool
// bar or move to pnlGroupRow, and on how many rows. This method then moves the panel, sizes it and
// places each button. Without an answer the present arrangement stays.
void TFrameCorvith::ArrangeButtons() {
  const int groups = static_cast<int>(FGroupButtons.size());
  const std::optional<TGroupButtonPlace> place =
      // The tool bar spans the view; during a resize its own width is not laid out yet.
      PlaceGroupButtons(width(), kCorvithFixedWidth, groups, GroupCaptionWidth());
  if (!place) return;
  const TGroupButtonLayout* layout = &place->Layout;
  MoveInto(*pnlGroups, place->SecondRow ? *static_cast<QWidget*>(pnlGroupRow) : *pnlButtons11);
  const int rowHeight = pnlToolBar1->height();
  // Compared before the resize below, as afterwards the two heights would agree and the outer
  // layout would not learn that the table has to move.
  const bool rowChanged = pnlGroupRow->height() != place->Rows * rowHeight;
  pnlGroupRow->resize(pnlGroupRow->width(), place->Rows * rowHeight);
  pnlGroupRow->setVisible(place->SecondRow && !pnlToolBar1->isHidden());
  pnlGroups->resize(layout->GroupPanelWidth, place->SecondRow ? pnlGroupRow->height() : pnlGroups->height());
  pnlButtons11->resize(layout->ButtonPanelWidth, pnlButtons11->height());
  // On one row the group panel lines its buttons up; on several they are placed row by row inside its bevels.
  const QMargins bevels = pnlGroups->layout() ? pnlGroups->layout()->contentsMargins() : QMargins();
  const int perRow = std::max(place->ButtonsPerRow, 1);
  // The height inside the bevels is shared among the rows: 50 pixels with bevels of 1 and 1 on two
  // rows gives 24 for each button.
  const int buttonHeight = (pnlGroups->height() - bevels.top() - bevels.bottom()) / place->Rows;
  const int size = ScreenTextSize();
  for (int g = 0; g < groups; ++g) {
    TPanelButton& button = *FGroupButtons[static_cast<size_t>(g)];
    if (place->Rows > 1) {
      // alNone takes the button out of the aligned layout, which would otherwise line the buttons
      // up again and undo the geometry set here.
      button.SetAlign(alNone);
      // The remainder gives the column and the quotient the row: with 4 buttons per row, button 5
      // stands in column 1 of row 1, counted from 0.
      button.setGeometry(bevels.left() + g % perRow * layout->ButtonWidth, bevels.top() + g / perRow * buttonHeight,
                         layout->ButtonWidth, buttonHeight);
    } else {
      button.SetAlign(alLeft);
      button.resize(layout->ButtonWidth, button.height());
    }
    TFont font = button.GetFont();
    font.Size = size;
    button.SetFont(font);
    if (g < FGridData.GroupCount()) button.SetCaption(FGridData.GetGroup(g)->Caption());
  }
  FLastButtonCount = groups;
  // The group panel and the rows lay themselves out again at once: the buttons' widths, the panel's width and its row
  // may have changed, and a button left where the old widths put it would cover its neighbour.
  for (QWidget* row : {static_cast<QWidget*>(pnlGroups), static_cast<QWidget*>(pnlButtons11),
                       static_cast<QWidget*>(pnlGroupRow)})
    if (QLayout* own = row->layout()) {
      own->invalidate();
      own->activate();
    }
  // A second row that gained or lost rows moves the table.
  if (rowChanged)
    if (QLayout* own = this->layout()) own->invalidate();
}

// A group for an enterprise switches that enterprise's own flag, while land, feeds and summary
// switch flags kept on the farm. The flags decide which rows the following Refresh loads.
void TFrameCorvith::GroupButtonClick(int AIndex) {
  if (AIndex < 0 || AIndex >= FGridData.GroupCount() || !FFarm) return;
  TGridGroup& group = *FGridData.GetGroup(AIndex);
  TCorvithInfo& flags = FFarm->GetGeneral().GetCorvith();
  switch (group.Code) {
    case u'E':
      if (group.Enterprise) group.Enterprise->SetCorvithShow(!group.Enterprise->GetCorvithShow());
      break;
    case u'L': flags.SetShowLand(!flags.GetShowLand()); break;
    case u'P': flags.SetShowFeeds(!flags.GetShowFeeds()); break;
    case u'S': flags.SetShowSummary(!flags.GetShowSummary()); break;
    default: break;
  }
  FGridData.UpdateButtonText();
  Refresh();
  // The selected row number may now stand for a different row, so the sub-frame is chosen again.
  // Refresh has already dropped a selection past the last row.
  const int row = QuorReport->SelRow();
  if (QuorReport->SelBandType() == btData && row >= 0 && row <= FMaxRow) ShowSubFrame(row);
}

// Reloads only the rows, without the model run, the buttons or the sub-frames that Refresh takes
// care of. Only the row count is set again, so the columns stay as the last Refresh left them.
void TFrameCorvith::RebuildRows() {
  FGridData.Reload();
  FCells.Refresh();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FGridData.RowCount());
  group.Data().ResetSpanInfo();
  group.ColHeader().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
  FMaxRow = FGridData.RowCount() - 1;
  ForgetObjectsGone();
  // Selects the first month of the first row. FMaxCol is at least 3 only when there is a month
  // column, and an empty grid is left without a selection.
  if (FMaxRow >= 0 && FMaxCol >= 3) QuorReport->SelectCell(0, btData, 3, 0, false, true);
}

void TFrameCorvith::cbxShowClick(int AIndex) {
  if (!FFarm || AIndex < 0 || AIndex >= static_cast<int>(cbxShow.size())) return;
  TCorvithInfo& flags = FFarm->GetGeneral().GetCorvith();
  // The flag is written as a plain field through the member pointer, so nothing else here reacts
  // to it and the rows are rebuilt explicitly below.
  flags.*ShowFlags()[static_cast<size_t>(AIndex)] = cbxShow[static_cast<size_t>(AIndex)]->isChecked();
  QuorReport->FinishEditing();
  // Hiding or showing rows renumbers those after them, so the old selection is removed before the
  // rebuild and RebuildRows picks a fresh cell.
  QuorReport->SetSelRow(-1);
  RebuildRows();
}

// The tool bar and panels.

void TFrameCorvith::btnShowClick() {
  // The button is switched by hand and the panel follows it. The title picture in the panel comes
  // through here too, so button and panel stay in step.
  btnShowRows->SetDown(!btnShowRows->GetDown());
  pnlShow->setVisible(btnShowRows->GetDown());
}

void TFrameCorvith::btnGraphsClick() {
  // Shown on each click, so a cover report that was closed by its box returns the next time the
  // graphs are switched on.
  pnlCover->show();
  btnShowGraphs->SetDown(!btnShowGraphs->GetDown());
  pnlBottom->setVisible(btnShowGraphs->GetDown());
  Splitter3->setVisible(btnShowGraphs->GetDown());
  StackBottomSplitter();
  // Placed second among the right-aligned widgets, the splitter lies just left of the cover panel,
  // which comes first, so dragging it resizes that panel.
  if (auto* layout = dynamic_cast<TAlignLayout*>(pnlBottom->layout())) layout->MoveInGroup(*Splitter2, 1);
  // Refresh skips a hidden cover report, so it is brought up to date as it appears. A different
  // plan goes in through SetSelObject, the same one needs only a refresh.
  if (pnlCover->isVisibleTo(pnlBottom) && FFrameCover && FGridData.ThePlan) {
    if (FFrameCover->GetSelObject() == FGridData.ThePlan)
      FFrameCover->Refresh();
    else
      FFrameCover->SetSelObject(FGridData.ThePlan);
    KeepCoverReadable();
  }
}

void TFrameCorvith::Splitter3Moved() {
  // A drag past the table's rows is taken back before the height is kept.
  FBottomWanted = pnlBottom->height();
  KeepTableRows();
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlBottom, kCorvithPanelKey);
}

// Widgets aligned to the bottom stack upwards in the order of their group, so the splitter must
// come directly after the panel to sit on top of it. Moving or showing the two can upset that
// order. A negative place leaves it alone.
void TFrameCorvith::StackBottomSplitter() {
  auto* layout = dynamic_cast<TAlignLayout*>(Splitter3->parentWidget() ? Splitter3->parentWidget()->layout() : nullptr);
  if (!layout) return;
  const int place = layout->PlaceInGroup(*pnlBottom);
  if (place >= 0) layout->MoveInGroup(*Splitter3, place + 1);
}

// When expanded, the bottom panel and its splitter move two levels up, into the parent of this
// frame's parent; otherwise they return to the frame's own back panel. MoveInto does nothing for a
// widget already in place, so this can run on each refresh.
void TFrameCorvith::PlaceBottomPanel() {
  QWidget* parent = parentWidget();
  QWidget* host = parent ? parent->parentWidget() : nullptr;
  if (GetExpanded() && host) {
    MoveInto(*pnlBottom, *host);
    MoveInto(*Splitter3, *host);
    // A host 1200 pixels wide leaves the cover panel at most 670. In a host narrower than the
    // reserve the minimum of 20 applies instead of a negative width.
    const int widest = std::max(host->width() - kCorvithHostReserve, kCorvithMinPanel);
    if (pnlCover->width() > widest) pnlCover->resize(widest, pnlCover->height());
  } else {
    MoveInto(*pnlBottom, *pnlDisplayBack);
    MoveInto(*Splitter3, *pnlDisplayBack);
  }
  StackBottomSplitter();
}

// Limits the bottom panel so that a few table rows stay in view. It starts from FBottomWanted, not
// from the present height, so the panel grows again when the window does. In the host the panel
// takes no room from the table, so nothing is done.
void TFrameCorvith::KeepTableRows() {
  if (pnlBottom->parentWidget() != pnlDisplayBack) return;
  // Pending layout changes are applied first, because the positions measured below would otherwise
  // be the old ones.
  if (QLayout* own = layout()) own->activate();
  const int bottom = pnlDisplayBack->mapTo(this, QPoint(0, pnlDisplayBack->height())).y();
  const int gridTop = QuorReport->mapTo(this, QPoint(0, 0)).y();
  const int most =
      bottom - gridTop - QuorReport->HeightShowingRows(kCorvithKeptRows) - (Splitter3->isHidden() ? 0 : Splitter3->height());
  // With the back panel ending at 600, the grid starting at 60, 100 pixels for the kept rows and a
  // splitter of 4, the most is 436. A wish of 500 becomes 436, a wish of 200 stays, and the
  // minimum panel height wins over the rows when space is very short.
  const int panel = std::max(std::min(FBottomWanted, most), kCorvithMinPanel);
  if (panel != pnlBottom->height()) pnlBottom->resize(pnlBottom->width(), panel);
}

// Gives the cover report at least the width it needs to be read, but leaves room for the splitter
// and a minimal sub-frame. The panel's minimum and the splitter's limit are set to the same value,
// so a drag cannot go below it.
void TFrameCorvith::KeepCoverReadable() {
  const int readable = FFrameCover ? FFrameCover->GetReadableWidth() : 0;
  // The bottom panel spans the view unless expanded into the host; during a resize its own width is not laid out yet.
  const int room = pnlBottom->parentWidget() == pnlDisplayBack ? width() : pnlBottom->width();
  const int most = room - Splitter2->width() - kCorvithMinPanel;
  // In a room of 800 with a splitter of 4 the most is 776: a readable width of 300 is kept, one of
  // 900 is cut to 776. Without a cover report the minimum of 20 applies.
  const int least = std::max(std::min(readable, most), kCorvithMinPanel);
  pnlCover->setMinimumWidth(least);
  Splitter2->SetMinSize(least);
  if (pnlCover->width() < least) pnlCover->resize(least, pnlCover->height());
  if (QLayout* own = pnlBottom->layout()) own->invalidate();
}

// On each resize the cover panel goes back to half the view's width unless the frame is expanded,
// so a width set with the splitter lasts until then. KeepCoverReadable follows and may widen it
// again.
void TFrameCorvith::FrameResize() {
  TFrameReport::FrameResize();
  // The group buttons first: a second tool-bar row for them moves the table down.
  ArrangeButtons();
  KeepTableRows();
  // The table area spans the view; during a resize its own width is not laid out yet.
  if (!GetExpanded()) pnlCover->resize(static_cast<int>(std::nearbyint(width() / 2.0)), pnlCover->height());
  KeepCoverReadable();
}

void TFrameCorvith::RefreshScale() {
  TFrameReport::RefreshScale();
  const int size = ScreenTextSize();
  for (TPanelButton* button : FGroupButtons) {
    TFont font = button->GetFont();
    font.Size = size;
    button->SetFont(font);
  }
}

void TFrameCorvith::RefreshColor() {
  TFrameReport::RefreshColor();
  pnlContent->SetColor(Palette().Background().Face());
}

void TFrameCorvith::TidyUp() {
  TFrameReport::TidyUp();
  QuorReport->FinishEditing();
  if (FFrameDisplay) FFrameDisplay->TidyUp();
}

bool TFrameCorvith::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == imgShow && AEvent->type() == QEvent::MouseButtonRelease) {
    btnShowClick();
    // The release is consumed, so the label and its parents do not see it.
    return true;
  }
  return TFrameReport::eventFilter(AWatched, AEvent);
}

void TFrameCorvith::GetPageHeaderCell(TQuorReport& /*ASender*/, TReportCell& ACell) {
  FCells.GetPageHeaderCell(ACell, FFarm ? FFarm->GetName() : std::string());
}

// The table's cells.

int TFrameCorvith::MonthOfSelectedColumn() const { return FCells.MonthOfColumn(QuorReport->SelCol()); }

// Entering a cell decides what the object menu works on and which sub-frame shows. The old object
// is dropped first, so a cell outside the caption column or a locked view leaves no object and no
// menu.
void TFrameCorvith::EnterCell(int ACol, int ARow) {
  // The grid repaints the cell it selects; a caption drawn over several rows as one cell per line repaints whole.
  if (ACol == 1) QuorReport->PaintPanel().update();
  FSelMobOrCrop = nullptr;
  TGridRow* row = FGridData.GetRow(ARow);
  if (row && ACol == 1 && !GetLocked()) {
    // The range test relies on the order of the row types: those from rtMobOpen to rtMobIntake
    // must stay together in the enumeration.
    if (row->RowType >= rtMobOpen && row->RowType <= rtMobIntake)
      FSelMobOrCrop = row->Mob();
    else if (row->RowType == rtCrop)
      FSelMobOrCrop = row->Crop();
    else if (row->RowType == rtFeed)
      FSelMobOrCrop = row->Supp();
  }
  if (FSelMobOrCrop) {
    const std::string name = FSelMobOrCrop->GetName();
    itmDuplicate->setText(QString::fromStdString("Duplicate " + name));
    itmDelete->setText(QString::fromStdString("Delete " + name));
    itmRename->setText(QString::fromStdString("Rename " + name));
    auto* supplement = dynamic_cast<TSupplement*>(FSelMobOrCrop);
    // A supplement can be neither duplicated nor renamed, so those entries disappear. Deleting
    // stays visible but is enabled only when CanDeleteSupplement agrees, the same test that
    // DeleteObject repeats.
    itmDuplicate->setVisible(!supplement);
    itmRename->setVisible(!supplement);
    itmDelete->setEnabled(!supplement || corvith::CanDeleteSupplement(*supplement));
    QuorReport->setContextMenuPolicy(Qt::CustomContextMenu);
  } else {
    QuorReport->setContextMenuPolicy(Qt::NoContextMenu);
  }
  if (row) ShowSubFrame(ARow);
}

// SubFrameFor maps the row type to a frame class and to the object it shows, and ReplacesSubFrame
// decides whether the present frame can stay. A kept frame only gets its new object and month,
// which avoids building it again for each cell. Row types marked Keep leave everything as it is.
void TFrameCorvith::ShowSubFrame(int ARow) {
  TGridRow* row = FGridData.GetRow(ARow);
  if (!row) return;
  const TSubFrameChoice choice = SubFrameFor(row->RowType);
  if (choice.Object == TSubFrameObject::Keep) return;
  const int month = MonthOfSelectedColumn();
  TUndoObject* object = nullptr;
  switch (choice.Object) {
    case TSubFrameObject::Plan: object = FGridData.ThePlan; break;
    case TSubFrameObject::Crop: object = row->Crop(); break;
    case TSubFrameObject::Mob: object = row->Mob(); break;
    case TSubFrameObject::Supplement: object = row->Supp(); break;
    case TSubFrameObject::Keep: break;
  }
  // An empty name stands for no sub-frame at present.
  const std::string current = FFrameDisplay ? FFrameDisplay->GetFrameClass().Name : std::string();
  if (ReplacesSubFrame(current, choice, month, FLastCode)) {
    FreeSubFrame();
    const TViewFrameClass* frameClass = FindFrameClass(choice.ClassName);
    FFrameDisplay = frameClass ? dynamic_cast<TFrameDisplay*>(frameClass->Create(pnlContent)) : nullptr;
    if (!FFrameDisplay) {
      // The class may be unknown. The month is still remembered, so the next comparison starts
      // from the column selected now.
      FLastCode = month;
      return;
    }
    FFrameDisplay->SetMiniature(true);
    FFrameDisplay->FSuppressDblPrinting = false;
    FFrameDisplay->SetShowPopout(false);
    FFrameDisplay->FShowExpand = true;
    FFrameDisplay->OnExpand = [this](TFrameDisplay&) { SubFrameExpand(); };
    FFrameDisplay->OnHelp = OnHelp;
    FFrameDisplay->SetExpanded(GetExpanded());
    if (auto* report = dynamic_cast<TFrameReport*>(FFrameDisplay); report && report->QuorReport->GroupCount() > 1) {
      report->FHideTabs = true;
      report->QuorReport->GetGroups(1).SetIncludeWhenPrinting(false);
    }
    if (auto* events = dynamic_cast<TFrameAllEventsDisplay*>(FFrameDisplay)) {
      // Set before the object is given below, so the event list knows its mode and month when it
      // first loads.
      events->SetCorvith(true);
      events->SetMonthCode(month);
    }
    FFrameDisplay->show();
  }
  const TPlan* plan = PlanOf(object);
  // An object without a plan leaves the sub-frame unlocked.
  FFrameDisplay->SetLocked(plan && plan->GetLocked());
  if (FFrameDisplay->GetSelObject() == object)
    FFrameDisplay->Refresh();
  else
    FFrameDisplay->SetSelObject(object);
  if (choice.TakesMonth) FFrameDisplay->SetMonthCode(month);
  // The user can change the object in an editable sub-frame, so the undo entry and snapshot are
  // taken as it is shown, ahead of what is typed there.
  if (FFrameDisplay->GetEditable()) {
    const auto* stored = dynamic_cast<const TStoreObject*>(object);
    if (TUndoLog* log = FindUndoLog())
      log->Add("", FFrameDisplay->Title().GetPageName(), stored ? stored->GetName() : std::string());
    if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  }
  FLastCode = month;
}

void TFrameCorvith::FreeSubFrame() {
  if (!FFrameDisplay) return;
  TFrameDisplay* old = FFrameDisplay;
  // The member is cleared before TidyUp and the delete, so code they set off, such as a refresh of
  // this view, finds no sub-frame instead of one being taken down.
  FFrameDisplay = nullptr;
  old->TidyUp();
  delete old;
}

void TFrameCorvith::SubFrameExpand() {
  SetExpanded(!GetExpanded());
  Refresh();
}

// Must be called before the model changes, since the snapshot has to hold the state that an undo
// returns to.
void TFrameCorvith::NoteEdit(const std::string& AElement) {
  if (TUndoLog* log = FindUndoLog()) log->Add("", AElement, "");
  if (FFarm) FFarm->SaveSnapshot();
}

void TFrameCorvith::AfterEdit(int ACol, int ARow, double AValue) {
  MakeActive(QuorReport);
  TGridRow* row = FGridData.GetRow(ARow);
  if (!row) return;
  // Column 2 holds the crop's area and is ignored for other row types. The remaining editable
  // columns are months, and a column without a month or one that cannot be written drops the value
  // before an undo entry is made.
  if (ACol == 2) {
    TCrop* crop = row->RowType == rtCrop ? row->Crop() : nullptr;
    if (!crop) return;
    NoteEdit(row->Caption);
    crop->SetArea(static_cast<float>(AValue));
    return;
  }
  const int month = FCells.MonthOfColumn(ACol);
  if (month == 0 || !IsWritableMonthColumn(ACol)) return;
  NoteEdit(row->Caption);
  row->SetMonthData(month, static_cast<float>(AValue));
}

// In the caption column the button opens the properties of the crop or mob. In a month column it
// opens the weighings of a mob's weight row or the cover measurements of the cover row. Other rows
// do nothing and leave no undo entry.
void TFrameCorvith::Ellipsis(int ACol, int ARow) {
  TGridRow* row = FGridData.GetRow(ARow);
  if (!row) return;
  if (ACol == 1) {
    if (row->RowType == rtCrop && row->Crop()) {
      NoteEdit(row->Caption);
      ShowCropPropertiesWindow(*row->Crop());
    } else if (row->RowType >= rtMobOpen && row->RowType <= rtMobIntake && row->Mob()) {
      NoteEdit(row->Caption);
      ShowMobProperties(*row->Mob());
    }
    return;
  }
  const int month = FCells.MonthOfColumn(ACol);
  if (month == 0 || !IsWritableMonthColumn(ACol)) return;
  if (row->RowType == rtMobLwt && row->Mob()) {
    NoteEdit(row->Caption);
    ShowWeighingEvents(*row->Mob(), month);
  } else if (row->RowType == rtCover && FGridData.ThePlan && FindFrameClass("TFrameCoverEvents")) {
    NoteEdit(row->Caption);
    ShowCoverEvents(*FGridData.ThePlan, month);
  }
}

void TFrameCorvith::ShowMobProperties(TMob& AMob) {
  TModalForm form("TfrmMobProperties", this);
  form.setWindowTitle(QString::fromStdString("Properties for " + AMob.GetName()));
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* sheet = new TFrameMobProperties(&form);
  layout->addWidget(sheet);
  sheet->SetIsFloating(true);
  const int width = sheet->GetDefaultWidth() + 5;
  const int height = sheet->GetDefaultHeight() + 5;
  form.resize(width, height);
  const TWindowBounds place = CentredInWorkArea(width, height);
  form.move(place.Left, place.Top);
  sheet->SetLocked(GetLocked());
  sheet->SetSelObject(&AMob);
  FFrameMob = sheet;
  // Clears the member however the method is left, also by an exception. Declared after the form,
  // it is destroyed before it, so FFrameMob is null by the time the form deletes the sheet.
  struct TClear {
    TFrameDisplay*& Frame;
    ~TClear() { Frame = nullptr; }
  } clear{FFrameMob};
  form.ShowModal();
  sheet->TidyUp();
}

void TFrameCorvith::ShowWeighingEvents(TMob& AMob, int AMonth) {
  TModalForm form("TfrmWeighingEvents", this);
  form.setWindowTitle(QStringLiteral("Weighing Events"));
  form.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  form.setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* frame = new TFrameAllEventsDisplay(&form);
  layout->addWidget(frame);
  // The window keeps its own caption: the frame is not floating, and its header is hidden instead.
  frame->pnlHeader->hide();
  frame->Title().SetPageName("Weighing Events");
  // The filter holds one bit per event type and only the weighing bit is set. The 64-bit one keeps
  // the shift valid for types numbered above 31.
  frame->SetFilter(uint64_t{1} << etWeight);
  frame->SetMonthCode(AMonth);
  TQtFormWindow window(form);
  TTovrelPersist* persist = FindPersist();
  // Loaded before the centring, so the place is worked out from the size the form has after
  // loading.
  if (persist) persist->LoadForm(window, kCorvithLwtEventsKey);
  const TWindowBounds place = CentredInWorkArea(form.width(), form.height());
  form.move(place.Left, place.Top);
  frame->SetLocked(GetLocked());
  frame->SetSelObject(&AMob);
  FFrameEvents = frame;
  struct TClear {
    TFrameDisplay*& Frame;
    ~TClear() { Frame = nullptr; }
  } clear{FFrameEvents};
  form.ShowModal();
  // The frame finishes its work while it and the mob are still there, and the window is saved
  // after that.
  frame->TidyUp();
  if (persist) persist->SaveForm(window, kCorvithLwtEventsKey);
}

void TFrameCorvith::ShowCoverEvents(TPlan& APlan, int AMonth) {
  const TViewFrameClass* frameClass = FindFrameClass("TFrameCoverEvents");
  if (!frameClass) return;
  TModalForm form("TfrmCoverEvents", this);
  form.setWindowTitle(QStringLiteral("Cover Measurements"));
  form.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  form.setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* frame = dynamic_cast<TFrameDisplay*>(frameClass->Create(&form));
  // Nothing has been shown yet at this point, so the method can leave without opening a window.
  if (!frame) return;
  layout->addWidget(frame);
  frame->pnlHeader->hide();
  frame->SetMonthCode(AMonth);
  TQtFormWindow window(form);
  TTovrelPersist* persist = FindPersist();
  if (persist) persist->LoadForm(window, kCorvithCoverEventsKey);
  const TWindowBounds place = CentredInWorkArea(form.width(), form.height());
  form.move(place.Left, place.Top);
  frame->SetLocked(GetLocked());
  frame->SetSelObject(&APlan);
  FFrameCovers = frame;
  struct TClear {
    TFrameDisplay*& Frame;
    ~TClear() { Frame = nullptr; }
  } clear{FFrameCovers};
  form.ShowModal();
  frame->TidyUp();
  if (persist) persist->SaveForm(window, kCorvithCoverEventsKey);
}

// The New menu.

void TFrameCorvith::PopupMenuNewPopup() {
  // The submenus are emptied and filled each time the menu opens, because blocks, enterprises and
  // feeds may have changed since. The actions capture pointers to them, which is another reason
  // not to keep old entries.
  QMenu& crops = *itmNewCrop->menu();
  QMenu& mobs = *itmNewMob->menu();
  QMenu& supplements = *itmNewSupplement->menu();
  crops.clear();
  mobs.clear();
  supplements.clear();
  TPlan* plan = FGridData.ThePlan;
  const bool unlocked = FFarm && plan && !GetLocked();
  // All three start disabled, so the early return for a locked view or a missing plan leaves
  // nothing to choose.
  itmNewCrop->setEnabled(false);
  itmNewMob->setEnabled(false);
  itmNewSupplement->setEnabled(false);
  if (!unlocked) return;

  const std::vector<TFeed*> cropFeeds = corvith::CropFeeds(*FFarm);
  std::vector<TPastoralBlock*> blocks;
  const TPastoralBlockList& blockList = plan->GetPastoralBlocks();
  for (int b = 0; b < blockList.GetPastoralCount(); ++b)
    if (TPastoralBlock* block = blockList.GetPastoralBlock(b)) blocks.push_back(block);
  const auto addFeeds = [this, &cropFeeds](QMenu& AMenu, TPastoralBlock* ABlock) {
    for (TFeed* feed : cropFeeds)
      connect(AMenu.addAction(QString::fromStdString(feed->GetName())), &QAction::triggered, this,
              [this, ABlock, feed] { NewCrop(ABlock, feed); });
  };
  // A single block needs no level of its own: its feeds stand directly under Crop. With two blocks
  // each gets a submenu with the same feeds, and with none the entry stays disabled.
  if (blocks.size() == 1) {
    addFeeds(crops, blocks.front());
  } else {
    for (TPastoralBlock* block : blocks) addFeeds(*crops.addMenu(QString::fromStdString(block->GetName())), block);
  }
  itmNewCrop->setEnabled(!blocks.empty());

  TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise* enterprise = enterprises.GetEnterprise(e);
    QMenu& classes = *mobs.addMenu(QString::fromStdString(enterprise->GetName()));
    for (const TStockClass* stockClass : corvith::StockClassesOf(enterprise->GetSpecies())) {
      // The action keeps the class's index, which NewMob turns back into a class through the stock
      // class list.
      const int index = stockClass->Index();
      connect(classes.addAction(QString::fromStdString(stockClass->PluralName())), &QAction::triggered, this,
              [this, enterprise, index] { NewMob(enterprise, index); });
    }
  }
  itmNewMob->setEnabled(enterprises.GetCount() > 0);

  for (TFeed* feed : corvith::SupplementFeeds(*FFarm, *plan))
    connect(supplements.addAction(QString::fromStdString(feed->GetCaption())), &QAction::triggered, this,
            [this, feed] { NewSupplement(feed); });
  // Enabled only if at least one feed was offered above.
  itmNewSupplement->setEnabled(!supplements.isEmpty());
}

// The conditions are tested again here rather than relying on the menu's state. The log entry and
// snapshot come before the crop is added, so an undo returns to the farm without it, and Refresh
// then brings in the new row.
void TFrameCorvith::NewCrop(TPastoralBlock* ABlock, TFeed* AFeed) {
  if (!ABlock || !AFeed || !FFarm || GetLocked()) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("Add", "Crop", ABlock->GetName());
  FFarm->SaveSnapshot();
  corvith::AddCrop(*ABlock, *AFeed);
  Refresh();
}

void TFrameCorvith::NewMob(TEnterprise* AEnterprise, int AClass) {
  // Looked up before the test below, which then refuses an index that yields no class.
  const TStockClass* stockClass = GetStockClassList().GetItem(AClass);
  if (!AEnterprise || !stockClass || !FFarm || GetLocked()) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("Add", "Mob", AEnterprise->GetName());
  FFarm->SaveSnapshot();
  corvith::AddMob(*AEnterprise, *stockClass);
  Refresh();
}

void TFrameCorvith::NewSupplement(TFeed* AFeed) {
  if (!AFeed || !FGridData.ThePlan || !FFarm || GetLocked()) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("Add", "Supplement", AFeed->GetCaption());
  FFarm->SaveSnapshot();
  corvith::AddSupplement(*FGridData.ThePlan, *AFeed);
  Refresh();
}

// The object menu.

void TFrameCorvith::DuplicateObject() {
  if (!FSelMobOrCrop || !FFarm || dynamic_cast<TSupplement*>(FSelMobOrCrop)) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("Duplicate", FSelMobOrCrop->GetName(), "");
  FFarm->SaveSnapshot();
  corvith::Duplicate(*FSelMobOrCrop);
  // The copy may bring transfers with it, so they are resolved across the farms before Refresh
  // reads the rows.
  if (TFarmData* farms = FindFarmData()) farms->ResolveAllTransfers();
  Refresh();
}

void TFrameCorvith::DeleteObject() {
  if (!FSelMobOrCrop || !FFarm) return;
  if (auto* supplement = dynamic_cast<TSupplement*>(FSelMobOrCrop); supplement && !corvith::CanDeleteSupplement(*supplement))
    return;
  // A local copy of the pointer, because the member is cleared below while the object is still
  // needed for the deletion.
  TStoreObject* object = FSelMobOrCrop;
  if (TUndoLog* log = FindUndoLog()) log->Add("Delete", object->GetName(), "");
  FFarm->SaveSnapshot();
  // Windows and panels showing the object are closed before it is deleted, so that none is left
  // with a pointer to it. The same holds for the sub-frame and the menu below.
  if (TFormRegistry* forms = FindFormRegistry()) forms->CloseFormsFor(object);
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->ClosePanelsFor(object);
  // The sub-frame may show the object: it lets go first.
  if (FFrameDisplay && FFrameDisplay->GetSelObject() == object) FreeSubFrame();
  FSelMobOrCrop = nullptr;
  QuorReport->setContextMenuPolicy(Qt::NoContextMenu);
  corvith::Delete(*object);
  if (TFarmData* farms = FindFarmData()) farms->ResolveAllTransfers();
  Refresh();
}

void TFrameCorvith::RenameObject() {
  if (!FSelMobOrCrop || !FFarm || dynamic_cast<TSupplement*>(FSelMobOrCrop)) return;
  TStoreObject& object = *FSelMobOrCrop;
  if (TUndoLog* log = FindUndoLog()) log->Add("Rename", object.GetName(), "");
  FFarm->SaveSnapshot();
  // A mob has its own dialog, which is handed the mob itself. A crop is asked for a plain name,
  // starting from the present one, and cancelling or entering an empty name leaves it unchanged.
  if (auto* mob = dynamic_cast<TMob*>(&object)) {
    planning::TfrmRenameMob dialog(this);
    dialog.SetMob(mob);
    dialog.ShowModal();
  } else {
    std::string name = object.GetName();
    if (InputQuery("Rename Crop", "Enter new name for " + object.GetName(), name, this) && !name.empty())
      object.SetName(name);
  }
  Refresh();
}
