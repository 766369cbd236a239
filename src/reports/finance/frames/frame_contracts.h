#pragma once

#include "frames/base/frame_list.h"
#include "reports/finance/contracts/contract_page_list.h"

class QAction;
class QMenu;
class TContract;
class TContractLists;

// The farm's page "contracts": every grazing contract of the farm in display order (TContractPageList) with a
// separator where the kind changes, a contract in use in bold, and the selected one in its editor (TFrameContract).
// The New button opens a menu of the five kinds; the list's menu offers the five kinds, Duplicate and Delete. Every
// command logs its undo step and snapshots the farm. While the page is locked neither the buttons nor the list's menu
// change anything; deleting a contract in use is allowed from the list's menu and leaves its mobs without a contract.
class TFrameContracts : public TFrameList {
public:
  explicit TFrameContracts(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameContractsClass();

  // A new contract of a kind (0 by age, 1 by month, 2 weight gain, 3 dry matter by age, 4 by month), selected;
  // then a refresh.
  void NewContract(int AKind);
  void NewAgeContract() { NewContract(0); }
  void NewMonthContract() { NewContract(1); }
  void NewWeightGainContract() { NewContract(2); }
  void NewDMAgeContract() { NewContract(3); }
  void NewDMMonthContract() { NewContract(4); }

  // TFrameList: the page keeps its own display list, so the base neither checks nor fills a list.
  void AddItem(QObject* ASender) override;
  void DeleteItem(QObject* ASender) override;
  void DuplicateItem(QObject* ASender) override;
  void LoadList() override;
  TStoreObject* GetDefaultSubObject() override;
  TStoreList* GetList() override { return nullptr; }
  void EnableControls() override;
  // The display list is built again on every refresh: an undo may have brought contracts back or taken them away.
  void Refresh() override;

  // A contract was renamed in the editor: the list is built and shown again.
  void NameChanged();

  const TContractPageList& GetPageList() const { return FPageList; }

  QMenu* mnuNewContract;
  QMenu* mnuContract;
  QAction* itmNewKind[TContractPageList::kKinds];   // of mnuNewContract
  QAction* itmListKind[TContractPageList::kKinds];  // of mnuContract
  QAction* itmContractDuplicate;
  QAction* itmContractDelete;

private:
  TContractLists* Lists() const;
  void BuildList();

  TContractPageList FPageList;
  TContract* FSelected = nullptr;  // kept over refreshes while it is in the display list
};
