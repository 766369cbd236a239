/*
 * Builds the report grid from its bands, groups, child widgets, editor and popups, wires their
 * events to the report's handlers and takes it all apart again. The setters here change state and
 * then call Invalidate, which only marks the layout as out of date and queues a paint. Changing
 * the number of groups resets the groups and decides anew whether the tab strip shows. Sub-reports
 * are linked by plain pointers in both directions, which the destructor clears.
 */
#include "controls/grid/quor_report.h"

#include <QApplication>
#include <QWheelEvent>

#include <stdexcept>
#include <vector>

#include "common/draw/color_utils.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_date_form.h"
#include "controls/grid/quor_date_form1.h"
#include "controls/grid/quor_list_form.h"
#include "controls/grid/quor_report_edit.h"
#include "controls/grid/quor_tab_control.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kScrollBarSize = 16;  // pixels
constexpr int kScrollPage = 20;

void SetUpScrollBar(TFlatScrollBar& ABar) {
  ABar.SetMin(0);
  ABar.SetMax(100);
  ABar.SetPage(kScrollPage);
  ABar.SetLargeChange(100);
  ABar.SetSmallChange(20);
  // The bars, the tab strip and the paint panel all refuse the focus, so a click on them leaves
  // the keyboard with the report.
  ABar.setFocusPolicy(Qt::NoFocus);
  ABar.hide();  // shown by the layout when the table needs it
}

}  // namespace

TQuorReport::TQuorReport(QWidget* AParent)
    : TCustomPanel(AParent),
      FBackColor1(clBtnFace),
      FBackColor2(clBtnFace),
      FBorderColor(clBtnShadow),
      FCell(std::make_unique<TReportCellDraw>(this)) {
  FScreenDest.SetDestType(dtScreen);
  // 96 pixels to 72 points gives 4/3: a length of 12 points takes 16 pixels on screen.
  FScreenDest.SetPixelsPerPoint(96 / 72.0);  // the paint panel's canvas
  // GlobalBand dereferences its entry without a check, so a band type used with it must be in this
  // list.
  for (TBandType type : {btContinued, btFootNote, btPageHeader, btPageFooter, btTitle, btSubTitle, btColHeader, btData,
                         btGroupHeader, btTotal})
    FBands[type] = std::make_unique<TQuorReportBand>(type, this, nullptr, true);

  FVertScrollBar = new TFlatScrollBar(Qt::Vertical, this);
  FVertScrollBar->setFixedWidth(kScrollBarSize);
  SetUpScrollBar(*FVertScrollBar);
  FHorzScrollBar = new TFlatScrollBar(Qt::Horizontal, this);
  FHorzScrollBar->setFixedHeight(kScrollBarSize);
  SetUpScrollBar(*FHorzScrollBar);

  FTabControl = new TQuorTabControl(this);
  FTabControl->setFocusPolicy(Qt::NoFocus);
  FTabControl->setFont(MakeQFont(TFont{"Arial", 8}, 96));
  FTabControl->setDrawBase(false);
  FTabControl->hide();
  TAlignLayout::SetAlign(*FTabControl, alTop);
  AlignLayout().addWidget(FTabControl);

  FPaintPanel = new TPaintPanel(this);
  FPaintPanel->setFocusPolicy(Qt::NoFocus);
  FPaintPanel->OnPaint = [this](TQtCanvas& ACanvas) { PaintPanelPaint(ACanvas); };
  // Only the scrolling mode starts again at the top on a resize; Refresh also finishes any editing
  // under way.
  FPaintPanel->OnResize = [this] {
    if (FPaging == rpScroll) Refresh(true);
  };
  FPaintPanel->OnMouseDown = [this](QMouseEvent& AEvent) { PaintPanelMouseDown(AEvent); };
  FPaintPanel->setMouseTracking(true);  // moves without a button too: the cursor over column borders
  FPaintPanel->OnMouseMove = [this](QMouseEvent& AEvent) { PaintPanelMouseMove(AEvent); };
  FPaintPanel->OnMouseUp = [this](QMouseEvent& AEvent) { PaintPanelMouseUp(AEvent); };
  FPaintPanel->OnClick = [this] { PaintPanelClick(); };
  FPaintPanel->OnDblClick = [this] { PaintPanelDblClick(); };
  FPaintPanel->OnMouseWheel = [this](QWheelEvent& AEvent) {
    // Accepted only when the report used the wheel; otherwise the event is left for others to
    // handle.
    if (MouseWheel(AEvent.angleDelta().y())) AEvent.accept();
  };
  // The vertical bar stands on the paint panel, right of the tables' width.
  FVertScrollBar->setParent(FPaintPanel);
  FVertScrollBar->OnChange = [this] { VScrollChange(); };
  connect(FTabControl, &QTabBar::currentChanged, this, [this](int AIndex) { TabControlChange(AIndex); });
  FTabControl->OnDrawTab = [this](TQtCanvas& ACanvas, int AIndex, const TRect& ARect) {
    DrawTab(ACanvas, AIndex, ARect);
  };
  TAlignLayout::SetAlign(*FPaintPanel, alClient);
  AlignLayout().addWidget(FPaintPanel);

  setFocusPolicy(Qt::StrongFocus);
  // Creates the first group, which keeps the count at 1 or more from here on. The tab strip must
  // exist by now, because SetGroupCount ends up in SetPaging, which shows or hides it.
  SetGroupCount(1);

  FQuorReportEdit = std::make_unique<TQuorReportEdit>(this);
  FQuorReportEdit->SetHost(FPaintPanel);
  // The popups are made without a parent widget, so the unique pointers alone own them and the
  // destructor must release them.
  FQuorDateForm = std::make_unique<TQuorDateForm>();
  FQuorDateForm->SetReport(this);
  FQuorDateForm->OnSelect = [this](TQuorDateForm&) { DateFormSelect(); };
  FQuorDateForm1 = std::make_unique<TQuorDateForm1>();
  FQuorDateForm1->SetReport(this);
  FQuorDateForm1->OnSelect = [this](TQuorDateForm1&) { DateForm1Select(); };
  FQuorListForm = std::make_unique<TQuorListForm>();
  FQuorListForm->SetReport(this);
  FQuorListForm->OnSelect = [this](TQuorListForm&) { ListFormSelect(); };
  // The report's exit: the focus left the report and everything on it for another widget.
  FFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* AOld, QWidget* ANow) {
    const bool wasInside = AOld && (AOld == this || isAncestorOf(AOld));
    const bool nowInside = ANow && (ANow == this || isAncestorOf(ANow));
    // ANow is null when no widget of the application has the focus, as after a switch to another
    // program; that does not count as leaving the report.
    if (wasInside && !nowInside && ANow) ReportExit();
  });
}

