#pragma once

#include <string>
#include <vector>

class TTovrelPersist;

// The recently opened files, oldest first and the most recent last, kept in section "RECENT" of "settings.ini"
// as "count" and "file0", "file1", ... Every update rewrites the section at once.
class TPersistList {
public:
  explicit TPersistList(TTovrelPersist& AParent) : FParent(&AParent) {}

  // Replaces the list from the file. Empty names are kept as they stand.
  void Load();
  // Moves or adds the name to the most recent place (exact comparison, so the name is held once), drops the oldest
  // entry when more than eight remain (one per update), and rewrites the section. An empty name changes nothing.
  // Raises TIniWriteError when the file cannot be written (unless the store hands refused writes to its handler);
  // the list has changed all the same.
  void UpdateWith(const std::string& AFileName);

  // The i-th name, 0 the oldest; std::out_of_range outside the list.
  const std::string& GetItem(int i) const { return FList.at(static_cast<size_t>(i)); }
  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }

private:
  TTovrelPersist* FParent;  // the owning store
  std::vector<std::string> FList;
};
