/*
 * Checks the texts an event item makes of its fields: the database call, the short event code, the
 * month code and the date.
 */
#include "analysis/event_item.h"

#include <gtest/gtest.h>

#include "common/day_number.h"

namespace event_item_test {

// The first argument leads the call and the second stands just before AgeMonths. Quotes of both
// kinds are dropped from the texts, so Ewe's is written as Ewes.
TEST(EventItem, WritesItsDatabaseLine) {
  TEventItem item;
  item.EventTypeID = 1;
  item.StockClassID = 12;
  item.EventDate = EncodeDate(2023, 5, 5);
  item.EntName = "Sheep";
  item.MobName = "Ewe's";
  item.Number = 10;
  item.TotLiveWt = 400;
  item.TotCarcWt = 180;
  item.TotIncome = 1500;
  item.Destination = "Store";
  item.AgeMonths = 6;
  EXPECT_EQ(item.GetSQLWrite(3, 1),
            "exec event.p_WriteEvent 3, 1, 12, '05/05/2023 00:00', 'Sheep', 'Ewes', 10, 400, 180, 0, 1500, 0, 0, "
            "'Store', 0, '', 1, 6");
  item.TotCost = 2.5f;
  item.NumProgeny = 7;
  item.Comment = "\"tagged\" twice";
  // The fraction of the day becomes the time: 0.75 of 24 hours is 18:00.
  item.EventDate = EncodeDate(2023, 11, 30) + 0.75;
  EXPECT_EQ(item.GetSQLWrite(-1, 2),
            "exec event.p_WriteEvent -1, 1, 12, '11/30/2023 18:00', 'Sheep', 'Ewes', 10, 400, 180, 0, 1500, 2.5, 0, "
            "'Store', 7, 'tagged twice', 2, 6");
}

TEST(EventItem, CodesMonthAndDateTexts) {
  // Ids on both sides of the known range, 0, -1 and 21, must give an empty code.
  const struct {
    int id;
    const char* code;
  } kCases[] = {{1, "SAL"}, {5, "BUY"}, {15, "TLG"}, {16, "WNG"}, {17, "BCS"}, {18, "DRY"},
                {19, "OAD"}, {20, "TAD"}, {0, ""}, {21, ""}, {-1, ""}};
  TEventItem item;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    item.EventTypeID = c.id;
    EXPECT_EQ(item.GetCode(), c.code);
  }
  item.EventDate = EncodeDate(2023, 5, 5);
  EXPECT_EQ(item.GetMonthCode(), 202305);
  EXPECT_EQ(item.GetEventDateAsString(), "05 May 23");
}

}  // namespace event_item_test
