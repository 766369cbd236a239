/*
 * Checks a diet made of pasture, supplement and deficit, each with energy and dry matter eaten and
 * removed, and the total, net figure and shares drawn from them. The diet holds its part values in
 * an array until a part is read, and both forms must give equal results. The early tests use small
 * figures worked by hand. The large one near the end puts a diet beside three plain intake nodes
 * under the same root, runs the same operation on both and compares them exactly, so the nodes
 * serve as the reference for the diet's own arithmetic.
 */
#include "model/periods/diet_field.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

namespace {

// The order is eaten then removed, with energy before dry matter in both; four floats in a row let
// a swap pass the compiler.
void SetPart(TIntakeField& APart, float AEatenME, float AEatenDM, float ARemovedME, float ARemovedDM) {
  APart.GetEaten().GetME().SetTotal(AEatenME);
  APart.GetEaten().GetDM().SetTotal(AEatenDM);
  APart.GetRemoved().GetME().SetTotal(ARemovedME);
  APart.GetRemoved().GetDM().SetTotal(ARemovedDM);
}

}  // namespace

TEST(DietField, TotalIsPastureAndSupplementWithoutDeficit) {
  TDietField diet(nullptr);
  diet.SetDays(10);
  SetPart(diet.GetPasture(), 1000, 90, 1200, 110);
  SetPart(diet.GetSupplement(), 500, 50, 600, 60);
  SetPart(diet.GetDeficit(), 77, 7, 77, 7);
  TIntakeField& total = diet.GetTotal();
  EXPECT_EQ(total.GetEaten().GetME().GetTotal(), 1500);
  EXPECT_EQ(total.GetEaten().GetDM().GetTotal(), 140);
  EXPECT_EQ(total.GetRemoved().GetME().GetTotal(), 1800);
  EXPECT_EQ(total.GetRemoved().GetDM().GetTotal(), 170);
  EXPECT_EQ(total.GetDays(), 10);
  // Recomputed on every reading.
  diet.GetSupplement().GetEaten().GetME().SetTotal(0);
  EXPECT_EQ(diet.GetTotal().GetEaten().GetME().GetTotal(), 1000);
  EXPECT_EQ(diet.GetTotDMEaten(false), 140);
  EXPECT_EQ(diet.GetTotDMEaten(true), 14);
}

TEST(DietField, NetIsClampedAtZero) {
  TDietField diet(nullptr);
  diet.GetPasture().GetEaten().GetME().SetTotal(108);
  // Net is the pasture's eaten energy divided by kStdQuality, and the supplement has no part in
  // it; a negative result is held at 0.
  EXPECT_FLOAT_EQ(diet.GetNetX().GetTotal(), 10);
  diet.GetPasture().GetEaten().GetME().SetTotal(-108);
  EXPECT_EQ(diet.GetNetX().GetTotal(), 0);
}

TEST(DietField, SharesCombineByDryMatter) {
  TDietField a(nullptr), b(nullptr);
  for (TDietField* diet : {&a, &b}) {
    diet->SetDays(10);
    SetPart(diet->GetPasture(), 1000, 100, 1000, 100);
    SetPart(diet->GetSupplement(), 0, 20, 0, 20);
  }
  a.SetMainPct(1);
  b.SetMainPct(0);
  a.SetBoughtPct(0.25f);
  b.SetBoughtPct(0.75f);
  EXPECT_EQ(a.GetMainDMEaten(false), 120);
  EXPECT_EQ(a.GetBoughtSuppDM(false), 5);
  // Both diets ate 120 in all and 20 of supplement, so the weights are equal: the main share is (1
  // × 120 + 0 × 120) / 240, the bought share (0.25 × 20 + 0.75 × 20) / 40.
  a.AddAdjacent(b, true, true);
  EXPECT_FLOAT_EQ(a.GetMainPct(), 0.5f);
  EXPECT_FLOAT_EQ(a.GetBoughtPct(), 0.5f);
  EXPECT_EQ(a.GetPasture().GetEaten().GetDM().GetTotal(), 200);

  // AddFrom weighs the shares by daily values.
  TDietField c(nullptr);
  c.SetDays(5);
  c.SetMainPct(0.2f);
  // With a weight of 0, the share of 0.2 gives way completely to b's 0. The dry matter comes at
  // b's 10 a day over c's 5 days, hence 50.
  c.AddFrom(b);  // c has no dry matter of its own
  EXPECT_FLOAT_EQ(c.GetMainPct(), 0);
  EXPECT_FLOAT_EQ(c.GetPasture().GetEaten().GetDM().GetTotal(), 50);
  // Without dry matter on either side the shares stay.
  TDietField d(nullptr), e(nullptr);
  d.SetMainPct(0.3f);
  d.AddAdjacent(e, true, true);
  EXPECT_FLOAT_EQ(d.GetMainPct(), 0.3f);
}

