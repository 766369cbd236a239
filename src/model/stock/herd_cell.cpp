/*
 * Copies one cell's contents into another, giving the receiving cell's herd a single notice, and
 * tests a cell against a sex or all.
 */
#include "model/stock/herd_cell.h"

#include "model/stock/herd.h"

void THerdCell::Assign(const THerdCell& ACell) {
  FNumber = ACell.FNumber;
  FLwt = ACell.FLwt;
  FFlagged = ACell.FFlagged;
  FMarked = ACell.FMarked;
  FRandomNum = ACell.FRandomNum;
  FIsFemale = ACell.FIsFemale;
  Changed();
}

bool THerdCell::MatchState(THerdState AState) const {
  switch (AState) {
    case hsFemale: return FIsFemale;
    case hsMale: return !FIsFemale;
    default: return true;
  }
}
