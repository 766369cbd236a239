/*
 * Checks an intake field made of an eaten and a removed part, each holding ME and DM totals.
 * Utilisation, quality and waste come from those totals, so the tests set a few and read the rest
 * back. Adding, clearing and listing reach the same four leaves.
 */
#include "model/periods/intake_field.h"

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

TEST(IntakeField, UtilisationFromEatenAndRemoved) {
  TIntakeField field(nullptr);
  // With nothing removed there is no ratio to take, so utilisation reads 1.
  EXPECT_EQ(field.GetUtil(), 1);
  field.GetEaten().GetME().SetTotal(80);
  field.GetRemoved().GetME().SetTotal(100);
  EXPECT_FLOAT_EQ(field.GetUtil(), 0.8f);
  // Eaten ME stays at 80 and removed ME is derived from it: 80 / 0.5 = 160.
  field.SetUtil(0.5f);
  EXPECT_FLOAT_EQ(field.GetRemoved().GetME().GetTotal(), 160);
  // Zero can't be divided by, so removed ME keeps its last value.
  field.SetUtil(0);
  EXPECT_FLOAT_EQ(field.GetRemoved().GetME().GetTotal(), 160);
}

TEST(IntakeField, QualityWritesBothParts) {
  TIntakeField field(nullptr);
  field.GetEaten().GetME().SetTotal(110);
  field.GetRemoved().GetME().SetTotal(220);
  // ME is held and DM follows in both parts: 110 / 11 and 220 / 11.
  field.SetQual(11);
  EXPECT_FLOAT_EQ(field.GetEaten().GetDM().GetTotal(), 10);
  EXPECT_FLOAT_EQ(field.GetRemoved().GetDM().GetTotal(), 20);
  EXPECT_FLOAT_EQ(field.GetQual(), 11);
}

TEST(IntakeField, MeasuresAndWaste) {
  TIntakeField field(nullptr);
  field.SetDays(1);
  field.GetEaten().GetME().SetTotal(108);
  field.GetRemoved().GetME().SetTotal(216);
  field.GetEaten().GetDM().SetTotal(9);
  EXPECT_EQ(&field.GetByMeasure(fmDM), &field.GetRemoved().GetDM());
  EXPECT_EQ(&field.GetByMeasure(fmUtilDM), &field.GetEaten().GetDM());
  EXPECT_EQ(&field.GetByMeasure(fmUtilME), &field.GetEaten().GetME());
  // Standard DM comes from eaten ME at 10.8 per unit, 108 / 10.8 = 10, not from the 9 of eaten DM.
  EXPECT_FLOAT_EQ(field.GetByMeasure(fmUtilStdDM).GetTotal(), 10);
  for (TFeedMeasure measure : {fmUnits, fmTDM, fmUtilTDM, fmME, fmStdDM, fmWM, fmTWM}) {
    try {
      field.GetByMeasure(measure);
      ADD_FAILURE() << "measure " << int(measure) << " accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "measure not supported");
    }
  }
  // Waste is removed less eaten: 216 - 108.
  EXPECT_FLOAT_EQ(field.GetWaste(icME, 'T'), 108);
  EXPECT_EQ(field.GetByCode(iuEaten), &field.GetEaten());
  EXPECT_EQ(field.GetByCode(iuRemoved), &field.GetRemoved());
  EXPECT_EQ(field.GetByCode(static_cast<TIntakeUtil>(7)), nullptr);
}

TEST(IntakeField, CombinesThroughItsChildren) {
  TIntakeField a(nullptr), b(nullptr);
  a.SetDays(10);
  b.SetDays(10);
  b.GetEaten().GetME().SetTotal(50);
  b.GetRemoved().GetDM().SetTotal(7);
  a.AddAdjacent(b, true, true);
  // The flags differ between the two calls, yet each adds b's full totals.
  a.AddAdjacent(b, false, false);
  EXPECT_EQ(a.GetEaten().GetME().GetTotal(), 100);
  EXPECT_EQ(a.GetRemoved().GetDM().GetTotal(), 14);
  a.Clear();
  EXPECT_EQ(a.GetEaten().GetME().GetTotal(), 0);
  EXPECT_EQ(a.GetRemoved().GetDM().GetTotal(), 0);
  std::ostringstream help;
  a.ListAllColumns(help, "Feed", "", true);
  EXPECT_EQ(help.str(),
            "Feed.Eaten.ME[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze|UWGraze}Ha}}]\n"
            "Feed.Eaten.DM[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze|UWGraze}Ha}}]\n"
            "Feed.Removed.ME[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze|UWGraze}Ha}}]\n"
            "Feed.Removed.DM[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze|UWGraze}Ha}}]\n");
}
