/*
 * Draws the gross margin statement of a set of open farms, of one enterprise or of one plan.
 * Refresh chooses the case by the selected object's code, fills FRows, works out the area in
 * FDenomArea that column 4 divides by, and passes both to FCells, from which the grid's events
 * draw. A choice on the denominator button or in the Systems menu ends in Refresh as well, so the
 * figures are rebuilt from the model and not adjusted in place.
 */
#include "reports/finance/frames/frame_gross_margin.h"

#include <QAction>
#include <QMenu>

#include "common/app/undo_log.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob_system_list.h"
#include "reports/finance/frames/frm_systems.h"
#include "reports/finance/frames/statement_grid.h"
#include "reports/finance/statements/statement_divisors.h"
#include "reports/finance/statements/statement_plan.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"
#include "reports/summary/select/select_item.h"

namespace {

constexpr int kSystemsButtonWidth = 150;  // pixels

// What column 4 divides a plan's unit by (ha). The whole farm and a farmlet take the plan's area of the kind, whose
// total and farm hectares are the unit's blocks: a farmlet of forestry alone has no land results of its own, yet
// its total hectares are what the page turns to for it. A mob system takes its land results.
float DenomArea(TPlan& APlan, int AUnit, char ACode) {
  return AUnit < TMobSystemList::kFirstUnit ? APlan.GetArea(AUnit, ACode) : StatementUnitArea(APlan, AUnit, ACode);
}

}  // namespace

TFrameGrossMargin::TFrameGrossMargin(QWidget* AOwner)
    : TFrameReport(AOwner),
      FRows(std::make_unique<TGrossMarginFarm>()),
      FDenom(std::make_unique<TDenomSelect>("grossmargin")) {
  FEditable = false;
  FUnitAware = true;
  Title().SetPageName("Gross Margin");
  Title().SetHelpPage("grossmargin");
  Title().UID = 275;

  btnDenom = AddButtonBesidePrint();
  btnDenom->SetArrow(true);
  btnDenom->SetArrowStyle(asMini);
  btnDenom->SetArrowDir(adDown);
  btnDenom->SetArrowPos(apRight);
  FDenom->GetByCode('T')->SetVisible(false);
  FDenom->GetByCode('H')->SetVisible(false);
  FDenom->SetDefault("F");
  SetButton(*FDenom, btnDenom);
  // Connected only after the default is set: Refresh uses the Systems button and the grid's bands,
  // which are set up further down.
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  // The button panel is widened first to make room for the second button.
  pnlButtons11->resize(pnlButtons11->width() + kSystemsButtonWidth, pnlButtons11->height());
  btnSystems = new TPanelButton(pnlButtons11);
  btnSystems->SetAlign(alLeft);
  // QRect::right() is the last pixel inside the rectangle, so one more is the first free one: a
  // button at x 100 and 80 wide has right() 179, and the next starts at 180.
  btnSystems->setGeometry(btnDenom->geometry().right() + 1, btnDenom->y(), kSystemsButtonWidth, btnDenom->height());
  btnSystems->SetCaption("Systems");
  btnSystems->SetArrow(true);
  btnSystems->SetArrowStyle(asMini);
  btnSystems->SetArrowDir(adDown);
  btnSystems->SetArrowPos(apRight);
  mnuSystems = new QMenu(this);
  // The menu is rebuilt each time it is about to open, so its entries and check marks follow the
  // current plan and system.
  connect(mnuSystems, &QMenu::aboutToShow, this, [this] { mnuSystemsPopup(); });
  btnSystems->SetPopupMenu(mnuSystems);

  SetUpStatementGrid(*QuorReport);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  BindStatementBands(group, FCells, TGrossMarginCells::kColCount, 3);
  // A starting size only; each Refresh replaces it with the number of rows in the statement.
  group.Data().SetRowCount(20);
  group.FootNote().SetRowCount(1);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    FCells.FootNoteCell(ACell);
  };
  Loaded();
}

// Defaulted here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TFrameGrossMargin::~TFrameGrossMargin() = default;

