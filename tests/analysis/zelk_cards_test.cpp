// The ZELK card catalogue over figures set by hand: layout, values and missing tests, explanations, links, views and
// worked calculations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/zelk_data.h"
#include "analysis/zelk_figures.h"
#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"
#include "support/temp_settings_store.h"

namespace {

// The four colours tell the cards apart by group, and the last solution of a card's worked
// calculation is checked against the same colour.
constexpr TColour kWholeFarm = RGBColor(24, 150, 186);
constexpr TColour kCattle = RGBColor(191, 70, 70);
constexpr TColour kSheep = RGBColor(107, 63, 199);
constexpr TColour kDeer = RGBColor(185, 165, 21);

// A year of a sheep, beef and deer farm of 500 ha whose every card has a value.
TZelkFigures Figures() {
  // The totals agree with each other, because the cards are given sums as well as parts: EBIT
  // 250,000 is EFS 300,000 less the wage of 50,000, and net production 45,000 is carcass 40,000
  // plus fleece 5,000. Changing one figure here means changing its sum by hand, and then the texts
  // expected in the tests below.
  TZelkFigures f;
  f.Days = 365;
  f.Range = "Jul 25 - Jun 26";
  f.Revenue = 1000000;
  f.Expenses = 600000;
  f.EFS = 300000;
  f.MgtWage = 50000;
  f.EBIT = 250000;
  f.Area = 500;
  f.CarcassGain = 40000;
  f.FleeceGain = 5000;
  f.NetProduction = 45000;
  // The braces follow the order of the struct's fields: live weight gain, mean head, number mated,
  // their mating weight, number weaned, their weaned weight. The gain is picked for a round
  // result, 36,500 kg / 200 head / 365 days = 0.5 kg a day.
  f.Beef = {36500, 200, 100, 50000, 85, 21250};
  // Sheep add three values after the common six: ewes mated as counted at tailing, lambs tailed
  // and lambs scanned. The two mated counts are both 1,000 but are separate figures, since lambing
  // % divides by the later one. The gain works out at 365,000 / 5,000 / 365 = 0.2 kg, which the
  // card shows as 200 g a day.
  f.Sheep = {365000, 5000, 1000, 60000, 1250, 37500, 1000, 1300, 1500};
  f.Deer = {7300, 100, 80, 8000, 68, 3400};
  // The means further down follow from these totals: 16,000 kg / 400 lambs sold = 40 kg, and 2,500
  // kg / 500 lambs born = 5 kg. Card 9 then gives (40 - 5) / 150 days x 1000 = 233 g a day.
  f.LambsSold = 400;
  f.LambsSoldLiveWt = 16000;
  f.LambsBorn = 500;
  f.LambsBornWt = 2500;
  f.MeanSaleLiveWt = 40;
  f.MeanSaleAge = 150;
  f.MeanBirthWt = 5;
  // These flags decide which species get a group, whatever the head counts say. A species with a
  // mean head of 0 but its flag set keeps its cards, which is how the missing-value cases below
  // still find all 16.
  f.AnyBeef = f.AnySheep = f.AnyDeer = true;
  return f;
}

// The cards of the set in group and list order: card n of the catalogue at n − 1 when every group is there.
std::vector<const TZelkKpi*> Cards(const TZelkData& AData) {
  // The pointers lead into AData itself, so collect them again after a Fill instead of keeping
  // them across it.
  std::vector<const TZelkKpi*> cards;
  for (int g = 0; g < AData.Count(); ++g)
    for (int k = 0; k < AData.GetGroup(g).Count(); ++k) cards.push_back(&AData.GetGroup(g).GetKPI(k));
  return cards;
}

class ZelkCards : public ::testing::Test {
protected:
  // Numbers run from 1 to 16, and at() throws on a number outside the list. The reference stays
  // good after the temporary vector is gone because it refers to a card held by Data.
  const TZelkKpi& Card(int ANumber) {
    // The standard figures are filled in only when the catalogue does not already hold 16 cards,
    // so the loops over n fill once. A test that has filled changed figures with all groups
    // present would get those cards back, which is why such tests read Cards(Data) directly.
    if (Cards(Data).size() != 16) Data.Fill(Figures());
    return *Cards(Data).at(static_cast<size_t>(ANumber - 1));
  }
  // Declared before Data, so the temporary settings exist before the catalogue is built and
  // outlast it.
  TTempSettingsStore Store;
  TZelkData Data;
};

TEST_F(ZelkCards, GroupsFollowOneAnotherInRowsAndCardsStandInTheirColumns) {
  struct TGroupWant {
    const char* caption;
    int minRow, maxRow;
    // The pair is in the opposite order to the arguments of GetByPos, which takes the column
    // first.
    std::vector<std::pair<int, int>> cards;  // row, column
  };
  // A group has its heading row first, its cards start one row below, and each line of cards takes
  // seven rows to the next: five cards give lines at rows 1 and 8 and a last row of 13. A line of
  // three stands at columns 2, 8 and 14, and a line of two is moved in by three to 5 and 11.
  const TGroupWant wholeFarm{"Whole Farm", 0, 13, {{1, 2}, {1, 8}, {1, 14}, {8, 5}, {8, 11}}};
  const struct {
    const char* name;
    bool beef, sheep, deer;
    std::vector<TGroupWant> groups;
    // One more than the last row of the last group: with all four groups deer end at 41, so 42 is
    // expected.
    int maxRow;
  } kCases[] = {
      {"all four",
       true,
       true,
       true,
       {wholeFarm,
        {"Cattle", 14, 20, {{15, 2}, {15, 8}, {15, 14}}},
        {"Sheep", 21, 34, {{22, 2}, {22, 8}, {22, 14}, {29, 5}, {29, 11}}},
        {"Deer", 35, 41, {{36, 2}, {36, 8}, {36, 14}}}},
       42},
      {"sheep only", false, true, false,
       {wholeFarm, {"Sheep", 14, 27, {{15, 2}, {15, 8}, {15, 14}, {22, 5}, {22, 11}}}}, 28},
      {"no stock", false, false, false, {wholeFarm}, 14},
      {"cattle and deer", true, false, true,
       {wholeFarm, {"Cattle", 14, 20, {{15, 2}, {15, 8}, {15, 14}}}, {"Deer", 21, 27, {{22, 2}, {22, 8}, {22, 14}}}},
       28},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TZelkFigures figures = Figures();
    figures.AnyBeef = c.beef;
    figures.AnySheep = c.sheep;
    figures.AnyDeer = c.deer;
    // The same Data is filled for case after case, so each layout also has to replace the one
    // before it. Sheep move up from row 21 to row 14 when there are no cattle.
    Data.Fill(figures);
    EXPECT_EQ(Data.GetMaxRow(), c.maxRow);
    // A wrong count ends the whole test here, because the loop below indexes the expected groups
    // by the actual ones and would run past their end.
    ASSERT_EQ(Data.Count(), static_cast<int>(c.groups.size()));
    for (int g = 0; g < Data.Count(); ++g) {
      const TZelkGroup& group = Data.GetGroup(g);
      const TGroupWant& want = c.groups[static_cast<size_t>(g)];
      SCOPED_TRACE(want.caption);
      EXPECT_EQ(group.Caption, want.caption);
      EXPECT_EQ(group.MinRow, want.minRow);
      EXPECT_EQ(group.MaxRow, want.maxRow);
      // The group's own colour is one light grey for all groups; the species colours belong to the
      // cards.
      EXPECT_EQ(group.Color, RGBColor(244, 244, 244));
      ASSERT_EQ(group.Count(), static_cast<int>(want.cards.size()));
      for (int k = 0; k < group.Count(); ++k) {
        const TZelkKpi& kpi = group.GetKPI(k);
        EXPECT_EQ(kpi.Row, want.cards[static_cast<size_t>(k)].first) << k;
        EXPECT_EQ(kpi.Col, want.cards[static_cast<size_t>(k)].second) << k;
        // Compares addresses, so the lookup by position has to return the very card in the group
        // and not an equal copy.
        EXPECT_EQ(Data.GetByPos(kpi.Col, kpi.Row), &kpi);
      }
    }
  }
}

TEST_F(ZelkCards, EachCardHasItsCaptionsFormatUnitsColourAndValue) {
  const struct {
    const char* caption;
    const char* subCaption;
    const char* units;
    const char* format;
    TColour color;
    // The unrounded value, while the text beside it is rounded by the format. Cow herd efficiency
    // is 21,250 / 50,000 x 100 = 42.5 and reads 43, so halves are expected to round up here.
    float value;
    const char* text;
  } kWant[] = {
      {"EBITRm", "Per farm area", "/ha", "$0,", kWholeFarm, 500, "$500"},
      {"Gross Farm Revenue", "Per farm area", "/ha", "$0,", kWholeFarm, 2000, "$2,000"},
      {"Farm Working Expenditure", "Per farm area", "/ha", "$0,", kWholeFarm, 1200, "$1,200"},
      {"Farm Working Expenditure Ratio", "Percent of revenue", "%", ",0", kWholeFarm, 60, "60"},
      {"Net Production", "Per farm area", "kg/ha", ",0", kWholeFarm, 90, "90"},
      {"Live Weight Gain", "Jul 25 - Jun 26", "kg/day", "0.00,", kCattle, 0.5f, "0.50"},
      {"Calving %", "Calves tailed per cow mated", "%", ",0", kCattle, 85, "85"},
      {"Cow Herd Efficiency", "Kg weaned per kg mated", "%", ",0", kCattle, 42.5f, "43"},
      {"Live Weight Gain", "Birth to slaughter", "g/day", ",0", kSheep, 35000.0f / 150, "233"},
      {"Live Weight Gain", "Jul 25 - Jun 26", "g/day", ",0", kSheep, 200, "200"},
      {"Lambing %", "Lambs tailed per ewe mated", "%", ",0", kSheep, 130, "130"},
      {"Ewe Flock Efficiency", "Kg weaned per kg mated", "%", ",0", kSheep, 62.5f, "63"},
      {"Lamb Losses", "Scanning to weaning", "%", ",0", kSheep, 25000.0f / 1500, "17"},
      {"Live Weight Gain", "Jul 25 - Jun 26", "g/day", ",0", kDeer, 200, "200"},
      {"Weaning %", "Fawns weaned per hind mated", "%", ",0", kDeer, 85, "85"},
      {"Hind Herd Efficiency", "Kg weaned per kg mated", "%", ",0", kDeer, 42.5f, "43"},
  };
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    // The table is in catalogue order, so card n has its row at n - 1 and a new card has to be
    // added at the same place in both.
    const auto& want = kWant[n - 1];
    const TZelkKpi& kpi = Card(n);
    EXPECT_EQ(kpi.Caption(), want.caption);
    EXPECT_EQ(kpi.SubCaption, want.subCaption);
    EXPECT_EQ(kpi.Units, want.units);
    EXPECT_EQ(kpi.Format, want.format);
    EXPECT_EQ(kpi.Color, want.color);
    EXPECT_FALSE(kpi.Missing);
    // The comparison allows for the last few bits of a float, which quotients such as 35,000 / 150
    // need.
    EXPECT_FLOAT_EQ(kpi.Value, want.value);
    EXPECT_EQ(kpi.AsString(), want.text);
  }
}

