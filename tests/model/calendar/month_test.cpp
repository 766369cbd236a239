/*
 * Checks what one month answers about itself: codes, dates, captions, widths and its place in the
 * calendar's run. Some tests take months from the run of a fixture calendar, while others build a
 * month with no parent, which answers date questions but raises on those that need a calendar.
 * Start, end and length come from the code and the part number, and a month marked null answers as
 * code 0. The run spans July 2022 to June 2024, so it holds a February of 28 days and one of 29.
 */
#include "model/calendar/month.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/day_number.h"
#include "common/palette.h"
#include "common/persist/read_error.h"
#include "common/text/month_names.h"
#include "support/fake_clock.h"
#include "model/calendar/calendar.h"

namespace {

class MonthTest : public ::testing::Test {
protected:
  MonthTest() {
    FCal.GetRun().SetStart1Code(202207);
    FCal.GetRun().SetCount(24);
  }

  // ACode must lie within the run, since the look-up returns null for others and the result is
  // dereferenced.
  const TMonth& RunMonth(int ACode) { return *FCal.GetRun().GetMonthByCode(ACode); }

  TFakeClock FClock{EncodeDate(2024, 3, 15) + 0.5};
  TCalendar FCal{nullptr};
};

class TShortNames : public TMonthNames {
public:
  // The leading letter takes two bytes in UTF-8, so GetInitial has to return a whole character and
  // not a byte.
  std::string GetShortName(int AMonth) const override { return "É" + std::to_string(AMonth); }
  std::string GetLongName(int AMonth) const override { return "Month" + std::to_string(AMonth); }
};

}  // namespace

TEST_F(MonthTest, CodesAndDates) {
  // dayNumber counts from 0 on 1 January and sinceRun from 0 on 1 July 2022, so 1 December 2022 is
  // 31 + 31 + 30 + 31 + 30 = 153. julJun is the year of the June that ends the July to June year.
  const struct {
    int code, next, prev, days, dayNumber, sinceRun, julJun;
  } kCases[] = {
      {202207, 202208, 202206, 31, 181, 0, 2023},  {202212, 202301, 202211, 31, 334, 153, 2023},
      {202301, 202302, 202212, 31, 0, 184, 2023},  {202302, 202303, 202301, 28, 31, 215, 2023},
      {202402, 202403, 202401, 29, 31, 580, 2024}, {202406, 202407, 202405, 30, 152, 701, 2024},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    const TMonth& m = RunMonth(c.code);
    const int year = c.code / 100, month = c.code % 100;
    EXPECT_EQ(m.GetYear(), year);
    EXPECT_EQ(m.GetMonth(), month);
    EXPECT_EQ(m.GetNextCode(), c.next);
    EXPECT_EQ(m.GetPrevCode(), c.prev);
    EXPECT_EQ(m.GetStartDate(), EncodeDate(year, month, 1));
    EXPECT_EQ(m.GetDays(), c.days);
    EXPECT_EQ(m.GetEndDate(), EncodeDate(year, month, c.days));
    EXPECT_EQ(m.GetStartDateInt(), static_cast<int>(EncodeDate(year, month, 1)));
    EXPECT_EQ(m.GetEndDateInt(), static_cast<int>(EncodeDate(year, month, c.days)));
    // The middle is the 16th whatever the month's length.
    EXPECT_EQ(m.GetMidDate(), EncodeDate(year, month, 16));
    EXPECT_EQ(m.GetDayNumber(), c.dayNumber);
    EXPECT_EQ(m.GetDaysSinceRunStart(), c.sinceRun);
    EXPECT_EQ(m.GetJulJunYear(), c.julJun);
    EXPECT_DOUBLE_EQ(m.GetWidth(), 1.0);
  }
}

TEST_F(MonthTest, Captions) {
  const TMonth& m = RunMonth(202309);
  EXPECT_EQ(m.GetShortCaption(), "Sep 23");
  EXPECT_EQ(m.GetShortCaption1(true), "Sep");
  EXPECT_EQ(m.GetShortCaption1(false), "Sep 23");
  EXPECT_EQ(m.GetLongCaption(), "September 23");
  EXPECT_EQ(m.GetInitial(), "S");
  EXPECT_EQ(m.GetStartCaption(), "1 Sep 23");
  EXPECT_EQ(m.GetEndCaption(), "30 Sep");
  EXPECT_EQ(m.GetAsString0(), "September 23");
  EXPECT_EQ(m.GetAsString1(), "September");
  EXPECT_EQ(m.GetAsString2(), "September 2023");
  EXPECT_EQ(m.GetAsString3(), "Sep 23");
  EXPECT_EQ(m.GetAsString4(), "Sep");
  EXPECT_EQ(m.GetAsMonthString(), "Sep");
  EXPECT_EQ(m.GetAsExcelString(), " Sep 23");
}

