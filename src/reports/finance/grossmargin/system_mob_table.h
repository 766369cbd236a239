#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/bitmap.h"

class TMob;
class TMobSystem;
class TPlan;
class TReportCell;

// The mob table of the mob system editor: one row per mob of the system (its enterprise, its name, a close box that
// takes it out) and an add row at the end whose enterprise cell offers "Select an Enterprise" and the plan's
// enterprises, and whose mob cell, once an enterprise is chosen, offers "Select a Mob" and that enterprise's mobs not
// yet in the system. The partial choice of the add row (SelEnt, the mob choices) is kept between edits; every Load
// empties the mob choices while SelEnt stays. The system and plan are the model's; the table edits the system's mob
// references through its undoable list.
class TSystemMobTable {
public:
  static constexpr int kColCount = 3;
  static constexpr TColour kMobRowColor = 0xF0FBFF;  // cream: red 255, green 251, blue 240

  // What the frame does after an edit or a click: nothing, repaint the grid, or refresh (the rows changed).
  enum TResult { trNone, trRepaint, trRefresh };

  // For a refresh: the system shown and its plan (either may be none), the enterprise choices made again from the
  // plan and the mob choices emptied.
  void Load(TMobSystem* ASystem, TPlan* APlan);
  // The system's mobs and the add row; 0 without a plan.
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  // The cell after the edit look: the mob rows cream, the add row's cells white unless ALocked (the mob cell in
  // AButtonFace until an enterprise is chosen). An enterprise choice past the list goes back to none.
  void DataCell(TReportCell& ACell, bool ALocked, TColour AButtonFace);
  // An edit of the add row was committed with list index AItemIndex: an enterprise (column 0) offers its mobs; a mob
  // (column 1) joins the system and the add row starts again. Nothing while locked.
  TResult AfterEdit(int ACol, int AItemIndex, bool ALocked);
  // A click in the close box column of a mob row takes that mob out of the system (undoable). Nothing while locked.
  TResult Click(int ACol, int ARow, bool ALocked);
  // Whether the cell is a mob row's close box, which the frame draws.
  bool IsCloseBox(int ACol, int ARow) const;

  int GetSelEnt() const { return FSelEnt; }
  const std::vector<std::string>& GetEntList() const { return FEntList; }
  // The captions of the mob choices.
  std::vector<std::string> GetMobCaptions() const;
  TMob* GetMobChoice(int AIndex) const;

private:
  int MobCount() const;

  TMobSystem* FSystem = nullptr;  // the model's
  TPlan* FPlan = nullptr;         // the model's
  int FSelEnt = 0;                // 0 none, k the plan's enterprise k − 1
  std::vector<std::string> FEntList;
  std::vector<std::pair<std::string, TMob*>> FMobList;  // the mobs are the model's
};
