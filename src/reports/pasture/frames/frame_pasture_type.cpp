/*
 * Edits one pasture type on three tabs that share the panel: a grid for tabs 0 and 1, and a box of
 * switches and cover limits for tab 2. Refresh is the centre: it takes the selected object into
 * FPasture, feeds FCells, fills the fields and shows the part that belongs to FTab. The grid's
 * handlers then read from FCells, so it must be updated before the grid paints. Edits go the other
 * way, from a validate or click handler straight into FPasture, and those handlers do nothing
 * while it is null.
 */
#include "reports/pasture/frames/frame_pasture_type.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/small/panel_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/land/pasture_control.h"
#include "model/land/pasture_type.h"

namespace {

constexpr int kNameWidth = 200;        // pixels
constexpr int kNameCaptionWidth = 40;  // pixels
constexpr int kBoxWidth = 321;         // pixels
constexpr int kBoxHeight = 357;        // pixels
constexpr int kBoxTop = 10;            // pixels
constexpr int kLineLeft = 12;          // pixels
constexpr int kCoverWidth = 150;       // pixels

}  // namespace

TFramePastureType::TFramePastureType(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().UID = 340;
  PanelFrame->SetColor(Palette().Properties().Face());

  pnlToolBar1->show();
  pnlButtons11->resize(btnPrint11->width() + 2, pnlButtons11->height());
  auto* namePanel = new TCustomPanel(pnlToolBar1);
  // The rest of the bar after the print button, the name at its left.
  namePanel->SetAlign(alClient);
  namePanel->SetBevelOuter(bvNone);
  edtName = new TStringPanel(namePanel);
  edtName->SetCaption("Name");
  edtName->SetCaptionWidth(kNameCaptionWidth);
  edtName->setGeometry(8, 4, kNameWidth, property_cards::kFieldHeight);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });

  pnlToolBar2->show();
  // The base frame's two view buttons serve as tabs 0 and 1 here under new captions; the added
  // third button is tab 2.
  btnPlot->SetCaption("Targets");
  btnTable->SetCaption("Quality");
  btnAdvanced = AddSubButton("Advanced", 176, 88);
  btnAdvanced->SetOnClick([this](QWidget&) { SubButtonClick(); });

  pnlAdvanced = new TCustomPanel(PanelFrame);
  pnlAdvanced->SetBevelOuter(bvNone);
  // Laid over the grid's area by hand: the grid holds the panel's client place.
  PanelFrame->installEventFilter(this);
  pnlAdvanced->SetColor(Palette().Properties().Face());
  pnlAdvanced->hide();
  pnlAdvancedFrame = new QFrame(pnlAdvanced);
  pnlAdvancedFrame->setFrameShape(QFrame::Box);
  pnlAdvancedFrame->resize(kBoxWidth, kBoxHeight);
  int top = 12;
  // Stacks the controls downwards, each call moving top past the control and its gap. From 12, the
  // first box (21 high, gap 8) puts the label at 41, and the label (34, gap 6) puts the first
  // cover field at 81. Each row is 321 - 2 * 12 = 297 pixels wide.
  const auto row = [&top](QWidget* AWidget, int AHeight, int AGap) {
    AWidget->setGeometry(kLineLeft, top, kBoxWidth - 2 * kLineLeft, AHeight);
    top += AHeight + AGap;
  };
  edtEnabled = new QCheckBox(QStringLiteral("Allow pasture to get out of control"), pnlAdvancedFrame);
  row(edtEnabled, 21, 8);
  lblCover = new QLabel(QStringLiteral("Pasture goes out of control when spring cover reaches these levels:"),
                        pnlAdvancedFrame);
  lblCover->setWordWrap(true);
  row(lblCover, 34, 6);
  edtCover1 = new TNumPanel(pnlAdvancedFrame);
  edtCover1->SetCaption("Minimum");
  edtCover1->SetDecimals(0);
  edtCover1->SetCaptionWidth(70);
  row(edtCover1, property_cards::kFieldHeight, 4);
  // The row helper has just made the field 297 wide; this narrows it to 150 + 70 = 220, the 70
  // being its caption, and leaves its position alone.
  edtCover1->resize(kCoverWidth + 70, property_cards::kFieldHeight);
  edtCover2 = new TNumPanel(pnlAdvancedFrame);
  edtCover2->SetCaption("Maximum");
  edtCover2->SetDecimals(0);
  edtCover2->SetCaptionWidth(70);
  row(edtCover2, property_cards::kFieldHeight, 12);
  edtCover2->resize(kCoverWidth + 70, property_cards::kFieldHeight);
  auto* line = new QFrame(pnlAdvancedFrame);
  line->setFrameShape(QFrame::HLine);
  row(line, 2, 12);
  edtNoLoss = new QCheckBox(QStringLiteral("Always grow at full potential, regardless of cover"), pnlAdvancedFrame);
  row(edtNoLoss, 21, 4);
  edtNoDecay = new QCheckBox(QStringLiteral("Never lose material to decay."), pnlAdvancedFrame);
  row(edtNoDecay, 21, 8);
  lblBoth = new QLabel(QStringLiteral("If both of the above are selected, net growth will be the same as potential "
                                      "growth (other than adjustments for crop area and nitrogen)."),
                       pnlAdvancedFrame);
  lblBoth->setWordWrap(true);
  row(lblBoth, 50, 12);
  edtEditDecay = new QCheckBox(QStringLiteral("Allow decay to be edited monthly."), pnlAdvancedFrame);
  row(edtEditDecay, 21, 0);
  // Only a user's click writes: a refresh sets the boxes without passing through these.
  connect(edtEnabled, &QCheckBox::clicked, this, [this] { edtEnabledClick(); });
  connect(edtNoLoss, &QCheckBox::clicked, this, [this] { edtNoLossClick(); });
  connect(edtNoDecay, &QCheckBox::clicked, this, [this] { edtNoDecayClick(); });
  connect(edtEditDecay, &QCheckBox::clicked, this, [this] { edtEditDecayClick(); });
  edtCover1->SetOnValidate([this](QWidget&) { edtCover1Validate(); });
  edtCover2->SetOnValidate([this](QWidget&) { edtCover2Validate(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.GroupHeader().SetRowCount(0);
  grid.SetMaxColWidth(70);
  // The highest column index, not a count, hence the + 1 below. Refresh sets the column and row
  // counts again from FCells, so these are starting values.
  const int maxCol = TPastureTypeCells::MaxColFor(DiagnosticFeatureActive());
  TQuorReportGroup& table = grid.GetGroups(0);
  table.GroupHeader().SetRowCount(0);
  TQuorReportBand& header = table.ColHeader();
  header.SetColCount(maxCol + 1);
  header.SetRowCount(2);
  // The base sets up the cell first, then FCells fills it in for the current tab; the order
  // matters because the second call works on what the first prepared.
  header.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfEdit);
    FCells.HeaderCell(ACell);
  };
  header.Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  header.Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) { PeriodHeaderClick(ASender, ACell); };
  TQuorReportBand& data = table.Data();
  data.SetColCount(maxCol + 1);
  data.SetRowCount(12);
  data.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Column 0 holds the row headings and is set up as a header cell, the other columns as data
    // cells.
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfEdit);
    else
      InitDataCell(ACell, rfEdit);
    FCells.DataCell(ACell);
  };
  // The cell's column and row are passed on as they are, so they must still match the layout
  // FCells was given in the last Refresh.
  data.Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    QuorReport->setFocus();
    FCells.DataEdited(ACell.Col(), ACell.Row(), ACell.AsFloat());
  };
  for (TQuorReportBand* band : {&table.Total(), &table.FootNote()}) band->SetRowCount(0);
  Loaded();
}

