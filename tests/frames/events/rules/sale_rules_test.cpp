// The rules of the sale and purchase editors: the destination, the frozen sell rule, the weights' caption, the
// grades button and the display of model and actual prices.
#include "frames/events/rules/sale_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "model/events/acquire_age.h"
#include "model/events/sale.h"

// Runs the sale editor's decisions as free functions on plain values, with no form or farm set up.
// Three of the four tests walk a table whose rows carry inputs and expected results. SCOPED_TRACE
// puts the row's name or flags into a failure message, and the EXPECT checks let later rows run
// after a failing one.
TEST(SaleRulesTest, Destination) {
  EXPECT_EQ(DestItemForSaleDest(sdStore), 0);
  EXPECT_EQ(DestItemForSaleDest(sdWorks), 1);
  EXPECT_EQ(DestItemForSaleDest(sdTransfer), -1);
}

// Months are coded as year times 100 plus month, so integer order is calendar order: 202309 and
// 202311 freeze at 202311, 202312 does not. A long-term farm lifts the freeze even for a past
// sale.
TEST(SaleRulesTest, PastSaleFreezesTheSellRule) {
  const struct {
    const char* name;
    bool longTerm;
    int saleMonth;
    int current;
    bool frozen;
    const char* text;
  } kCases[] = {
      {"past", false, 202309, 202311, true, "Rule cannot be edited because sale is in the past."},
      {"current month", false, 202311, 202311, true, "Rule cannot be edited because sale is in the current month."},
      {"future", false, 202312, 202311, false, nullptr},
      {"past on a long-term farm", true, 202309, 202311, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SaleRuleFrozen(c.longTerm, c.saleMonth, c.current), c.frozen);
    // Rows that are not frozen carry a null text, which must not reach the string comparison.
    if (c.text) {
      EXPECT_EQ(PastRuleText(c.saleMonth, c.current), c.text);
    }
  }
}

// An offspring sale to the works seen in the adults view keeps "Carcass" but loses the grades, so
// neither result can be derived from the other.
TEST(SaleRulesTest, CarcassOrLiveAndGrades) {
  const struct {
    bool works;
    bool offspringSale;
    bool offspringView;
    const char* caption;
    bool grades;
  } kCases[] = {
      {true, false, false, "Carcass", true}, {true, false, true, "Live", false},   {true, true, true, "Carcass", true},
      {true, true, false, "Carcass", false}, {false, false, false, "Live", false}, {false, true, true, "Live", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.works << c.offspringSale << c.offspringView);
    EXPECT_EQ(CarcassCaption(c.works, c.offspringSale, c.offspringView), c.caption);
    EXPECT_EQ(GradesEnabled(c.works, c.offspringSale, c.offspringView), c.grades);
  }
}

// A transfer counts its actual price as missing and locks it even though hasActual is true. With a
// market but no actual price the field stays editable, so that one can be entered.
TEST(SaleRulesTest, PriceDisplay) {
  const struct {
    const char* name;
    bool market;
    bool hasActual;
    bool readOnly;
    int userField;
    bool zero;
    bool missing;
    bool actualReadOnly;
  } kCases[] = {
      {"transfer", false, true, false, pufPricePerHead, true, true, true},
      {"store sale with a price per head", true, true, false, pufPricePerHead, false, false, false},
      {"no actual price", true, false, false, pufPriceTotal, false, true, false},
      {"locked", true, true, true, pufPricePerKg, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TPriceDisplay d = PriceDisplay(c.market, c.hasActual, c.readOnly, c.userField);
    EXPECT_EQ(d.AllZero, c.zero);
    EXPECT_EQ(d.ActualMissing, c.missing);
    EXPECT_EQ(d.ActualReadOnly, c.actualReadOnly);
    EXPECT_EQ(d.BoldField, c.userField);
  }
}