TEST_F(MonthTest, CaptionsOfAPartAndOtherNames) {
  FCal.SetExpanded(202402, true);
  const TMonth& part = *FCal.GetRun().GetSubMonths().GetMonthByCode(202402);
  EXPECT_EQ(part.GetSubCode(), 1);
  const TMonthList& parts = FCal.GetRun().GetSubMonths();
  const TMonth* found = nullptr;
  // GetMonthByCode gives the first part, so the third has to be found by its part number.
  for (int i = 0; i < parts.GetCount(); ++i)
    if (parts.GetMonth(i)->GetCode() == 202402 && parts.GetMonth(i)->GetSubCode() == 3) found = parts.GetMonth(i);
  ASSERT_NE(found, nullptr);
  const TMonth& third = *found;
  EXPECT_EQ(third.GetSubCode(), 3);
  EXPECT_EQ(third.GetStartCaption(), "21 Feb 24");
  EXPECT_EQ(third.GetEndCaption(), "29 Feb");
  EXPECT_EQ(third.GetMidDate(), EncodeDate(2024, 2, 16));
  // 31 days of January and 20 of February come before the 21st.
  EXPECT_EQ(third.GetDayNumber(), 51);

  const TShortNames names;
  FCal.SetMonthNames(&names);
  EXPECT_EQ(part.GetShortCaption(), "É2 24");
  EXPECT_EQ(part.GetInitial(), "É");
  EXPECT_EQ(part.GetAsString2(), "Month2 2024");
  EXPECT_EQ(FCal.GetRun().GetCaption(), "É7 22 - É6 24");
  // Captions are made when asked for, so a month taken earlier follows the change of names. The
  // names are taken out before the local object goes.
  FCal.SetMonthNames(nullptr);
  EXPECT_EQ(part.GetShortCaption(), "Feb 24");
}

TEST_F(MonthTest, DateTests) {
  const TMonth& m = RunMonth(202311);  // 1-30 November 2023
  const double first = EncodeDate(2023, 11, 1), last = EncodeDate(2023, 11, 30);
  EXPECT_TRUE(m.GetInMonth(first));
  EXPECT_TRUE(m.GetInMonth(last));
  EXPECT_FALSE(m.GetInMonth(last + 0.5));  // a time on the last day lies after the end
  EXPECT_FALSE(m.GetInMonth(first - 1));
  EXPECT_FALSE(m.GetFallsWithin(first - 9, first - 1));
  EXPECT_FALSE(m.GetFallsWithin(last + 1, last + 9));
  EXPECT_TRUE(m.GetFallsWithin(first - 9, last + 9));
  // Overlap is enough, even when the span is a single day.
  EXPECT_TRUE(m.GetFallsWithin(first + 3, first + 3));
  EXPECT_FLOAT_EQ(m.GetProportion(first), 0.0f);
  EXPECT_FLOAT_EQ(m.GetProportion(last), 1.0f);
  // The share runs from the first to the last day, 29 days for November: 14.5 / 29 = 0.5.
  EXPECT_FLOAT_EQ(m.GetProportion(first + 14.5), 0.5f);
}

TEST_F(MonthTest, OffsetYears) {
  FCal.SetOffsetYears(3);
  const TMonth& m = RunMonth(202308);
  // The offset is subtracted: 2023 - 3 = 2020.
  EXPECT_EQ(m.GetYearOffset(), 2020);
  EXPECT_EQ(m.GetCodeOffset(), 202008);
}

TEST_F(MonthTest, YearAndMonthSettersKeepTheOtherPart) {
  TMonth m(nullptr);
  EXPECT_EQ(m.GetCode(), 0);
  EXPECT_EQ(m.GetSubCode(), 0);
  m.SetCode(202311);
  m.SetYear(2020);
  EXPECT_EQ(m.GetCode(), 202011);
  m.SetMonth(2);
  EXPECT_EQ(m.GetCode(), 202002);
  EXPECT_EQ(m.GetStartDate(), EncodeDate(2020, 2, 1));
  m.SetSubCode(3);
  EXPECT_EQ(m.GetStartDate(), EncodeDate(2020, 2, 21));
  EXPECT_EQ(m.GetDays(), 9);
  EXPECT_DOUBLE_EQ(m.GetWidth(), 0.7);
  // Null hides the code without erasing it, so clearing the flag brings 202002 back.
  m.SetIsNull(true);
  EXPECT_EQ(m.GetCode(), 0);
  EXPECT_EQ(m.GetYear(), 0);
  EXPECT_EQ(m.GetMonth(), 0);
  m.SetIsNull(false);
  EXPECT_EQ(m.GetCode(), 202002);
  m.SetCumWidth(2.5f);
  EXPECT_FLOAT_EQ(m.GetCumWidth(), 2.5f);
}

TEST_F(MonthTest, DatesOfAMonthOutsideOneToTwelveRaise) {
  for (int code : {202300, 202313, 0}) {
    SCOPED_TRACE(code);
    TMonth m(nullptr);
    m.SetCode(code);
    EXPECT_THROW(m.GetStartDate(), TConvertError);
    EXPECT_THROW(m.GetEndDate(), TConvertError);
    EXPECT_THROW(m.GetDays(), TConvertError);
    EXPECT_THROW(m.GetShortCaption(), TConvertError);
  }
  // A null month reads as code 0 and raises like one.
  TMonth nullMonth(nullptr);
  nullMonth.SetCode(202305);
  nullMonth.SetIsNull(true);
  EXPECT_THROW(nullMonth.GetStartDate(), TConvertError);
}

TEST_F(MonthTest, AMonthOfNoCalendarRaisesForCalendarQuestions) {
  TMonth m(nullptr);
  m.SetCode(202305);
  EXPECT_THROW(m.GetEra(), std::logic_error);
  EXPECT_THROW(m.GetExpanded(), std::logic_error);
  EXPECT_THROW(m.SetExpanded(true), std::logic_error);
  EXPECT_EQ(m.GetShortCaption(), "May 23");  // English names without a calendar
}

TEST_F(MonthTest, ExpandedThroughTheMonth) {
  TMonth* m = FCal.GetRun().GetMonthByCode(202305);
  m->SetExpanded(true);
  EXPECT_TRUE(FCal.GetExpanded(202305));
  // 24 months with one of them replaced by three parts: 23 + 3.
  EXPECT_EQ(FCal.GetRun().GetSubMonths().GetCount(), 26);
}
