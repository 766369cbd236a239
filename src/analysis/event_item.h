#pragma once

#include <cstdint>
#include <string>

// One stock event flattened for the event dump: a code (1 "SAL" ... 20 "TAD"), the date, the enterprise and mob
// names, a stock class number, the age in months and the figures of the event. Weights in kg, money in currency.
class TEventItem {
public:
  double EventDate = 0;  // date-time
  int32_t EventTypeID = 0;
  std::string EntName;
  std::string MobName;
  int32_t StockClassID = 0;
  int32_t AgeMonths = 0;
  int32_t Number = 0;
  std::string Destination;  // sales only
  float TotLiveWt = 0;
  float TotCarcWt = 0;
  float TotProdWt = 0;  // fleece, velvet or weaned weight
  float TotIncome = 0;
  float TotCost = 0;
  float TotBCS = 0;  // no event sets it
  int32_t NumProgeny = 0;
  std::string Comment;

  // The three-letter text of EventTypeID; empty for a number outside 1-20.
  std::string GetCode() const;
  // Year × 100 + month of the date.
  int32_t GetMonthCode() const;
  // "05 May 23".
  std::string GetEventDateAsString() const;
  // The item as a line of the event database's write procedure: "exec event.p_WriteEvent " and eighteen values
  // (farm, code, stock class, date, enterprise, mob, number, the six weights and money amounts, destination,
  // progeny, comment, merit, age); quotes taken out of the texts, numbers and floats in the general number format.
  // Text only: nothing runs it.
  std::string GetSQLWrite(int32_t AFarmID, int32_t AMerit) const;
};
