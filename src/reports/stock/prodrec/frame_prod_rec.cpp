/*
 * Sets up the report page and its grid once in the constructor and refills them on each Refresh.
 * Refresh resolves the selected object to a plan, reads the production data and figures for the
 * selected unit and denominator, and hands them to FCells; the grid's callbacks then style each
 * cell and let FCells fill it. A change of denominator runs Refresh again, so the cells and the
 * footnote work from the same FFigures.
 */
#include "reports/stock/prodrec/frame_prod_rec.h"

#include <string>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/small/panel_frame.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "reports/stock/common/area_definition_note.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

constexpr int kProdRecFootNoteRows = 2;

}  // namespace

TFrameProdRec::TFrameProdRec(QWidget* AOwner)
    : TFrameReport(AOwner), FDenom(std::make_unique<TDenomSelect>("prodrec")) {
  Title().SetPageName("Production Reconciliation");
  Title().SetHelpPage("prodrec");
  Title().UID = 345;
  FUnitAware = true;

  btnDenom = AddButtonBesidePrint();
  FDenom->GetByCode('T')->SetVisible(false);
  FDenom->GetByCode('H')->SetVisible(false);
  FDenom->SetDefault("F");
  SetButton(*FDenom, btnDenom);
  // The handler is attached after the default and the button are set, so nothing done in that
  // setup can call Refresh through it.
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetBorder(false);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  const int cols = TProdRecCells::kMaxCol + 1;
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The standard look comes first, so that whatever FCells sets on the cell afterwards stands.
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  // The band starts empty; Refresh sets the real count from FCells.
  group.Data().SetRowCount(0);
  group.Data().SetColCount(cols);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  AttachAreaFootNote(*this, group.FootNote(), kProdRecFootNoteRows,
                     [this](TQuorReport&, TReportCell& ACell) { GetFootNoteCell(ACell); });
  Loaded();
}

// Defined here, where TDenomSelect is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TFrameProdRec::~TFrameProdRec() = default;

const TViewFrameClass& TFrameProdRec::FrameProdRecClass() {
  static const TViewFrameClass kClass{"TFrameProdRec", [](QWidget* AOwner) { return new TFrameProdRec(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameProdRec::GetFrameClass() const { return FrameProdRecClass(); }

void TFrameProdRec::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  FPlan = nullptr;
  // A farm stands for the plan it returns and a plan for itself; with another kind of object, or
  // none, FPlan stays null.
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr)
    FPlan = farm->GetPlan();
  else if (auto* plan = code == 'P' ? dynamic_cast<TPlan*>(object) : nullptr)
    FPlan = plan;
  FContext = FPlan ? FPlan->GetContext() : nullptr;
  // Reset so that the previous selection's area and figures do not linger without a plan. FData is
  // not cleared; FCells is given null in its place.
  FFigures = {};
  if (FPlan) {
    FData.Build(*FPlan, GetSelUnit());
    FFigures = ReadProdRecFigures(*FPlan, FDenom->GetSelCode(), GetSelUnit());
  }
  FCells.Update(FPlan ? &FData : nullptr, FFigures, FDenom->GetCaption(),
                FContext ? FContext->GetDollarSign() : std::string("$"));
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FCells.DataRowCount());
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameProdRec::GetFootNoteCell(TReportCell& ACell) const {
  InitBasicCell(ACell);
  ACell.Frame().SetVisible(false);
  ACell.SetColor(Palette().Properties().Face());
  ACell.SetAlignment(caLeft);
  if (ACell.Row() == 0) {
    ACell.SetOwnerDraw(true);
    ACell.SetText(AreaDefinitionNoteText());
  } else if (ACell.Row() == 1 && FPlan) {
    ACell.SetText(ProdRecAreaNote(FDenom->GetSelCode(), FFigures.Area));
  }
}
