#pragma once

#include <string>
#include <vector>

#include "reports/summary/select/select_button.h"
#include "reports/summary/select/select_menu.h"

// A selector's button that records what it was told: the caption, the arrow, the entries it shows and how often the
// whole menu and only its check marks were passed.
class TFakeSelectButton : public TSelectButton {
public:
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  void ShowArrow() override { FArrow = true; }
  void ShowMenu(const TSelectMenu& AMenu) override {
    FEntries = AMenu.GetEntries();
    ++FMenuShows;
  }
  void ShowChecks(const TSelectMenu& AMenu) override {
    for (size_t i = 0; i < FEntries.size() && i < AMenu.GetEntries().size(); ++i)
      FEntries[i].Checked = AMenu.GetEntries()[i].Checked;
    ++FCheckShows;
  }
  void ReleaseMenu() override {
    FEntries.clear();
    FReleased = true;
  }

  const std::string& Caption() const { return FCaption; }
  bool Arrow() const { return FArrow; }
  const std::vector<TSelectMenuEntry>& Entries() const { return FEntries; }
  int MenuShows() const { return FMenuShows; }
  int CheckShows() const { return FCheckShows; }
  bool Released() const { return FReleased; }

private:
  std::string FCaption;
  bool FArrow = false;
  std::vector<TSelectMenuEntry> FEntries;
  int FMenuShows = 0;
  int FCheckShows = 0;
  bool FReleased = false;
};