TEST(DietField, DeficitsAreTheUnmetShareOfPasture) {
  TDietField diet(nullptr);
  SetPart(diet.GetPasture(), 1000, 100, 1200, 120);
  diet.CalculateDeficits(1);
  EXPECT_EQ(diet.GetDeficit().GetEaten().GetME().GetTotal(), 0);
  EXPECT_EQ(diet.GetDeficit().GetRemoved().GetDM().GetTotal(), 0);
  // The argument is the share of pasture that was met: 1 − 0.75 leaves a quarter of each of the
  // four values, 250 of 1000 for eaten energy.
  diet.CalculateDeficits(0.75f);
  EXPECT_EQ(diet.GetDeficit().GetEaten().GetME().GetTotal(), 250);
  EXPECT_EQ(diet.GetDeficit().GetEaten().GetDM().GetTotal(), 25);
  EXPECT_EQ(diet.GetDeficit().GetRemoved().GetME().GetTotal(), 300);
  EXPECT_EQ(diet.GetDeficit().GetRemoved().GetDM().GetTotal(), 30);
}

TEST(DietField, PartsKeepSharesThroughSplitsAndCopies) {
  TDietField diet(nullptr), copy(nullptr);
  diet.SetDays(10);
  SetPart(diet.GetPasture(), 100, 10, 100, 10);
  diet.SetMainPct(0.4f);
  diet.SetBoughtPct(0.6f);
  // Keeping 5 of 10 days halves the amounts and ScaleBy(2) brings them back. The shares are
  // ratios, so the cut, the scaling and Clear leave them alone.
  diet.KeepFirst(5);
  EXPECT_EQ(diet.GetPasture().GetEaten().GetME().GetTotal(), 50);
  diet.ScaleBy(2);
  EXPECT_EQ(diet.GetPasture().GetEaten().GetDM().GetTotal(), 10);
  EXPECT_EQ(diet.GetMainPct(), 0.4f);
  copy.CopyFrom(diet);
  EXPECT_EQ(copy.GetBoughtPct(), 0.6f);
  EXPECT_EQ(copy.GetPasture().GetEaten().GetME().GetTotal(), 100);
  diet.Clear();
  EXPECT_EQ(diet.GetPasture().GetEaten().GetME().GetTotal(), 0);
  EXPECT_EQ(diet.GetMainPct(), 0.4f);
  diet.GetTotal();
  diet.GetNetX();
  diet.SetDays(20);
  EXPECT_EQ(diet.GetNetX().GetDays(), 20);
  EXPECT_EQ(diet.GetTotal().GetEaten().GetDays(), 20);
}

