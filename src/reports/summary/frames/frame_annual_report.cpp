/*
 * Shows one grid group per annual tab and switches between them with a row of buttons, where
 * button i belongs to group i. Refresh turns the selection into FSource and sizes the groups from
 * it, and the grid's cell events then read FSource whenever a cell is painted. Switching tabs only
 * changes the selected group, so the figures stay as the last Refresh made them. The selected tab
 * passes from a closing page to the next one through a file-level variable.
 */
#include "reports/summary/frames/frame_annual_report.h"

#include <iterator>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/stock/enterprise_list.h"

namespace {

// Written when a page is destroyed and read when one is built, so with two pages open the one
// closed last decides.
int AnnualReportSelGroup = 0;  // the tab last shown on an annual report

constexpr int kAnnualStartMonths = 23;
constexpr int kAnnualStartEnterprises = 3;  // "Ent.Breed" starts with 8 columns
constexpr int kAnnualStartEnterpriseCols = 8;
constexpr TColour kAnnualFuchsia = 0xFF00FF;
constexpr TColour kAnnualButtonDown = 0xF8F8F8;

bool AnnualDgnReports() {
  // Without farm data the answer is false, which hides the accounts buttons.
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().DgnReports().GetActive();
}

void AnnualCellLooks(TReportCell& ACell, TAnnualBand ABand, const TAnnualSource& ASource) {
  // The look is settled before AnnualCell fills the cell, and an era is worked out just for cells
  // that are neither kind of header.
  switch (AnnualCellLook(ABand, ACell.Group(), ACell.Col(), ACell.Row())) {
    case alHeader1: TFrameReport::InitHeader1Cell(ACell, rfParchment); break;
    case alHeader2: TFrameReport::InitHeader2Cell(ACell, rfParchment); break;
    default:
      TFrameReport::InitDataCell(ACell, rfParchment, AnnualCellEra(ABand, ACell.Group(), ACell.Row(), ASource));
      break;
  }
}

}  // namespace

TFrameAnnualReport::TFrameAnnualReport(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Annual Report");
  Title().UID = 206;

  pnlToolBar2->show();
  // The further tab buttons in group order, after the base's "PGR" (Plot) and "Supply" (Table).
  TPanelButton** const further[] = {&btnDemandMth, &btnDemand,    &btnRepro,     &btnReproDiag, &btnFinancial,
                                    &btnEntSumm,   &btnEntFinish, &btnEntBreed,  &btnEntSale,   &btnProfit,
                                    &btnIndices,   &btnCapital,   &btnExpenditure};
  FButtons[0] = btnPlot;
  FButtons[1] = btnTable;
  // The array holds the addresses of the button members, so one assignment sets both the named
  // member and its slot. The order must match the group numbers: btnDemandMth is entry 0 and
  // becomes group 2.
  for (size_t i = 0; i < std::size(further); ++i) FButtons[i + 2] = *further[i] = AddSubButton("", 0, 0);
  int left = 0;
  for (int i = 0; i < kAnnualGroupCount; ++i) {
    TPanelButton& button = *FButtons[static_cast<size_t>(i)];
    const int width = AnnualButtonWidth(i);
    button.SetCaption(AnnualButtonCaption(i));
    // Each button starts where the last one ended: widths of 40 and 50 put the third button at 90.
    button.setGeometry(left, 0, width, 22);
    left += width;
    TFont font;
    font.Name = "Arial";
    font.Size = 8;
    if (IsAnnualAccountsGroup(i)) font.Color = kAnnualFuchsia;
    button.SetFont(font);
    button.SetDownColor(kAnnualButtonDown);
    // The base's two buttons are left out here, so their click handlers are not replaced.
    if (&button != btnPlot && &button != btnTable) button.SetOnClick([this](QWidget&) { SubButtonClick(); });
  }

  TQuorReport& grid = *QuorReport;
  // The groups must exist before one is selected or captioned below.
  grid.SetGroupCount(kAnnualGroupCount);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.SetSelGroup(AnnualReportSelGroup);
  for (int i = 0; i < kAnnualGroupCount; ++i) {
    TQuorReportGroup& group = grid.GetGroups(i);
    // Only the caption is used here, so zero months and enterprises will do.
    group.SetCaption(AnnualGroupShape(i, 0, 0).Caption);
    if (IsAnnualAccountsGroup(i)) group.SetTabTextColor(kAnnualFuchsia);
  }
  SetShape(kAnnualStartMonths, kAnnualStartEnterprises);
  // This has to follow SetShape, which sets the column counts of every group. The next Refresh
  // replaces these starting widths with the real ones.
  for (int i : {agEntSumm, agEntFinish, agEntSale})
    for (TQuorReportBand* band : {&grid.GetGroups(i).ColHeader(), &grid.GetGroups(i).Data()})
      band->SetColCount(kAnnualStartEnterpriseCols);
  // The handlers hold the page and not a copy of the source, so a FSource replaced by Refresh
  // shows at the next paint without being wired again.
  grid.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    AnnualCellLooks(ACell, abHeader, FSource);
    AnnualCell(abHeader, ACell, FSource);
  };
  grid.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    AnnualCellLooks(ACell, abData, FSource);
    AnnualCell(abData, ACell, FSource);
  };
  grid.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    AnnualCellLooks(ACell, abTotal, FSource);
    AnnualCell(abTotal, ACell, FSource);
  };
  Loaded();
}

