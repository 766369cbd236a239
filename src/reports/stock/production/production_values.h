#pragma once

#include <optional>
#include <string>

class TProdPeriod;
class TStockSubData;

// What the production report divides by, read from the stock data of one period (or set) and location: the
// denominator of the chosen code (1 for 'T', the area for 'A', 'F', 'E' and 'G', the daily head count for 'H'), the
// daily head count, the head × days total, the days, the days with stock present and the daily live weight total.
struct TProductionStock {
  float Denom = 0;
  float HeadCount = 0;
  float NumberTotal = 0;
  float Days = 0;
  int NonEmptyDays = 0;
  float LiveWt = 0;  // kg a day
};

TProductionStock ReadProductionStock(const TStockSubData& AData, char ACode);

// The unit text of a denominator code in the table's headings: "kg/ total ha", "kg/ effective ha", "kg/ farm ha",
// "kg/ graze ha", "kg/hd", "kg"; empty for any other code.
std::string ProductionUnitText(char ACode);

// The decimals of a table value: 1, none per total ('T'), and one more in column 17.
int ProductionDecimals(char ACode, int ACol);

// The value of table column ACol (2 to 18) of a production period over its stock: the weight of the column divided
// by the divisor of the code (for 'H' by the head of the same column, so that each cell is per head of the animals
// it counts); the gain (16) per head of the average over the days with stock; the gain per day (17) over all days
// when AIncludeEmptyDays or per head, else over the days with stock; the average live weight (18). None when the
// divisor is not above 0 or the column holds no value.
std::optional<double> ProductionCellValue(const TProdPeriod& APeriod, const TProductionStock& AStock, int ACol,
                                          char ACode, bool AIncludeEmptyDays);
