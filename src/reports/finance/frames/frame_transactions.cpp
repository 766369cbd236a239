/*
 * Shows sales, purchases or deaths of the selected enterprise, farm, species group, mob or plan,
 * as a list and, where FCells asks for more groups, by month and to date. Refresh finds the plan,
 * fills FData, passes it with its context to FCells, and only then sets up the grid groups, whose
 * handlers draw from FCells. Three small subclasses fix the kind of transaction or, on the
 * combined page, let a menu choose it. The kind and the open group outlive a page in file-level
 * variables, which the pages share.
 */
#include "reports/finance/frames/frame_transactions.h"

#include <QAction>
#include <QMenu>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

constexpr int kSubButtonWidth = 88;  // pixels

// Kept for the program run, never written to the settings.
int gSalesGroup = 0;
int gPurchasesGroup = 0;
TTransType gTransType = ttSales;

// Any kind other than purchases and deaths reads as "Sales"; Refresh relies on this text for the
// title, the button and the sales warning.
const char* KindCaption(TTransType AKind) {
  switch (AKind) {
    case ttPurchases:
      return "Purchases";
    case ttDeaths:
      return "Deaths";
    default:
      return "Sales";
  }
}

}  // namespace

// On the combined page AKind is ignored and the kind used last is taken up again. Lambs are kept
// separate only on the single-kind pages.
TFrameTransactions::TFrameTransactions(QWidget* AOwner, TTransType AKind, bool AIsTransactions)
    : TFrameReport(AOwner),
      FTransType(AIsTransactions ? gTransType : AKind),
      FSeparateLambs(!AIsTransactions),
      FIsTransactions(AIsTransactions),
      FData(std::make_unique<TSaleData>()) {
  FEditable = false;
  FUnitAware = true;

  btnTransactionType = AddButtonBesidePrint();
  btnTransactionType->SetArrow(true);
  btnTransactionType->SetArrowStyle(asMini);
  btnTransactionType->SetArrowDir(adDown);
  btnTransactionType->SetArrowPos(apRight);
  mnuTransactionType = new QMenu(this);
  itmSales = mnuTransactionType->addAction(QStringLiteral("Sales"));
  itmPurchases = mnuTransactionType->addAction(QStringLiteral("Purchases"));
  itmDeaths = mnuTransactionType->addAction(QStringLiteral("Deaths"));
  const struct {
    QAction* item;
    TTransType kind;
  } kItems[] = {{itmSales, ttSales}, {itmPurchases, ttPurchases}, {itmDeaths, ttDeaths}};
  for (const auto& entry : kItems) {
    entry.item->setCheckable(true);
    // The kind is copied for the lambda, because kItems is gone once the constructor returns.
    const TTransType kind = entry.kind;
    connect(entry.item, &QAction::triggered, this, [this, kind] { SetTransType(kind); });
  }
  btnTransactionType->SetPopupMenu(mnuTransactionType);
  btnTransactionType->setVisible(AIsTransactions);

  btnTable->SetCaption("By Month");
  btnToDate = AddSubButton("To Date", 2 * kSubButtonWidth, kSubButtonWidth);
  btnToDate->SetOnClick([this](QWidget&) { SubButtonClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  // A single list group stands until the first Refresh knows how many are needed.
  SetUpGroups(1, 0);
  Loaded();
}

// Leaves the open group behind for the next page. A subclass destructor has already run by now,
// but FTransType is still valid because it belongs to this class.
TFrameTransactions::~TFrameTransactions() {
  if (QuorReport) RememberedGroup() = QuorReport->SelGroup();
}

// There is no factory here; the three subclasses bring their own and name this class as their
// parent.
const TViewFrameClass& TFrameTransactions::FrameTransactionsClass() {
  static const TViewFrameClass kClass{"TFrameTransactions", nullptr, &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameTransactions::GetFrameClass() const { return FrameTransactionsClass(); }

void TFrameTransactions::ResetRemembered() {
  gSalesGroup = 0;
  gPurchasesGroup = 0;
  gTransType = ttSales;
}

// Sales and deaths share one slot and purchases have their own. The result is a reference, so
// callers also assign through it.
int& TFrameTransactions::RememberedGroup() const { return FTransType == ttPurchases ? gPurchasesGroup : gSalesGroup; }

// Only the combined page passes its choice on to later pages.
void TFrameTransactions::SetTransType(TTransType AKind) {
  FTransType = AKind;
  if (FIsTransactions) gTransType = AKind;
  Refresh();
}

// Turns the pressed button into a group number: 0 the list, 1 by month, 2 to date, where To Date
// wins if both are down. A number the grid doesn't have falls back to the list: with two groups,
// To Date gives 2, which is not below 2, so 0 is selected.
void TFrameTransactions::SubButtonClick() {
  int group = 0;
  if (btnTable->GetDown()) group = 1;
  if (btnToDate->GetDown()) group = 2;
  if (group >= QuorReport->GroupCount()) group = 0;
  QuorReport->SetSelGroup(group);
  RememberedGroup() = group;
  QuorReport->Invalidate();
  QuorReport->update();
}

// Fills FData by the object's code. Each case checks the real type as well, so an unknown code, a
// mismatch or a farm without a plan adds no transactions. FContext must be set beforehand, as the
// works label comes from it.
void TFrameTransactions::FillData(TUndoObject& AObject, char ACode, int AUnit) {
  FData->Clear();
  FData->SetWorksLabel(FContext ? FContext->GetLabelWorks() : std::string("Works"));
  switch (ACode) {
    case 'E':
      if (auto* enterprise = dynamic_cast<TEnterprise*>(&AObject))
        FData->FillFromEnterprise(*enterprise, AUnit, FTransType, FSeparateLambs);
      break;
    case 'F':
      if (auto* farm = dynamic_cast<TFarm*>(&AObject); farm && farm->GetPlan())
        FData->FillFromPlan(*farm->GetPlan(), AUnit, FTransType, FSeparateLambs);
      break;
    case 'G':
      if (auto* group = dynamic_cast<TSpeciesGroup*>(&AObject))
        FData->FillFromGroup(*group, AUnit, FTransType, FSeparateLambs);
      break;
    case 'M':
      if (auto* mob = dynamic_cast<TMob*>(&AObject)) FData->FillFromMob(*mob, AUnit, FTransType, FSeparateLambs);
      break;
    case 'P':
      if (auto* plan = dynamic_cast<TPlan*>(&AObject)) FData->FillFromPlan(*plan, AUnit, FTransType, FSeparateLambs);
      break;
    default:
      break;
  }
  // Summary rows are added before the sort, so the sort covers them too.
  FData->AddSummaryRows();
  FData->SortByDate();
}

// Sizes the groups and installs their handlers anew on each Refresh, since the kind, and with it
// the columns and handlers, may have changed. FCal and FCells must be up to date first: the month
// rows are counted from one, the list's rows and columns from the other.
void TFrameTransactions::SetUpGroups(int AGroupCount, int AFootNotes) {
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(AGroupCount);
  const bool purchases = FTransType == ttPurchases;
  const int months = FCal ? FCal->GetDisplay().GetCount() : 0;
  for (int g = 0; g < AGroupCount; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(AFootNotes);
    group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      FCells.FootNoteCell(ACell);
    };
    if (g == 0) {
      const int cols = FCells.ListColCount();
      group.SetCaption("");
      group.ColHeader().SetRowCount(1);
      group.ColHeader().SetColCount(cols);
      group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        InitHeader1Cell(ACell, rfClassic);
        FCells.ListHeaderCell(ACell);
      };
      group.Data().SetColCount(cols);
      group.Data().SetRowCount(FCells.ListRowCount());
      group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        // Columns 0 to 3 of the list are styled as row headers, the rest as data.
        if (ACell.Col() <= 3)
          InitHeader2Cell(ACell, rfClassic);
        else
          InitDataCell(ACell, rfClassic);
        FCells.ListDataCell(ACell);
      };
      group.Total().SetRowCount(0);
      continue;
    }
    const bool toDate = g == 2;
    group.SetCaption(toDate ? "To Date" : "By Month");
    // Purchases need 6 columns under 2 header rows; sales and deaths share a layout of 11 columns
    // under 3.
    const int cols = purchases ? 6 : 11;
    group.ColHeader().SetRowCount(purchases ? 2 : 3);
    group.ColHeader().SetColCount(cols);
    group.Data().SetColCount(cols);
    group.Data().SetRowCount(months);
    group.Total().SetColCount(cols);
    group.Total().SetRowCount(1);
    if (purchases) {
      group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        InitHeader1Cell(ACell, rfClassic);
        FCells.PurchasesMonthHeaderCell(ACell);
      };
      group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        InitDataCell(ACell, rfClassic);
        FCells.PurchasesMonthDataCell(ACell);
      };
      group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        InitDataCell(ACell, rfClassic);
        FCells.PurchasesMonthTotalCell(ACell);
      };
    } else {
      group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        InitHeader1Cell(ACell, rfClassic);
        FCells.SalesMonthHeaderCell(ACell);
      };
      // The flag is captured by value, so groups 1 and 2 can share this code and still draw
      // different figures.
      group.Data().Events().OnGetCell = [this, toDate](TQuorReport&, TReportCell& ACell) {
        InitDataCell(ACell, rfClassic);
        FCells.SalesMonthDataCell(ACell, toDate);
      };
      group.Total().Events().OnGetCell = [this, toDate](TQuorReport&, TReportCell& ACell) {
        InitDataCell(ACell, rfClassic);
        FCells.SalesMonthTotalCell(ACell, toDate);
      };
    }
  }
  // Spans are reset in a second pass, once every group has its new size and handlers.
  for (int g = 0; g < AGroupCount; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
  }
}

