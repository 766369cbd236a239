#include "import/predecessor/parvolin_farm.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "import/predecessor/parvolin_land.h"
#include "import/predecessor/parvolin_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_defaults.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"
#include "model/finance/local_prices.h"
#include "model/finance/old_schedule.h"
#include "model/finance/old_schedules.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_by_age.h"
#include "model/finance/price_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/velvet.h"
#include "support/farm_set_env.h"
#include "support/pvl_seeds.h"
#include "support/pvl_writer.h"

namespace {

class ParvolinFarmTest : public ::testing::Test {
protected:
  // Reads the file through the farm loader with the converter installed; FRemaining keeps what was left unread.
  TFarm& Load(const TPvlFile& AFile) {
    TFarm& farm = FEnv.Set().AddFarm();
    TMemoryStream stream = WritePvl(AFile);
    farm.ReadStream(stream);
    FRemaining = stream.Remaining();
    return farm;
  }
  // Reads AStream as Load does and expects the read error AMessage; the farm as the failed read left it.
  TFarm& LoadRefused(TMemoryStream& AStream, const char* AMessage) {
    TFarm& farm = FEnv.Set().AddFarm();
    try {
      farm.ReadStream(AStream);
      ADD_FAILURE() << "read";
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), AMessage);
    }
    return farm;
  }
  static TPlan& PlanOf(const TFarm& AFarm) { return *AFarm.GetPlans().GetPlan(0); }
  static TEnterprise& Enterprise(const TFarm& AFarm, int AIndex = 0) {
    return *PlanOf(AFarm).GetEnterprises().GetEnterprise(AIndex);
  }
  static std::vector<std::string> MobNames(const TEnterprise& AEnterprise) {
    std::vector<std::string> names;
    for (int i = 0; i < AEnterprise.GetMobs().GetCount(); ++i) names.push_back(AEnterprise.GetMobs().GetMob(i)->GetName());
    return names;
  }
  static TMob* MobNamed(const TEnterprise& AEnterprise, const std::string& AName) {
    for (int i = 0; i < AEnterprise.GetMobs().GetCount(); ++i)
      if (AEnterprise.GetMobs().GetMob(i)->GetName() == AName) return AEnterprise.GetMobs().GetMob(i);
    return nullptr;
  }
  template <class TEvent>
  static std::vector<TEvent*> EventsOf(const TMob& AMob) {
    std::vector<TEvent*> found;
    const TEventList& events = AMob.GetEvents();
    for (int i = 0; i < events.GetCount(); ++i)
      if (auto* e = dynamic_cast<TEvent*>(events.GetEvent(i))) found.push_back(e);
    return found;
  }
  static int32_t Deaths(const TMob& AMob) {
    int32_t sum = 0;
    for (TDeath* d : EventsOf<TDeath>(AMob)) sum += d->GetSell().GetNumber();
    return sum;
  }
  static std::string DayMonth(double ADate) {
    int y = 0, m = 0, d = 0;
    DecodeDate(ADate, y, m, d);
    return std::to_string(d) + "/" + std::to_string(m);
  }

  // A file of the version with one feed in slot 1, so that crops and supplements find one.
  static TPvlFile File(uint16_t AVersion = 4080) {
    TPvlFile file;
    file.Version = AVersion;
    file.Feeds[0] = {true, "Hay", "bale", 20, 85, 90, 0, 0, 0, 5, 0};
    return file;
  }
  static TPvlEnterprise Sheep(int APresent = 9) {
    TPvlEnterprise e;
    e.Name = "Sheep";
    e.Kind = 1;
    e.Classes.resize(9);
    for (int i = 0; i < 9; ++i) {
      e.Classes[size_t(i)].Absent = i >= APresent;
      e.Classes[size_t(i)].N[1] = 100;
      e.Classes[size_t(i)].N[2] = 100;
      e.Classes[size_t(i)].W1 = 40;
    }
    return e;
  }

  TFarmSetEnv FEnv;
  TParvolinConverterInstall FConverter;
  size_t FRemaining = 0;
};

