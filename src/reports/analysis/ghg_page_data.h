#pragma once

#include <string>

class TCalendar;
class TGHData;
class TMonthlyString;
class TUndoObject;

// The areas of the display range behind a per-hectare denominator, for the tables' footnote (ha).
struct TGHGAreas {
  float Total = 0;
  float Effective = 0;
  float Farm = 0;
  float Pasture = 0;
};

// What the cells of the greenhouse-gas page read, rebuilt on every refresh: the tree of the selected object, the
// three divisors of the summaries (gross margin $, product kg and dry matter eaten kg over the display range; 0 where
// the object has none), the areas of the display range, the calendar whose display range the page shows, the units
// (kilograms of each gas, or equivalents), the denominator's code and button caption, the row kind, the object's
// code letter, a mob's names (nullptr for any other object) and whether the object is a plan (or a farm's plan)
// without enterprises. The tree and calendar are the frame's and the model's; nothing here owns them.
struct TGHGPageData {
  const TGHData* Tree = nullptr;
  float MarginDollars = 0;
  float ProductKg = 0;
  float DMEatenKg = 0;
  TGHGAreas Areas;
  const TCalendar* Cal = nullptr;
  bool ShowCO2E = false;
  char DenomCode = 'F';
  std::string DenomCaption = "/Farm ha";
  bool TenDaily = false;
  char Code = ' ';
  const TMonthlyString* MobNames = nullptr;
  bool NoEnterprises = false;
  bool RangeWarning = false;  // the set of open farms holds a farm that does not cover its display range
  int BottomRow = -1;         // the last data row of the monthly tables

  // Rows of a monthly table: the display months, three per month with ten-day rows.
  int DataRowCount() const;
  // Whether the mob's name changes within the display range (the tables then show the name column).
  bool MobNameVaries() const;
};

// Fills ATree and the object's fields of AData (tree, divisors, areas, calendar, code, names, the two flags and the
// bottom row; the units, denominator and row kind are the caller's, set before) for the selected object, by its
// kind: the set of open farms ('A'), a pastoral block ('B'), an enterprise ('E'), a farm ('F', its plan), a species
// group ('G'), a mob ('M') or a plan ('P'), over allocation unit AUnit (-1 the whole farm). The stock results the
// tree reads are made current first, the model's pasture quality with them. Any other object fills nothing and leaves
// an empty tree.
void FillGHGPageData(TGHData& ATree, TGHGPageData& AData, TUndoObject* AObject, int AUnit);

// The warning strip's text for ACount applications of an unrecognised fertiliser: "Fertiliser type is not defined
// for one Nitrogen event.", "... two Nitrogen events.", "... three ...", then digits ("... 4 Nitrogen events.").
std::string UnknownFertWarning(int ACount);
