/*
 * Keeps the farm's contracts, which are stored in one list per kind, as a single menu beside an
 * editor for the selected one. FPageList is the combined display list; it is invalidated after
 * each change to the contracts or their names and built again before use, so that it does not hold
 * on to removed ones. The commands snapshot the farm, change the list of the right kind, set
 * FSelected and refresh. FSelected remembers the page's choice between refreshes, while FSubObject
 * is the object that the base list frame is showing.
 */
#include "reports/finance/frames/frame_contracts.h"

#include <QAction>
#include <QMenu>

#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "reports/finance/frames/frame_contract.h"

namespace {

constexpr int kContractImage = 11;
constexpr int kNewContractWidth = 120;  // pixels

}  // namespace

TFrameContracts::TFrameContracts(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Contracts");
  Title().SetHelpPage("contracts");
  Title().UID = 239;
  FSubFrameClass = &TFrameContract::FrameContractClass();
  FSubCaption = "Contract";
  FImageIndex = kContractImage;

  // The position of a caption is the kind number handed to NewContract and used there to pick the
  // list, so both arrays must keep the order of the farm's lists.
  static const char* const kNewKinds[TContractPageList::kKinds] = {
      "Grazing (by age)", "Grazing (by month)", "Weight Gain", "DM Eaten (by age)", "DM Eaten (by month)"};
  static const char* const kListKinds[TContractPageList::kKinds] = {
      "New Grazing Contract (by age)", "New Grazing Contract (by month)", "New Weight Gain Contract",
      "New DM Eaten Contract (by age)", "New DM Eaten Contract (by month)"};
  mnuNewContract = new QMenu(this);
  mnuContract = new QMenu(this);
  for (int k = 0; k < TContractPageList::kKinds; ++k) {
    itmNewKind[k] = mnuNewContract->addAction(QString::fromUtf8(kNewKinds[k]));
    itmListKind[k] = mnuContract->addAction(QString::fromUtf8(kListKinds[k]));
    // Both menus share one handler per kind, with the kind captured by value.
    for (QAction* item : {itmNewKind[k], itmListKind[k]})
      connect(item, &QAction::triggered, this, [this, k] { NewContract(k); });
  }
  mnuContract->addSeparator();
  itmContractDuplicate = mnuContract->addAction(QStringLiteral("Duplicate"));
  itmContractDelete = mnuContract->addAction(QStringLiteral("Delete"));
  connect(itmContractDuplicate, &QAction::triggered, this, [this] { DuplicateItem(itmContractDuplicate); });
  connect(itmContractDelete, &QAction::triggered, this, [this] { DeleteItem(itmContractDelete); });

  // The New button only opens the menu of kinds; the list's own menu is this page's.
  btnNew11->resize(kNewContractWidth, btnNew11->height());
  btnNew11->SetArrow(true);
  btnNew11->SetPopupMenu(mnuNewContract);
  btnNew11->SetOnClick(nullptr);
  itmNew->setVisible(false);
  mnuList = mnuContract;
}

