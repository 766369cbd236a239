#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class TCRSImport;
class TMob;
class TMobEvent;

// One mob of the import's review: the events the import added or updated (mark 2) beside those it will delete
// (mark 1), and where its lines start in the table. The events and the mob are the plan's; the grid mob only points
// at them until the grid is filled again.
class TCRSGridMob {
public:
  std::vector<TMobEvent*> Added;
  std::vector<TMobEvent*> Deleted;
  TMob* Mob = nullptr;
  std::string Name;  // the text of the mob's first cell
  int FirstRow = 0;

  int RowCount() const { return static_cast<int>(std::max(Added.size(), Deleted.size())); }
  int LastRow() const { return FirstRow + RowCount(); }
  bool ContainsRow(int ARow) const { return FirstRow <= ARow && ARow < FirstRow + RowCount(); }
  // The mob's events in date order: a null event of mark 2 becomes mark 1; mark 2 goes to Added, mark 1 to Deleted.
  void FillEvents();
};

// The review table's mobs in table order, owned.
class TCRSEventGrid {
public:
  int Count() const { return static_cast<int>(FMobs.size()); }
  TCRSGridMob& GetMob(int AIndex) const { return *FMobs.at(static_cast<size_t>(AIndex)); }
  int RowCount() const;
  // Every mob of the import's plan with a sale or purchase in the import range, named "[enterprise] name" at the
  // range's end month (alike names by their histories over the run, without the enterprise), then packed.
  void Fill(const TCRSImport& AImport);
  // Drops the mobs without rows and numbers the rows.
  void Pack();
  // The grid mob holding the row, or none.
  TCRSGridMob* FindByRow(int ARow) const;
  // The event of a data cell: column 1 the added event, column 2 the deleted one at the row's offset; else none.
  TMobEvent* CellEvent(int ARow, int AColumn) const;
  // How many rows the cell spans from its row: the mob's cell and a lone added or deleted event span the mob's
  // rows; 0 for a cell covered by one above it; otherwise 1.
  int CellSpan(int ARow, int AColumn) const;
  // The cell's text: the mob's name, a stock-out event's CRS caption, another event's dated caption.
  std::string CellText(int ARow, int AColumn) const;

private:
  std::vector<std::unique_ptr<TCRSGridMob>> FMobs;
};

// The text under the review's editor for an event marked for deletion: "This planned event" (or "This previously
// imported event") and "will be deleted.", with the first day that would reinstate it, or "has been reinstated.".
std::string CRSReinstateText(const TMobEvent& AEvent);
// The panel shows only for an event marked for deletion.
bool CRSReinstateVisible(const TMobEvent& AEvent);