TQuorReport::~TQuorReport() {
  // Comes first, because destroying the editor and the popups may move the focus, and ReportExit
  // must not run on a report being torn down.
  disconnect(FFocusWatch);
  FQuorReportEdit.reset();
  FQuorListForm.reset();
  FQuorDateForm.reset();
  FQuorDateForm1.reset();
  // The child widgets are deleted by the base class, after this class's members are gone. Their
  // callbacks hold this report's pointer, so they are cleared while it is still whole.
  FVertScrollBar->OnChange = nullptr;
  FPaintPanel->OnMouseDown = nullptr;
  FPaintPanel->OnMouseMove = nullptr;
  FPaintPanel->OnMouseUp = nullptr;
  FPaintPanel->OnClick = nullptr;
  FPaintPanel->OnDblClick = nullptr;
  FPaintPanel->OnMouseWheel = nullptr;
  FPaintPanel->OnPaint = nullptr;
  FPaintPanel->OnResize = nullptr;
  FTabControl->OnDrawTab = nullptr;
  // Neither side owns the other: each forgets the report that goes.
  for (TQuorReport* sub : FSubReports) sub->FParentReport = nullptr;
  if (FParentReport) std::erase(FParentReport->FSubReports, this);
  // The groups were given a pointer to this report, so they go while its other members still
  // stand.
  FGroups.clear();
}

// Shrinking destroys groups from the end, so pointers to them or their bands must not be kept
// across the call. Groups that remain keep their index but are reset like the new ones: going from
// 2 to 4 adds indexes 2 and 3 and resets all four.
void TQuorReport::SetGroupCount(int ACount) {
  if (ACount < 1) return;
  const int old = GroupCount();
  if (ACount < old) FGroups.resize(static_cast<size_t>(ACount));
  for (int i = old; i < ACount; ++i) {
    FGroups.push_back(std::make_unique<TQuorReportGroup>(this, i));
    FGroups.back()->SetGroupID(i);
  }
  for (auto& group : FGroups) group->Reset();
  // Whether the tabs show depends on the group count as well as on the paging, so the same paging
  // is applied again.
  SetPaging(FPaging);
  // After going from 5 groups to 3, a selected group of 4 becomes 2.
  if (FSelGroup > ACount - 1) FSelGroup = ACount - 1;
}

TQuorReportGroup& TQuorReport::GetGroups(int AIndex) const {
  if (AIndex < 0 || AIndex >= GroupCount())
    throw std::out_of_range("Report group " + std::to_string(AIndex) + " does not exist; the report has " +
                            std::to_string(GroupCount()) + ".");
  return *FGroups[static_cast<size_t>(AIndex)];
}

