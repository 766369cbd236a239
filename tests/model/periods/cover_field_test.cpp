/*
 * Checks how a cover, which carries a total besides the values at its start and finish, is cut,
 * scaled, joined and added. Cutting and adding read start and finish as the ends of a straight
 * line and the total as an even daily rate. A field made without a parent needs SetDays before a
 * cut, while one on a period takes its days from the period's dates.
 */
#include "model/periods/cover_field.h"

#include <gtest/gtest.h>

#include "support/period_builder.h"

TEST(CoverField, SplittingInterpolatesTheValues) {
  TCoverField first(nullptr), last(nullptr);
  for (TCoverField* field : {&first, &last}) {
    field->SetDays(30);
    field->SetTotal(39000);
    field->GetStart().SetTotal(1000);
    field->GetFinish().SetTotal(1600);
  }
  // The new finish lies 10 of 30 days along the rise of 600: 1000 + 200 = 1200. The total keeps 10
  // / 30 of 39000.
  first.KeepFirst(10);
  EXPECT_FLOAT_EQ(first.GetStart().GetTotal(), 1000);
  EXPECT_FLOAT_EQ(first.GetFinish().GetTotal(), 1200);
  EXPECT_FLOAT_EQ(first.GetTotal(), 13000);
  last.KeepLast(10);
  EXPECT_FLOAT_EQ(last.GetStart().GetTotal(), 1400);
  EXPECT_FLOAT_EQ(last.GetFinish().GetTotal(), 1600);
  // Scaling changes the total only.
  last.ScaleBy(2);
  EXPECT_FLOAT_EQ(last.GetTotal(), 26000);
  EXPECT_FLOAT_EQ(last.GetStart().GetTotal(), 1400);
}

TEST(CoverField, AddAdjacentTakesTheFirstStartAndTheLastFinish) {
  TCoverField whole(nullptr), a(nullptr), b(nullptr);
  a.GetStart().SetTotal(900);
  a.GetFinish().SetTotal(1100);
  b.GetStart().SetTotal(1100);
  b.GetFinish().SetTotal(1500);
  // The flags mark the first and the last part: a gives its start and b its finish, so the 1100
  // between them does not appear.
  whole.AddAdjacent(a, true, false);
  whole.AddAdjacent(b, false, true);
  EXPECT_EQ(whole.GetStart().GetTotal(), 900);
  EXPECT_EQ(whole.GetFinish().GetTotal(), 1500);
}

TEST(CoverField, ASourceInAnotherYearIsMovedIntoTheReceiversYear) {
  TPeriodList list(nullptr);
  // 29 days of a leap year, rising 20 a day.
  TCoverField source(&AddTestPeriod(list, Day(2024, 2, 1), Day(2024, 2, 29)));
  source.SetTotal(2900);
  source.GetStart().SetTotal(1000);
  source.GetFinish().SetTotal(1580);
  // Its 29 February becomes 28 February 2023, so the source holds 1 to 18 February 2023.
  TCoverField receiver(&AddTestPeriod(list, Day(2023, 2, 1), Day(2023, 2, 18)));
  receiver.AddFrom(source);
  EXPECT_FLOAT_EQ(receiver.GetStart().GetTotal(), 1000);
  EXPECT_FLOAT_EQ(receiver.GetFinish().GetTotal(), 1380);  // 1580 − 10 / 29 × 580
  EXPECT_FLOAT_EQ(receiver.GetTotal(), 1800);

  // A source that overlaps is taken where it is: a receiver running past its end gets the total share only.
  TCoverField partial(&AddTestPeriod(list, Day(2024, 2, 20), Day(2024, 3, 5)));
  // The receiver runs 15 days at the source's 100 a day, giving 1500, though only 10 of them lie
  // within the source.
  partial.AddFrom(source);
  EXPECT_EQ(partial.GetStart().GetTotal(), 0);
  EXPECT_EQ(partial.GetFinish().GetTotal(), 0);
  EXPECT_FLOAT_EQ(partial.GetTotal(), 1500);
}

TEST(CoverField, PathsReachStartAndFinish) {
  TCoverField field(nullptr);
  field.GetFinish().SetTotal(1234.5f);
  std::string out;
  EXPECT_TRUE(field.StringByName("Finish.Total", out));
  EXPECT_EQ(out, "1235");
}
