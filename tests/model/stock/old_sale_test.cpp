/*
 * Checks a sale described by up to three rules, above, below and random, where the first two can
 * carry an exception. Text is parsed into the rules and written back in a fixed order and
 * notation, and a second wording is made for display. Other tests cover the stored forms, the
 * sharing of graded head, the half-month dates and the conversion into separate sale events on a
 * mob.
 */
#include "model/stock/old_sale.h"

#include <gtest/gtest.h>

#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/events/event_list.h"
#include "model/events/sale.h"
#include "support/event_fixture.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

TEST(OldSale, ClausesChooseTheirRule) {
  const struct {
    const char* text;
    int rule;  // 0 above, 1 below, 2 random, -1 none
    TOldSaleVerb verb;
    float amount;
  } kCases[] = {{">300kg", 0, osvCutOff, 300}, {"-10%", 1, osvPercent, 10}, {"<250 kg", 1, osvCutOff, 250},
                {"^15", 2, osvNumber, 15},      {"+20", 0, osvNumber, 20},   {" 7% ", 0, osvPercent, 7},
                {"0", -1, osvNone, 0},          {"", -1, osvNone, 0},        {" & ", -1, osvNone, 0}};
  // The leading sign picks the rule: ">", "+" or no sign is above, "<" or "-" below and "^"
  // random. The ending picks the verb: "%" is a percentage, a weight in kg a cut-off and a bare
  // figure a head count. A clause of 0 or of blanks sets nothing.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TOldSale sale(nullptr);
    sale.SetAsString(c.text);
    const TOldSaleRule* rules[] = {&sale.GetAboveRule(), &sale.GetBelowRule(), &sale.GetRandomRule()};
    // The two rules that the text does not name must stay empty, so a clause that lands in the
    // wrong rule or in two rules fails.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(rules[k]->GetVerb(), k == c.rule ? c.verb : osvNone) << k;
      EXPECT_EQ(rules[k]->GetAmount(), k == c.rule ? c.amount : 0) << k;
    }
    EXPECT_EQ(sale.GetAny(), c.rule >= 0);
  }
}

TEST(OldSale, TextIsWrittenBackAndDisplayed) {
  TOldSale sale(nullptr);
  sale.SetAsString("+20 x 5 & <250 kg & ^10%");
  EXPECT_EQ(sale.GetAboveXcpt().GetVerb(), osvNumber);
  EXPECT_EQ(sale.GetAboveXcpt().GetAmount(), 5);
  // The plus sign is understood on input but not written back.
  EXPECT_EQ(sale.GetAsString(), "20 x 5 & <250 kg & ^10%");
  EXPECT_EQ(sale.GetAsDisplayString(), "top 20 (except top 5) + below 250 kg + random 10%");

  // A new text replaces all the rules, so the random 10% is gone. Output starts with the above
  // rule whatever the input order, and the exception of a below rule is written with its own minus
  // sign.
  sale.SetAsString("-12 x 3% & >400 kg");
  EXPECT_EQ(sale.GetAsString(), ">400 kg & -12 x -3%");
  EXPECT_EQ(sale.GetAsDisplayString(), "above 400 kg + bottom 12 (except bottom 3%)");
  // No destination has been set here, so these are the defaults: above goes to works, below to
  // store.
  EXPECT_EQ(sale.GetAboveDest(), osdWorks);
  EXPECT_EQ(sale.GetBelowDest(), osdStore);
}

TEST(OldSale, EmptyingATopRuleEmptiesItsException) {
  TOldSale sale(nullptr);
  sale.SetAsString("20 x 5");
  sale.GetAboveRule().SetAmount(0);
  // Setting the amount to 0 is not relied on to clear anything by itself; after this call both the
  // rule and the exception hanging on it have no verb and no amount.
  sale.Normalise();
  EXPECT_EQ(sale.GetAboveRule().GetVerb(), osvNone);
  EXPECT_EQ(sale.GetAboveXcpt().GetVerb(), osvNone);
  EXPECT_EQ(sale.GetAboveXcpt().GetAmount(), 0);
  EXPECT_EQ(sale.GetAsString(), "");
}