TEST(ParvolinStream, PrimitivesDecodeAsTheProductStoredThem) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    double want;
  } kReals[] = {
      {"one", {0x81, 0, 0, 0, 0, 0}, 1.0},          {"two", {0x82, 0, 0, 0, 0, 0}, 2.0},
      {"minus one", {0x81, 0, 0, 0, 0, 0x80}, -1.0}, {"ten", {0x84, 0, 0, 0, 0, 0x20}, 10.0},
      {"zero exponent", {0, 1, 2, 3, 4, 5}, 0.0},    {"half", {0x80, 0, 0, 0, 0, 0}, 0.5},
  };
  for (const auto& c : kReals) {
    SCOPED_TRACE(c.name);
    TMemoryStream s{std::string(c.bytes.begin(), c.bytes.end())};
    EXPECT_DOUBLE_EQ(ReadParvolinReal6(s), c.want);
    const auto encoded = PvlReal6(c.want);
    if (c.want != 0) EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), c.bytes);
  }
  const struct {
    const char* name;
    std::string bytes;
    std::string want;
  } kTexts[] = {
      {"empty", std::string(1, '\0') + "abcdefghijkl", ""},
      {"junk after the length", "\x03" "Ewe" "qwertyuiop" "\x01\x02" "" + std::string(), "Ewe"},
      {"Windows-1252", "\x01\xE9" + std::string(11, ' '), "\xC3\xA9"},
      {"length above twelve", "\xC8" "Twelve chars", "Twelve chars"},
  };
  for (const auto& c : kTexts) {
    SCOPED_TRACE(c.name);
    std::string bytes = c.bytes;
    bytes.resize(13, ' ');
    TMemoryStream s{bytes};
    EXPECT_EQ(ReadParvolinText13(s), c.want);
    EXPECT_EQ(s.Remaining(), 0u);
  }
  TMemoryStream ints{std::string("\xFF\xFF\xFF\xFF", 4)};
  EXPECT_EQ(ReadParvolinInt16(ints), -1);
  EXPECT_EQ(ReadParvolinUInt16(ints), 65535);
  // Half-months: the July-based ones map onto January-based ones, any stored value onto a real one.
  EXPECT_EQ(ParvolinJanuaryHalfMonth(1), 13);
  EXPECT_EQ(ParvolinJanuaryHalfMonth(12), 24);
  EXPECT_EQ(ParvolinJanuaryHalfMonth(13), 1);
  EXPECT_EQ(ParvolinJanuaryHalfMonth(0), 12);
  EXPECT_EQ(ParvolinJanuaryHalfMonth(-30), 6);
  EXPECT_EQ(ParvolinJanuaryHalfMonth(300), 24);
  EXPECT_EQ(ParvolinDayHalfMonth(0), 1);
  EXPECT_EQ(ParvolinDayHalfMonth(200), 14);
  EXPECT_EQ(ParvolinDayHalfMonth(365), 24);
}

TEST_F(ParvolinFarmTest, LayoutFollowsTheVersionByByteCount) {
  const struct {
    uint16_t version;
    size_t empty;
  } kHeads[] = {{4000, 2732}, {4009, 2732}, {4010, 2733}, {4999, 2733}};
  for (const auto& c : kHeads) {
    SCOPED_TRACE(c.version);
    TPvlFile file = File(c.version);
    EXPECT_EQ(WritePvl(file).Size(), c.empty);
    const TFarm& farm = Load(file);
    EXPECT_EQ(FRemaining, 0u);
    EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), 0);
    EXPECT_EQ(PlanOf(farm).GetPastoralBlocks().GetCount(), 0);
    EXPECT_EQ(farm.GetPastureTypes().GetCount(), 3);
    EXPECT_EQ(farm.GetFeeds().GetCount(), 1);
  }
  // An enterprise record's size by kind, version and present class records.
  const struct {
    const char* name;
    uint16_t version;
    uint8_t kind;
    int present;
    size_t bytes;
  } kRecords[] = {
      {"sheep below 4060", 4059, 1, 9, 2600}, {"sheep 4060", 4060, 1, 9, 2606}, {"sheep 4079", 4079, 1, 9, 2606},
      {"sheep 4080", 4080, 1, 9, 3645},       {"sheep absent", 4000, 1, 0, 1169}, {"beef below 4080", 4000, 2, 15, 3441},
      {"beef 4080", 4080, 2, 15, 5200},       {"deer below 4080", 4000, 3, 10, 2607}, {"deer 4080", 4080, 3, 10, 3770},
      {"unknown kind", 4080, 9, 0, 160},
  };
  for (const auto& c : kRecords) {
    SCOPED_TRACE(c.name);
    TPvlFile file = File(c.version);
    TPvlEnterprise e;
    e.Kind = c.kind;
    e.Classes.resize(15);
    for (int i = 0; i < 15; ++i) {
      e.Classes[size_t(i)].Absent = i >= c.present;
      e.Classes[size_t(i)].N[1] = 10;
      e.Classes[size_t(i)].W1 = 30;
    }
    const size_t head = WritePvl(file).Size();
    file.Enterprises.push_back(e);
    EXPECT_EQ(WritePvl(file).Size() - head, c.bytes);
    const TFarm& farm = Load(file);
    EXPECT_EQ(FRemaining, 0u);
    EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), c.kind <= 3 ? 1 : 0);
  }
}

TEST_F(ParvolinFarmTest, ShortFilesAreRefusedAndTrailingBytesIgnored) {
  TPvlFile file = File(4000);
  file.Enterprises.push_back(Sheep());
  std::string bytes = PvlBytes(file);
  {
    TMemoryStream longer{bytes + "trailing"};
    TFarm& farm = FEnv.Set().AddFarm();
    farm.ReadStream(longer);
    EXPECT_EQ(longer.Remaining(), 8u);
  }
  bytes.pop_back();
  TMemoryStream shorter{bytes};
  TFarm& farm = FEnv.Set().AddFarm();
  try {
    farm.ReadStream(shorter);
    FAIL() << "a short file was read";
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(), "The data ends before the end of a stored value.");
  }
}