const TViewFrameClass& TFrameContracts::FrameContractsClass() {
  static const TViewFrameClass kClass{"TFrameContracts", [](QWidget* AOwner) { return new TFrameContracts(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFrameContracts::GetFrameClass() const { return FrameContractsClass(); }

TContractLists* TFrameContracts::Lists() const { return FFarm ? &FFarm->GetContracts() : nullptr; }

void TFrameContracts::BuildList() {
  if (TContractLists* lists = Lists()) FPageList.Build(*lists);
}

void TFrameContracts::NewContract(int AKind) {
  TContractLists* lists = Lists();
  if (!lists || GetLocked()) return;
  LogListStep("Add", TContractPageList::UndoText(AKind));
  // The snapshot is taken before the list changes, so that undoing goes back to the farm without
  // the new contract.
  FFarm->SaveSnapshot();
  const std::string name = TContractPageList::NewName(AKind, *lists);
  auto* contract = static_cast<TContract*>(lists->GetListByIndex(AKind)->AddItem());
  contract->SetName(name);
  FSelected = contract;
  FPageList.Invalidate();
  EnableControls();
  Refresh();
}

// Adding needs a kind, which this call does not carry; NewContract does the work instead.
void TFrameContracts::AddItem(QObject* /*ASender*/) {}

void TFrameContracts::DeleteItem(QObject* /*ASender*/) {
  auto* contract = dynamic_cast<TContract*>(FSubObject);
  TContractLists* lists = Lists();
  if (!contract || !lists || GetLocked()) return;
  FFarm->SaveSnapshot();
  LogListStep("Delete", contract->GetName());
  BuildList();
  // The place on the page has to be read while the contract is still listed, as AfterDelete uses
  // it to choose the next selection.
  const int at = FPageList.IndexOf(contract);
  TContractList* list = lists->GetListByType(contract->GetContractType());
  // This index counts within one kind, unlike the place on the page: a contract may be at 3 on the
  // page and at 0 in its own list.
  const int index = list ? list->IndexOf(contract) : -1;
  if (index < 0) return;
  // Both pointers are cleared before the deletion, so that neither is left pointing at the removed
  // contract.
  FSubObject = nullptr;
  FSelected = nullptr;
  list->DeleteItem(index);
  FPageList.Invalidate();
  BuildList();
  FSelected = FPageList.AfterDelete(at);
  // Nothing left to show: the page's default must not bring back a contract.
  if (!FSelected) NilSubObject();
  Refresh();
}

void TFrameContracts::DuplicateItem(QObject* /*ASender*/) {
  auto* contract = dynamic_cast<TContract*>(FSubObject);
  TContractLists* lists = Lists();
  if (!contract || !lists || GetLocked()) return;
  TContractList* list = lists->GetListByType(contract->GetContractType());
  if (!list) return;
  FFarm->SaveSnapshot();
  LogListStep("Duplicate", contract->GetName());
  auto* copy = static_cast<TContract*>(list->AddItem());
  copy->Assign(*contract);
  // The new lifetime ID has to follow Assign, which could otherwise overwrite it; the copy must
  // not pass for the original.
  copy->GetLifetimeID().Initialise();
  // After Assign the copy bears the original's name, so the list is asked for one that is not
  // taken.
  copy->SetName(list->UniqueName(copy->GetName(), true));
  FSelected = copy;
  FPageList.Invalidate();
  EnableControls();
  Refresh();
}

TStoreObject* TFrameContracts::GetDefaultSubObject() {
  BuildList();
  // The remembered contract counts only while the rebuilt list still holds it, since an undo may
  // have removed it. Otherwise the list's own default takes its place.
  if (FSelected && FPageList.IndexOf(FSelected) >= 0) return FSelected;
  FSelected = FPageList.DefaultContract();
  return FSelected;
}

void TFrameContracts::LoadList() {
  MenuPanel1->Clear();
  BuildList();
  // The object on show wins over the remembered one; with nothing on show, FSelected is left as it
  // is.
  if (FSubObject) FSelected = dynamic_cast<TContract*>(FSubObject);
  for (int i = 0; i < FPageList.GetCount(); ++i) {
    if (FPageList.SeparatorBefore(i)) {
      // Dividers are extra menu rows that FPageList does not count, so a menu row number is no
      // index into it. The contract is therefore attached to its row as data.
      TMenuPanelItem* divider = MenuPanel1->Add("");
      divider->SetStyle(isDivider);
      divider->SetSelectable(false);
    }
    TContract* contract = FPageList.GetContract(i);
    TMenuPanelItem* item = MenuPanel1->Add(contract->GetName());
    item->SetData(contract);
    item->SetImageIndex(kContractImage);
    item->SetBold(contract->GetIsInUse());
    if (contract == FSubObject) item->SetSelected(true);
    item->OnSelect = [this](TMenuPanelItem* ASender) {
      ItemSelect(ASender);
      // This must follow ItemSelect, because it copies the object that the selection has put on
      // show.
      FSelected = dynamic_cast<TContract*>(FSubObject);
    };
  }
}

void TFrameContracts::EnableControls() {
  TFrameList::EnableControls();
  // The list's menu stays enabled; its commands do nothing while the page is locked.
  btnNew11->SetEnabled(!GetLocked());
}

void TFrameContracts::Refresh() {
  FPageList.Invalidate();
  // A contract an undo took away must not be tidied by its editor when the list moves on.
  TUndoObject* object = GetSelObject();
  // The editor still holds its contract from the last refresh. It is checked against the fresh
  // list before the base refresh, which may tidy up the editor and so write to that contract.
  if (TFarm* farm = object ? object->GetAncestor<TFarm>() : nullptr) {
    FPageList.Build(farm->GetContracts());
    if (auto* editor = dynamic_cast<TFrameContract*>(GetSubFrame());
        editor && editor->GetContract() && FPageList.IndexOf(editor->GetContract()) < 0)
      editor->ForgetContract();
  }
  TFrameList::Refresh();
}

void TFrameContracts::NameChanged() {
  // Reloading the menu alone is enough here, and it spares the editor a reload in the middle of
  // its own name check.
  FPageList.Invalidate();
  LoadList();
}
