/*
 * Shows a block of rows for each entry of FItems in a single grid group, with FCells, built on
 * that same list, supplying the cell contents. Refresh derives the calendar and currency sign from
 * the kind of object selected, updates FCells, rebuilds FItems and only then sizes the grid from
 * the two. The template is one shared object: the settings dialog edits it in place, and a further
 * Refresh picks up the change.
 */
#include "reports/stock/frames/frame_custom.h"

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/stock/custom/custom_report_template.h"
#include "reports/stock/frames/frm_custom_report.h"

namespace {

constexpr int kCustomLabelCols = 3;

void AddCustomMobs(TCustomReportItemList& AItems, TEnterprise& AEnterprise, int ARows) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) AItems.Add(mobs.GetMob(i), ARows, true);
}

// Mobs follow the order of the enterprises and, within each, of its mob list; an enterprise
// without mobs adds nothing.
void AddCustomPlanMobs(TCustomReportItemList& AItems, TPlan& APlan, int ARows) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) AddCustomMobs(AItems, *enterprises.GetEnterprise(i), ARows);
}

}  // namespace

// FCells is given *FItems, so FItems must stay declared before it in the class: members are
// initialised in order of declaration, not in the order written here.
TFrameCustom::TFrameCustom(QWidget* AOwner)
    : TFrameReport(AOwner),
      FItems(std::make_unique<TCustomReportItemList>()),
      FCells(CustomReportTemplate(), *FItems) {
  Title().SetPageName("Custom Report");
  Title().SetHelpPage("custom");
  Title().UID = 245;
  FUnitAware = true;

  btnSettings1 = AddButtonBesidePrint();
  btnSettings1->SetCaption("Settings...");
  btnSettings1->setToolTip(QStringLiteral("Settings"));
  btnSettings1->SetArrow(true);
  btnSettings1->SetArrowStyle(asMini);
  btnSettings1->SetArrowDir(adDown);
  btnSettings1->SetArrowPos(apRight);
  btnSettings1->SetOnClick([this](QWidget&) { btnSettingsClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(15);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(10);
  group.Data().SetColCount(15);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The first three columns are row labels with a heading look. The era is asked for only from
    // column 3 on.
    if (ACell.Col() < kCustomLabelCols)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment, FCells.ColumnEra(ACell.Col()));
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  Loaded();
}

TFrameCustom::~TFrameCustom() = default;

const TViewFrameClass& TFrameCustom::FrameCustomClass() {
  static const TViewFrameClass kClass{"TFrameCustom", [](QWidget* AOwner) { return new TFrameCustom(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameCustom::GetFrameClass() const { return FrameCustomClass(); }

void TFrameCustom::Refresh() {
  // Read again on each refresh because the settings dialog may have changed the caption.
  Title().SetPageName(CustomReportTemplate().GetCaption());
  TFrameReport::Refresh();
  show();
  EnableOutputs(true, true);

  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  TCalendar* cal = nullptr;
  TFarmContext* context = nullptr;
  // A farm or plan must match by type and by code. Other farm objects bring their own calendar and
  // reach the context through their farm. If nothing matches, both pointers stay null and the
  // currency sign falls back to "$".
  if (auto* farm = dynamic_cast<TFarm*>(object); farm && code == 'F') {
    cal = farm->GetCal();
    context = &farm->GetContext();
  } else if (auto* plan = dynamic_cast<TPlan*>(object); plan && code == 'P') {
    cal = plan->GetCal();
    context = plan->GetContext();
  } else if (auto* farmObject = dynamic_cast<TFarmObject*>(object)) {
    cal = farmObject->GetCal();
    if (auto* owner = dynamic_cast<TFarm*>(farmObject->GetFarm())) context = &owner->GetContext();
  }
  FCells.Update(code, cal, context ? context->GetDollarSign() : "$", GetSelUnit());
  FillItems(object, code);

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // The row count is valid only after FillItems, and the column count only after FCells.Update.
  group.Data().SetRowCount(FItems->GetRowCount());
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data()}) {
    band->ResetSpanInfo();
    band->SetColCount(FCells.ColCount());
  }
  QuorReport->Invalidate();
  QuorReport->update();
}

// At most one branch runs, and a selection that fits none leaves the list empty. The plan goes in
// before its mobs so that its block comes first. With 4 farm values and 2 mob values chosen, a
// plan with three mobs asks for 4 + 3 * 2 = 10 rows.
void TFrameCustom::FillItems(TUndoObject* AObject, char ACode) {
  FItems->Clear();
  const TCustomReportTemplate& report = CustomReportTemplate();
  const int farmRows = report.GetFarms().GetSelCount();
  const int mobRows = report.GetMobs().GetSelCount();
  if (auto* farm = dynamic_cast<TFarm*>(AObject); farm && ACode == 'F') {
    // A report changes nothing: a farm without a plan shows no block rather than being given one.
    if (TPlan* plan = farm->FindPlan()) {
      FItems->Add(plan, farmRows, false);
      AddCustomPlanMobs(*FItems, *plan, mobRows);
    }
  } else if (auto* plan = dynamic_cast<TPlan*>(AObject); plan && ACode == 'P') {
    FItems->Add(plan, farmRows, false);
    AddCustomPlanMobs(*FItems, *plan, mobRows);
  } else if (auto* enterprise = dynamic_cast<TEnterprise*>(AObject); enterprise && ACode == 'E') {
    AddCustomMobs(*FItems, *enterprise, mobRows);
  } else if (auto* group = dynamic_cast<TSpeciesGroup*>(AObject); group && ACode == 'G') {
    for (int i = 0; i < group->GetCount(); ++i) AddCustomMobs(*FItems, *group->GetEnterprise(i), mobRows);
  } else if (auto* mob = dynamic_cast<TMob*>(AObject); mob && ACode == 'M') {
    FItems->Add(mob, mobRows, true);
  }
}

// The inner block destroys the dialog before the page is refreshed. The result of Execute is not
// looked at, so the page is rebuilt however the dialog was closed.
void TFrameCustom::btnSettingsClick() {
  TUndoObject* object = GetSelObject();
  {
    TfrmCustomReport dialog(window());
    dialog.SetTemplate(&CustomReportTemplate());
    dialog.SetCode(object ? object->GetCode() : ' ');
    dialog.Execute();
  }
  Refresh();
}
