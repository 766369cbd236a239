/*
 * Checks how a sale rule turns its verb, the sale's rule type and its amounts into text, limits
 * and stored bytes. The verb picks which of number, percent and cut-off is live: SetAmount and
 * GetAmount go through it, and GetAny asks it whether anything would be taken. The rules hang on
 * sales in a fixture, so writes reach the fixture's mob as changes.
 */
#include "model/events/sale_rule.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "model/events/sale.h"
#include "support/event_fixture.h"
#include "support/legacy_bytes.h"

namespace {

TSale& AddRuleSale(TEventFixture& AFixture) {
  auto* sale = static_cast<TSale*>(AFixture.Events().AddByType(etSale));
  sale->SetEventDate(EncodeDate(2023, 9, 4));
  return *sale;
}

}  // namespace

TEST(SaleRuleTest, TextByVerbAndRuleType) {
  const double firstAugust = EncodeDate(2023, 8, 1);
  // An empty text marks a verb and type with no wording, such as a cut-off on a random pick. The
  // percent text rounds 12.5 up to 13.
  const struct {
    TSaleVerb verb;
    TSaleRuleType type;
    float amount;
    const char* text;
    const char* suffix;
  } kCases[] = {
      {svNumber, rtAboveWt, 50, "top Wt50", ""},
      {svPercent, rtBelowWt, 25, "bottom Wt25%", "%"},
      {svCutOff, rtAboveWt, 40, "above 40kg", "kg"},
      {svCutOff, rtBelowWt, 35, "below 35kg", "kg"},
      {svNumber, rtEarly, 12, "12 earliest calving", ""},
      {svNumber, rtLate, 12, "12 latest calving", ""},
      {svCutOff, rtEarly, static_cast<float>(firstAugust), "calving before 01/08", ""},
      {svCutOff, rtLate, static_cast<float>(firstAugust), "calve after 01/08", ""},
      {svNumber, rtEmpty, 12, "12 empty", ""},
      {svAll, rtRandom, 0, "all", ""},
      {svNone, rtAboveWt, 0, "none", ""},
      {svCutOff, rtRandom, 40, "", ""},
      {svDownToNotUsed, rtAboveWt, 40, "", ""},
      {svPercent, rtRandom, 12.5f, "13%", "%"},
      {svNumber, rtAboveCSNotUsed, 5, "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TEventFixture f;
    TSale& sale = AddRuleSale(f);
    sale.SetRuleType(c.type);
    TSaleRule& rule = sale.GetSell();
    rule.SetVerb(c.verb);
    if (c.verb == svCutOff) {
      // A calving cut-off is a day number beyond the weight range of the setter; the stored form takes it as read.
      static_cast<TUndoSingle*>(rule.GetChild(1))->SetValue(c.amount);
    } else if (c.verb == svDownToNotUsed) {
      rule.SetNumber(40);
    } else {
      rule.SetAmount(c.amount);
    }
    EXPECT_EQ(rule.AsString(), c.text);
    EXPECT_EQ(rule.GetSuffix(), c.suffix);
  }
}

TEST(SaleRuleTest, AmountsAndRefusedWrites) {
  TEventFixture f;
  TSaleRule& rule = AddRuleSale(f).GetSell();
  rule.SetVerb(svNumber);
  // Halves round to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
  rule.SetAmount(12.5f);
  EXPECT_EQ(rule.GetNumber(), 12);
  rule.SetAmount(13.5f);
  EXPECT_EQ(rule.GetNumber(), 14);
  rule.SetVerb(svAll);
  // Under svAll there is no amount to set, so the number stays 14 and the amount reads 0.
  rule.SetAmount(3);
  EXPECT_EQ(rule.GetNumber(), 14);
  EXPECT_EQ(rule.GetAmount(), 0);

  // The limits themselves are accepted: 100 percent, and 1000 either way for the cut-off.
  rule.SetPercent(100);
  EXPECT_EQ(rule.GetPercent(), 100);
  rule.SetCutOff(-1000);
  EXPECT_EQ(rule.GetCutOff(), -1000);
  rule.SetCutOff(1000);
  EXPECT_EQ(rule.GetCutOff(), 1000);
  const struct {
    const char* name;
    std::function<void()> write;
  } kRefused[] = {{"percent", [&] { rule.SetPercent(100.5f); }},
                  {"negative percent", [&] { rule.SetPercent(-0.5f); }},
                  {"cut-off", [&] { rule.SetCutOff(1000.5f); }},
                  {"low cut-off", [&] { rule.SetCutOff(-1000.5f); }},
                  {"number", [&] { rule.SetNumber(-1); }}};
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    // A refused write keeps the old value yet still reports a change to the mob; the test asks for
    // more changes, not for an exact count.
    const int before = f.Mob->Changes;
    c.write();
    EXPECT_GT(f.Mob->Changes, before);
    EXPECT_EQ(rule.GetPercent(), 100);
    EXPECT_EQ(rule.GetCutOff(), 1000);
    EXPECT_EQ(rule.GetNumber(), 14);
  }
}

TEST(SaleRuleTest, AnyNeedsAnActiveRuleThatTakesSomething) {
  // Number and percent are both set so that the verb's own one decides: svNumber with number 0 and
  // percent 5 takes nothing, while svCutOff and svAll take something even at 0.
  const struct {
    bool active;
    TSaleVerb verb;
    int32_t number;
    float percent;
    bool any;
  } kCases[] = {{false, svAll, 0, 0, false},  {true, svNone, 5, 5, false},   {true, svNumber, 0, 5, false},
                {true, svPercent, 5, 0, false}, {true, svNumber, 1, 0, true}, {true, svPercent, 0, 1, true},
                {true, svCutOff, 0, 0, true},   {true, svAll, 0, 0, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.verb));
    TEventFixture f;
    TSaleRule& rule = AddRuleSale(f).GetSell();
    rule.SetActive(c.active);
    rule.SetVerb(c.verb);
    rule.SetNumber(c.number);
    rule.SetPercent(c.percent);
    EXPECT_EQ(rule.GetAny(), c.any);
  }
}

TEST(SaleRuleTest, LegacyActiveFlagByVersionAndLayout) {
  TEventFixture f;
  TSaleRule& rule = AddRuleSale(f).GetKeep();
  rule.SetActive(true);
  rule.SetVerb(svPercent);
  rule.SetPercent(30);
  rule.SetCutOff(40);
  rule.SetNumber(7);
  TMemoryStream current;
  rule.WriteStream(current);
  // One byte each for the active flag and the verb, plus 4 each for percent, cut-off and number,
  // makes 14. The older layout has no flag, hence 13.
  EXPECT_EQ(current.Size(), 14u);
  TMemoryStream old;
  {
    TLegacyLayoutGuard layout(true, true, true);
    rule.WriteStream(old);
  }
  EXPECT_EQ(old.Size(), 13u);

  TSaleRule& other = AddRuleSale(f).GetKeep();
  {
    // 6384 is the last version without the flag and 6385 the first with it, so the pair pins the
    // boundary.
    TStreamVersionGuard version(6384);
    old.SetPosition(0);
    other.ReadStream(old);
  }
  EXPECT_FALSE(other.GetActive());  // keeps the flag its event gave it
  EXPECT_EQ(other.GetVerb(), svPercent);
  EXPECT_EQ(other.GetNumber(), 7);
  {
    TStreamVersionGuard version(6385);
    current.SetPosition(0);
    other.ReadStream(current);
  }
  EXPECT_TRUE(other.GetActive());
  EXPECT_EQ(current.Remaining(), 0u);
}