void TFrameTransactions::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  const int remembered = FIsTransactions ? 0 : RememberedGroup();

  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  TPlan* plan = nullptr;
  // A farm stands for its current plan; any other object is traced up to the plan that owns it.
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr)
    plan = farm->GetPlan();
  else if (object)
    plan = TPlan::GetOwnerPlan(object);
  FCal = plan ? plan->GetCal() : nullptr;
  FContext = plan ? plan->GetContext() : nullptr;
  const bool monitoring = plan && plan->GetCloudMonitoring();

  const std::string kind = KindCaption(FTransType);
  Title().SetPageName(kind);
  btnTransactionType->SetCaption(kind);
  itmSales->setChecked(FTransType == ttSales);
  itmPurchases->setChecked(FTransType == ttPurchases);
  itmDeaths->setChecked(FTransType == ttDeaths);

  // This must follow the assignment of FContext, which FillData reads.
  if (object) FillData(*object, code, GetSelUnit());
  else FData->Clear();

  TMob* mob = code == 'M' ? dynamic_cast<TMob*>(object) : nullptr;
  if (code == 'E') {
    if (auto* enterprise = dynamic_cast<TEnterprise*>(object)) FSpecies = enterprise->GetSpecies();
  } else if (code == 'G') {
    if (auto* group = dynamic_cast<TSpeciesGroup*>(object)) FSpecies = group->GetSpecies();
  } else if (mob) {
    FSpecies = mob->GetSpecies();
  }
  // Young stock are called Calves for beef and Fawns for deer; other species keep Lambs.
  std::string lambName = "Lambs";
  if (FSpecies == spBeef) lambName = "Calves";
  if (FSpecies == spDeer) lambName = "Fawns";

  TTransactionCells::TContext context;
  // The cells get a plain pointer to FData, which stays owned by this page and is filled by now.
  // Without a plan the month codes and count are 0 and the labels take default texts.
  context.Data = FData.get();
  context.Kind = FTransType;
  context.SelCode = code;
  context.Mob = mob;
  context.FirstMonthCode = FCal ? FCal->GetDisplay().GetStart1Code() : 0;
  context.MonthCount = FCal ? FCal->GetDisplay().GetCount() : 0;
  context.CurrentMonthCode = FCal ? FCal->GetCurrent1Code() : 0;
  context.Dollar = FContext ? FContext->GetDollarSign() : std::string("$");
  context.WorksLabel = FContext ? FContext->GetLabelWorks() : std::string("Works");
  context.OverrideLabel = plan ? plan->GetOverrideLabel() : std::string("Actual");
  context.LambName = lambName;
  context.IsMonitoring = monitoring;
  FCells.Update(context);

  // The group count depends on the context just passed, so it is asked for after Update.
  const int groups = FCells.GroupCount();
  pnlToolBar2->setVisible(mob && !FIsTransactions);
  btnToDate->setVisible(groups == 3);
  SetUpGroups(groups, FCells.FootNoteRowCount(groups));
  // A remembered group that no longer exists gives way to the list: with 2 remembered and 2
  // groups, 0 is selected. The combined page starts at the list on each Refresh.
  const int selected = FIsTransactions || remembered >= groups ? 0 : remembered;
  QuorReport->SetSelGroup(selected);
  // The buttons are set to match the selected group. For purchases any group above 0 counts as By
  // Month, and To Date is never down.
  if (FTransType == ttPurchases) {
    btnPlot->SetDown(selected == 0);
    btnTable->SetDown(selected > 0);
    btnToDate->SetDown(false);
  } else {
    btnPlot->SetDown(selected == 0);
    btnTable->SetDown(selected == 1);
    btnToDate->SetDown(selected == 2);
  }
  QuorReport->Invalidate();
  QuorReport->update();

  // The kind shown decides, so the combined page warns as well while it shows a mob's sales.
  if (mob && kind == "Sales" && mob->GetEvents().GetDisplaySoFar().AnyIncompleteSales())
    Warn("Some past or present sales have no \"Actual\" weight or price.", "warnsaleactual", false);
  if (FData->AnyDuplicates())
    Warn("Some incoming transfer events (marked in red) are duplicates.", "warnduptrin", false);
}

