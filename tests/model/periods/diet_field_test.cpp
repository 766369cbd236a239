#include "model/periods/diet_field.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

namespace {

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
  a.AddAdjacent(b, true, true);
  EXPECT_FLOAT_EQ(a.GetMainPct(), 0.5f);
  EXPECT_FLOAT_EQ(a.GetBoughtPct(), 0.5f);
  EXPECT_EQ(a.GetPasture().GetEaten().GetDM().GetTotal(), 200);

  // AddFrom weighs the shares by daily values.
  TDietField c(nullptr);
  c.SetDays(5);
  c.SetMainPct(0.2f);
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
  EXPECT_EQ(lines.substr(0, 28), "Intake.Net\nIntake.Net.Daily\n");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 14);
}