// Unlike GetGroups, a bad index gives null here, so callers can probe without catching an
// exception but must test the result.
TQuorReportBand* TQuorReport::GetBand(int AGroup, TBandType AType) const {
  if (AGroup < 0 || AGroup >= GroupCount()) return nullptr;
  return FGroups[static_cast<size_t>(AGroup)]->Band(AType);
}

void TQuorReport::SetPaging(TReportPaging APaging) {
  FPaging = APaging;
  const bool tabs = GroupCount() > 1 && APaging == rpTab;
  if (tabs) UpdateTabs();
  FTabControl->setVisible(tabs);
}

void TQuorReport::UpdateTabs() {
  // Removing and adding tabs changes the current one, which would otherwise reach TabControlChange
  // as if the user had switched groups.
  const QSignalBlocker quiet(FTabControl);
  // With the count unchanged only the captions are rewritten, which spares rebuilding the strip.
  if (FTabControl->count() == GroupCount()) {
    for (int g = 0; g < GroupCount(); ++g) FTabControl->setTabText(g, QString::fromStdString(GetGroups(g).Caption()));
  } else {
    while (FTabControl->count() > 0) FTabControl->removeTab(0);
    for (int g = 0; g < GroupCount(); ++g) FTabControl->addTab(QString::fromStdString(GetGroups(g).Caption()));
  }
  FTabControl->setCurrentIndex(FSelGroup);
}

// AReport must not be null, and must not be this report or one of its ancestors: RootReport
// follows the parent links until one is null and would not end on a loop.
void TQuorReport::AddSubReport(TQuorReport* AReport) {
  FSubReports.push_back(AReport);
  AReport->FParentReport = this;
}

TQuorReport* TQuorReport::GetSubReport(int AIndex) const {
  if (AIndex < 0 || AIndex >= SubReportCount())
    throw std::out_of_range("Sub-report " + std::to_string(AIndex) + " does not exist; the report has " +
                            std::to_string(SubReportCount()) + ".");
  return FSubReports[static_cast<size_t>(AIndex)];
}

TQuorReport* TQuorReport::RootReport() {
  TQuorReport* report = this;
  while (report->FParentReport) report = report->FParentReport;
  return report;
}

// Writes the height to the report's own bands and to the bands of the groups that exist now. The
// other band types, the group header among them, keep theirs.
void TQuorReport::SetRowHeight(int AHeight) {
  for (TBandType type : {btColHeader, btData, btTotal, btFootNote}) {
    GlobalBand(type).SetRowHeight(AHeight);
    for (auto& group : FGroups) group->Band(type)->SetRowHeight(AHeight);
  }
}

void TQuorReport::Refresh(bool AResetVScrollBar) {
  FPaintPanel->SetColor(FBackColor1);
  // Closes the editor before the scroll position changes, while it still lies over the cell it
  // edits.
  FinishEditing();
  if (AResetVScrollBar) {
    FVertScrollBar->SetPosition(0);
    // Both the bar and the pixel offset go to zero, since they hold the scroll position
    // separately.
    FTopRow = 0;
  }
  Invalidate();
}

void TQuorReport::Invalidate() {
  // The layout is left to the next paint. Qt merges pending updates, so several changes in a row
  // normally cost one layout pass.
  FNeedsCalc = true;
  FPaintPanel->update();
}

// The stored colours stay as they were set and fading is worked out on each call, so switching
// Faded off brings back the plain colours.
TColour TQuorReport::ProcessColor(TColour AColor) const { return FFaded ? LightenColor(AColor, 80) : AColor; }

void TQuorReport::SetBorder(bool ABorder) {
  // An unchanged value returns early here and in the setters below, so a host may set it
  // repeatedly without causing a new layout.
  if (FBorder == ABorder) return;
  FBorder = ABorder;
  Invalidate();
}

void TQuorReport::SetBorderColor(TColour AColor) {
  if (FBorderColor == AColor) return;
  FBorderColor = AColor;
  Invalidate();
}

void TQuorReport::SetRowSelect(bool ARowSelect) {
  if (FRowSelect == ARowSelect) return;
  FRowSelect = ARowSelect;
  Invalidate();
}

void TQuorReport::SetHideSelection(bool AHide) {
  if (FHideSelection == AHide) return;
  FHideSelection = AHide;
  Invalidate();
}

void TQuorReport::SetFaded(bool AFaded) {
  if (FFaded == AFaded) return;
  FFaded = AFaded;
  Invalidate();
}