TFramePastureType::~TFramePastureType() {
  // Cleared before the fields are detached: the validate handlers return at once on a null
  // FPasture, so a field that fires during the teardown writes nothing into the type.
  FPasture = nullptr;
  property_cards::DetachFields(*this);
}

const TViewFrameClass& TFramePastureType::FramePastureTypeClass() {
  static const TViewFrameClass kClass{"TFramePastureType",
                                      [](QWidget* AOwner) { return new TFramePastureType(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePastureType::GetFrameClass() const { return FramePastureTypeClass(); }

void TFramePastureType::Refresh() {
  TFrameReport::Refresh();
  show();
  // Tab 2 hides the grid, so there is no table to output and both outputs are switched off there.
  EnableOutputs(FTab != 2, FTab != 2);
  // Null when nothing is selected or the object is of another class. The code below then empties
  // the name, sets the covers to 0 and clears the boxes.
  FPasture = dynamic_cast<TPastureType*>(GetSelObject());
  if (FPasture) Title().SetObjectName(FPasture->GetName());
  const TFarm* farm = FPasture ? dynamic_cast<const TFarm*>(FPasture->GetFarm()) : nullptr;
  TTovrelPersist* persist = FindPersist();
  // Either condition is enough: a farm whose context reports GetAus, or the stored setting.
  // Without a farm or a settings store that side counts as false.
  const bool advanced = (farm && farm->GetContext().GetAus()) || (persist && persist->GetAsBool("AdvPasture"));
  btnAdvanced->setVisible(advanced);
  // The selection can change to a type whose farm has no third tab while that tab is open. This
  // falls back to tab 0 and must come before FTab is used for the cells, the visibility and the
  // buttons.
  if (!advanced && FTab == 2) FTab = 0;
  const bool locked = GetLocked();
  edtName->SetText(FPasture ? FPasture->GetName() : std::string());
  edtName->SetReadOnly(locked);

  // Comes before the grid is sized, because GetMaxCol and GetMaxRow depend on the tab, the period
  // and the type given here. Both are highest indexes, so the counts below add 1.
  FCells.Update(FPasture, FTab, FTenDaily, DiagnosticFeatureActive(), locked);
  TQuorReportGroup& table = QuorReport->GetGroups(0);
  table.ColHeader().SetColCount(FCells.GetMaxCol() + 1);
  table.Data().SetColCount(FCells.GetMaxCol() + 1);
  table.Data().SetRowCount(FCells.GetMaxRow() + 1);
  // Spans worked out for the former column and row counts would not fit the new table, so they are
  // dropped before the repaint.
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();

  // The boxes are set programmatically: only a click writes (see the constructor).
  const TPastureControl* control = FPasture ? &FPasture->GetControl() : nullptr;
  // The cover limits matter while the control is enabled, so their fields are open for input just
  // when it is enabled and the plan is not locked.
  const bool enabled = control && control->GetEnabled();
  edtEnabled->setChecked(enabled);
  edtCover1->SetValue(control ? control->GetCover1() : 0);
  edtCover2->SetValue(control ? control->GetCover2() : 0);
  edtCover1->SetEnabled(enabled && !locked);
  edtCover2->SetEnabled(enabled && !locked);
  edtNoLoss->setChecked(FPasture && FPasture->GetNoLoss());
  edtNoDecay->setChecked(FPasture && FPasture->GetNoDecay());
  edtEditDecay->setChecked(FPasture && FPasture->GetEditDecay());
  for (QCheckBox* box : {edtEnabled, edtNoLoss, edtNoDecay, edtEditDecay}) box->setEnabled(!locked);

  QuorReport->setVisible(FTab != 2);
  pnlAdvanced->setVisible(FTab == 2);
  // Called here too, not just on a resize, so the panel has its right place as soon as the tab is
  // shown.
  LayoutAdvanced();
  btnPlot->SetDown(FTab == 0);
  btnTable->SetDown(FTab == 1);
  btnAdvanced->SetDown(FTab == 2);
}

bool TFramePastureType::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The resize is acted on but not consumed: the event still goes to the base filter and on to the
  // panel.
  if (AWatched == PanelFrame && AEvent->type() == QEvent::Resize) LayoutAdvanced();
  return TFrameReport::eventFilter(AWatched, AEvent);
}

void TFramePastureType::LayoutAdvanced() {
  pnlAdvanced->setGeometry(0, 0, PanelFrame->width(), PanelFrame->height());
  // Centres the box and keeps its left edge in view on a narrow panel. At a width of 921 left is
  // (921 - 321) / 2 = 300; at 300 the result would be negative, so it becomes 0.
  const int left = std::max(0, (pnlAdvanced->width() - pnlAdvancedFrame->width()) / 2);
  pnlAdvancedFrame->move(left, kBoxTop);
}

void TFramePastureType::SubButtonClick() {
  // The tab is read from the buttons, with tab 0 as the fallback when neither of the other two is
  // down.
  if (btnAdvanced->GetDown())
    FTab = 2;
  else if (btnTable->GetDown())
    FTab = 1;
  else
    FTab = 0;
  QuorReport->GetGroups(0).ColHeader().ResetSpanInfo();
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
  Refresh();
}

// Sets the buttons first because SubButtonClick takes the tab from them. Asking for tab 2 where it
// is not offered ends on tab 0, as Refresh corrects it.
void TFramePastureType::SelectTab(int ATab) {
  btnPlot->SetDown(ATab == 0);
  btnTable->SetDown(ATab == 1);
  btnAdvanced->SetDown(ATab == 2);
  SubButtonClick();
}

void TFramePastureType::TidyUp() {
  TFrameReport::TidyUp();
  if (GetSelObject()) edtNameValidate();
}

void TFramePastureType::edtNameValidate() {
  // Reached from the field's validation and from TidyUp. Unchanged text returns here, so leaving
  // the page without an edit does not call SetName.
  if (!FPasture || GetLocked() || edtName->GetText() == FPasture->GetName()) return;
  FPasture->SetName(edtName->GetText());
}

void TFramePastureType::edtCover1Validate() {
  // The field's enabled state stands in for the lock and the control's switch, since Refresh
  // enables it when both allow an edit. The same goes for the maximum.
  if (FPasture && edtCover1->GetEnabled()) FPasture->GetControl().SetCover1(edtCover1->GetValue());
}

void TFramePastureType::edtCover2Validate() {
  if (FPasture && edtCover2->GetEnabled()) FPasture->GetControl().SetCover2(edtCover2->GetValue());
}

void TFramePastureType::edtEnabledClick() {
  if (!FPasture || GetLocked()) return;
  FPasture->GetControl().SetEnabled(edtEnabled->isChecked());
  // The switch decides whether the two cover fields accept input, so the page must be refreshed
  // for them to follow it.
  Refresh();
}

void TFramePastureType::edtNoLossClick() {
  if (FPasture && !GetLocked()) FPasture->SetNoLoss(edtNoLoss->isChecked());
}

void TFramePastureType::edtNoDecayClick() {
  if (FPasture && !GetLocked()) FPasture->SetNoDecay(edtNoDecay->isChecked());
}

void TFramePastureType::edtEditDecayClick() {
  // No refresh is needed: the grid is hidden while this box can be clicked, and changing the tab
  // goes through SubButtonClick, which updates the cells.
  if (FPasture && !GetLocked()) FPasture->SetEditDecay(edtEditDecay->isChecked());
}