TEST(OldSale, WhatCountsAsARule) {
  TOldSaleRule rule(nullptr);
  const struct {
    TOldSaleVerb verb;
    float amount;
    bool any;
  } kCases[] = {{osvNone, 5, false}, {osvNumber, 0, false}, {osvPercent, 0, false},
                {osvCutOff, 0, true}, {osvAll, 0, true},     {osvNumber, 3, true}};
  // Head counts and percentages need an amount to count as a rule, while a cut-off at 0 kg and
  // "all" count without one.
  for (const auto& c : kCases) {
    rule.SetVerb(c.verb);
    rule.SetAmount(c.amount);
    EXPECT_EQ(rule.GetAny(), c.any) << int{c.verb} << " " << c.amount;
  }

  TOldSale sale(nullptr);
  // Counts as a rule yet has no text, so an empty string does not mean that there is nothing to
  // sell. It also shows store as the random rule's default destination.
  sale.GetRandomRule().SetVerb(osvAll);
  EXPECT_TRUE(sale.GetAny());
  EXPECT_TRUE(sale.GetAnyStore());
  EXPECT_FALSE(sale.GetAnyWorks());
  EXPECT_EQ(sale.GetAsString(), "");
}

TEST(OldSale, AnAmountThatIsNoNumberKeepsTheOldAmount) {
  TOldSaleRule rule(nullptr);
  rule.Parse("12");
  try {
    rule.Parse("1a2%");
    FAIL() << "parsed";
  } catch (const TConvertError& e) {
    EXPECT_STREQ(e.what(), "\"1a2\" is not a valid floating point value.");
  }
  // The verb has already become percent when the number fails, so after the error the rule reads
  // as 12 percent rather than 12 head.
  EXPECT_EQ(rule.GetVerb(), osvPercent);
  EXPECT_EQ(rule.GetAmount(), 12);
}

TEST(OldSale, OldRecordsHoldNoRandomRule) {
  TOldSale written(nullptr);
  written.SetAsString("20 & -5 & ^10%");
  written.SetRandomDest(osdWorks);
  {
    // Held in its own block so that it ends before the guard for 5170 is set up below.
    const TStreamVersionGuard version(5171);
    TOldSale read(nullptr);
    CopyThroughForm(written, read, 0);
    EXPECT_EQ(read.GetAsString(), "20 & -5 & ^10%");
    EXPECT_EQ(read.GetRandomDest(), osdWorks);
  }
  // Builds the older layout by hand: four pairs of a verb byte and an amount, the first two being
  // above and below, then two destination bytes. The destinations are the reverse of the defaults,
  // so a reader that skipped them would be caught. With no bytes for the random rule, it must keep
  // its empty verb and go to store.
  TLegacyBytes bytes;
  bytes.Byte(osvNumber).Single(20).Byte(osvPercent).Single(5).Byte(osvNone).Single(0).Byte(osvNone).Single(0);
  bytes.Byte(osdStore).Byte(osdWorks);
  TMemoryStream s = bytes.Stream();
  const TStreamVersionGuard version(5170);
  TOldSale read(nullptr);
  read.ReadStream(s);
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(read.GetAsString(), "20 & -5%");
  EXPECT_EQ(read.GetAboveDest(), osdStore);
  EXPECT_EQ(read.GetBelowDest(), osdWorks);
  EXPECT_EQ(read.GetRandomRule().GetVerb(), osvNone);
  EXPECT_EQ(read.GetRandomDest(), osdStore);
}

TEST(OldSale, TaggedAndJSONFormsReadBack) {
  TOldSale written(nullptr);
  written.SetAsString("20 x 5 & <250 kg & ^10%");
  written.SetBelowDest(osdTransfer);
  for (uint8_t form = 1; form < 3; ++form) {
    TOldSale read(nullptr);
    CopyThroughForm(written, read, form);
    EXPECT_EQ(read.GetAsString(), "20 x 5 & <250 kg & ^10%") << int{form};
    EXPECT_EQ(read.GetBelowDest(), osdTransfer) << int{form};
  }
}

