/*
 * Lists the farm's expense plans in a menu and shows the selected one in a plan frame. The base
 * list frame does the adding, deleting and duplicating; the overrides check the lock first, finish
 * the new plan through FSubObject and refresh afterwards. LoadList turns the prepared items, which
 * are headers, separators and plans, into menu rows. Refresh first makes the plan frame let go of
 * a plan that the farm no longer has, and only then runs the base refresh.
 */
#include "reports/finance/frames/frame_expense_plans.h"

#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_year_list.h"
#include "reports/finance/expenses/expense_plan_items.h"
#include "reports/finance/frames/frame_expense_plan.h"

namespace {

constexpr int kPlanImage = 13;

}  // namespace

TFrameExpensePlans::TFrameExpensePlans(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Expenses");
  Title().SetHelpPage("expenses");
  Title().UID = 262;
  FSubFrameClass = &TFrameExpensePlan::FrameExpensePlanClass();
  FSubCaption = "Expense Plan";
  FImageIndex = kPlanImage;
  btnPrint11->hide();
  btnNew11->resize(130, btnNew11->height());
  btnDuplicate11->SetCaption("Duplicate Plan");
  btnDuplicate11->resize(110, btnDuplicate11->height());
  btnDelete11->SetCaption("Delete Plan");
  btnDelete11->resize(110, btnDelete11->height());
}

const TViewFrameClass& TFrameExpensePlans::FrameExpensePlansClass() {
  static const TViewFrameClass kClass{"TFrameExpensePlans",
                                      [](QWidget* AOwner) { return new TFrameExpensePlans(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFrameExpensePlans::GetFrameClass() const { return FrameExpensePlansClass(); }

// There is no list until the page has a farm, and LoadList then leaves the menu empty.
TStoreList* TFrameExpensePlans::GetList() { return FFarm ? &FFarm->GetExpensePlans() : nullptr; }

void TFrameExpensePlans::AddItem(QObject* ASender) {
  if (GetLocked()) return;
  TFrameList::AddItem(ASender);
  // The base call leaves the new plan in FSubObject. It gets a blank year at once, so that its
  // years list does not start empty.
  if (auto* plan = dynamic_cast<TExpensePlan*>(FSubObject)) plan->GetYears().AddBlankYear();
  Refresh();
}

void TFrameExpensePlans::DeleteItem(QObject* ASender) {
  // The plan itself decides whether it can be deleted, so the rule holds however this command is
  // reached.
  if (GetLocked() || !FSubObject || !FSubObject->GetCanDelete()) return;
  TFrameList::DeleteItem(ASender);
  Refresh();
}

void TFrameExpensePlans::DuplicateItem(QObject* ASender) {
  if (GetLocked()) return;
  TFrameList::DuplicateItem(ASender);
  // A copy of a library or benchmark plan is an ordinary plan of the farm's own.
  if (auto* plan = dynamic_cast<TExpensePlan*>(FSubObject)) {
    plan->SetSystem(false);
    plan->SetSystemBL(false);
  }
  Refresh();
}

void TFrameExpensePlans::LoadList() {
  MenuPanel1->Clear();
  auto* plans = dynamic_cast<TExpensePlanList*>(FList);
  if (!plans) return;
  // Without a context the farm counts as outside the United Kingdom.
  for (const TExpensePlanItems::TItem& item : TExpensePlanItems::Build(*plans, FContext && FContext->GetUK())) {
    switch (item.Kind) {
      case TExpensePlanItems::ikHeader: {
        TMenuPanelItem* row = MenuPanel1->AddHeader(item.Caption, item.Color, item.TextColor);
        row->SetSelectable(false);
        break;
      }
      case TExpensePlanItems::ikSeparator: {
        TMenuPanelItem* row = MenuPanel1->Add("");
        row->SetStyle(isDivider);
        row->SetSelectable(false);
        break;
      }
      case TExpensePlanItems::ikPlan: {
        // A colour of 0 means that the plan has none of its own, and the row is then added in the
        // menu's plain style.
        TMenuPanelItem* row =
            item.Color != 0 ? MenuPanel1->AddNormal(item.Caption, item.Color, FImageIndex) : MenuPanel1->Add(item.Caption);
        row->SetData(static_cast<TStoreObject*>(item.Plan));
        row->SetImageIndex(FImageIndex);
        row->SetBold(item.Bold);
        if (item.Plan == FSubObject) row->SetSelected(true);
        row->OnSelect = [this](TMenuPanelItem* ASender) { ItemSelect(ASender); };
        break;
      }
    }
  }
}

void TFrameExpensePlans::Refresh() {
  // A plan an undo took away must not be tidied by its frames when the list moves on.
  if (auto* plan = dynamic_cast<TFrameExpensePlan*>(GetSubFrame()); plan && plan->GetPlan()) {
    // The held plan is only looked up in the farm's list here, as it may no longer exist. It is
    // also forgotten when no farm can be found.
    TUndoObject* object = GetSelObject();
    TFarm* farm = object ? object->GetAncestor<TFarm>() : nullptr;
    if (!farm || farm->GetExpensePlans().IndexOf(plan->GetPlan()) < 0) plan->ForgetPlan();
  }
  TFrameList::Refresh();
  // The page name is set again because the base refresh may have changed it.
  Title().SetPageName("Expenses");
}