TEST_F(ZelkCards, ACardIsMissingExactlyWhenItsTestHolds) {
  using TChange = void (*)(TZelkFigures&);
  const struct {
    const char* name;
    // Each change starts from a fresh copy of the standard figures, so a case shows the effect of
    // that change alone.
    TChange change;
    // Card numbers counted from 1. Cards not in the set must have a value, so a case also fails
    // when a change blanks too many. Area blanks its cards at 0 and below, whereas revenue blanks
    // the ratio only at 0.
    std::set<int> missing;
  } kCases[] = {
      {"no farm area", [](TZelkFigures& f) { f.Area = 0; }, {1, 2, 3, 5}},
      {"negative farm area", [](TZelkFigures& f) { f.Area = -1; }, {1, 2, 3, 5}},
      {"no revenue", [](TZelkFigures& f) { f.Revenue = 0; }, {4}},
      {"negative revenue", [](TZelkFigures& f) { f.Revenue = -1000; }, {}},
      {"no cattle on the farm", [](TZelkFigures& f) { f.Beef.MeanHead = 0; }, {6}},
      {"no cow mating weight", [](TZelkFigures& f) { f.Beef.MateWt = 0; }, {7, 8}},
      {"no lambs sold to works",
       [](TZelkFigures& f) {
         // All four sale figures go to 0 together, so this case fixes the outcome for card 9
         // without telling which of them its test reads.
         f.LambsSold = 0;
         f.LambsSoldLiveWt = 0;
         f.MeanSaleLiveWt = 0;
         f.MeanSaleAge = 0;
       },
       {9}},
      {"no sheep on the farm", [](TZelkFigures& f) { f.Sheep.MeanHead = 0; }, {10}},
      {"no ewes mated at tailing", [](TZelkFigures& f) { f.Sheep.TailMated = 0; }, {11}},
      {"no ewe mating weight", [](TZelkFigures& f) { f.Sheep.MateWt = 0; }, {12}},
      {"no lambs scanned", [](TZelkFigures& f) { f.Sheep.Scanned = 0; }, {13}},
      {"no deer on the farm", [](TZelkFigures& f) { f.Deer.MeanHead = 0; }, {14}},
      {"no hinds mated", [](TZelkFigures& f) { f.Deer.Mated = 0; }, {15}},
      {"no hind mating weight", [](TZelkFigures& f) { f.Deer.MateWt = 0; }, {16}},
      {"no display days", [](TZelkFigures& f) { f.Days = 0; }, {6, 10, 14}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TZelkFigures figures = Figures();
    c.change(figures);
    Data.Fill(figures);
    const std::vector<const TZelkKpi*> cards = Cards(Data);
    // The flags stay set in every case, so a card without a value must keep its place in the list;
    // the numbering below relies on it.
    ASSERT_EQ(cards.size(), 16u);
    for (int n = 1; n <= 16; ++n) {
      const TZelkKpi& kpi = *cards[static_cast<size_t>(n - 1)];
      const bool missing = c.missing.count(n) > 0;
      EXPECT_EQ(kpi.Missing, missing) << n;
      if (missing) {
        // A missing card holds 0 but shows an empty text, so it cannot be mistaken for a real
        // result of 0.
        EXPECT_EQ(kpi.Value, 0) << n;
        EXPECT_EQ(kpi.AsString(), "") << n;
      }
    }
  }
  // A revenue below 0 gives a negative ratio.
  TZelkFigures loss = Figures();
  // 600,000 / -1,000 x 100 = -60,000, read from index 3, which is card 4.
  loss.Revenue = -1000;
  Data.Fill(loss);
  EXPECT_FLOAT_EQ(Cards(Data)[3]->Value, -60000);
  // The calving card without a mating weight still works out calves and cows.
  TZelkFigures light = Figures();
  light.Beef.MateWt = 0;
  Data.Fill(light);
  // Card 7 is itself missing here, as the table above shows, because its test looks at the mating
  // weight. Its calculation needs only the counts, 85 / 100 x 100, so its rows must still be
  // complete.
  const TCalcEquation& calving = Cards(Data)[6]->Equation;
  EXPECT_EQ(calving.GetRow(0).AsString2(), "85");
  EXPECT_EQ(calving.GetRow(1).AsString2(), "÷ 100");
  EXPECT_EQ(calving.GetRow(2).AsString3(), "= 85%");
}

TEST_F(ZelkCards, WorkedCalculations) {
  // Per row: AsString1 | AsString2 | AsString3 | Group.
  const struct {
    int card;
    // Rows of groups 1 and 2 are side calculations whose results feed the main one in group 0. For
    // card 8, 85 x 250 = 21,250 kg and 100 x 500 = 50,000 kg come first, then 21,250 / 50,000 x
    // 100 gives 43%. The 250 and 500 are means worked back from the totals. A row that has no
    // solution to show leaves its third part empty.
    std::vector<std::string> rows;
  } kCases[] = {
      {1,
       {"EFS|$300,000||0", "- Management Wage|- $50,000||0", "= EBITRm|= $250,000||0",
        "÷ Farm Area|÷ 500 ha|= $500 /ha|0"}},
      {2, {"Revenue|$1,000,000||0", "÷ Farm Area|÷ 500 ha|= $2,000 /ha|0"}},
      {3, {"Farm Working Expenditure|$600,000||0", "÷ Farm Area|÷ 500 ha|= 1,200.00|0"}},
      {4,
       {"Farm Working Expenditure|$600,000||0", "÷ Gross Farm Revenue|÷ $1,000,000|= 0.60|0", "|x 100|= 60%|0"}},
      {5,
       {"Carcass Wt Gain|40,000 kg||0", "+ Fleece Wt Gain|+ 5,000 kg|= 45,000 kg|0",
        "÷ Farm Area|÷ 500 ha|= 90 kg/ha|0"}},
      {6,
       {"Total Live Weight Gain|36,500 kg||0", "÷ Average Number|÷ 200|= 183 kg|0", "÷ Days|÷ 365|= 0.50 kg/d|0"}},
      {7, {"Calves Weaned|85||0", "÷ Cows Mated|÷ 100|= 0.85|0", "x 100|x 100|= 85%|0"}},
      {8,
       {"Calves Weaned|85||1", "x Avg. Wean Wt|x 250 kg|= 21,250 kg|1", "Cows Mated|100||2",
        "x Avg. Mate Wt|x 500 kg|= 50,000 kg|2", "Total Wt Weaned|21,250 kg||0", "÷ Total Wt Mated|÷ 50,000 kg||0",
        "x 100|x 100|= 43%|0"}},
      {9,
       {"Lambs sold to works|400||1", "Mean Live Wt at slaughter|40.0 kg||0", "- Mean Birth Wt|- 5.0 kg|= 35.0 kg|0",
        "÷ Mean Age at slaughter|÷ 150 days|= 0.23 kg/d|0", "x 1000|x 1,000|= 233 g/d|0"}},
      {10,
       {"Total Live Weight Gain|365,000 kg||0", "÷ Average Number|÷ 5,000|= 73.0 kg|0", "÷ Days|÷ 365|= 0.20 kg/d|0",
        "x 1000|x 1,000|= 200 g/d|0"}},
      {11, {"Lambs Tailed|1,300||0", "÷ Ewes Mated|÷ 1,000||0", "x 100|x 100|= 130%|0"}},
      {12,
       {"Lambs Weaned|1,250||1", "Mean Wean Wt|30 kg|= 37,500 kg|1", "Ewes Mated|1,000||2",
        "Mean Mate Wt|60 kg|= 60,000 kg|2", "Total Wt Weaned|37,500 kg||0", "÷ Total Wt Mated|÷ 60,000 kg||0",
        "x 100|x 100|= 63%|0"}},
      {13,
       {"Ewes Mated|1,000||0", "x Lambs Scanned per Ewe|x 1.50|= 1,500|0", "- Lambs Weaned|- 1,250|= 250|0",
        "÷ Lambs Scanned|÷ 1,500|= 0.17|0", "x 100|x 100|= 17%|0"}},
      {14,
       {"Total Live Weight Gain|7,300 kg||0", "÷ Average Number|÷ 100|= 73.0 kg|0", "÷ Days|÷ 365|= 0.20 kg/d|0",
        "x 1000|x 1,000|= 200 g/d|0"}},
      {15, {"Fawns Weaned|68||0", "÷ Hinds Mated|÷ 80|= 0.85|0", "x 100|x 100|= 85%|0"}},
      {16,
       {"Fawns Weaned|68||1", "Mean Wean Wt|50 kg|= 3,400 kg|1", "Hinds Mated|80||2",
        "Mean Mate Wt|100 kg|= 8,000 kg|2", "Total Wt Weaned|3,400 kg||0", "÷ Total Wt Mated|÷ 8,000 kg||0",
        "x 100|x 100|= 43%|0"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.card);
    const TZelkKpi& kpi = Card(c.card);
    const TCalcEquation& equation = kpi.Equation;
    // The count must match before the rows are compared, since the expected rows are indexed by
    // the actual ones.
    ASSERT_EQ(equation.Count(), static_cast<int>(c.rows.size()));
    for (int i = 0; i < equation.Count(); ++i) {
      const TCalcRow& row = equation.GetRow(i);
      // The steps are rounded for display only. Card 9 shows 0.23 kg a day and then 233 g, not
      // 230, because the full 0.2333 is carried forward.
      EXPECT_EQ(row.AsString1() + "|" + row.AsString2() + "|" + row.AsString3() + "|" + std::to_string(row.Group),
                c.rows[static_cast<size_t>(i)]);
      // Only the last row's solution takes the card's colour; every other figure is black.
      EXPECT_EQ(row.Operand.GetColor(), 0u);
      // Colour 0 is black. The last row is found by position, so a row added at the end of a
      // calculation takes over the card's colour.
      EXPECT_EQ(row.Solution.GetColor(), i == equation.Count() - 1 ? kpi.Color : 0u);
    }
  }
}

TEST_F(ZelkCards, WithoutFleeceOrVelvetTheCarcassRowCarriesTheNetProduction) {
  TZelkFigures figures = Figures();
  figures.FleeceGain = 0;
  // The sum is a figure of its own and has to be kept in step by hand, otherwise the card would
  // still show the 45,000 that includes fleece.
  figures.NetProduction = figures.CarcassGain;
  figures.VelvetGain = 0;
  Data.Fill(figures);
  const TCalcEquation& equation = Cards(Data)[4]->Equation;
  // Just the carcass and area rows remain. With nothing to add, the carcass row shows the sum
  // itself, and 40,000 / 500 ha gives 80 kg.
  ASSERT_EQ(equation.Count(), 2);
  EXPECT_EQ(equation.GetRow(0).AsString2(), "40,000 kg");
  EXPECT_EQ(equation.GetRow(0).AsString3(), "= 40,000 kg");
  EXPECT_EQ(equation.GetRow(1).AsString3(), "= 80 kg/ha");
  // Velvet alone adds its own row, which then carries the sum.
  figures.VelvetGain = 500;
  // 40,000 kg carcass plus 500 kg velvet, with fleece still at 0.
  figures.NetProduction = 40500;
  Data.Fill(figures);
  // Taken anew from the refilled catalogue, because the earlier reference belongs to the previous
  // fill.
  const TCalcEquation& velvet = Cards(Data)[4]->Equation;
  ASSERT_EQ(velvet.Count(), 3);
  EXPECT_EQ(velvet.GetRow(0).AsString3(), "");
  EXPECT_EQ(velvet.GetRow(1).AsString1(), "+ Velvet Wt Gain");
  EXPECT_EQ(velvet.GetRow(1).AsString3(), "= 40,500 kg");
}

TEST_F(ZelkCards, ExplanationsLinksAndViews) {
  // The setting's name is the link's caption. It is stored before the first call of Card fills the
  // catalogue, so the address is there whenever the links are made.
  GetPersist().SetAsString("BLNZ Lambing Calculator", "beeflambnz.example.org/lambing");
  const std::string herd =
      "A key combined indicator of herd fertility, feed quantity & quality, and management practices.";
  const std::string hub = "BLNZ Knowledge Hub", economic = "BLNZ Economic Reports", feedSmart = "FeedSmart",
                    deerHub = "Deer Industry New Zealand Deer Hub", weaning = "BLNZ From Weaning to Mating",
                    lambing = "BLNZ Lambing Calculator";
  // A view: its title, then "farm" or the species and "repro".
  const std::string pl = "Profit & Loss farm", cash = "Cash Forecast farm", gm = "Gross Margin farm";
  const struct {
    std::vector<std::string> desc;
    // Captions in the order shown, which the comparison of whole vectors also checks.
    std::vector<std::string> links;
    std::vector<std::string> views;
  } kWant[] = {
      {{"Earnings before Interest, Tax, & Rent, with Manager\u2019s salary deducted.",
        "The profitability of the business."},
       {hub},
       {pl, cash}},
      {{"Revenue generated per farm ha."}, {economic}, {pl, cash, gm}},
      {{"Expenses incurred per farm ha."}, {hub}, {pl, cash, gm}},
      {{"A ratio of your expenditure against your gross income."}, {hub}, {pl, cash, gm}},
      {{"Net kg per hectare, of all animal products produced on farm."},
       {hub},
       {"Production farm", "Production Rec. farm"}},
      {{"A key KPI showing cattle growth rates."}, {hub, feedSmart}, {"Production beef"}},
      {{"Indicator of reproductive performance."}, {hub}, {"Reproduction beef repro"}},
      {{herd}, {feedSmart}, {"Reproduction beef repro"}},
      {{"A key measure showing lamb growth rates."},
       {hub},
       {"Reproduction sheep repro", "Sales sheep repro"}},
      {{"A key KPI showing sheep growth rates."}, {hub, feedSmart}, {"Production sheep"}},
      {{"Indicator of reproductive performance."}, {lambing, hub, weaning}, {"Reproduction sheep repro"}},
      {{"A key combined indicator of flock fertility, feed quantity & quality, and management practices."},
       {feedSmart, weaning},
       {"Reproduction sheep repro"}},
      {{"A measure of the number of lambs weaned versus the potential number of lambs which could have been weaned"},
       {hub, weaning},
       {"Reproduction sheep repro"}},
      {{"A key KPI showing deer growth rates."}, {deerHub}, {"Production deer"}},
      {{"Indicator of reproductive performance."}, {deerHub}, {"Reproduction deer repro"}},
      {{herd}, {deerHub}, {"Reproduction deer repro"}},
  };
  // Indexed by the species number of a report, so the order here has to follow the numbering of
  // the species constants. Dairy completes the list although no expected view uses it.
  const char* const kSpecies[] = {"sheep", "beef", "deer", "dairy"};
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    const auto& want = kWant[n - 1];
    const TZelkKpi& kpi = Card(n);
    EXPECT_EQ(kpi.Desc, want.desc);
    std::vector<std::string> links, views;
    for (int i = 0; i < kpi.Links.Count(); ++i) {
      const TLinkRow& link = kpi.Links.GetRow(i);
      links.push_back(link.GetCaption());
      // Only the lambing link has a stored address in this test; each other link must come back
      // with an empty one.
      EXPECT_EQ(link.URL, link.GetCaption() == lambing ? "beeflambnz.example.org/lambing" : "");
    }
    for (int i = 0; i < kpi.Reports.Count(); ++i) {
      const TZkReport& report = kpi.Reports.GetReport(i);
      // The species is read only when the view is not for the whole farm.
      std::string view = report.Title + " " + (report.WholeFarm ? "farm" : kSpecies[report.GetSpecies()]);
      if (report.IsRepro) view += " repro";
      views.push_back(view);
    }
    EXPECT_EQ(links, want.links);
    EXPECT_EQ(views, want.views);
  }
  // The ewe flock's line is the cow herd's with "flock".
  std::string flock = Card(8).Desc.at(0);
  // Replaces the first "herd" only, which is the one before "fertility". If the word ever left the
  // text, find would give npos and replace would throw, failing the test.
  flock.replace(flock.find("herd"), 4, "flock");
  EXPECT_EQ(Card(12).Desc.at(0), flock);
}

TEST_F(ZelkCards, AFillStartsAfresh) {
  Data.Fill(Figures());
  TZelkFigures sheepOnly = Figures();
  // The head counts and weights of cattle and deer stay in place, so the flags alone must remove
  // their groups.
  sheepOnly.AnyBeef = sheepOnly.AnyDeer = false;
  Data.Fill(sheepOnly);
  EXPECT_EQ(Data.Count(), 2);
  // Five whole farm cards and five sheep cards.
  EXPECT_EQ(Cards(Data).size(), 10u);
  // Column 2, row 36 held the first deer card after the first fill. Sheep now end at row 27, so a
  // card found there would be left over from the earlier layout.
  EXPECT_EQ(Data.GetByPos(2, 36), nullptr);
}

}  // namespace
