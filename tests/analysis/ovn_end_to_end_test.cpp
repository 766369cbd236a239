// The Oresvane fill over a small farm run by the real model.
#include <gtest/gtest.h>

#include <string>

#include "analysis/ovn_data.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/sale.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/analysis_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/ovn_fields.h"
#include "support/plan_enterprises.h"
#include "support/plan_supplements.h"

namespace {

constexpr int kOvnStart = 202507;
constexpr int kOvnMonths = 12;

// A mob of the enterprise with AHead head at ALiveWt kg that sells 20 head to works on ASaleDay and is mated once.
TMob& AddMatedMob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, int AHead, float ALiveWt,
                  int ASaleDay) {
  TMob& mob = plan_enterprises::AddNamedMob(AEnterprise, AName);
  mob.SetMixedAge(true);
  mob.GetMobClass().GetSex().SetSex(ASex);
  mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
  mob.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(ALiveWt);
  auto& sale = static_cast<TSale&>(*mob.GetEvents().AddByType(etSale));
  sale.SetEventDate(ASaleDay);
  sale.GetSell().SetNumber(20);
  sale.SetDest(sdWorks);
  mob.GetMatings()->AddMating();
  mob.GetEvents().RefreshSets();
  return mob;
}

class OvnEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    for (TMonthRange* range : {&Env.Set().GetCal().GetRun(), &Env.Set().GetCal().GetDisplay()}) {
      range->SetStart1Code(kOvnStart);
      range->SetCount(kOvnMonths);
    }
    Home.GetPastureTypes().LoadDefaults();
    TPlan& plan = *Home.GetPlan();
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetName("Flats");
    block.SetArea(120);
    block.SetPastureType(Home.GetPastureTypes().GetPastureType(0));
    TAnalysisFarm::AddNitrogen(block, D(2025, 9, 15), 300, ftUrea);
    AddMatedMob(*plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep), "Ewes", sxEwe, 600, 60,
                D(2026, 1, 20));
    AddMatedMob(*plan.GetEnterprises().FindOrCreateEnterprise1("Angus", spBeef), "Cows", sxHeifer, 60, 480,
                D(2026, 3, 10));
    plan_supplements::Fill(plan);
  }

  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", kOvnStart, kOvnMonths);
};

TEST_F(OvnEndToEnd, TheIndicatorsOfARunFarmExplainThemselves) {
  TPlan& plan = *Home.GetPlan();
  TOvnData data;
  data.Fill(plan, false);
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetStart1Code(), kOvnStart);
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetCount(), kOvnMonths);
  EXPECT_FLOAT_EQ(data.FArea, 120);
  ASSERT_NE(FindOvn(data, 301), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(data, 301)->Value, 120);
  EXPECT_GT(data.FSU, 0);
  EXPECT_GT(data.FSSU, 0);
  ASSERT_NE(FindOvn(data, 523), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(data, 523)->Value, data.FSU / data.FArea);
  for (const int index : {310, 401, 549, 601, 605, 722, 738}) EXPECT_NE(FindOvn(data, index), nullptr) << index;
  for (int i = 0; i < data.Count(); ++i) {
    const TOvnField& field = data.Items(i);
    SCOPED_TRACE(field.Index);
    EXPECT_FALSE(field.GetName().empty());
    const bool bare = field.Index == 1 || field.Index == 2 || field.Index == 301 || field.Index == 302 ||
                      field.Index == 601 || field.Index == 604;
    EXPECT_EQ(field.Hint.empty(), bare);
  }
}

}  // namespace
