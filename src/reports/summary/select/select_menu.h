#pragma once

#include <string>
#include <utility>
#include <vector>

// One entry of a selector's drop-down menu; its tag is the index of the item it stands for.
struct TSelectMenuEntry {
  std::string Caption;
  bool Checked = false;
  bool Visible = true;
  int Tag = 0;

  bool operator==(const TSelectMenuEntry&) const = default;
};

// A selector's drop-down menu as plain data: one entry per item, in item order. The selector owns it and rebuilds
// it; the button it is bound to shows it.
class TSelectMenu {
public:
  const std::vector<TSelectMenuEntry>& GetEntries() const { return FEntries; }
  int Count() const { return static_cast<int>(FEntries.size()); }
  void Clear() { FEntries.clear(); }
  void Add(TSelectMenuEntry AEntry) { FEntries.push_back(std::move(AEntry)); }
  void SetChecked(int AIndex, bool AChecked) { FEntries.at(static_cast<size_t>(AIndex)).Checked = AChecked; }

private:
  std::vector<TSelectMenuEntry> FEntries;
};