TEST(OldSale, GradesAddUpToTheHeadSentToWorks) {
  const struct {
    const char* name;
    int32_t works;
    int32_t grades[TOldSale::GradeCount];
    int32_t want[TOldSale::GradeCount];
  } kCases[] = {{"one grade up", 5, {3}, {5}},
                {"two grades down", 5, {4, 4}, {2, 3}},
                {"nothing graded", 5, {}, {}},
                {"negative total counts as none", -4, {2}, {0}},
                {"all in order", 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 1}}};
  // Grades are brought to the head sent to works: 3 in one grade rises to 5, and 4 + 4 falls to 2
  // + 3. With nothing graded there is nothing to scale and the zeros stay, and a negative total is
  // treated as 0.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TOldSale sale(nullptr);
    sale.AboveNum = c.works;
    sale.BelowNum = 7;  // to store
    // Grades are numbered from 1 and the arrays from 0. Initialisers shorter than the array leave
    // the remaining grades at 0.
    for (int g = 1; g <= TOldSale::GradeCount; ++g) sale.SetGradeNum(g, c.grades[g - 1]);
    sale.FixGradeNumbers();
    for (int g = 1; g <= TOldSale::GradeCount; ++g) EXPECT_EQ(sale.GetGradeNum(g), c.want[g - 1]) << "grade " << g;
  }
}

TEST(OldSale, TotalsAndHalfMonths) {
  TOldSale sale(nullptr);
  sale.AboveNum = 2;
  sale.AboveLwt = 40;
  sale.RandomNum = 2;
  sale.RandomLwt = 30;
  sale.SetRandomDest(osdWorks);
  EXPECT_EQ(sale.GetTotalNum(), 4);
  // The total weight is an average per head, (2 * 40 + 2 * 30) / 4 = 35, not a sum.
  EXPECT_FLOAT_EQ(sale.GetTotalLwt(), 35);
  EXPECT_EQ(sale.GetTotalWorks(), 4);
  const struct {
    int day, month, half, nearest;
  } kCases[] = {{1, 3, 5, 5}, {7, 3, 5, 5}, {8, 3, 5, 6}, {15, 3, 5, 6}, {16, 3, 6, 6},
                {22, 3, 6, 6}, {23, 3, 6, 7}, {31, 12, 24, 25}, {0, 3, 0, 0}, {32, 3, 0, 0}};
  // March holds half-months 5 and 6, split after the 15th. The nearest one goes by the closest
  // start: the 8th is already nearer to the 16th, and the 23rd to 1 April, which is 7. Late
  // December therefore gives 25, one past the last half-month of a year, and callers must expect
  // it. Days outside 1 to 31 give 0.
  for (const auto& c : kCases) {
    sale.EventDay = c.day;
    sale.EventMonth = c.month;
    EXPECT_EQ(sale.GetEventHalfMonth(), c.half) << c.day << "/" << c.month;
    EXPECT_EQ(sale.GetNearestHalfMonth(), c.nearest) << c.day << "/" << c.month;
  }
}

TEST(OldSale, ConvertsToSalesOnTheSixteenthOfItsMonth) {
  TEventFixture f;
  TOldSale sale(f.Mob.get());
  sale.SetAsString("-20 x 4 & >300 kg");
  sale.SetBelowDest(osdWorks);
  // Half-month 24 is the second half of December, hence the 16th. Each rule becomes an event of
  // its own, above first although the text names below first.
  f.Events().ConvertFixedSale(24, sale);
  // Must stop the test on failure, since the unchecked casts below rely on both events being
  // there.
  ASSERT_EQ(f.Events().GetCount(), 2);
  const auto& above = static_cast<const TSale&>(*f.Events().GetEvent(0));
  const auto& below = static_cast<const TSale&>(*f.Events().GetEvent(1));
  EXPECT_EQ(above.GetRuleType(), rtAboveWt);
  EXPECT_EQ(above.GetSell().GetVerb(), svCutOff);
  EXPECT_EQ(above.GetEventDate(), EncodeDate(2023, 12, 16));
  EXPECT_EQ(above.GetDest(), sdWorks);
  EXPECT_EQ(below.GetRuleType(), rtBelowWt);
  // The exception of 4 is not taken off the 20.
  EXPECT_EQ(below.GetSell().GetNumber(), 20);
  EXPECT_EQ(below.GetDest(), sdWorks);
}