TEST_F(ParvolinFarmTest, StartTermAndDescriptionComeFromTheHeader) {
  const struct {
    uint8_t shortTerm;
    int16_t position;
    int month;
  } kCases[] = {{0, 3, 7}, {1, 6, 12}, {1, 7, 1}, {1, 1, 7}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.position);
    TPvlFile file = File();
    file.ShortTerm = c.shortTerm;
    file.StartPosition = c.position;
    file.Description = "  Hill  ";
    const TFarm& farm = Load(file);
    EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Month(), c.month);
    EXPECT_EQ(farm.GetCalendar().GetDisplay().GetStart1Code(), farm.GetCalendar().GetRun().GetStart1Code());
    EXPECT_EQ(farm.GetGeneral().GetLongTerm(), c.shortTerm == 0);
    EXPECT_EQ(farm.GetGeneral().GetFarmDesc(), "Hill");
    EXPECT_TRUE(farm.GetConverted());
    EXPECT_FALSE(farm.GetSaved());
    EXPECT_TRUE(farm.GetGeneral().GetAutoRun());
    ASSERT_EQ(farm.GetPlans().GetCount(), 1);
    EXPECT_EQ(PlanOf(farm).GetName(), "Plan");
  }
  TPvlFile blank = File();
  blank.Description = "    ";
  EXPECT_EQ(Load(blank).GetGeneral().GetFarmDesc(), "");
}

TEST_F(ParvolinFarmTest, HoggetRecordSplitsItsMonthsAtTheRunStart) {
  TPvlFile file = File();
  file.ShortTerm = 1;
  file.StartPosition = 7;  // January
  TPvlEnterprise e = Sheep(0);
  e.Classes[0].Absent = false;  // ewe lambs
  e.Classes[0].N[1] = 50;
  e.Classes[0].N[2] = 60;
  e.Weaning[1] = 30;
  TPvlClass& hoggets = e.Classes[1];
  hoggets.Absent = false;
  hoggets.N[1] = 80;
  hoggets.W1 = 35;
  hoggets.W2 = 25;
  hoggets.Purchases[2] = 10;  // August
  hoggets.PurchaseWt[2] = static_cast<int16_t>(0xFC64);
  hoggets.Purchases[9] = 5;  // March
  hoggets.Sales2[4] = 7;     // October
  hoggets.Sales1[10] = 3;    // April
  hoggets.Flags[10] = 0x26;
  hoggets.Flags[9] = 0x26;
  hoggets.G[9] = 150;
  file.Enterprises.push_back(e);
  const TFarm& farm = Load(file);
  const TEnterprise& ent = Enterprise(farm);
  const TMob* lambs = MobNamed(ent, "Ewe Lambs");
  const TMob* hgts = MobNamed(ent, "Ewe Hgts");
  ASSERT_TRUE(lambs && hgts);
  EXPECT_EQ(hgts->GetEvents().GetInitialEvent().GetAdult().GetNumber(), 80);
  EXPECT_FLOAT_EQ(hgts->GetEvents().GetInitialEvent().GetAdult().GetLiveWt(), 35);
  EXPECT_FLOAT_EQ(hgts->GetEvents().GetInitialEvent().GetAdult().GetWoolWt(), 2.5f);
  ASSERT_EQ(EventsOf<TPurchase>(*lambs).size(), 1u);
  EXPECT_EQ(DayMonth(EventsOf<TPurchase>(*lambs)[0]->GetEventDate()), "16/8");
  EXPECT_FLOAT_EQ(EventsOf<TPurchase>(*lambs)[0]->GetAdult().GetLiveWt(), 10.0f);
  ASSERT_EQ(EventsOf<TSale>(*lambs).size(), 1u);
  EXPECT_EQ(DayMonth(EventsOf<TSale>(*lambs)[0]->GetEventDate()), "16/10");
  EXPECT_EQ(EventsOf<TSale>(*lambs)[0]->GetRuleType(), rtAboveWt);
  ASSERT_EQ(EventsOf<TPurchase>(*hgts).size(), 1u);
  const TPurchase& march = *EventsOf<TPurchase>(*hgts)[0];
  EXPECT_EQ(DayMonth(march.GetEventDate()), "16/3");
  EXPECT_EQ(march.GetAdult().GetNumber(), 5);
  EXPECT_EQ(march.GetSource1(), psTransfer);
  ASSERT_EQ(EventsOf<TSale>(*hgts).size(), 1u);
  const TSale& april = *EventsOf<TSale>(*hgts)[0];
  EXPECT_EQ(DayMonth(april.GetEventDate()), "16/4");
  EXPECT_EQ(april.GetRuleType(), rtBelowWt);
  EXPECT_EQ(april.GetSell().GetVerb(), svNumber);
  EXPECT_EQ(april.GetSell().GetNumber(), 3);
  EXPECT_EQ(april.GetDest(), sdWorks);
  const int march2 = farm.GetCalendar().GetRun().GetCalMonth(3)->GetCode();
  EXPECT_FLOAT_EQ(hgts->GetBwg(march2, 0), 0.15f);
  // The ewe hoggets' class has a predecessor, so no "New " placeholder; the weanable lambs get one with N2.
  EXPECT_EQ(MobNamed(ent, "New Ewe Hgts"), nullptr);
  const TMob* placeholder = MobNamed(ent, "New Ewe Lambs");
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder->GetEvents().GetInitialEvent().GetAdult().GetNumber(), 60);
  EXPECT_FLOAT_EQ(placeholder->GetEvents().GetInitialEvent().GetAdult().GetLiveWt(), 30);
  EXPECT_NEAR(placeholder->GetEvents().GetInitialEvent().GetAdult().GetWoolWt(), 30 * 0.106 - 1.4, 1e-5);
}

