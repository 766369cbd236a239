/*
 * Checks the text form of a rule, two characters of month followed by the class name, and the
 * month's full name. A rule's place in its line matters: the first is the birth class, so its
 * month is written as 00 and ignored when read.
 */
#include "model/stock/stock_class_rule.h"

#include <gtest/gtest.h>

#include "common/persist/read_error.h"
#include "model/stock/stock_class_line.h"

TEST(StockClassRuleTest, AsStringWritesTwoDigitsAndZeroForTheFirstRule) {
  TStockClassLine line(nullptr, "Ewes");
  TStockClassRule* first = line.Add1("Ewe Lamb", 3);
  TStockClassRule* second = line.Add1("Ewe Hogget", 7);
  TStockClassRule* third = line.Add1("Ewe", 11);
  // The rule was added with month 3, yet 00 is written because it stands first.
  EXPECT_EQ(first->GetAsString(), "00Ewe Lamb");
  EXPECT_EQ(second->GetAsString(), "07Ewe Hogget");
  EXPECT_EQ(third->GetAsString(), "11Ewe");
}

TEST(StockClassRuleTest, SettingAsString) {
  const struct { const char* text; int month; const char* cls; } kCases[] = {
      {"03Two-tooth", 3, "Two-tooth"}, {"12Ewe", 12, "Ewe"},  {"7", 7, ""}, {"00", 0, ""}, {"-1Odd", -1, "Odd"},
      {"+5Plus", 5, "Plus"},           {"09Mañana", 9, "Mañana"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TStockClassLine line(nullptr);
    // Takes the first place, so that the rule under test is a later one whose month counts.
    line.Add1("Birth", 7);
    TStockClassRule* rule = line.Add();
    // The first two characters are read as a whole number with an optional sign and no range
    // check, so -1 and 0 are accepted; "7" alone gives a month and an empty class.
    rule->SetAsString(c.text);
    EXPECT_EQ(rule->GetMonth(), c.month);
    EXPECT_EQ(rule->GetNewStockClass(), c.cls);
  }
}

TEST(StockClassRuleTest, TheFirstRuleTakesJulyWhateverItsDigits) {
  TStockClassLine line(nullptr);
  TStockClassRule* rule = line.Add();
  rule->SetAsString("xxÉwe Lamb");  // not a month, but the first rule has none
  EXPECT_EQ(rule->GetMonth(), 7);
  EXPECT_EQ(rule->GetNewStockClass(), "Éwe Lamb");
  // Cutting two bytes instead of two characters would leave "éLamb".
  rule->SetAsString("ÉéLamb");  // two characters of two bytes each
  EXPECT_EQ(rule->GetNewStockClass(), "Lamb");
}

TEST(StockClassRuleTest, ALaterRuleWithoutAMonthIsRefusedAndKeepsItsValues) {
  TStockClassLine line(nullptr);
  line.Add1("Birth", 7);
  TStockClassRule* rule = line.Add1("Keep", 4);
  // "7Ewe" fails because its first two characters, "7E", are not a number; a leading blank is
  // refused as well.
  for (const char* text : {"Ewe", "7Ewe", " 7Ewe", "", "0x1", "+"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TStockClassRule::HasMonth(text));
    EXPECT_THROW(rule->SetAsString(text), TConvertError);
    // The text must be checked before anything is stored, or a refused value would leave the rule
    // half changed.
    EXPECT_EQ(rule->GetMonth(), 4);
    EXPECT_EQ(rule->GetNewStockClass(), "Keep");
  }
}

TEST(StockClassRuleTest, TheClassIsAtMost99Characters) {
  TStockClassLine line(nullptr);
  TStockClassRule* rule = line.Add();
  std::string longName;
  for (int i = 0; i < 120; ++i) longName += "é";
  rule->SetAsString("00" + longName);
  EXPECT_EQ(rule->GetNewStockClass().size(), 99u * 2);  // 99 two-byte characters
}

TEST(StockClassRuleTest, MonthAsFullName) {
  TStockClassLine line(nullptr);
  TStockClassRule* rule = line.Add1("Hogget", 7);
  EXPECT_EQ(rule->GetMonthAsString(), "July");
  rule->SetMonthAsString("March");
  EXPECT_EQ(rule->GetMonth(), 3);
  // An unknown or empty name is ignored without an error, so the month stays at 3.
  rule->SetMonthAsString("march");  // not exactly a month's name
  EXPECT_EQ(rule->GetMonth(), 3);
  rule->SetMonthAsString("");
  EXPECT_EQ(rule->GetMonth(), 3);
}