TEST(DietField, PathsNamePartsWithoutCase) {
  TDietField diet(nullptr);
  diet.SetDays(10);
  SetPart(diet.GetSupplement(), 540, 50, 540, 50);
  SetPart(diet.GetPasture(), 1080, 100, 1080, 100);
  // A failed search returns false and puts a message with the first unmatched name into out. A
  // path that stops at a value, like Total.Removed.ME, gives its total: 540 + 1080.
  const struct {
    const char* path;
    bool found;
    const char* want;
  } kCases[] = {{"SUPPLEMENT.Eaten.DM.daily", true, "5.00"},
                {"supplement.eaten.dm.Daily", true, "5.00"},
                {"Net.total", true, "100"},
                {"Total.Removed.ME", true, "1620"},
                {"deficit.Eaten.ME.Total", true, "0"},
                {"Crop.Eaten.ME", false, "Crop not found"},
                {"Pasture.Wasted.ME", false, "Wasted not found"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    std::string out;
    EXPECT_EQ(diet.StringByName(c.path, out), c.found);
    EXPECT_EQ(out, c.want);
  }
}

TEST(DietField, ListsItsPartsInOrder) {
  TDietField diet(nullptr);
  std::ostringstream out;
  diet.ListAllColumns(out, "Intake", "Eaten.ME.Total", false);
  EXPECT_EQ(out.str(),
            "Intake.Pasture.Eaten.ME.Total\nIntake.Supplement.Eaten.ME.Total\nIntake.Deficit.Eaten.ME.Total\n"
            "Intake.Total.Eaten.ME.Total\n");
  std::ostringstream net;
  diet.ListAllColumns(net, "Intake", "Net", false);
  const std::string lines = net.str();
  // The two expected lines are 28 characters long, line breaks included. The first is the bare
  // name Net, with no Total after it.
  EXPECT_EQ(lines.substr(0, 28), "Intake.Net\nIntake.Net.Daily\n");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 14);
}

namespace {

// These values also index TDietResults::Parts, so they must be 0, 1 and 2 in this order.
constexpr TDietPart kParts[] = {dpPasture, dpSupplement, dpDeficit};
constexpr TIntakeUtil kUtils[] = {iuEaten, iuRemoved};
constexpr TIntakeCode kCodes[] = {icME, icDM};

// Reading a part this way takes the diet out of its array form, so code that wants to keep that
// form must go through SetPartTotal and GetPartTotal instead.
TIntakeField& PartOf(TDietField& ADiet, TDietPart APart) {
  return APart == dpPasture ? ADiet.GetPasture() : APart == dpSupplement ? ADiet.GetSupplement() : ADiet.GetDeficit();
}

TSimpleField1& LeafOf(TIntakeField& APart, TIntakeUtil AUtil, TIntakeCode ACode) {
  TIntakeSubField& sub = *APart.GetByCode(AUtil);
  return ACode == icME ? sub.GetME() : sub.GetDM();
}

// The results of one period or set: a diet, and beside it under the same root the three parts as nodes of their
// own, combined by the nodes' own code, which the diet's answers must match to the bit.
struct TDietResults {
  explicit TDietResults(TDataNodeParent AParent)
      : Root(AParent),
        Diet(Root.Add<TDietField>("Diet")),
        Parts{&Root.Add<TIntakeField>("Pasture"), &Root.Add<TIntakeField>("Supplement"),
              &Root.Add<TIntakeField>("Deficit")} {}

  // Every value of both, different and not round; through the parts' nodes when ANodes, otherwise by name.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    for (TDietPart part : kParts)
      for (TIntakeUtil util : kUtils)
        for (TIntakeCode code : kCodes) {
          // The multiplier and offset give twelve different values with long fractions, so a
          // mixed-up leaf or a different rounding shows: from 123.4 the first is about 180.36.
          value = value * 1.37f + 11.3f;
          // SetPartTotal leaves the array in place, while PartOf forces nodes; ANodes thus picks
          // the form the operation will meet.
          if (ANodes)
            LeafOf(PartOf(Diet, part), util, code).SetTotal(value);
          else
            Diet.SetPartTotal(part, util, code, value);
          LeafOf(*Parts[part], util, code).SetTotal(value);
        }
    Diet.SetMainPct(ABase / 1000);
  }

  // Totals and stored values per grazed hectare, leaf by leaf, and what the diet derives from them.
  void ExpectSameAsParts() {
    for (TDietPart part : kParts)
      for (TIntakeUtil util : kUtils)
        for (TIntakeCode code : kCodes) {
          SCOPED_TRACE(testing::Message() << "part " << int(part) << " util " << int(util) << " code " << int(code));
          const TSimpleField1& want = LeafOf(*Parts[part], util, code);
          EXPECT_EQ(Diet.GetPartTotal(part, util, code), want.GetTotal());
          const TSimpleField1& got = LeafOf(PartOf(Diet, part), util, code);
          EXPECT_EQ(got.GetTotal(), want.GetTotal());
          // Compared before GetPerGrazeHa is called, since a reading can bring the stored value up
          // to date and hide a difference.
          EXPECT_EQ(got.GetStoredPerGrazeHa1(), want.GetStoredPerGrazeHa1());
          EXPECT_EQ(got.GetDays(), want.GetDays());
          EXPECT_EQ(got.GetPerGrazeHa(), want.GetPerGrazeHa());
        }
  }