TFrameSales::TFrameSales(QWidget* AOwner) : TFrameTransactions(AOwner, ttSales, false) {
  Title().SetPageName("Sales");
  Title().SetHelpPage("sales");
  Title().UID = 356;
  // This button stands for group 0, the list, so it carries the page's name.
  btnPlot->SetCaption("Sales");
}

const TViewFrameClass& TFrameSales::FrameSalesClass() {
  static const TViewFrameClass kClass{"TFrameSales", [](QWidget* AOwner) { return new TFrameSales(AOwner); },
                                      &TFrameTransactions::FrameTransactionsClass()};
  return kClass;
}

const TViewFrameClass& TFrameSales::GetFrameClass() const { return FrameSalesClass(); }

TFramePurchases::TFramePurchases(QWidget* AOwner) : TFrameTransactions(AOwner, ttPurchases, false) {
  Title().SetPageName("Purchases");
  Title().SetHelpPage("purchases");
  Title().UID = 349;
  btnPlot->SetCaption("Purchases");
}

const TViewFrameClass& TFramePurchases::FramePurchasesClass() {
  static const TViewFrameClass kClass{"TFramePurchases",
                                      [](QWidget* AOwner) { return new TFramePurchases(AOwner); },
                                      &TFrameTransactions::FrameTransactionsClass()};
  return kClass;
}

const TViewFrameClass& TFramePurchases::GetFrameClass() const { return FramePurchasesClass(); }

// The kind passed here has no effect, as the base takes the remembered one. The page name lasts
// until Refresh replaces it with the caption of the current kind.
TFrameAllTransactions::TFrameAllTransactions(QWidget* AOwner) : TFrameTransactions(AOwner, ttSales, true) {
  Title().SetPageName("Transactions");
  Title().SetHelpPage("transactions");
  Title().UID = 205;
  btnPlot->SetCaption("Transactions");
}

// Runs before the base destructor and hands the current kind to the next combined page.
TFrameAllTransactions::~TFrameAllTransactions() { gTransType = FTransType; }

const TViewFrameClass& TFrameAllTransactions::FrameAllTransactionsClass() {
  static const TViewFrameClass kClass{"TFrameAllTransactions",
                                      [](QWidget* AOwner) { return new TFrameAllTransactions(AOwner); },
                                      &TFrameTransactions::FrameTransactionsClass()};
  return kClass;
}

const TViewFrameClass& TFrameAllTransactions::GetFrameClass() const { return FrameAllTransactionsClass(); }
