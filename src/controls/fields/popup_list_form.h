#pragma once

#include <functional>
#include <string>

#include "controls/grid/quor_list_form.h"

// The list popup of the list field and of the text field's suggestions: the report's list popup (its rows, dividers,
// size of the first 13 items and placement on the virtual screen) with a chosen item of its own. The highlight follows
// the mouse and the keys while the list is open, but ItemIndex changes only when an item is chosen or set, and each
// opening starts with the highlight on it. Choosing a divider neither closes the list nor chooses anything.
class TPopupListForm : public TQuorListForm {
public:
  explicit TPopupListForm(QWidget* AOwner = nullptr);

  // The highlight back on ItemIndex, then the popup shown and sized.
  void Show() override;
  int GetItemIndex() const { return FItemIndex; }
  // Stores the index (−1 for none, as is any index outside the items) and highlights it.
  void SetItemIndex(int AIndex);
  // The item at ItemIndex; empty for none.
  std::string SelText() const;

  std::function<void(TPopupListForm& ASender)> OnSelect;

private:
  int FItemIndex = -1;
};