TEST_F(ParvolinFarmTest, ShearingVelvetAndBreeds) {
  TPvlFile file = File();
  file.ShortTerm = 1;
  file.StartPosition = 7;
  TPvlEnterprise sheep = Sheep(0);
  sheep.Dam = 6;
  sheep.Sire = 7;
  sheep.Classes[2].Absent = false;  // ewes
  sheep.Classes[2].N[1] = 500;
  sheep.Classes[5].Absent = false;  // rams
  sheep.Classes[5].N[1] = 10;
  sheep.Shearing[2] = {2, 200, 300};
  sheep.Shearing[5] = {0, 0, 0};
  file.Enterprises.push_back(sheep);
  TPvlEnterprise deer;
  deer.Kind = 3;
  deer.Dam = 3;
  deer.Sire = 3;
  deer.Classes.resize(10);
  for (auto& c : deer.Classes) c.Absent = true;
  for (int i : {6, 7, 8}) {
    deer.Classes[size_t(i)].Absent = false;
    deer.Classes[size_t(i)].N[1] = 20;
  }
  deer.Velvet = {13, 12, 0, 0};
  file.Enterprises.push_back(deer);
  const TFarm& farm = Load(file);
  const TEnterprise& s = Enterprise(farm, 0);
  const TMob* ewes = MobNamed(s, "Ewes");
  const TMob* rams = MobNamed(s, "Rams");
  ASSERT_TRUE(ewes && rams);
  std::vector<std::string> shorn;
  for (TShear* e : EventsOf<TShear>(*ewes)) shorn.push_back(DayMonth(e->GetEventDate()));
  EXPECT_EQ(shorn, (std::vector<std::string>{"16/7", "16/10"}));
  ASSERT_EQ(EventsOf<TShear>(*rams).size(), 1u);
  EXPECT_EQ(DayMonth(EventsOf<TShear>(*rams)[0]->GetEventDate()), "1/1");
  EXPECT_EQ(ewes->GetMobClass().GetDamBreed().GetBreed(), brTexel);
  EXPECT_EQ(ewes->GetMobClass().GetSireBreed().GetBreed(), brTexel);
  EXPECT_EQ(rams->GetMobClass().GetDamBreed().GetBreed(), brOxford);
  EXPECT_EQ(rams->GetMobClass().GetSireBreed().GetBreed(), brOxford);
  const TEnterprise& d = Enterprise(farm, 1);
  const struct {
    const char* mob;
    const char* want;
  } kVelvet[] = {{"1Yr Stags", "1/1"}, {"2Yr Stags", "1/12"}, {"3Yr Stags", ""}};
  for (const auto& c : kVelvet) {
    SCOPED_TRACE(c.mob);
    const TMob* mob = MobNamed(d, c.mob);
    ASSERT_TRUE(mob);
    const auto velvets = EventsOf<TVelvet>(*mob);
    EXPECT_EQ(velvets.empty() ? "" : DayMonth(velvets[0]->GetEventDate()), c.want);
    EXPECT_EQ(mob->GetMobClass().GetSireBreed().GetBreed(), brWapiti);
  }
}

TEST_F(ParvolinFarmTest, DeathsPassDownTheChainAndHeifersMoveUp) {
  TPvlFile file = File();
  TPvlEnterprise sheep = Sheep(3);
  sheep.Classes[0].N[4] = 5;
  sheep.Classes[1].N[4] = 3;
  sheep.Classes[2].N[4] = 2;
  file.Enterprises.push_back(sheep);
  TPvlEnterprise beef;
  beef.Kind = 2;
  beef.Classes.resize(15);
  for (int i = 0; i < 15; ++i) {
    beef.Classes[size_t(i)].Absent = !(i == 0 || i == 3 || i == 4 || i >= 12);
    beef.Classes[size_t(i)].N[1] = 30;
    beef.Classes[size_t(i)].N[2] = 30;
    beef.Classes[size_t(i)].G[1] = 450;
    beef.Classes[size_t(i)].G[12] = 450;
  }
  file.Enterprises.push_back(beef);
  const TFarm& farm = Load(file);
  const TEnterprise& s = Enterprise(farm, 0);
  EXPECT_EQ(Deaths(*MobNamed(s, "Ewe Lambs")), 0);
  EXPECT_EQ(Deaths(*MobNamed(s, "Ewe Hgts")), 0);
  EXPECT_EQ(Deaths(*MobNamed(s, "Ewes")), 2);
  EXPECT_EQ(MobNames(Enterprise(farm, 1)), (std::vector<std::string>{"Heifer Calves", "IC Heifers", "IC Heifers", "Cows", "Bull Calves", "IC Heifers"}));
}

