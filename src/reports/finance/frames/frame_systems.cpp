/*
 * Lists a plan's mob systems and opens the selected one in a TFrameSystem, the sub-frame class set
 * in the constructor. The base class carries out the list commands on what GetList returns, and
 * each override then refreshes the page.
 */
#include "reports/finance/frames/frame_systems.h"

#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/stock/mob_system_list.h"
#include "reports/finance/frames/frame_system.h"

TFrameSystems::TFrameSystems(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Systems");
  Title().SetHelpPage("systems");
  FSubFrameClass = &TFrameSystem::FrameSystemClass();
  FSubCaption = "System";
  FImageIndex = 14;
}

const TViewFrameClass& TFrameSystems::FrameSystemsClass() {
  static const TViewFrameClass kClass{"TFrameSystems", [](QWidget* AOwner) { return new TFrameSystems(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFrameSystems::GetFrameClass() const { return FrameSystemsClass(); }

// The list stays the plan's own; callers must be ready for null.
TStoreList* TFrameSystems::GetList() {
  auto* plan = dynamic_cast<TPlan*>(GetSelObject());
  return plan ? &plan->GetMobSystems() : nullptr;
}

void TFrameSystems::AddItem(QObject* ASender) {
  TFrameList::AddItem(ASender);
  Refresh();
}

void TFrameSystems::DeleteItem(QObject* ASender) {
  TFrameList::DeleteItem(ASender);
  Refresh();
}

void TFrameSystems::DuplicateItem(QObject* ASender) {
  TFrameList::DuplicateItem(ASender);
  Refresh();
}

void TFrameSystems::UpdateMenuPanelNames() {
  for (int i = 0; i < MenuPanel1->Count(); ++i) {
    TMenuPanelItem* item = MenuPanel1->Items(i);
    // The cast is unchecked, so an item's data must be a TStoreObject or null. Items without an
    // object keep their caption.
    if (auto* object = item ? static_cast<TStoreObject*>(item->GetData()) : nullptr) item->SetCaption(object->GetName());
  }
}
