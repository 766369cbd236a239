/*
 * Checks how a transaction field's count and total weights are joined, shared out, split and
 * printed. A field flagged initial acts as an opening balance, one flagged final as a closing
 * balance, and one with neither flag as a flow. Flows add up and scale with days, while a balance
 * stays whole when its own end of the period is kept.
 */
#include "model/periods/transaction_field.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/period_builder.h"

namespace {

void Set(TTransactionField& AField, float ACount, float ALive, float ACarc, float AWool) {
  AField.SetCount(ACount);
  AField.SetTotLiveWt(ALive);
  AField.SetTotCarcWt(ACarc);
  AField.SetTotWoolWt(AWool);
}

}  // namespace

TEST(TransactionField, BalancesUnderAddAdjacent) {
  TTransactionField opening(nullptr), closing(nullptr), flow(nullptr);
  opening.SetIsInitial(true);
  closing.SetIsFinal(true);
  // The parts hold counts of 10, 20 and 30. The opening takes the first, the closing takes the
  // last, and the flow sums them to 60.
  for (int i = 0; i < 3; ++i) {
    TTransactionField part(nullptr);
    Set(part, 10.0f * (i + 1), 400.0f * (i + 1), 200, 30);
    for (TTransactionField* whole : {&opening, &closing, &flow}) whole->AddAdjacent(part, i == 0, i == 2);
  }
  EXPECT_EQ(opening.GetCount(), 10);
  EXPECT_EQ(opening.GetTotLiveWt(), 400);
  EXPECT_EQ(closing.GetCount(), 30);
  EXPECT_EQ(closing.GetTotLiveWt(), 1200);
  EXPECT_EQ(flow.GetCount(), 60);
  EXPECT_EQ(flow.GetTotCarcWt(), 600);
  EXPECT_EQ(flow.GetTotWoolWt(), 90);
}

TEST(TransactionField, AddFromIsProRataExceptForABalanceOnItsDay) {
  TPeriodList list(nullptr);
  TPeriod& month = AddTestPeriod(list, Day(2024, 4, 1), Day(2024, 4, 30));
  TPeriod& firstPart = AddTestPeriod(list, Day(2024, 4, 1), Day(2024, 4, 10));
  TPeriod& lastPart = AddTestPeriod(list, Day(2024, 4, 21), Day(2024, 4, 30));
  TTransactionField source(&month);
  Set(source, 30, 1500, 900, 60);

  TTransactionField share(&firstPart);
  // The first part covers 10 of the month's 30 days, so it gets a third: 10 head and 500 live
  // weight. Subtracting the same source takes the same third away again.
  share.AddFrom(source);
  EXPECT_FLOAT_EQ(share.GetCount(), 10);
  EXPECT_FLOAT_EQ(share.GetTotLiveWt(), 500);
  share.SubtractFrom(source);
  EXPECT_FLOAT_EQ(share.GetCount(), 0);

  // The opening starts on the source's first day and the closing ends on its last, so both take
  // the full figures. The closing that ends on 10 April misses the month's end and is shared by
  // days like a flow.
  TTransactionField opening(&firstPart), closingElsewhere(&firstPart), closing(&lastPart);
  opening.SetIsInitial(true);
  closingElsewhere.SetIsFinal(true);
  closing.SetIsFinal(true);
  opening.AddFrom(source);
  closingElsewhere.AddFrom(source);
  closing.AddFrom(source);
  EXPECT_EQ(opening.GetCount(), 30);
  EXPECT_FLOAT_EQ(closingElsewhere.GetCount(), 10);
  EXPECT_EQ(closing.GetTotWoolWt(), 60);
  // Per-head weights are totals over the count: 1500 / 30, 900 / 30 and 60 / 30.
  EXPECT_EQ(opening.GetLiveWt(), 50);
  EXPECT_EQ(opening.GetCarcWt(), 30);
  EXPECT_EQ(opening.GetWoolWt(), 2);
}

TEST(TransactionField, SplittingKeepsABalanceOnItsSide) {
  TTransactionField opening(nullptr), closing(nullptr), flow(nullptr);
  opening.SetIsInitial(true);
  closing.SetIsFinal(true);
  for (TTransactionField* field : {&opening, &closing, &flow}) {
    // These fields have no period, so the length that the split divides by is set by hand.
    field->SetDays(30);
    Set(*field, 30, 300, 150, 0);
  }
  opening.KeepFirst(10);
  closing.KeepFirst(10);
  flow.KeepLast(10);
  EXPECT_EQ(opening.GetCount(), 30);
  EXPECT_FLOAT_EQ(closing.GetCount(), 10);
  EXPECT_FLOAT_EQ(flow.GetTotLiveWt(), 100);
  // The cut to the first 10 days left a count of 10, so the full balance is put back before the
  // other side is tried.
  closing.SetCount(30);
  closing.KeepLast(10);
  EXPECT_EQ(closing.GetCount(), 30);
  flow.ScaleBy(3);
  EXPECT_FLOAT_EQ(flow.GetCount(), 30);
  // Copying brings the figures across but leaves the target's own initial flag, as does Clear.
  opening.CopyFrom(flow);
  EXPECT_TRUE(opening.GetIsInitial());
  EXPECT_FLOAT_EQ(opening.GetTotCarcWt(), 150);
  opening.Clear();
  EXPECT_TRUE(opening.GetIsInitial());
  EXPECT_EQ(opening.GetCount(), 0);
}

TEST(TransactionField, WordsAreExactCase) {
  TTransactionField field(nullptr);
  std::string out = "unchanged";
  // With a count of 0 the per-head weight prints as 0 and no division fails.
  EXPECT_TRUE(field.StringByName("LiveWt", out));
  EXPECT_EQ(out, "0");
  Set(field, 4, 200, 100, 10);
  const struct {
    const char* word;
    const char* want;
  } kCases[] = {{"Count", "4.00"},      {"LiveWt", "50.0"},     {"CarcWt", "25.0"},    {"WoolWt", "2.50"},
                {"TotLiveWt", "200"},   {"TotCarcWt", "100"},   {"TotWoolWt", "10.0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_TRUE(field.StringByName(c.word, out));
    EXPECT_EQ(out, c.want);
  }
  // A failed lookup must leave the caller's string as it was, so a marker is put back first.
  out = "unchanged";
  EXPECT_FALSE(field.StringByName("count", out));
  EXPECT_FALSE(field.StringByName("Total", out));
  EXPECT_EQ(out, "unchanged");
  std::ostringstream lines;
  field.ListAllColumns(lines, "Sold", "", false);
  EXPECT_EQ(lines.str(),
            "Sold.Count\nSold.LiveWt\nSold.CarcWt\nSold.WoolWt\nSold.TotLiveWt\nSold.TotCarcWt\nSold.TotWoolWt\n");
}