TEST_F(ParvolinFarmTest, BlocksCropsFeedsAndSupplements) {
  TPvlFile file = File();
  file.Feeds[0] = {true, "Kale", "t", 1000, 15, 110, 8, 0, 0, 0, 0};
  file.Feeds[1] = {true, "Silage", "bale", 400, 35, 100, 0, 0, 0, 0.01, 3};
  file.Feeds[8] = {true, "Barley", "t", 1000, 85, 120, 0, 0, 0, 0, 250};
  TPvlBlock block;
  block.Name = "Home";
  block.Area = 120;
  block.PastureType = 2;
  block.Growth[1] = 250;
  block.NArea[12] = 10;
  block.NRate[12] = 300;
  block.NResponse[12] = 95;
  block.Crops.push_back({1, 21, 17, 20, 3, 20, 0, 100});  // Kale, May to March, fed 20 to 3
  block.Crops.push_back({1, 1, 5, 0, 0, 0, 8, 0});
  file.Blocks.push_back(block);
  file.Supplements.push_back({2, 1.5});
  const TFarm& farm = Load(file);
  EXPECT_EQ(FRemaining, 0u);
  const TPlan& plan = PlanOf(farm);
  ASSERT_EQ(plan.GetPastoralBlocks().GetCount(), 1);
  TPastoralBlock& b = *plan.GetPastoralBlocks().GetBlock(0);
  const TMonthRange& run = farm.GetCalendar().GetRun();
  EXPECT_EQ(b.GetName(), "Home");
  EXPECT_FLOAT_EQ(b.GetArea(), 120);
  EXPECT_EQ(b.GetPastureType(), farm.GetPastureTypes().GetPastureType(1));
  EXPECT_FLOAT_EQ(b.GetPGRDaily().GetDailyByMonth(run.GetCalMonth(7)->GetCode(), 0), 25.0f);
  ASSERT_EQ(b.GetNitrogen().GetCount(), 1);
  const TNitrogen& n = *b.GetNitrogen().GetNitrogen(0);
  EXPECT_EQ(DayMonth(n.GetDate1()), "1/6");
  EXPECT_FLOAT_EQ(n.GetRate(), 30);
  EXPECT_FLOAT_EQ(n.GetResponse(), 9.5f);
  ASSERT_EQ(b.GetCrops().GetCount(), 2);
  const TCrop& kale = *b.GetCrops().GetCrop(0);
  EXPECT_EQ(kale.GetName(), "Kale");
  EXPECT_EQ(b.GetCrops().GetCrop(1)->GetName(), "Kale 2");
  EXPECT_FLOAT_EQ(kale.GetRawYieldPerHa(), 5);
  EXPECT_FLOAT_EQ(b.GetCrops().GetCrop(1)->GetRawYieldPerHa(), 8);
  EXPECT_NEAR(kale.GetDate2() - kale.GetDate1(), 365 - 61, 2);
  ASSERT_EQ(farm.GetFeeds().GetCount(), 3);
  EXPECT_TRUE(farm.GetFeeds().GetFeed(0)->GetSystem());
  EXPECT_FALSE(farm.GetFeeds().GetFeed(2)->GetSystem());
  EXPECT_EQ(farm.GetFeeds().GetFeed(2)->GetFeedClass(), fcFeed);
  EXPECT_NEAR(farm.GetFeeds().GetFeed(1)->GetCashPriceAvg(), 0.01f, 1e-6);
  EXPECT_FLOAT_EQ(farm.GetFeeds().GetFeed(2)->GetCashPriceAvg(), 250);
  EXPECT_FLOAT_EQ(farm.GetFeeds().GetFeed(0)->GetME2().GetMean(), 11.0f);
  TSupplement& kaleSupp = plan.GetSupps().FindOrCreateByFeed(farm.GetFeeds().GetFeed(0));
  const struct {
    int month;
    float want;
  } kFed[] = {{4, 12.5f}, {5, 25}, {6, 25}, {7, 25}, {8, 12.5f}, {9, 0}};
  for (const auto& c : kFed) {
    SCOPED_TRACE(c.month);
    EXPECT_NEAR(kaleSupp.GetFedToFarm(run.GetCalMonth(c.month)->GetCode(), 0, false), c.want, 1e-4);
  }
  TSupplement& silage = plan.GetSupps().FindOrCreateByFeed(farm.GetFeeds().GetFeed(1));
  EXPECT_NEAR(silage.GetFedToFarm(run.GetCalMonth(2)->GetCode(), 0, false), 3.0, 1e-5);
}

