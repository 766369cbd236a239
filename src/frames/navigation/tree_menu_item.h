#pragma once

#include <functional>
#include <string>
#include <vector>

// One item of the farm tree's context menus, as a plain value: a menu is an item whose Items are its entries, each
// a command, a separator or a submenu. Picture indexes the tree's menu pictures (-1 none); Tag carries the species
// or stock class an item creates. A hidden item is never shown; a disabled one is shown greyed. OwnerDrawn marks the
// Touch item, which the menu draws itself. OnClick runs the item's command.
struct TTreeMenuItem {
  std::string Name;     // the item's own name: "itmSave", "itmNewMob", ...
  std::string Caption;  // "-" for a separator
  int Picture = -1;
  int Tag = 0;
  bool Visible = true;
  bool Enabled = true;
  bool Checkable = false;
  bool Checked = false;
  bool OwnerDrawn = false;
  std::function<void()> OnClick;
  std::vector<TTreeMenuItem> Items;

  bool IsSeparator() const { return Caption == "-"; }
  static TTreeMenuItem Separator(bool AVisible = true) {
    TTreeMenuItem item;
    item.Caption = "-";
    item.Visible = AVisible;
    return item;
  }
  // The first item of this menu (not its submenus) with the name; nullptr when none has it.
  const TTreeMenuItem* Find(const std::string& AName) const {
    for (const TTreeMenuItem& item : Items)
      if (item.Name == AName) return &item;
    return nullptr;
  }
};
