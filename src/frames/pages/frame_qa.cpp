/*
 * Lists a plan's quality-assurance issues in a three-column report where a tick box marks an issue
 * as ignored. Refresh finds the plan, has its issues filled in and sets the row count; the grid
 * then asks for its cells one by one, and IssueOfRow turns a row into an issue. The row count and
 * IssueOfRow must follow the same FHiding filter, or rows and issues would drift apart. A changed
 * tick comes back through AfterEdit and is written to the issue.
 */
#include "frames/pages/frame_qa.h"

#include <QAction>
#include <QMenu>

#include "analysis/qa/qa_fill.h"
#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "common/persist/store_object.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "controls/small/panel_frame.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/qa_issue_list.h"

namespace {

int QASelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameQA::TFrameQA(QWidget* AOwner) : TFrameReport(AOwner) {
  btnShow = AddButtonBesidePrint();
  btnShow->SetCaption("All Rows");
  btnShow->SetArrow(true);
  btnShow->SetArrowStyle(asMini);
  btnShow->SetArrowDir(adDown);
  btnShow->SetArrowPos(apRight);
  btnShow->SetFont(TFont{.Name = "Arial", .Size = 8});
  mnuShow = new QMenu(this);
  itmHideIgnored = mnuShow->addAction(QStringLiteral("Hide Ignored Rows"));
  itmShowAll = mnuShow->addAction(QStringLiteral("Show All Rows"));
  // The two items are not in an exclusive action group; itmShowClick keeps exactly one of them
  // ticked.
  for (QAction* item : {itmHideIgnored, itmShowAll}) {
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item] { itmShowClick(item); });
  }
  itmShowAll->setData(1);
  itmShowAll->setChecked(true);
  btnShow->SetPopupMenu(mnuShow);

  Title().SetPageName("Quality Assurance Report");
  Title().SetHelpPage("qa");
  Title().UID = 350;
  FHiding = false;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(QASelGroup);
  // The grid as a whole is read-only; GetDataCell opens just the tick boxes for editing, cell by
  // cell.
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(3);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().SetColCount(3);
  // A starting size only, replaced by the real count on each Refresh.
  group.Data().SetRowCount(21);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  Loaded();
}

TFrameQA::~TFrameQA() { QASelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameQA::FrameQAClass() {
  static const TViewFrameClass kClass{"TFrameQA", [](QWidget* AOwner) { return new TFrameQA(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameQA::GetFrameClass() const { return FrameQAClass(); }

void TFrameQA::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  if (TStoreObject* object = GetStoreObject()) {
    // The code decides the cast: a farm leads to its plan and a plan is used directly. For other
    // objects FPlan stays as it was.
    if (object->GetCode() == 'F')
      FPlan = static_cast<TFarm*>(object)->GetPlan();
    else if (object->GetCode() == 'P')
      FPlan = static_cast<TPlan*>(object);
  }
  FRowCount = 0;
  if (FPlan) {
    TQAIssueList& issues = FPlan->GetQA();
    // The issues are filled before they are counted, so the count matches what the cells will
    // read. Without a plan the report has no rows.
    FillQAIssues(issues);
    FRowCount = FHiding ? issues.GetValidCount() : issues.GetCount();
  }
  QuorReport->GetGroups(0).Data().SetRowCount(FRowCount);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameQA::itmShowClick(QAction* ASender) {
  // Qt has already flipped the clicked item, so both ticks are set from the sender; choosing the
  // ticked item again therefore leaves it ticked.
  itmHideIgnored->setChecked(ASender == itmHideIgnored);
  itmShowAll->setChecked(ASender == itmShowAll);
  FHiding = itmHideIgnored->isChecked();
  btnShow->SetCaption(FHiding ? "Active Rows" : "All Rows");
  Refresh();
}

// While hiding, the row counts valid issues only, so row 2 is the third valid one and not the
// third in the list. Gives null without a plan, for a negative row and, in the full view, past the
// end.
TQAIssue* TFrameQA::IssueOfRow(int ARow) const {
  if (!FPlan || ARow < 0) return nullptr;
  const TQAIssueList& issues = FPlan->GetQA();
  if (FHiding) return issues.GetValidItem(ARow);
  return ARow < issues.GetCount() ? &issues.GetItem(ARow) : nullptr;
}

void TFrameQA::GetHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfParchment);
  // The frame is cleared and only outer edges are drawn again, so the header reads as one band
  // without lines between its columns.
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  static const char* const kCaptions[] = {"Object", "Description", "Ignore"};
  static const double kWidths[] = {2, 3, 1};
  const int col = ACell.Col();
  if (col < 0 || col > 2) return;
  if (col == 0) ACell.Frame().Left().Show();
  if (col == 2) ACell.Frame().Right().Shadow();
  ACell.SetText(kCaptions[col]);
  ACell.SetColWidth(kWidths[col]);
}

void TFrameQA::GetDataCell(TReportCell& ACell) {
  InitDataCell(ACell, rfParchment);
  ACell.SetAlignment(caLeft);
  ACell.SetBlankZero(true);
  ACell.SetShrinkText(false);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (row == 0) ACell.Frame().Top().Show();
  // The last row closes the box, which is why FRowCount has to be current before the grid paints.
  if (row + 1 == FRowCount) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == 2) ACell.Frame().Right().Shadow();
  // Odd rows are shaded, so the first row, row 0, is plain.
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  static const double kWidths[] = {2, 3, 1};
  if (col >= 0 && col <= 2) ACell.SetColWidth(kWidths[col]);
  const TQAIssue* issue = IssueOfRow(row);
  // Frame, colour and width are already set by now, so a row without an issue still fits the
  // table.
  if (!issue) return;
  const bool ignored = issue->GetIgnore();
  if (ignored) ACell.SetTextColor(static_cast<TColour>(GetGrayTextColor()));
  switch (col) {
    case 0:
      ACell.SetText(issue->GetObjectName());
      break;
    case 1:
      ACell.SetText(issue->GetCaption());
      break;
    case 2:
      ACell.SetStyle(csCheckBox);
      ACell.SetState(csEditable);
      ACell.SetAsBoolean(ignored);
      break;
    default:
      break;
  }
}

void TFrameQA::AfterEdit(TReportCellEdit& ACell) {
  if (ACell.Col() != 2) return;
  TQAIssue* issue = IssueOfRow(ACell.Row());
  if (!issue) return;
  issue->SetIgnore(ACell.AsBoolean());
  // While hiding, a new tick changes which issues belong in the list, so the rows are counted
  // again; in the full view the count stays the same.
  if (FHiding) Refresh();
}