TEST_F(ParvolinFarmTest, LookUpsTheFileDrivesAreChecked) {
  const struct {
    const char* name;
    uint8_t pastureType;
    int16_t supplementSlot;
    bool feeds;
    const char* message;
  } kCases[] = {
      {"pasture type 0", 0, 1, true, "This Parvolin 4 file refers to a pasture type that does not exist."},
      {"pasture type past the list", 4, 1, true, "This Parvolin 4 file refers to a pasture type that does not exist."},
      {"no feed at all", 1, 1, false, "This Parvolin 4 file refers to a feed that does not exist."},
      {"slot beyond 28 with no feed", 1, 40, false, "This Parvolin 4 file refers to a feed that does not exist."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPvlFile file = File();
    if (!c.feeds) file.Feeds[0].InUse = false;
    TPvlBlock block;
    block.PastureType = c.pastureType;
    file.Blocks.push_back(block);
    file.Supplements.push_back({c.supplementSlot, 1});
    TMemoryStream stream = WritePvl(file);
    LoadRefused(stream, c.message);
  }
}

// The blocks are looked at before the stock is converted: a file that names a missing pasture type is refused before
// any enterprise is made, with the same error, and one that ends first keeps the error of where it ends.
TEST_F(ParvolinFarmTest, AMissingPastureTypeIsRefusedBeforeTheStockIsConverted) {
  const char* const kNoType = "This Parvolin 4 file refers to a pasture type that does not exist.";
  const char* const kEnds = "The data ends before the end of a stored value.";
  for (const uint16_t version : {4059, 4060, 4080}) {
    SCOPED_TRACE(version);
    TPvlFile file = File(version);
    file.Enterprises = {PvlSampleEnterprise(1, "Sheep", {4}), PvlSampleEnterprise(2, "Beef", {0, 9}),
                        PvlSampleEnterprise(3, "Deer")};
    file.Enterprises.push_back(TPvlEnterprise{});
    file.Enterprises.back().Kind = 9;
    file.Blocks = {PvlSampleBlock("Flats", 2), PvlSampleBlock("Hill", 3)};
    file.Blocks[1].PastureType = 0;
    const std::string bytes = PvlBytes(file);
    const size_t hill = bytes.find("\x04Hill");  // its name opens the block record
    ASSERT_NE(hill, std::string::npos);
    const struct {
      const char* name;
      std::string bytes;
      const char* message;
    } cases[] = {
        {"whole", bytes, kNoType},
        {"ending in the block's crops", bytes.substr(0, hill + 300), kNoType},
        {"ending before the block's pasture type", bytes.substr(0, hill + 20), kEnds},
        {"ending in the stock", bytes.substr(0, hill - 700), kEnds},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      TMemoryStream stream{c.bytes};
      const TFarm& farm = LoadRefused(stream, c.message);
      if (c.message == kNoType) {
        EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), 0);
      }
    }
    file.Blocks[1].PastureType = 2;
    const TFarm& farm = Load(file);
    EXPECT_EQ(FRemaining, 0u);
    EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), 3);
    EXPECT_EQ(PlanOf(farm).GetPastoralBlocks().GetCount(), 2);
  }
}

// What follows the blocks is looked at before the stock is converted too: a file that ends in its prices, dressing-out,
// feeds or supplements, or whose supplements or crops find no feed, is refused before any enterprise is made, with the
// error the conversion meets there; where both happen, the first in the file's order.
TEST_F(ParvolinFarmTest, AFileRefusedAfterItsBlocksIsRefusedBeforeTheStockIsConverted) {
  const char* const kNoFeed = "This Parvolin 4 file refers to a feed that does not exist.";
  const char* const kEnds = "The data ends before the end of a stored value.";
  constexpr size_t kSupplementBytes = 165, kFeedBytes = 28 * 67, kDressingOutBytes = 153, kPriceBytes = 659;
  const struct {
    const char* name;
    bool feeds;
    int crops;
    size_t supplements;
    size_t cut;  // bytes cut from the end
    const char* message;  // none: converted
  } kCases[] = {
      {"whole", true, 2, 2, 0, nullptr},
      {"ending in the last supplement", true, 2, 2, 100, kEnds},
      {"ending in the supplement count", true, 2, 2, 2 * kSupplementBytes + 1, kEnds},
      {"ending in the feeds", true, 2, 2, 2 * kSupplementBytes + 2 + 1000, kEnds},
      {"ending in the dressing-out", true, 2, 2, 2 * kSupplementBytes + 2 + kFeedBytes + 50, kEnds},
      {"ending in the prices", true, 2, 2, 2 * kSupplementBytes + 2 + kFeedBytes + kDressingOutBytes + 300, kEnds},
      {"no feed for a supplement", false, 0, 1, 0, kNoFeed},
      {"no feed for a supplement, ending in the next", false, 0, 2, 100, kNoFeed},
      {"no feed for a crop", false, 2, 0, 0, kNoFeed},
      {"no feed for a crop, ending in the supplements", false, 2, 1, 100, kEnds},
      {"no feed and nothing that needs one", false, 0, 0, 0, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPvlFile file = File();
    if (!c.feeds) file.Feeds[0].InUse = false;
    file.Enterprises = {PvlSampleEnterprise(1, "Sheep", {4}), PvlSampleEnterprise(3, "Deer")};
    file.Blocks = {PvlSampleBlock("Flats", c.crops)};
    file.Supplements.assign(c.supplements, {1, 1});
    const std::string bytes = PvlBytes(file);
    ASSERT_GT(bytes.size(), c.cut + kPriceBytes);
    TMemoryStream stream{bytes.substr(0, bytes.size() - c.cut)};
    if (!c.message) {
      TFarm& farm = FEnv.Set().AddFarm();
      farm.ReadStream(stream);
      EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), 2);
      continue;
    }
    const TFarm& farm = LoadRefused(stream, c.message);
    EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), 0);
  }
}

