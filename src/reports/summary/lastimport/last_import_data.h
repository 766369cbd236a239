#pragma once

#include <string>
#include <vector>

class TMobEvent;
class TPlan;

// The three lists of the last import's events, as the events table shows them side by side.
enum TLastImportCol { licAdded, licUpdated, licDeleted };

// The events the last import left in a plan, by what it did to them: added (status new), updated, and deleted
// (superseded, reinstated or deleted). The events are the plan's, not owned; the lists are built again whenever the
// view refreshes, so they never outlive a model run.
class TLastImportData {
public:
  const std::vector<TMobEvent*>& GetAdded() const { return FAdded; }
  const std::vector<TMobEvent*>& GetUpdated() const { return FUpdated; }
  const std::vector<TMobEvent*>& GetDeleted() const { return FDeleted; }
  const std::vector<TMobEvent*>& GetByColumn(TLastImportCol ACol) const;

  void Clear();
  // Every event of every mob of the plan put in its list by status (normal ones left out), then sorted.
  void Load(TPlan& APlan);

  // The name of the event's mob as of the event's month: the latest name dated at or before it, else the first.
  std::string GetMobName(TLastImportCol ACol, int AIndex) const;
  std::string GetCaption(TLastImportCol ACol, int AIndex) const;
  // True only for a reinstated event of the deleted list.
  bool GetReinstated(TLastImportCol ACol, int AIndex) const;
  // The longest of the column's mob names or captions by characters, the first of equal lengths; empty for none.
  std::string GetLongestMobName(TLastImportCol ACol) const;
  std::string GetLongestCaption(TLastImportCol ACol) const;
  // The largest of the three counts.
  int RowCount() const;
  // Each list by event date, then class order, then UID, all ascending.
  void Sort();

private:
  TMobEvent& EventAt(TLastImportCol ACol, int AIndex) const;

  std::vector<TMobEvent*> FAdded;
  std::vector<TMobEvent*> FUpdated;
  std::vector<TMobEvent*> FDeleted;
};

// Sorts events by date, class order (SortOrder1) and UID, ascending.
void SortImportedEvents(std::vector<TMobEvent*>& AEvents);
