#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/test_mob.h"

namespace {

// Two open farms, "Home" (enterprise "Sheep", mobs "Ewes" and "Hoggets") and "Away" (enterprise "Sheep", mob
// "Lambs"), both run July 2023 - June 2024.
class ResolveAllTransfers : public ::testing::Test {
protected:
  ResolveAllTransfers() {
    Home = &AddFarm("Home");
    Away = &AddFarm("Away");
    TEnterprise& homeSheep = AddEnterprise(*Home);
    Ewes = &AddMob(homeSheep, "Ewes");
    Hoggets = &AddMob(homeSheep, "Hoggets");
    Lambs = &AddMob(AddEnterprise(*Away), "Lambs");
  }

  TFarm& AddFarm(const std::string& AName) { return AddOpenFarm(Env.Set(), AName, 202307, 12); }
  static TEnterprise& AddEnterprise(TFarm& AFarm) { return AddFarmEnterprise(AFarm, spSheep, "Sheep"); }
  static TMob& AddMob(TEnterprise& AEnterprise, const std::string& AName) {
    TMob& mob = *AEnterprise.GetMobs().AddSpeciesItem(spSheep);
    mob.GetNames().SetByCode(202307, AName);
    return mob;
  }
  // A transfer out of AFrom on ADate of 20 adults to the destination named ADest ("[farm] enterprise: mob").
  static TTransferOut& TransferOut(TMob& AFrom, const std::string& ADest, double ADate) {
    auto& out = *static_cast<TTransferOut*>(AFrom.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
    out.SetEventDate(ADate);
    out.GetDest().SetName(ADest);
    out.GetAdult().SetModelNum(20);
    out.GetAdult().ModelLiveWt = 45;
    AFrom.GetEvents().RefreshSets();
    return out;
  }
  // A transfer in of AInto on ADate from the source named ASource (empty: from off the farm).
  static TTransferIn& TransferIn(TMob& AInto, const std::string& ASource, double ADate) {
    auto& in = *static_cast<TTransferIn*>(AInto.GetEvents().AddEvent(&TTransferIn::ClassInfo()));
    in.SetEventDate(ADate);
    in.GetSourceEvent().SetName(ASource);
    in.GetAdult().SetNumber(5);
    AInto.GetEvents().RefreshSets();
    return in;
  }
  static std::vector<TTransferIn*> TransfersIn(const TMob& AMob) {
    std::vector<TTransferIn*> result;
    for (int i = 0; i < AMob.GetEvents().GetCount(); ++i)
      if (auto* in = dynamic_cast<TTransferIn*>(AMob.GetEvents().GetEvent(i))) result.push_back(in);
    return result;
  }

  TFakeClock Clock{EncodeDate(2024, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TTestSpecies Species;
  TFarm* Home = nullptr;
  TFarm* Away = nullptr;
  TMob* Ewes = nullptr;
  TMob* Hoggets = nullptr;
  TMob* Lambs = nullptr;
};

}  // namespace

TEST_F(ResolveAllTransfers, ATransferOutMakesItsCounterpartOnTheOtherFarmAndKeepsItUpToDate) {
  TTransferOut& out = TransferOut(*Ewes, "[Away] Sheep: Lambs", EncodeDate(2023, 10, 16));
  Env.Set().ResolveAllTransfers();
  std::vector<TTransferIn*> in = TransfersIn(*Lambs);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0]->GetEventDate(), EncodeDate(2023, 10, 16));
  EXPECT_EQ(in[0]->GetSourceEvent().GetFarm().GetName(), "Home");
  EXPECT_EQ(in[0]->GetAdult().GetNumber(), 20);

  out.SetEventDate(EncodeDate(2023, 11, 2));
  Ewes->GetEvents().RefreshSets();
  Env.Set().ResolveAllTransfers();
  in = TransfersIn(*Lambs);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0]->GetEventDate(), EncodeDate(2023, 11, 2));
}

