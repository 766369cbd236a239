#pragma once

#include <span>

class TPlanFinancialData;

// The flags of a statement line: deletable when its sum is 0, a total from the start, or a total from the first month
// that brings data (deletable until then), and the per-hectare line whose month figures are divided by the plan's
// block area.
enum TStatementFlag { sfNone = 0, sfDelete = 1, sfTotal = 2, sfTotalAfterData = 4, sfPerArea = 8 };

// One line of the profit and loss or the cash statement: its category, its three captions (empty: none), its flags and
// what a month adds to it, in dollars, from the month's financial results of the plan.
struct TStatementLine {
  int Category;
  const char* Caption1;
  const char* Caption2;
  const char* Caption3;
  int Flags;
  float (*Source)(const TPlanFinancialData& AData);
};

// The profit and loss statement, lines 0 to 53 (53, the profit per hectare, only in a comparison).
std::span<const TStatementLine> ProfitLossLines();
// The cash statement, lines 0 to 45.
std::span<const TStatementLine> CashLines();

// What the month of AData adds to the line of that index (a row's Tag) of the table; 0 outside it. The per-hectare
// line gives the month's profit undivided.
float StatementLineValue(std::span<const TStatementLine> ALines, int ATag, const TPlanFinancialData& AData);
