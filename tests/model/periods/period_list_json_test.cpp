/*
 * Pins down, character for character, the text a period list writes as JSON. The list delegates
 * each element: code "M" asks the month sets of the display range, code "D" asks the periods day
 * by day, and two small subclasses supply visible forms for both. The fixture ties calendar, owner
 * and list together, since the list finds its months through its owner's calendar. The list itself
 * supplies the brackets, the deeper indent and the commas between elements.
 */
#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/fake_period_owner.h"
#include "support/period_builder.h"

namespace {

// A period with a day form: its day number.
class TDayPeriod : public TPeriod {
public:
  using TPeriod::TPeriod;
  void WriteJSONDay(TMemoryStream& AStream, const std::string& /*ATag*/, const std::string& AIndent,
                    const std::string& AComma, const std::string& ACode, int ADay) const override {
    // ADay arrives once per day of the period, and AComma is empty for the last element, so the
    // separator is decided by the caller.
    AStream.WriteString(AIndent + ACode + std::to_string(ADay) + AComma + "\r\n");
  }
};

// A set with a month form: its code and period count.
class TMonthSet : public TPeriodSet {
public:
  using TPeriodSet::TPeriodSet;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override {
    AStream.WriteString(AIndent + "{\"" + ATag + "\":" + std::to_string(GetCode()) + "," +
                        std::to_string(GetCount()) + "," + ACode + "}" + AComma + "\r\n");
  }
};

// The run is the twelve months from July 2023 and the display the three from August 2023. The
// members' order matters: the list takes the owner's address and the owner a plain pointer to the
// calendar, so each must be destroyed after its user.
struct TJSONFixture {
  TJSONFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202307, 12, 202308, 3);
  TFakePeriodOwner owner;
  TPeriodList list{&owner, TPeriodSet::ClassOf<TMonthSet>()};

  void Add(double AStart, double AEnd) {
    auto period = std::make_unique<TDayPeriod>(&list);
    period->SetStartDate(AStart);
    period->SetEndDate(AEnd);
    list.Add(std::move(period));
  }
  // A new stream each time, so that a second call returns its own text alone.
  std::string Write(const std::string& ACode) {
    TMemoryStream stream;
    list.WriteJSON(stream, "P", "  ", ",", ACode);
    return stream.AsString();
  }
};

}  // namespace

// October 2023 has no period, yet as a display month it still gets an element, with count 0.
TEST(PeriodListJSON, MonthlyWritesOneElementPerDisplayMonth) {
  TJSONFixture f;
  f.Add(Day(2023, 8, 1), Day(2023, 8, 31));
  f.Add(Day(2023, 9, 1), Day(2023, 9, 10));
  f.Add(Day(2023, 9, 11), Day(2023, 9, 30));
  // The month sets are rebuilt first, so no RefreshSets is needed.
  EXPECT_EQ(f.Write("M"),
            "  \"P\":\r\n"
            "  [\r\n"
            "    {\"\":202308,1,M},\r\n"
            "    {\"\":202309,2,M},\r\n"
            "    {\"\":202310,0,M}\r\n"
            "  ],\r\n");
}

TEST(PeriodListJSON, DailyWritesEveryDayOfEveryPeriod) {
  TJSONFixture f;
  const double first = Day(2023, 8, 1);
  f.Add(first, first + 1);
  f.Add(first + 2, first + 2);
  // Cast to int first, because to_string on a double would add six decimals.
  const std::string d = std::to_string(static_cast<int>(first));
  const std::string d1 = std::to_string(static_cast<int>(first) + 1);
  const std::string d2 = std::to_string(static_cast<int>(first) + 2);
  EXPECT_EQ(f.Write("D"), "  \"P\":\r\n  [\r\n    D" + d + ",\r\n    D" + d1 + ",\r\n    D" + d2 + "\r\n  ],\r\n");
  // A period without days at the end leaves the last written day without a comma.
  f.Add(first + 10, first + 9);
  EXPECT_EQ(f.Write("D"), "  \"P\":\r\n  [\r\n    D" + d + ",\r\n    D" + d1 + ",\r\n    D" + d2 + "\r\n  ],\r\n");
}

// Three display months from May 2023 are May, June and July; the run starts in July, so one
// element remains.
TEST(PeriodListJSON, DisplayMonthsBeforeTheRunAreLeftOut) {
  TJSONFixture f;
  f.cal->GetDisplay().SetStart1Code(202305);
  f.Add(Day(2023, 7, 1), Day(2023, 7, 31));
  EXPECT_EQ(f.Write("M"), "  \"P\":\r\n  [\r\n    {\"\":202307,1,M}\r\n  ],\r\n");
}

// The plain classes write nothing for "M" or "D", and an empty or unknown code selects no form;
// the brackets are still written because the list holds a period.
TEST(PeriodListJSON, ClassesWithoutTheFormAndOtherCodesWriteAnEmptyArray) {
  auto cal = MakeTestCalendar(202307, 12, 202307, 12);
  TFakePeriodOwner owner;
  owner.Cal = cal.get();
  TPeriodList list(&owner);
  AddTestPeriod(list, Day(2023, 7, 1), Day(2023, 7, 31));
  for (const char* code : {"M", "D", "", "X"}) {
    SCOPED_TRACE(code);
    TMemoryStream stream;
    list.WriteJSON(stream, "StockPeriods", "", "", code);
    EXPECT_EQ(stream.AsString(), "\"StockPeriods\":\r\n[\r\n]\r\n");
  }
}