TEST_F(ResolveAllTransfers, AnUnclaimedTransferInFromAnOpenFarmGoesAndOneFromOffTheFarmStays) {
  TTransferIn& stale = TransferIn(*Lambs, "[Home] Sheep: Ewes", EncodeDate(2023, 10, 16));
  TTransferIn& offFarm = TransferIn(*Lambs, "", EncodeDate(2023, 10, 20));
  TTransferIn& closedFarm = TransferIn(*Lambs, "[Far] Sheep: Ewes", EncodeDate(2023, 10, 24));
  EXPECT_TRUE(offFarm.GetSourceEvent().GetOffFarm());
  Env.Set().ResolveAllTransfers();
  const std::vector<TTransferIn*> left = TransfersIn(*Lambs);
  EXPECT_EQ(left, (std::vector<TTransferIn*>{&offFarm, &closedFarm}));
  EXPECT_LT(Lambs->GetEvents().IndexOf(&stale), 0);
}

TEST_F(ResolveAllTransfers, AClaimedTransferInStaysAndOneDatedOutsideTheSourceFarmsRunStays) {
  TransferOut(*Ewes, "[Away] Sheep: Lambs", EncodeDate(2023, 10, 16));
  Env.Set().ResolveAllTransfers();
  TTransferIn& early = TransferIn(*Lambs, "[Home] Sheep: Ewes", EncodeDate(2022, 10, 16));
  Env.Set().ResolveAllTransfers();
  EXPECT_EQ(TransfersIn(*Lambs).size(), 2u);
  EXPECT_GE(Lambs->GetEvents().IndexOf(&early), 0);
}

TEST_F(ResolveAllTransfers, ALoneSavedFarmStaysSavedWhenAPassChangesEvents) {
  Env.Set().CloseAll();
  Home = &AddFarm("Home");
  TEnterprise& sheep = AddEnterprise(*Home);
  TMob& ewes = AddMob(sheep, "Ewes");
  TMob& hoggets = AddMob(sheep, "Hoggets");
  TransferOut(ewes, "Hoggets", EncodeDate(2023, 10, 16));
  TTransferIn& stale = TransferIn(hoggets, "Ewes", EncodeDate(2023, 12, 1));
  Env.Set().MarkAllAsSaved();
  Env.Set().ResolveAllTransfers();
  EXPECT_TRUE(Home->GetSaved());
  const std::vector<TTransferIn*> in = TransfersIn(hoggets);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_NE(in[0], &stale);
  EXPECT_EQ(in[0]->GetEventDate(), EncodeDate(2023, 10, 16));
}

// A second farm opened beside the demo (a copy of the demo, or a new farm) resolves the transfers of every open farm
// again: the demo's own transfers, already resolved, change nothing, so it stays saved, its undo log empty and its
// stored form the same to the byte; the copy, resolved for the first time, stays saved too.
TEST(ResolveAllTransfersOfTheDemo, ASecondFarmOpenedLeavesTheFirstAsItWas) {
  const std::string demo = std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx";
  const auto stored = [](const TFarm& AFarm) {
    TMemoryStream stream;
    AFarm.WriteStream2(stream);
    return stream.Bytes();
  };
  for (const bool copy : {true, false}) {
    SCOPED_TRACE(copy ? "a copy of the demo" : "a new farm");
    TFarmSetEnv env;
    // As the file commands open a farm.
    const auto open = [&env](const std::string& AFile) -> TFarm& {
      TFarm& farm = env.Set().AddFarm();
      if (!AFile.empty()) farm.LoadFromFile(AFile);
      env.Set().SplitPlans(true);
      env.Set().ResolveAllTransfers();
      return farm;
    };
    TFarm& first = open(demo);
    ASSERT_TRUE(first.GetSaved());
    const std::vector<uint8_t> before = stored(first);
    TFarm& second = open(copy ? demo : "");
    EXPECT_TRUE(first.GetSaved());
    EXPECT_TRUE(second.GetSaved());
    EXPECT_EQ(env.UndoLog().GetCount(), 0);
    EXPECT_TRUE(stored(first) == before);
    // And so at every later pass.
    env.Set().ResolveAllTransfers();
    EXPECT_TRUE(first.GetSaved());
    EXPECT_TRUE(second.GetSaved());
  }
}
