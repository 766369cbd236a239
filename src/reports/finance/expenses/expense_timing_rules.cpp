/*
 * Stateless rules that link a timing frequency to its start-month choices and place the dialog on
 * the screen. The count from FromChoiceCount also decides whether a start month applies and which
 * months are accepted. ChoiceOfMonth and MonthOfChoice convert between calendar months and the
 * July-based list index.
 */
#include "reports/finance/expenses/expense_timing_rules.h"

#include "common/text/date_time_format.h"

const std::vector<std::string>& TExpenseTimingRules::Frequencies() {
  static const std::vector<std::string> kFrequencies = {"Monthly",     "Bi-Monthly", "Quarterly",
                                                        "Six-Monthly", "Annually",   "Custom"};
  return kFrequencies;
}

bool TExpenseTimingRules::FromEnabled(TExpFreq AFreq) { return FromChoiceCount(AFreq) > 0; }

std::string TExpenseTimingRules::FromCaption(TExpFreq AFreq) {
  // Annual is tested first because its 12 choices would otherwise give it the plain "from".
  if (AFreq == efYear) return "     in";
  return FromEnabled(AFreq) ? "from" : "";
}

int TExpenseTimingRules::FromChoiceCount(TExpFreq AFreq) {
  switch (AFreq) {
    case efTwoMonth:
      return 2;
    case efQuarter:
      return 3;
    case efSixMonth:
      return 6;
    case efYear:
      return 12;
    default:
      return 0;
  }
}

std::vector<std::string> TExpenseTimingRules::FromChoices(int AChoiceCount) {
  std::vector<std::string> choices;
  for (int i = 0; i < AChoiceCount && i < 12; ++i) choices.push_back(LongMonthName(MonthOfChoice(i)));
  return choices;
}

int TExpenseTimingRules::ChoiceOfMonth(int AMonth, TExpFreq AFreq) {
  if (AMonth < 1 || AMonth > 12) return -1;
  // October gives 10 - 7 = 3, which six-monthly accepts and quarterly refuses; March gives 3 + 5 =
  // 8, which only annual accepts.
  const int choice = AMonth >= 7 ? AMonth - 7 : AMonth + 5;
  return choice < FromChoiceCount(AFreq) ? choice : -1;
}

int TExpenseTimingRules::MonthOfChoice(int AChoice) { return AChoice <= 5 ? AChoice + 7 : AChoice - 5; }

TExpenseTimingRules::TPlace TExpenseTimingRules::Place(int AX, int AY, int AWidth, int AHeight, int AScreenLeft,
                                                      int AScreenTop, int AScreenWidth, int AScreenHeight) {
  const int right = AScreenLeft + AScreenWidth;
  const int bottom = AScreenTop + AScreenHeight;
  if (AX + AWidth > right) AX = right - AWidth - 5;
  // With a screen bottom of 1080, a height of 400 and AY of 700, 1100 passes the limit of 1040 and
  // AY becomes 635.
  if (AY + AHeight > bottom - 40) AY = bottom - AHeight - 45;
  // These checks come last, so a dialog too large for the screen keeps its top left corner
  // visible.
  return {AX < AScreenLeft ? AScreenLeft + 5 : AX, AY < AScreenTop ? AScreenTop + 5 : AY};
}