TFrameAnnualReport::~TFrameAnnualReport() { AnnualReportSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameAnnualReport::FrameAnnualReportClass() {
  static const TViewFrameClass kClass{"TFrameAnnualReport",
                                      [](QWidget* AOwner) { return new TFrameAnnualReport(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameAnnualReport::GetFrameClass() const { return FrameAnnualReportClass(); }

// Sizes are set outright and not added to, so this can be repeated whenever the months or
// enterprises change.
void TFrameAnnualReport::SetShape(int AMonths, int AEnterprises) {
  TQuorReport& grid = *QuorReport;
  for (int i = 0; i < kAnnualGroupCount; ++i) {
    const TAnnualGroupShape shape = AnnualGroupShape(i, AMonths, AEnterprises);
    TQuorReportGroup& group = grid.GetGroups(i);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(shape.HeaderRows);
    group.ColHeader().SetColCount(shape.Cols);
    group.Data().SetRowCount(shape.DataRows);
    group.Data().SetColCount(shape.Cols);
    group.Total().SetRowCount(shape.TotalRows);
    group.Total().SetColCount(shape.Cols);
  }
}

void TFrameAnnualReport::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  TPlan* plan = nullptr;
  // The code picks the kind of object and the cast confirms it; if either does not fit, plan stays
  // null.
  if (object && object->GetCode() == 'F')
    plan = dynamic_cast<TFarm*>(object) ? dynamic_cast<TFarm*>(object)->GetPlan() : nullptr;
  else if (object && object->GetCode() == 'P')
    plan = dynamic_cast<TPlan*>(object);
  // Any other selection shows the tabs without rows: no plan is kept from an earlier selection, which may be gone.
  FSource = MakeAnnualSource(plan);

  TQuorReport& grid = *QuorReport;
  // The buttons follow the grid, so a page opened on a remembered tab shows the right one pressed.
  for (int i = 0; i < kAnnualGroupCount; ++i) FButtons[static_cast<size_t>(i)]->SetDown(grid.SelGroup() == i);
  const bool accounts = AnnualDgnReports();
  for (TPanelButton* button : {btnProfit, btnIndices, btnCapital, btnExpenditure}) button->setVisible(accounts);
  // No plan counts as no enterprises.
  const int enterprises = FSource.Plan ? FSource.Plan->GetEnterprises().GetCount() : 0;
  // The shape comes after the new source because its month count gives the number of rows or
  // columns.
  SetShape(static_cast<int>(FSource.MonthCodes.size()), enterprises);
  grid.Invalidate();
  grid.update();
}

void TFrameAnnualReport::RefreshColor() {
  TFrameReport::RefreshColor();
  // Starts at 2 to pass over Plot and Table, which belong to the base.
  for (int i = 2; i < kAnnualGroupCount; ++i) {
    TPanelButton& button = *FButtons[static_cast<size_t>(i)];
    button.SetColor(Palette().Button().Face());
    button.SetDownColor(kAnnualButtonDown);
  }
}

void TFrameAnnualReport::SubButtonClick() {
  // If no button is down the current tab stays.
  for (int i = 0; i < kAnnualGroupCount; ++i)
    if (FButtons[static_cast<size_t>(i)]->GetDown()) QuorReport->SetSelGroup(i);
  QuorReport->Invalidate();
  QuorReport->update();
}