  // Root stands first because members are built in the order declared, and the two below refer to
  // nodes it adds.
  TTestResultNode Root;
  TDietField& Diet;
  TIntakeField* Parts[3];
};

}  // namespace

// The diet keeps its values in an array until a part is read; combined either way, and with either side in either
// form, every value is what the parts' own nodes give.
TEST(DietField, ValuesKeptByNameCombineAsThePartsNodesDo) {
  using TOperation = std::function<void(TDietResults& AJanuary, TDietResults& AFebruary, TDietResults& ABoth)>;
  const struct {
    const char* name;
    // An operation on Root reaches the diet and the three parts in one pass. One on a single part
    // has to be written twice, for Diet and for Parts, with the same numbers.
    TOperation apply;
  } kOperations[] = {
      {"add a period into a period", [](TDietResults& A, TDietResults& B, TDietResults&) { A.Root.AddFrom(B.Root); }},
      {"add a period into a set", [](TDietResults& A, TDietResults&, TDietResults& S) { S.Root.AddFrom(A.Root); }},
      {"adjacent periods into a set",
       [](TDietResults& A, TDietResults& B, TDietResults& S) {
         S.Root.AddAdjacent(A.Root, true, false);
         S.Root.AddAdjacent(B.Root, false, true);
       }},
      {"copy a period", [](TDietResults& A, TDietResults& B, TDietResults&) { A.Root.CopyFrom(B.Root); }},
      {"copy into a set", [](TDietResults& A, TDietResults&, TDietResults& S) { S.Root.CopyFrom(A.Root); }},
      {"keep the first days", [](TDietResults& A, TDietResults&, TDietResults&) { A.Root.KeepFirst(10); }},
      {"keep the last days", [](TDietResults&, TDietResults& B, TDietResults&) { B.Root.KeepLast(5); }},
      {"scale a set",
       [](TDietResults& A, TDietResults&, TDietResults& S) {
         S.Root.AddAdjacent(A.Root, true, true);
         S.Root.ScaleBy(0.37f);
       }},
      {"scale a period after a change of total",
       [](TDietResults& A, TDietResults&, TDietResults&) {
         // The stored value per grazed hectare lags the total until read; scaling takes it as stored.
         A.Diet.SetPartTotal(dpPasture, iuEaten, icME, 5000);
         LeafOf(*A.Parts[dpPasture], iuEaten, icME).SetTotal(5000);
         A.Root.ScaleBy(3);
       }},
      {"clear", [](TDietResults& A, TDietResults&, TDietResults&) { A.Root.Clear(); }},
      {"a part's quality and utilisation",
       [](TDietResults& A, TDietResults&, TDietResults&) {
         A.Diet.SetPartQual(dpPasture, 9.7f);
         A.Parts[dpPasture]->SetQual(9.7f);
         A.Diet.SetPartUtil(dpPasture, 0.8f);
         A.Parts[dpPasture]->SetUtil(0.8f);
         // Not above 0: nothing changes.
         A.Diet.SetPartQual(dpSupplement, 0);
         A.Parts[dpSupplement]->SetQual(0);
         A.Diet.SetPartUtil(dpSupplement, -1);
         A.Parts[dpSupplement]->SetUtil(-1);
       }},
      {"copy a part",
       [](TDietResults& A, TDietResults& B, TDietResults& S) {
         A.Diet.CopyPartFrom(dpDeficit, B.Diet);
         A.Parts[dpDeficit]->CopyFrom(*B.Parts[dpDeficit]);
         S.Diet.CopyPartFrom(dpPasture, A.Diet);
         S.Parts[dpPasture]->CopyFrom(*A.Parts[dpPasture]);
       }},
      {"deficits",
       [](TDietResults& A, TDietResults&, TDietResults&) {
         // The reference repeats the deficit by hand: 1.0 − 0.6f is taken in double and the
         // product rounded to float once, as an exact comparison needs.
         A.Diet.CalculateDeficits(0.6f);
         for (TIntakeUtil util : kUtils)
           for (TIntakeCode code : kCodes)
             LeafOf(*A.Parts[dpDeficit], util, code)
                 .SetTotal(static_cast<float>(LeafOf(*A.Parts[dpPasture], util, code).GetTotal() * (1.0 - 0.6f)));
       }},
  };
  // Form 0 fills both sides by name, 1 the receivers through nodes, 2 the sources through nodes
  // and 3 both. The periods and results are built afresh for each form, as the operations change
  // them.
  for (const auto& op : kOperations)
    for (int form = 0; form < 4; ++form) {
      SCOPED_TRACE(testing::Message() << op.name << ", form " << form);
      TPeriodList list(nullptr);
      TPeriod& january = AddTestPeriod(list, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
      TPeriod& february = AddTestPeriod(list, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29));
      list.GetAll().AddPointer(&january);
      list.GetAll().AddPointer(&february);
      // A set keeps days of its own, so they are brought up to date once both periods are in.
      list.GetAll().UpdateDays();
      TDietResults a(&january), b(&february), both(&list.GetAll());
      a.Root.GrazeArea = 7;
      b.Root.GrazeArea = 13;
      both.Root.GrazeArea = 11;
      // The receivers' form from bit 0, the sources' from bit 1.
      a.Fill(123.4f, form & 1);
      b.Fill(987.6f, form & 2);
      both.Fill(55.5f, form & 1);
      op.apply(a, b, both);
      for (TDietResults* results : {&a, &b, &both}) {
        // The sum is formed in double and rounded once, because EXPECT_EQ allows no difference in
        // the last bit.
        EXPECT_EQ(results->Diet.GetTotDMEaten(true),
                  static_cast<float>(static_cast<double>(results->Parts[dpPasture]->GetEaten().GetDM().GetDaily()) +
                                     results->Parts[dpSupplement]->GetEaten().GetDM().GetDaily()));
        const float net = static_cast<float>(results->Parts[dpPasture]->GetEaten().GetME().GetTotal() / kStdQuality);
        EXPECT_EQ(results->Diet.GetNetXTotal(), std::max(net, 0.0f));
        EXPECT_EQ(results->Diet.GetNetX().GetTotal(), std::max(net, 0.0f));
        EXPECT_EQ(results->Diet.GetNetXDaily(), results->Diet.GetNetX().GetDaily());
        // Reading the total brings the pasture's and supplement's values per grazed hectare up to date, on both.
        for (TIntakeUtil util : kUtils)
          for (TIntakeCode code : kCodes) {
            TIntakeSubField& sub = *results->Diet.GetTotal().GetByCode(util);
            const TSimpleField1& total = code == icME ? sub.GetME() : sub.GetDM();
            const TSimpleField1& pasture = LeafOf(*results->Parts[dpPasture], util, code);
            const TSimpleField1& supplement = LeafOf(*results->Parts[dpSupplement], util, code);
            EXPECT_EQ(total.GetTotal(),
                      static_cast<float>(static_cast<double>(pasture.GetTotal()) + supplement.GetTotal()));
            EXPECT_EQ(total.GetStoredPerGrazeHa1(), static_cast<float>(static_cast<double>(pasture.GetPerGrazeHa1()) +
                                                                       supplement.GetPerGrazeHa1()));
          }
        // Has to follow the loop: until the readings there, stored values per grazed hectare may
        // lag on one side and not on the other.
        results->ExpectSameAsParts();
      }
    }
}

TEST(DietField, ASplitWithoutDaysIsRefusedInEitherForm) {
  for (bool nodes : {false, true}) {
    TDietField diet(nullptr);
    // Reading one part is enough to end the array form; the returned part is not needed.
    if (nodes) diet.GetPasture();
    diet.SetPartTotal(dpSupplement, iuRemoved, icDM, 12);
    // Without a parent or SetDays the diet has 0 days, so there is no share to cut by. The refusal
    // must leave the values untouched, as the 12 shows.
    EXPECT_THROW(diet.KeepFirst(1), std::logic_error);
    EXPECT_THROW(diet.KeepLast(1), std::logic_error);
    EXPECT_EQ(diet.GetSupplement().GetRemoved().GetDM().GetTotal(), 12);
  }
}
