#pragma once

class TPlan;

// What the profit and loss page divides a plan's statement by: the plan's whole-farm area of a denominator kind over
// its display range ("A" total, "E" effective, "F" farm, "G" pasture; ha; 0 for another code or without land
// results), and its stock units for the year of the run that holds the month code.
float StatementArea(TPlan& APlan, char ACode);
// The same for unit AUnit (-1 the whole farm, a farmlet, 1000 + k a mob system); 0 without a land list for it.
float StatementUnitArea(TPlan& APlan, int AUnit, char ACode);
float StatementStockUnits(TPlan& APlan, int AMonthCode);
