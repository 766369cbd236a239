#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/fields/edit_panel.h"

class TPopupListForm;

// The drop-down list field: a TEditPanel showing the chosen item's text, with a down button; a click on the field or
// the button opens the list below the field box (the field takes the focus), and every choice, also of the item
// already chosen, fires OnChange and then OnValidate. While the list is open, Up, Down, Enter and Escape typed on the
// field act on the list. Focused, the field shows a dotted mark and F4 or Alt+Down opens the list and closes it again.
// A read-only field shows its down button disabled, a disabled one hides it; neither opens.
// Sorted, DropDownCount and Style are kept for the forms that set them and change nothing.
class TListPanel : public TEditPanel {
public:
  enum TComboStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

  explicit TListPanel(QWidget* AParent = nullptr);
  ~TListPanel() override;

  int GetItemIndex() const;
  void SetItemIndex(int AIndex);
  std::vector<std::string> GetItems() const;
  void SetItems(const std::vector<std::string>& AItems);
  int GetTopIndex() const;
  void SetTopIndex(int AIndex);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool ASorted) { FSorted = ASorted; }
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int ACount) { FDropDownCount = ACount; }
  TComboStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboStyle AStyle) { FStyle = AStyle; }
  TPopupListForm& ListForm() const { return *FListForm; }
  // Opens the list, or closes it when open; nothing for a read-only or disabled field.
  void DropDown();

  // The chosen item's text.
  std::string GetText() const override;
  // Chooses the last item equal to the text (case-sensitive), none when no item is.
  void SetText(const std::string& AText) override;
  void DoKeyDown(int& AKey, TShiftState AShift) override;
  void PanelClick() override { DropDown(); }

protected:
  void Paint(TQtCanvas& ACanvas) override;

private:
  void ListSelect();

  std::unique_ptr<TPopupListForm> FListForm;
  bool FSorted = false;
  int FDropDownCount = 8;
  TComboStyle FStyle = csDropDown;
};

// Drops a list popup from a field: at the field box's left edge, its top one pixel above the box's bottom (screen
// coordinates), at least the field box's width; an open list closes instead.
void DropListFrom(TEditPanel& APanel, TPopupListForm& AList);