// The blocks refer to the built-in pasture types the conversion gives the farm: the three of elsewhere, the one of a
// farm in the UK. The look before the stock counts the same types without making them.
TEST_F(ParvolinFarmTest, BlocksReferToTheBuiltInTypesOfTheFarmsRegion) {
  const char* const kNoType = "This Parvolin 4 file refers to a pasture type that does not exist.";
  const struct {
    const char* name;
    bool uk;
    uint8_t pastureType;
    bool refused;
  } kCases[] = {
      {"elsewhere, the third type", false, 3, false},
      {"in the UK, its one type", true, 1, false},
      {"in the UK, a second type", true, 2, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPvlFile file = File();
    file.Enterprises = {PvlSampleEnterprise(1, "Sheep", {4})};
    file.Blocks = {PvlSampleBlock("Flats", 1)};
    file.Blocks[0].PastureType = c.pastureType;
    TMemoryStream stream = WritePvl(file);
    TFarm& farm = FEnv.Set().AddFarm();
    if (c.uk) farm.GetContext().SetRegion(TFarmContext::kRegionUK);
    bool refused = false;
    try {
      farm.ReadStream(stream);
    } catch (const TReadError& e) {
      refused = true;
      EXPECT_STREQ(e.what(), kNoType);
    }
    ASSERT_EQ(refused, c.refused);
    if (refused) {
      EXPECT_EQ(PlanOf(farm).GetEnterprises().GetCount(), 0);
      continue;
    }
    EXPECT_EQ(farm.GetPastureTypes().GetCount(), c.uk ? 1 : 3);
    ASSERT_EQ(PlanOf(farm).GetPastoralBlocks().GetCount(), 1);
    EXPECT_EQ(PlanOf(farm).GetPastoralBlocks().GetBlock(0)->GetPastureType(),
              farm.GetPastureTypes().GetPastureType(c.pastureType - 1));
  }
}

TEST_F(ParvolinFarmTest, DressingOutGoesToTheCattleAndDeerItems) {
  TPvlFile file = File();
  file.CattleDressing = {520, 510, 500, 490, 480, 470};
  file.DeerDressing = {560, 0, 0, 0, 0, 0};
  TFarm& reference = FEnv.Set().AddFarm();
  const float lamb = reference.GetDressingOut().GetLamb().GetPct(1);
  const TFarm& farm = Load(file);
  const TDressingOut& table = farm.GetDressingOut();
  for (const TDressingOutItem* item : {&table.GetCow(), &table.GetBull(), &table.GetSteer(), &table.GetHeifer()})
    EXPECT_FLOAT_EQ(item->GetPct(1), 52.0f);
  EXPECT_FLOAT_EQ(table.GetStag().GetPct(1), 56.0f);
  EXPECT_FLOAT_EQ(table.GetLamb().GetPct(1), lamb);
}

}  // namespace

