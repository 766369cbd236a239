#pragma once

#include <string>

#include "model/finance/contract_display_list.h"

class TContract;
class TContractLists;

// The contracts page's list: every contract of the farm's five contract lists in display order (by age, by month,
// weight gain, dry matter by age, dry matter by month, each sorted by name), the separators where the kind changes,
// the default selection, the selection after a delete and the naming of new contracts. It holds no contract of its
// own: the display list points into the farm's lists and is rebuilt (Build) after every add, delete, duplicate and
// name change, which the page marks with Invalidate.
class TContractPageList {
public:
  static constexpr int kKinds = 5;  // the contract lists' indices 0-4

  // Sorts each of the lists by name and gathers their contracts, when the display list is not intact.
  void Build(TContractLists& ALists);
  void Invalidate() { FDisplay.SetIntact(false); }
  bool GetIntact() const { return FDisplay.GetIntact(); }

  int GetCount() const { return FDisplay.GetCount(); }
  TContract* GetContract(int AIndex) const { return FDisplay.GetContract(AIndex); }
  int IndexOf(const TContract* AContract) const { return FDisplay.IndexOf(AContract); }
  // Whether a separator goes before the contract at AIndex: it is not the first and its kind differs from the one
  // before it.
  bool SeparatorBefore(int AIndex) const;
  // The first contract in use, else the first; none for no contract.
  TContract* DefaultContract() const;
  // After a delete from position AIndex (the list rebuilt): the contract now there, else the last, else none.
  TContract* AfterDelete(int AIndex) const;

  // The undo text of a new contract of the kind (0-4).
  static std::string UndoText(int AKind);
  // The name of a new contract of the kind: by age and by month share one number series ("... 1", "... 2"), as do
  // the two dry-matter kinds; a weight-gain contract takes "LWG Contract" bare first, then " 2", " 3" ...
  static std::string NewName(int AKind, const TContractLists& ALists);

private:
  TContractDisplayList FDisplay;
};
