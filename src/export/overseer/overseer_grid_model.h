#pragma once

#include <string>
#include <vector>

class TOverseerFile;
class TOverseerStockRecSpecies;

// One cell of the Overseer field grid as a view draws it: its text, how it is laid out and whether it takes edits.
struct TOverseerGridCell {
  std::string Text;
  double Width = 1.0;   // relative column width
  int ColSpan = 1;
  int RowSpan = 1;
  bool Covered = false;   // lies under a span that starts in another cell: nothing drawn
  bool Shaded = false;    // label or display-only cell
  bool Editable = false;
  bool List = false;      // edited by choosing an entry of CellList
  bool White = false;     // a list cell drawn white whatever its state
  bool NoLineBelow = false;  // an upper header cell whose text goes on in the cell below
};

// The tabbed, editable grid of every value an Overseer export will write, without widgets: the tabs Prepare builds
// for the project file, the header and data cells of each tab and the writes of an accepted edit.
//
// It holds no copies: every cell is read from the project file's objects when asked for, and every edit is written
// into them (the file's own fields, the new blocks, the species and classes of the stock reconciliation, the supplement
// entries), so what the file saves is what the grid shows. The project file is not owned and must outlive the model;
// Prepare again after every load and update. A number read from the file that lies outside its list shows an empty
// cell and no chosen entry. Numbers use "." whatever the locale; zero shows blank.
class TOverseerGridModel {
public:
  enum TTabKind { tkFarm, tkPastoral, tkLocation, tkSoil, tkFodder, tkSupps, tkStock };
  struct TTab {
    std::string Caption;
    TTabKind Kind;
    int HeaderColumns;
    int DataColumns;
    int DataRows;
    int Species = -1;  // stock tabs: 0 sheep, 1 beef, 2 deer, 3 dairy
  };
  static constexpr int kHeaderRows = 2;

  void SetOverseerFile(TOverseerFile* AFile) { FFile = AFile; }
  TOverseerFile* GetOverseerFile() const { return FFile; }
  // Builds the tabs for the project file: "Farm" ... "Supplements", then a tab for each of sheep, beef, deer and
  // dairy whose reconciliation holds a class. Without a file there are none.
  void Prepare();
  int TabCount() const { return static_cast<int>(FTabs.size()); }
  const TTab& GetTab(int ATab) const { return FTabs.at(static_cast<size_t>(ATab)); }

  TOverseerGridCell HeaderCell(int ATab, int ARow, int ACol) const;
  TOverseerGridCell DataCell(int ATab, int ARow, int ACol) const;
  // The entries of a list cell (empty for other cells) and the chosen one's position, -1 for none.
  std::vector<std::string> CellList(int ATab, int ARow, int ACol) const;
  int ListIndex(int ATab, int ARow, int ACol) const;
  // An accepted edit of an editable cell: typed text for a number cell (text that does not read stores 0), a
  // position for a list cell. Edits of other cells are ignored.
  void SetText(int ATab, int ARow, int ACol, const std::string& AText);
  void SetListIndex(int ATab, int ARow, int ACol, int AIndex);

  // The shared lists: an empty entry then "Jan" ... "Dec"; the 18 region names (0 the empty name); an empty entry
  // then the soil orders, topographies and fodder crops.
  static std::vector<std::string> MonthList();
  static std::vector<std::string> RegionList();
  static std::vector<std::string> SoilOrderList();
  static std::vector<std::string> TopographyList();
  static std::vector<std::string> FodderCropList();

private:
  // What an editable data cell holds: a number of some object, a list position, or nothing.
  struct TBinding;
  TBinding Bind(int ATab, int ARow, int ACol) const;
  TOverseerStockRecSpecies& Species(int ACode) const;

  TOverseerFile* FFile = nullptr;
  std::vector<TTab> FTabs;
};
