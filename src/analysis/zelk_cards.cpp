// The ZELK card catalogue: which cards each group holds, where they stand, their values and when they are missing,
// their captions, explanations, links and views, and their worked calculations.

#include <string>
#include <vector>

#include "analysis/zelk_data.h"
#include "analysis/zelk_figures.h"
#include "platform/canvas/system_colors.h"

namespace {

using TFigures = TZelkFigures;
using TSpeciesFigures = TZelkFigures::TSpeciesFigures;

// Card colours of the groups.
constexpr TColour kWholeFarmColor = RGBColor(24, 150, 186);
constexpr TColour kCattleColor = RGBColor(191, 70, 70);
constexpr TColour kSheepColor = RGBColor(107, 63, 199);
constexpr TColour kDeerColor = RGBColor(185, 165, 21);

constexpr int kBandRows = 7;  // rows from one band of cards to the next

enum TLink { lkKnowledgeHub, lkEconomic, lkFeedSmart, lkDeerHub, lkWeaningToMating, lkLambingCalculator };

// A view of the program: for the whole farm (WholeFarm) or for an enterprise of the species.
struct TView {
  const char* Title;
  bool WholeFarm;
  // Read only when WholeFarm is false, so the spSheep that FarmView puts here has no effect.
  TSpecies Species;
  bool Repro;
};

constexpr TView FarmView(const char* ATitle) { return {ATitle, true, spSheep, false}; }
constexpr TView SpeciesView(const char* ATitle, TSpecies ASpecies, bool ARepro) {
  return {ATitle, false, ASpecies, ARepro};
}

const char* const kHerdEfficiency =
    "A key combined indicator of herd fertility, feed quantity & quality, and management practices.";
const char* const kFlockEfficiency =
    "A key combined indicator of flock fertility, feed quantity & quality, and management practices.";
const char* const kReproduction = "Indicator of reproductive performance.";

// What a card says about itself: captions (a null sub-caption stands for the display range), units, explanation
// lines, links and views, in order.
struct TCardText {
  // The texts are held as plain pointers and the catalogue lives as long as the program, so they
  // must be string literals or equally long-lived.
  const char* Caption1;
  const char* Caption2;
  const char* SubCaption;
  const char* Units;
  std::vector<const char*> Desc;
  std::vector<TLink> Links;
  std::vector<TView> Views;
};

// Catalogue copies this list when it is first called, so that call must come after this file's own
// globals have been initialised.
const std::vector<TView> kMoneyViews = {FarmView("Profit & Loss"), FarmView("Cash Forecast"),
                                        FarmView("Gross Margin")};

void AddLink(TLinkList& ALinks, TLink ALink) {
  // There is no default case: a new TLink value adds no link until it gets a case here.
  switch (ALink) {
    case lkKnowledgeHub: ALinks.AddKnowledgeHub(); break;
    case lkEconomic: ALinks.AddEconomic(); break;
    case lkFeedSmart: ALinks.AddFeedSmart(); break;
    case lkDeerHub: ALinks.AddDeerHub(); break;
    case lkWeaningToMating: ALinks.AddWeaningToMatingSheep(); break;
    case lkLambingCalculator: ALinks.AddStandard("BLNZ Lambing Calculator"); break;
  }
}

// ANum ÷ ADen in double; 0 for a zero denominator (only reached for a card that is missing anyway).
double Quotient(double ANum, double ADen) { return ADen == 0 ? 0 : ANum / ADen; }

void SetValue(TZelkKpi& AKpi, bool AMissing, double AValue) {
  // A missing card carries 0 whatever was computed, so a reader has to test Missing to tell it
  // from a true zero.
  AKpi.Missing = AMissing;
  AKpi.Value = AMissing ? 0.0f : static_cast<float>(AValue);
}

// One line of a card's working with its operand AValue ÷ ADenom.
TCalcRow& Line(TZelkKpi& AKpi, const char* ASymbol, const char* ACaption, const std::string& AFormat,
               const char* AUnits, double AValue, double ADenom = 1) {
  // The row belongs to the card's equation; the card functions use the returned reference within
  // the same statement, to set its solution or its group.
  TCalcRow& row = AKpi.Equation.Add(ASymbol, ACaption);
  row.Operand.Apply(AFormat, AUnits, static_cast<float>(AValue), static_cast<float>(ADenom));
  return row;
}

void Then(TCalcRow& ARow, const std::string& AFormat, const char* AUnits, double AValue, double ADenom = 1) {
  // The solution is the running result after this row. It is worked out from the raw numerator and
  // denominator passed in, not from the rows above, so each caller must pass the combined figures
  // up to that point.
  ARow.Solution.Apply(AFormat, AUnits, static_cast<float>(AValue), static_cast<float>(ADenom));
}

TCalcRow& Grouped(TCalcRow& ARow, int AGroup) {
  ARow.Group = AGroup;
  return ARow;
}

// The whole-farm money cards: an amount per farm area, in the farm's currency.
void PerFarmArea(TZelkKpi& AKpi, const TFigures& AF, float AAmount) {
  // Format is set first because the cards that call this reuse it for the lines of their working.
  // An area of zero or less makes the card missing; otherwise $120,000 over 400 ha gives 300.
  AKpi.Format = AF.DollarSign + "0,";
  SetValue(AKpi, AF.Area <= 0, Quotient(AAmount, AF.Area));
}

// EBIT is taken as given and not recomputed: EFS and the management wage only appear in the
// working, so the figures must already agree for its subtraction to hold.
void Card1(TZelkKpi& AKpi, const TFigures& AF) {
  PerFarmArea(AKpi, AF, AF.EBIT);
  Line(AKpi, "", "EFS", AKpi.Format, "", AF.EFS);
  Line(AKpi, "-", "Management Wage", AKpi.Format, "", AF.MgtWage);
  Line(AKpi, "=", "EBITRm", AKpi.Format, "", AF.EBIT);
  Then(Line(AKpi, "÷", "Farm Area", "0,", "ha", AF.Area), AKpi.Format, "/ha", AF.EBIT, AF.Area);
}

void Card2(TZelkKpi& AKpi, const TFigures& AF) {
  PerFarmArea(AKpi, AF, AF.Revenue);
  Line(AKpi, "", "Revenue", AKpi.Format, "", AF.Revenue);
  Then(Line(AKpi, "÷", "Farm Area", "0,", "ha", AF.Area), AKpi.Format, "/ha", AF.Revenue, AF.Area);
}

void Card3(TZelkKpi& AKpi, const TFigures& AF) {
  PerFarmArea(AKpi, AF, AF.Expenses);
  Line(AKpi, "", "Farm Working Expenditure", AKpi.Format, "", AF.Expenses);
  Then(Line(AKpi, "÷", "Farm Area", "0,", "ha", AF.Area), "0.00,", "", AF.Expenses, AF.Area);
}

void Card4(TZelkKpi& AKpi, const TFigures& AF) {
  // Only a revenue of exactly 0 has no ratio: a loss of revenue gives a negative one.
  SetValue(AKpi, AF.Revenue == 0, Quotient(AF.Expenses, AF.Revenue) * 100);
  // A local format serves the money lines, since the card's own value is a percentage and its
  // Format is left as it is. Expenses of $60,000 on a revenue of $100,000 show 0.60 and then 60 %.
  const std::string money = AF.DollarSign + "0,";
  Line(AKpi, "", "Farm Working Expenditure", money, "", AF.Expenses);
  Then(Line(AKpi, "÷", "Gross Farm Revenue", money, "", AF.Revenue), "0.00,", "", AF.Expenses, AF.Revenue);
  Then(Line(AKpi, "x", "", "0,", "", 100), "0%,", "", double{AF.Expenses} * 100, AF.Revenue);
}

void Card5(TZelkKpi& AKpi, const TFigures& AF) {
  SetValue(AKpi, AF.Area <= 0, Quotient(AF.NetProduction, AF.Area));
  Line(AKpi, "", "Carcass Wt Gain", "0,", "kg", AF.CarcassGain);
  // Fleece and velvet rows appear only when there is a gain, so a farm without sheep or deer
  // products shows the carcass row alone.
  if (AF.FleeceGain > 0) Line(AKpi, "+", "Fleece Wt Gain", "0,", "kg", AF.FleeceGain);
  if (AF.VelvetGain > 0) Line(AKpi, "+", "Velvet Wt Gain", "0,", "kg", AF.VelvetGain);
  // The subtotal goes on whichever row was added last: carcass, fleece or velvet. The carcass row
  // is always there, so Last has a row to return.
  Then(*AKpi.Equation.Last(), "0,", "kg", AF.NetProduction);
  Then(Line(AKpi, "÷", "Farm Area", "0,", "ha", AF.Area), "0,", "kg/ha", AF.NetProduction, AF.Area);
}

// Live-weight gain per head per day of a species' enterprises: kg/day for cattle, g/day for sheep and deer.
void GrowthCard(TZelkKpi& AKpi, const TSpeciesFigures& AS, int32_t ADays, bool AGrams) {
  // Head times days is the common denominator, and either factor at zero makes the card missing. A
  // gain of 36,500 kg by 200 head over 365 days is 36,500 / 73,000 = 0.5 kg a day, or 500 when
  // AGrams scales it to grams.
  const double headDays = double{AS.MeanHead} * ADays;
  const double scale = AGrams ? 1000 : 1;
  SetValue(AKpi, headDays <= 0, Quotient(AS.LiveWtGain * scale, headDays));
  Line(AKpi, "", "Total Live Weight Gain", "0,", "kg", AS.LiveWtGain);
  // First step of the working, gain per head over the whole range: 182.5 kg in that example. With
  // AGrams it keeps one decimal.
  Then(Line(AKpi, "÷", "Average Number", "0,", "", AS.MeanHead), AGrams ? "0.0," : "0,", "kg", AS.LiveWtGain,
       AS.MeanHead);
  // Divides the total by head days again rather than the rounded step above by the days, so
  // rounding does not build up along the working.
  Then(Line(AKpi, "÷", "Days", "0,", "", ADays), "0.00,", "kg/d", AS.LiveWtGain, headDays);
  if (AGrams) Then(Line(AKpi, "x", "1000", "0,", "", 1000), "0,", "g/d", double{AS.LiveWtGain} * 1000, headDays);
}

// Weaned (or tailed) per female mated, for cattle and deer: the figure over the mated, times 100.
void WeaningCard(TZelkKpi& AKpi, int32_t AWeaned, int32_t AMated, const char* AWeanedCaption,
                 const char* AMatedCaption) {
  // Writes the working only. The card's value is set by the caller, because cattle and deer differ
  // in when the card counts as missing.
  Line(AKpi, "", AWeanedCaption, "0,", "", AWeaned);
  Then(Line(AKpi, "÷", AMatedCaption, "0,", "", AMated), "0.00", "", AWeaned, AMated);
  Then(Line(AKpi, "x", "100", "0,", "", 100), "0%,", "", AWeaned * 100.0, AMated);
}

// Weight weaned per weight mated, in percent. ACowHerd writes the cattle working, whose mean weights multiply.
void EfficiencyCard(TZelkKpi& AKpi, const TSpeciesFigures& AS, const char* AWeaned, const char* AMated,
                    bool ACowHerd) {
  // Uses total weights, so numbers and mean weights cancel out of the value. With 40 calves
  // weighing 8,000 kg from 50 cows weighing 25,000 kg, the result is 32 %.
  SetValue(AKpi, AS.MateWt <= 0, Quotient(AS.WeanWt * 100.0, AS.MateWt));
  const char* times = ACowHerd ? "x" : "";
  // Group 1 holds the weaned side and group 2 the mated side; each shows a number, a mean weight
  // and their product. The mean is the total over the number, 8,000 / 40 = 200 kg here, so the
  // product returns to the total used below.
  Grouped(Line(AKpi, "", AWeaned, "0,", "", AS.Weaned), 1);
  Then(Grouped(Line(AKpi, times, ACowHerd ? "Avg. Wean Wt" : "Mean Wean Wt", "0,", "kg", AS.WeanWt, AS.Weaned), 1),
       "0,", "kg", AS.WeanWt);
  Grouped(Line(AKpi, "", AMated, "0,", "", AS.Mated), 2);
  Then(Grouped(Line(AKpi, times, ACowHerd ? "Avg. Mate Wt" : "Mean Mate Wt", "0,", "kg", AS.MateWt, AS.Mated), 2),
       "0,", "kg", AS.MateWt);
  // The two totals are repeated outside the groups as the operands of the final division.
  Line(AKpi, "", "Total Wt Weaned", "0,", "kg", AS.WeanWt);
  Line(AKpi, "÷", "Total Wt Mated", "0,", "kg", AS.MateWt);
  Then(Line(AKpi, "x", "100", "0,", "", 100), "0%,", "", AS.WeanWt * 100.0, AS.MateWt);
}

void Card6(TZelkKpi& AKpi, const TFigures& AF) {
  // Two decimals, as the value is in kilograms a day; the sheep and deer growth cards work in
  // grams and leave Format alone.
  AKpi.Format = "0.00,";
  GrowthCard(AKpi, AF.Beef, AF.Days, false);
}

void Card7(TZelkKpi& AKpi, const TFigures& AF) {
  // Missing without a mating weight, as the efficiency card; the working still shows calves and cows.
  SetValue(AKpi, AF.Beef.MateWt <= 0 || AF.Beef.Mated <= 0, Quotient(AF.Beef.Weaned * 100.0, AF.Beef.Mated));
  WeaningCard(AKpi, AF.Beef.Weaned, AF.Beef.Mated, "Calves Weaned", "Cows Mated");
}

void Card8(TZelkKpi& AKpi, const TFigures& AF) {
  EfficiencyCard(AKpi, AF.Beef, "Calves Weaned", "Cows Mated", true);
}

void Card9(TZelkKpi& AKpi, const TFigures& AF) {
  // Gain from birth to slaughter, divided by the age in days below and scaled to grams: 40 kg at
  // sale less 4 kg at birth over 120 days is 300 g a day.
  const double gain = double{AF.MeanSaleLiveWt} - AF.MeanBirthWt;
  SetValue(AKpi, AF.MeanSaleAge <= 0, Quotient(gain * 1000, AF.MeanSaleAge));
  Grouped(Line(AKpi, "", "Lambs sold to works", "0,", "", AF.LambsSold), 1);
  // These rows derive the mean weights from totals and numbers of lambs, while the gain uses the
  // mean fields directly, so the two must agree for the working to add up.
  Line(AKpi, "", "Mean Live Wt at slaughter", "0.0,", "kg", AF.LambsSoldLiveWt, AF.LambsSold);
  Then(Line(AKpi, "-", "Mean Birth Wt", "0.0,", "kg", AF.LambsBornWt, AF.LambsBorn), "0.0,", "kg", gain);
  Then(Line(AKpi, "÷", "Mean Age at slaughter", "0,", "days", AF.MeanSaleAge), "0.00,", "kg/d", gain,
       AF.MeanSaleAge);
  Then(Line(AKpi, "x", "1000", "0,", "", 1000), "0,", "g/d", gain * 1000, AF.MeanSaleAge);
}

void Card10(TZelkKpi& AKpi, const TFigures& AF) { GrowthCard(AKpi, AF.Sheep, AF.Days, true); }

void Card11(TZelkKpi& AKpi, const TFigures& AF) {
  const TSpeciesFigures& sheep = AF.Sheep;
  // The divisor is TailMated, not the Mated that the efficiency card uses. The result can pass
  // 100: 1,300 lambs tailed from 1,000 ewes is 130 %.
  SetValue(AKpi, sheep.TailMated < 1, Quotient(sheep.Tailed * 100.0, sheep.TailMated));
  Line(AKpi, "", "Lambs Tailed", "0,", "", sheep.Tailed);
  Line(AKpi, "÷", "Ewes Mated", "0,", "", sheep.TailMated);
  Then(Line(AKpi, "x", "100", "0,", "", 100), "0%,", "", sheep.Tailed * 100.0, sheep.TailMated);
}

void Card12(TZelkKpi& AKpi, const TFigures& AF) {
  EfficiencyCard(AKpi, AF.Sheep, "Lambs Weaned", "Ewes Mated", false);
}

void Card13(TZelkKpi& AKpi, const TFigures& AF) {
  const TSpeciesFigures& sheep = AF.Sheep;
  // Signed, so more lambs weaned than scanned give a negative loss. With 1,500 scanned and 1,200
  // weaned, 300 are lost, which is 20 % of those scanned.
  const int32_t lost = sheep.Scanned - sheep.Weaned;
  SetValue(AKpi, sheep.Scanned < 1, Quotient(lost * 100.0, sheep.Scanned));
  Line(AKpi, "", "Ewes Mated", "0,", "", sheep.Mated);
  // Lambs per ewe is scanned over mated, so multiplying by the ewes mated leads back to the
  // scanned number. The ewes are there for the working and do not affect the card's value.
  Then(Line(AKpi, "x", "Lambs Scanned per Ewe", "0.00,", "", sheep.Scanned, sheep.Mated), "0,", "", sheep.Scanned);
  Then(Line(AKpi, "-", "Lambs Weaned", "0,", "", sheep.Weaned), "0,", "", lost);
  Then(Line(AKpi, "÷", "Lambs Scanned", "0,", "", sheep.Scanned), "0.00,", "", lost, sheep.Scanned);
  Then(Line(AKpi, "x", "100", "0,", "", 100), "0%,", "", lost * 100.0, sheep.Scanned);
}

void Card14(TZelkKpi& AKpi, const TFigures& AF) { GrowthCard(AKpi, AF.Deer, AF.Days, true); }

void Card15(TZelkKpi& AKpi, const TFigures& AF) {
  // Tests only the number mated, where the cattle card also asks for a mating weight.
  SetValue(AKpi, AF.Deer.Mated < 1, Quotient(AF.Deer.Weaned * 100.0, AF.Deer.Mated));
  WeaningCard(AKpi, AF.Deer.Weaned, AF.Deer.Mated, "Fawns Weaned", "Hinds Mated");
}

void Card16(TZelkKpi& AKpi, const TFigures& AF) {
  EfficiencyCard(AKpi, AF.Deer, "Fawns Weaned", "Hinds Mated", false);
}

struct TCard {
  int Band;  // 1 or 2
  int Col;
  TCardText Text;
  // Sets the card's value and its working, and its Format where the card needs one; AddCard calls
  // it after the texts, position and colour are in place.
  void (*Work)(TZelkKpi&, const TFigures&);
};

struct TGroupSpec {
  const char* Caption;
  TColour Color;
  std::vector<TCard> Cards;
};

// Built on the first call and shared by every fill afterwards, so it must hold nothing that
// depends on a plan. The group order is tied to the presence flags in Fill, and within a group the
// cards of band 1 must come before those of band 2.
const std::vector<TGroupSpec>& Catalogue() {
  static const std::vector<TGroupSpec> groups = {
      {"Whole Farm",
       kWholeFarmColor,
       {{1, 2,
         {"EBITRm", "", "Per farm area", "/ha",
          {"Earnings before Interest, Tax, & Rent, with Manager\u2019s salary deducted.",
           "The profitability of the business."},
          {lkKnowledgeHub},
          {FarmView("Profit & Loss"), FarmView("Cash Forecast")}},
         Card1},
        {1, 8,
         {"Gross Farm", "Revenue", "Per farm area", "/ha", {"Revenue generated per farm ha."}, {lkEconomic},
          kMoneyViews},
         Card2},
        {1, 14,
         {"Farm Working", "Expenditure", "Per farm area", "/ha", {"Expenses incurred per farm ha."},
          {lkKnowledgeHub}, kMoneyViews},
         Card3},
        {2, 5,
         {"Farm Working", "Expenditure Ratio", "Percent of revenue", "%",
          {"A ratio of your expenditure against your gross income."}, {lkKnowledgeHub}, kMoneyViews},
         Card4},
        {2, 11,
         {"Net", "Production", "Per farm area", "kg/ha",
          {"Net kg per hectare, of all animal products produced on farm."},
          {lkKnowledgeHub},
          {FarmView("Production"), FarmView("Production Rec.")}},
         Card5}}},
      {"Cattle",
       kCattleColor,
       {{1, 2,
         {"Live Weight", "Gain", nullptr, "kg/day", {"A key KPI showing cattle growth rates."},
          {lkKnowledgeHub, lkFeedSmart}, {SpeciesView("Production", spBeef, false)}},
         Card6},
        {1, 8,
         {"Calving", "%", "Calves tailed per cow mated", "%", {kReproduction}, {lkKnowledgeHub},
          {SpeciesView("Reproduction", spBeef, true)}},
         Card7},
        {1, 14,
         {"Cow Herd", "Efficiency", "Kg weaned per kg mated", "%", {kHerdEfficiency}, {lkFeedSmart},
          {SpeciesView("Reproduction", spBeef, true)}},
         Card8}}},
      {"Sheep",
       kSheepColor,
       {{1, 2,
         {"Live Weight", "Gain", "Birth to slaughter", "g/day", {"A key measure showing lamb growth rates."},
          {lkKnowledgeHub},
          {SpeciesView("Reproduction", spSheep, true), SpeciesView("Sales", spSheep, true)}},
         Card9},
        {1, 8,
         {"Live Weight", "Gain", nullptr, "g/day", {"A key KPI showing sheep growth rates."},
          {lkKnowledgeHub, lkFeedSmart}, {SpeciesView("Production", spSheep, false)}},
         Card10},
        {1, 14,
         {"Lambing", "%", "Lambs tailed per ewe mated", "%", {kReproduction},
          {lkLambingCalculator, lkKnowledgeHub, lkWeaningToMating}, {SpeciesView("Reproduction", spSheep, true)}},
         Card11},
        {2, 5,
         {"Ewe Flock", "Efficiency", "Kg weaned per kg mated", "%", {kFlockEfficiency},
          {lkFeedSmart, lkWeaningToMating}, {SpeciesView("Reproduction", spSheep, true)}},
         Card12},
        {2, 11,
         {"Lamb", "Losses", "Scanning to weaning", "%",
          {"A measure of the number of lambs weaned versus the potential number of lambs which could have been "
           "weaned"},
          {lkKnowledgeHub, lkWeaningToMating},
          {SpeciesView("Reproduction", spSheep, true)}},
         Card13}}},
      {"Deer",
       kDeerColor,
       {{1, 2,
         {"Live Weight", "Gain", nullptr, "g/day", {"A key KPI showing deer growth rates."}, {lkDeerHub},
          {SpeciesView("Production", spDeer, false)}},
         Card14},
        {1, 8,
         {"Weaning", "%", "Fawns weaned per hind mated", "%", {kReproduction}, {lkDeerHub},
          {SpeciesView("Reproduction", spDeer, true)}},
         Card15},
        {1, 14,
         {"Hind Herd", "Efficiency", "Kg weaned per kg mated", "%", {kHerdEfficiency}, {lkDeerHub},
          {SpeciesView("Reproduction", spDeer, true)}},
         Card16}}}};
  return groups;
}

void AddCard(TZelkGroup& AGroup, const TCard& ACard, int ARow, TColour AColor, const TFigures& AF) {
  // The card is created inside the group and filled in place, so cards appear in catalogue order.
  TZelkKpi& kpi = AGroup.Add();
  const TCardText& text = ACard.Text;
  kpi.Caption1 = text.Caption1;
  kpi.Caption2 = text.Caption2;
  kpi.SubCaption = text.SubCaption ? text.SubCaption : AF.Range;
  kpi.Units = text.Units;
  kpi.Row = ARow;
  kpi.Col = ACard.Col;
  kpi.Color = AColor;
  for (const char* line : text.Desc) kpi.Desc.emplace_back(line);
  for (const TLink link : text.Links) AddLink(kpi.Links, link);
  for (const TView& view : text.Views) {
    TZkReport& report = kpi.Reports.Add();
    report.Title = view.Title;
    // Whole-farm views leave the report's species unset.
    if (!view.WholeFarm) report.SetSpecies(view.Species);
    report.IsRepro = view.Repro;
  }
  ACard.Work(kpi, AF);
  // Runs after Work because that is what adds the rows. The last row's solution is the card's
  // final result and takes the card colour; a working without rows is left alone.
  if (TCalcRow* last = kpi.Equation.Last()) last->Solution.SetColor(kpi.Color);
}

}  // namespace