namespace {

TEST_F(ParvolinFarmTest, PriceSectionFillsTheOldTablesAndLocalPrices) {
  TPvlPrices prices;
  prices.SheepStore[0] = 300;
  prices.SheepStore[1] = 150;
  prices.CattleStore[6] = 999;  // pair 4: ignored
  prices.CattleStore[8] = 4000;  // pair 5: class 12
  prices.CattleStore[9] = 2000;
  prices.CattleFactors = {100, 100, 100, 100, 100, 100, 120, 80, 100, 100, 100, 100};
  prices.Cattle[0] = 300;   // A1
  prices.Cattle[18] = 150;  // C1
  prices.Shearing = {150, 0, 0, 250, 0, 0};
  prices.Wool = {650, 0, 0, 0, 0, 0};
  prices.Velvet = {10, 20, 30, 40, 50, 60};
  prices.Health = {1200, 30, 20};
  TPvlWriter writer(4080);
  writer.Prices(prices);
  TMemoryStream stream = std::move(writer.Stream());
  ASSERT_EQ(stream.Size(), 659u);
  stream.SetPosition(0);
  TFarm& farm = FEnv.Set().AddFarm();
  AddDefaultSchedule(farm);
  TPrice& owner = *farm.GetSchedules().GetPrice(0);
  TOldSchedules old(&owner);
  TOldStorePrices store(&owner);
  const float health = farm.GetPrices().GetAnHealth(0);
  ReadParvolinPriceTables(stream, old, store, farm.GetPrices());
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_FLOAT_EQ(store.GetDollars(0, 4), 20);
  EXPECT_FLOAT_EQ(store.GetDollars(0, 1), 10);
  EXPECT_FLOAT_EQ(store.GetDollars(12, 6), 10);
  EXPECT_FLOAT_EQ(store.GetDollars(12, 1), 5);
  // Column 1 averages January and February (positions 7 and 8), column 4 July and August.
  EXPECT_FLOAT_EQ(old.GetCow().GetPrice(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(old.GetCow().GetPrice(1, 4), 2.5f);
  EXPECT_FLOAT_EQ(old.GetHeifer().GetPrice(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(old.GetSteer().GetPrice(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(farm.GetPrices().GetShearCostNotUsed().GetLamb(), 2.0f);
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(farm.GetPrices().GetWoolPrice(i, 1), 6.5f);
  EXPECT_FLOAT_EQ(farm.GetPrices().GetVelvetPrice(1), 50);
  EXPECT_FLOAT_EQ(farm.GetPrices().GetVelvetPrice(2), 35);
  EXPECT_FLOAT_EQ(farm.GetPrices().GetVelvetPrice(3), 15);
  EXPECT_FLOAT_EQ(farm.GetPrices().GetAnHealth(0), health);  // 1200 is out of range
  EXPECT_FLOAT_EQ(farm.GetPrices().GetAnHealth(9), 30);
}

TEST_F(ParvolinFarmTest, AnEmptiedMobGivesItsNameToItsPlaceholder) {
  TPvlFile file = File();
  file.ShortTerm = 1;
  file.StartPosition = 7;
  TPvlEnterprise e = Sheep(0);
  e.Classes[1].Absent = false;  // ewe hoggets with no predecessor: a "New Ewe Hgts" placeholder
  e.Classes[1].N[1] = 0;
  e.Classes[1].Purchases[2] = 40;  // August: before the start, so onto the placeholder
  file.Enterprises.push_back(e);
  const TFarm& farm = Load(file);
  EXPECT_EQ(MobNames(Enterprise(farm)), std::vector<std::string>{"Ewe Hgts"});
  EXPECT_EQ(EventsOf<TPurchase>(*Enterprise(farm).GetMobs().GetMob(0)).size(), 1u);
}

}  // namespace

namespace {

TEST_F(ParvolinFarmTest, TheHillFixtureOpensThroughTheFarmLoader) {
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/import/hill4080.pvl");
  EXPECT_TRUE(farm.GetConverted());
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_EQ(farm.GetGeneral().GetFarmDesc(), "Hill country");
  EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Month(), 1);
  EXPECT_FALSE(farm.GetGeneral().GetLongTerm());
  const TPlan& plan = PlanOf(farm);
  ASSERT_EQ(plan.GetEnterprises().GetCount(), 2);
  EXPECT_EQ(Enterprise(farm, 0).GetName(), "Flock");
  EXPECT_EQ(Enterprise(farm, 1).GetSpecies(), spBeef);
  // Ewe lambs, hoggets and ewes of the flock; the absent ram and wether records leave no mob.
  EXPECT_EQ(MobNames(Enterprise(farm, 0)), (std::vector<std::string>{"New Ewe Lambs", "Ewe Lambs", "Ewe Hgts", "Ewes"}));
  ASSERT_EQ(plan.GetPastoralBlocks().GetCount(), 2);
  EXPECT_EQ(plan.GetPastoralBlocks().GetBlock(0)->GetCrops().GetCount(), 2);
  EXPECT_EQ(plan.GetPastoralBlocks().GetBlock(1)->GetNitrogen().GetCount(), 1);
  EXPECT_EQ(farm.GetFeeds().GetCount(), 5);
  EXPECT_FLOAT_EQ(farm.GetDressingOut().GetBull().GetPct(1), 52.0f);
}

}  // namespace

namespace {

// Head counts beyond what any farm holds would overflow the stock model's sums: as the farm files' own readers do,
// the converter counts them as none.
TEST_F(ParvolinFarmTest, HeadCountsBeyondAMillionCountAsNone) {
  TPvlFile file = File();
  file.ShortTerm = 1;
  file.StartPosition = 7;
  TPvlEnterprise e = Sheep(3);
  e.Classes[2].N[1] = 1900000000;
  e.Classes[2].Purchases[8] = 1000001;
  e.Classes[2].Purchases[10] = 5;
  e.Classes[2].Sales1[9] = 1000000;
  file.Enterprises.push_back(e);
  const TFarm& farm = Load(file);
  const TMob* found = MobNamed(Enterprise(farm), "Ewes");
  ASSERT_TRUE(found);
  const TMob& ewes = *found;
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 0);
  ASSERT_EQ(EventsOf<TPurchase>(ewes).size(), 1u);
  EXPECT_EQ(EventsOf<TPurchase>(ewes)[0]->GetAdult().GetNumber(), 5);
  ASSERT_EQ(EventsOf<TSale>(ewes).size(), 1u);
  EXPECT_EQ(EventsOf<TSale>(ewes)[0]->GetSell().GetNumber(), 1000000);
}

}  // namespace
