/*
 * Turns one event item into texts: its code, its date and a line for the event database.
 * GetSQLWrite formats each value with a helper for its kind and joins them by position, so a value
 * moved or dropped shifts the meaning of those after it.
 */
#include "analysis/event_item.h"

#include <array>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "common/text/text_utils.h"

namespace {

constexpr std::array<const char*, 20> kCodes = {"SAL", "TRO", "DIE", "LST", "BUY", "TRI", "WNI",
                                                "FOU", "SHR", "VEL", "LWT", "MGT", "MAT", "SCN",
                                                "TLG", "WNG", "BCS", "DRY", "OAD", "TAD"};

// Floats are written from their 32-bit value: 1.1f gives 1.10000002384186.
std::string General(float AValue) { return FormatGeneral(double{AValue}); }

}  // namespace

std::string TEventItem::GetCode() const {
  // Keeps the 1-based number inside the table: 15 reads kCodes[14], "TLG", while 0 and 21 give an
  // empty text.
  if (EventTypeID < 1 || EventTypeID > static_cast<int32_t>(kCodes.size())) return std::string();
  return kCodes[static_cast<size_t>(EventTypeID - 1)];
}

int32_t TEventItem::GetMonthCode() const { return DateToMonthCode(EventDate); }

std::string TEventItem::GetEventDateAsString() const { return FormatDateTime("dd mmm yy", EventDate); }

std::string TEventItem::GetSQLWrite(int32_t AFarmID, int32_t AMerit) const {
  std::string line = "exec event.p_WriteEvent ";
  line += std::to_string(AFarmID);
  // The farm number is already in the line, so each of these seventeen values brings its own
  // leading comma.
  for (const std::string& item :
       {std::to_string(EventTypeID), std::to_string(StockClassID), SQLDateTime(EventDate), SQLQuotedString(EntName),
        SQLQuotedString(MobName), General(static_cast<float>(Number)), General(TotLiveWt), General(TotCarcWt),
        General(TotProdWt), General(TotIncome), General(TotCost), General(TotBCS), SQLQuotedString(Destination),
        General(static_cast<float>(NumProgeny)), SQLQuotedString(Comment), std::to_string(AMerit),
        std::to_string(AgeMonths)})
    line.append(", ").append(item);
  return line;
}
