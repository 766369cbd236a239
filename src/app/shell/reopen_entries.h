#pragma once

#include <string>
#include <vector>

// One entry of the File menu's Reopen submenu.
struct TReopenEntry {
  std::string Caption;  // "&<n> <text>"
  int Tag = 0;          // the cloud model's id; 0 for a local file
  bool operator==(const TReopenEntry&) const = default;
};

// The Reopen submenu of the recent-file list ARecent (oldest first), newest first and numbered from 1. An entry
// "<id>::<text>" whose part before "::" is a whole number is a cloud model: its tag is the id and it shows the text
// after "::"; any other entry is a local file shown whole with tag 0 (an edited entry such as "ab::x" never stops the
// menu). A text longer than 80 characters shows its first 3 characters, "..." and its last 77.
std::vector<TReopenEntry> ReopenEntries(const std::vector<std::string>& ARecent);

// The recent-file index an entry at APosition (0 the first, the newest) of a submenu of ACount entries reopens.
inline int ReopenIndex(int ACount, int APosition) { return ACount - APosition - 1; }