void TZelkData::Fill(const TZelkFigures& AFigures) {
  // Empties the data first, so a repeated fill replaces the groups instead of adding to them.
  Clear();
  // Indexed in step with the catalogue: whole farm, cattle, sheep, deer. A new or moved group
  // needs the same change here, or groups would be shown by another's flag.
  const bool present[] = {true, AFigures.AnyBeef, AFigures.AnySheep, AFigures.AnyDeer};
  const std::vector<TGroupSpec>& catalogue = Catalogue();
  int row = 1;
  for (size_t g = 0; g < catalogue.size(); ++g) {
    // A skipped group takes up no rows, so the groups after it move up.
    if (!present[g]) continue;
    const TGroupSpec& spec = catalogue[g];
    TZelkGroup& group = AddGroup();
    group.Caption = spec.Caption;
    // The group starts one row above its first cards. On a full farm the whole-farm group has
    // MinRow 0, cards in rows 1 and 8 and MaxRow 13, and cattle follow with MinRow 14 and cards in
    // row 15.
    group.MinRow = row - 1;
    int band = 1;
    for (const TCard& card : spec.Cards) {
      // Moves down only when the band changes, so cards of a band share a row. Cards listed out of
      // band order would open a further row each time the band switched.
      if (card.Band != band) {
        row += kBandRows;
        band = card.Band;
      }
      AddCard(group, card, row, spec.Color, AFigures);
    }
    // Steps past the group's last band to the first card row of the next group; MaxRow is two
    // less, just above that group's MinRow.
    row += kBandRows;
    group.MaxRow = row - 2;
  }
  // The same as the MinRow a further group would have had: 14 with the whole-farm group alone, 42
  // with all four.
  FMaxRow = row - 1;
}