const TViewFrameClass& TFrameGrossMargin::FrameGrossMarginClass() {
  static const TViewFrameClass kClass{"TFrameGrossMargin",
                                      [](QWidget* AOwner) { return new TFrameGrossMargin(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameGrossMargin::GetFrameClass() const { return FrameGrossMarginClass(); }

void TFrameGrossMargin::SetSelSystem(int AValue) {
  // Choosing the system already shown does not rebuild the statement.
  if (AValue == FSelSystem) return;
  FSelSystem = AValue;
  Refresh();
}

void TFrameGrossMargin::Refresh() {
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it, never as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  // A blank code stands for no selected object, so the farm set and enterprise branches are passed
  // over.
  const char code = object ? object->GetCode() : ' ';
  Title().SetCombined(code == 'A');
  const int selUnit = GetSelUnit();
  // A negative FSelSystem means no system is chosen and the page follows the selected unit. System
  // 2 becomes unit kFirstUnit + 2, which DenomArea tells from a farmlet by its size.
  const int unit = FSelSystem >= 0 ? TMobSystemList::kFirstUnit + FSelSystem : selUnit;
  const char denom = FDenom->GetSelCode();

  if (auto* set = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    FPlan = nullptr;
    FCal = &set->GetCal();
    FContext = &set->GetContext();
    FRows->Clear();
    FRows->SetCal(FCal);
    FDenomArea = 0;
    TOpenFarmList& farms = set->GetFarms();
    for (int i = 0; i < farms.GetCount(); ++i) {
      TPlan& plan = *farms.GetFarm(i)->GetPlan();
      FPlan = &plan;
      TGrossMarginFarm statement;
      statement.SetCal(FCal);
      // The -1 takes the place of the unit, so a chosen farmlet or system does not narrow the
      // figures of a farm set.
      statement.FillFromPlan(plan, false, true, -1, denom);
      FRows->AddFrom(statement);
      // The areas are summed along with the rows, so that column 4 divides by the land of all the
      // farms: 300 ha and 200 ha give a divisor of 500.
      FDenomArea += StatementArea(plan, denom);
    }
    // Done once after the last farm, because a row that is empty for one farm may be filled by
    // another.
    FRows->RemoveEmptyRows();
  } else if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr) {
    if (TPlan* plan = TPlan::GetOwnerPlan(enterprise); plan && enterprise->GetCal()) {
      FPlan = plan;
      FContext = plan->GetContext();
      FCal = enterprise->GetCal();
      FRows->SetCal(FCal);
      FRows->FillFromEnterprise(*enterprise, unit);
      FRows->RemoveEmptyRows();
      FDenomArea = DenomArea(*plan, unit, denom);
    }
  } else if (TPlan* plan = StatementPlan(object)) {
    FPlan = plan;
    FCal = plan->GetCal();
    FContext = plan->GetContext();
    FRows->SetCal(FCal);
    FRows->FillFromPlan(*plan, false, false, unit, denom);
    FRows->RemoveEmptyRows();
    FDenomArea = DenomArea(*plan, unit, denom);
    // A unit of other land only (forestry, say) has no farm hectares: the page changes to total hectares, which
    // this refresh does not divide by yet.
    const TBlocks& blocks = plan->GetBlocks();
    // With 0 farm hectares and 40 total hectares, for example, the choice moves to 'A'; a unit
    // with no land at all keeps the choice it has.
    if (blocks.GetAreaFarm(unit) == 0 && blocks.GetAreaTotal(unit) > 0) {
      const TSelChangeEvent onChange = FDenom->GetOnSelChange();
      // The handler is taken off while the selection changes, because it would call Refresh from
      // inside Refresh. The saved copy is put back straight after.
      FDenom->SetOnSelChange(nullptr);
      if (TSelectItem* total = FDenom->GetByCode('A')) total->SetSelected(true);
      FDenom->SetOnSelChange(onChange);
    }
  }

  btnSystems->setVisible(code == 'F' || code == 'P');
  // One call supplies both the button's caption and the unit name in the title, so the two are
  // based on the same plan, unit and system.
  const TSystemsCaption caption = SystemsCaption(FPlan, selUnit, FSelSystem);
  btnSystems->SetCaption(caption.Button);
  Title().SetUnitName(caption.UnitName);

  FCells.Update(FRows.get(), FContext ? FContext->GetDollarSign() : std::string("$"),
                FContext ? FContext->GetCentSign() : std::string("c"), FDenom->GetCaption(), FDenomArea);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Counted after RemoveEmptyRows, so the grid has a row for just those that are left.
  group.Data().SetRowCount(FRows->Count());
  // This tests the selected unit, not the system: choosing a system while the whole farm is
  // selected adds no footnote.
  group.FootNote().SetRowCount(selUnit == -1 ? 0 : 1);
  group.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameGrossMargin::mnuSystemsPopup() {
  // QMenu::clear deletes the actions the menu owns, and their connections go with them, so
  // repeated openings do not pile up entries.
  mnuSystems->clear();
  for (const TSystemsMenuItem& item : SystemsMenuItems(FPlan, GetSelUnit(), FSelSystem)) {
    if (item.Kind == TSystemsMenuItem::mkSeparator) {
      mnuSystems->addSeparator();
      continue;
    }
    QAction* action = mnuSystems->addAction(QString::fromStdString(item.Caption));
    action->setData(item.Tag);
    if (item.Kind == TSystemsMenuItem::mkEditSystems) {
      connect(action, &QAction::triggered, this, [this] { EditSystemsClick(); });
      // Skips the check mark code below, as this entry opens a dialog and is not one of the
      // systems to choose from.
      continue;
    }
    action->setCheckable(true);
    action->setChecked(item.Checked);
    // Copied because the lambda runs after the loop has ended, when item no longer exists.
    const int tag = item.Tag;
    connect(action, &QAction::triggered, this, [this, tag] { SetSelSystem(tag); });
  }
}

void TFrameGrossMargin::EditSystemsClick() {
  TFarmData* set = FindFarmData();
  TFarm* farm = set ? set->GetCurrent() : nullptr;
  // A farm can only have come from a set, so this one test also covers the use of set below.
  // Without a farm nothing is logged or saved.
  if (!farm) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("Edit Systems", farm->GetName(), "");
  // Taken before the dialog opens, so that the snapshot holds the systems as they were before
  // editing.
  set->SaveSnapshot();
  TfrmSystems dialog(this);
  dialog.SetPlan(farm->GetPlan());
  dialog.ShowModal();
}
