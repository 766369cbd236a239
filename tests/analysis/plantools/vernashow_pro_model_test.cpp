/*
 * Runs the model on a real farm and checks the JSON reply together with the state the farm is left
 * in. The fixture supplies the clock, the farm and a one-slot input; a test changes the input,
 * calls Run and reads the reply, the block, the enterprises or the notes. Several tests run twice
 * on the same farm, so they also show that a run does not build on the one before. The tests after
 * the fixture's need no farm and check descriptions, captions and tables by themselves.
 */
#include "analysis/plantools/vernashow_pro_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/plantools/standard_enterprise_kinds.h"
#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/standard_farm.h"

namespace vernashow_pro_model_test {

int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// A new farm of the set of open farms, today 15 March 2026: the model's year is 2026.
class VernashowModel : public ::testing::Test {
protected:
  // One slot of kind AKind; the others empty.
  static TVernashowInput OneSlot(int AKind, int ABase, int AModified, double AArea = 100, int ARegion = 3) {
    // The other slots are left as the input type initialises them, and the tests count on those
    // being skipped by the model.
    TVernashowInput input;
    input.Slots[0] = {AKind, ABase, AModified};
    input.Area = AArea;
    input.Region = ARegion;
    return input;
  }
  // The model object lives for one call only, so whatever carries over between two runs is held by
  // Farm.
  std::string Run(const TVernashowInput& AInput) { return TVernashowProModel().RunModel(Farm, AInput); }
  static nlohmann::ordered_json Parsed(const std::string& AReply) { return nlohmann::ordered_json::parse(AReply); }
  TPastoralBlock& Block() const { return *Farm.GetPlan()->GetPastoralBlocks().GetBlock(0); }

  // Members are built in the order they are declared: the date is fixed before the farm set
  // exists, and Farm refers into Env, so it must come after it. The added 0.5 makes the time noon.
  TFakeClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
};

TEST_F(VernashowModel, OneEweFlockAtItsBaseNumber) {
  const std::string reply = Run(OneSlot(0, 1000, 1000));
  // Lines in the reply are separated by a lone carriage return, so a line feed anywhere is an
  // error.
  EXPECT_EQ(reply.find('\n'), std::string::npos);
  EXPECT_EQ(reply.substr(0, 2), "{\r");
  EXPECT_EQ(reply.substr(reply.size() - 2), "\r}");
  EXPECT_NE(reply.find("\"pasture\": ["), std::string::npos);
  EXPECT_NE(reply.find("\"ent0\": {\"name\":\"Ewes Lambs Store\",\"min\":0,\"max\":2000,\"current\":1000,\"demand\":["),
            std::string::npos);
  const nlohmann::ordered_json json = Parsed(reply);
  // The order of the members is compared too, which works because ordered_json keeps them as they
  // stand in the reply; a plain json object would sort them by name.
  std::vector<std::string> members;
  for (const auto& [name, value] : json.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"pasture", "cover", "ent0", "dollars"}));
  EXPECT_EQ(json["pasture"].size(), 12u);
  EXPECT_EQ(json["cover"].size(), 13u);
  EXPECT_EQ(json["ent0"]["demand"].size(), 12u);
  EXPECT_EQ(json["dollars"], 0);
  double demand = 0;
  for (const auto& month : json["ent0"]["demand"]) demand += month.get<double>();
  EXPECT_GT(demand, 0);
  EXPECT_GT(json["pasture"][4].get<double>(), 0);
  EXPECT_GT(json["cover"][0].get<double>(), 0);
  EXPECT_EQ(Farm.GetVernashowDollars(), 0);
  // The standard farm of the year, with its one enterprise and no notes.
  EXPECT_EQ(Farm.GetCalendar().GetRun().GetStart1Code(), 202607);
  EXPECT_EQ(Farm.GetPlan()->GetEnterprises().GetCount(), 1);
  EXPECT_EQ(Farm.GetNotes().GetCount(), 0);
}

TEST_F(VernashowModel, ModifiedNumbersChangeTheMarginOnly) {
  const nlohmann::ordered_json more = Parsed(Run(OneSlot(0, 1000, 1500)));
  // The maximum stays at 2000 with 1500 ewes, so it follows the base number and not the modified
  // one. Twice the base fits here and also in the slot test below, where a base of 0 gives 0.
  EXPECT_EQ(more["ent0"]["max"], 2000);
  EXPECT_EQ(more["ent0"]["current"], 1500);
  EXPECT_NE(Farm.GetVernashowDollars(), 0);
  EXPECT_EQ(more["dollars"].get<double>(), std::round(Farm.GetVernashowDollars()));

  // A modified number of -1 means unchanged: the base of 1000 is used on both sides and the
  // margins cancel to 0.
  const nlohmann::ordered_json same = Parsed(Run(OneSlot(0, 1000, -1)));
  EXPECT_EQ(same["ent0"]["current"], 1000);
  EXPECT_EQ(same["dollars"], 0);
  // The demand is read from the modified farm: half as many ewes again eat more in every month.
  for (size_t i = 0; i < 12; ++i)
    EXPECT_GT(more["ent0"]["demand"][i].get<double>(), same["ent0"]["demand"][i].get<double>());
}

TEST_F(VernashowModel, ASlotWithoutABaseNumberJoinsForTheSecondMarginOnly) {
  TVernashowInput input = OneSlot(0, 1000, 1000);
  // Three slots with a different outcome each: a kind with only a modified number takes part, kind
  // -1 is left out in spite of its numbers, and a kind with 0 for both is left out too. The reply
  // numbers the slots that take part, so slot 2 becomes ent1.
  input.Slots[2] = {10, 0, 500};
  input.Slots[3] = {-1, 200, 300};
  input.Slots[4] = {4, 0, 0};
  const nlohmann::ordered_json json = Parsed(Run(input));
  EXPECT_EQ(json["ent1"]["name"], "Lambs Summer");
  EXPECT_EQ(json["ent1"]["max"], 0);
  EXPECT_EQ(json["ent1"]["current"], 500);
  EXPECT_FALSE(json.contains("ent2"));
  EXPECT_NE(json["dollars"], 0);
  const TEnterpriseList& enterprises = Farm.GetPlan()->GetEnterprises();
  // Stops the test here if the second enterprise is absent, since the next line fetches it by
  // index. The farm is left in its modified state, which is why the enterprise without a base
  // number is still in it.
  ASSERT_EQ(enterprises.GetCount(), 2);
  EXPECT_EQ(enterprises.GetEnterprise(1)->GetName(), "Trading Lambs - Summer");
}

TEST_F(VernashowModel, TheRegionShapesTheGrowthAndTheStockSetsItsLevel) {
  // The table of region 24 starts in July and has 0 for July, August and June, and 12 for
  // September. Stock scales the rates, so only zeros, signs and ratios can be checked, not the
  // table's own values.
  Run(OneSlot(0, 1000, 1000, 100, 24));
  for (int month : {7, 8}) EXPECT_EQ(Block().GetPGRDaily().GetValueAt(Day(2026, month, 15)), 0);
  EXPECT_EQ(Block().GetPGRDaily().GetValueAt(Day(2027, 6, 15)), 0);
  EXPECT_GT(Block().GetPGRDaily().GetValueAt(Day(2026, 9, 15)), 0);
  // Outside 0 to 26 the standard rates keep their shape: August grows twice July.
  Run(OneSlot(0, 1000, 1000, 100, 30));
  const float july = Block().GetPGRDaily().GetValueAt(Day(2026, 7, 15));
  EXPECT_GT(july, 0);
  EXPECT_FLOAT_EQ(Block().GetPGRDaily().GetValueAt(Day(2026, 8, 15)), 2 * july);
}

TEST_F(VernashowModel, TheAreaDividesTheDemandAndLeavesTheBlock) {
  const std::string hundredReply = Run(OneSlot(0, 1000, 1000, 100));
  const nlohmann::ordered_json hundred = Parsed(hundredReply);
  const nlohmann::ordered_json fifty = Parsed(Run(OneSlot(0, 1000, 1000, 50)));
  EXPECT_FLOAT_EQ(Block().GetArea(), 100);
  // Half the area doubles the demand per hectare. The tolerance allows one step of 0.1 for replies
  // rounded to one decimal: 1.24 reads 1.2 and doubles to 2.4, while 2.48 reads 2.5.
  for (size_t i = 0; i < 12; ++i)
    EXPECT_NEAR(fifty["ent0"]["demand"][i].get<double>(), 2 * hundred["ent0"]["demand"][i].get<double>(), 0.1001);
  // Below 0 the area counts as 100 ha for the land and the demand alike.
  EXPECT_EQ(Run(OneSlot(0, 1000, 1000, -5)), hundredReply);
}

TEST_F(VernashowModel, VisitorDetailsAddTheReplyAndTheDescriptionAsNotes) {
  TVernashowInput input = OneSlot(0, 1000, 1500);
  // A name alone is enough for the notes to be added; email and phone stay empty and still get
  // their lines in the description.
  input.Name = "LOCAL_TEST";
  Farm.SaveSnapshot();
  const std::string reply = Run(input);
  ASSERT_EQ(Farm.GetNotes().GetCount(), 2);
  EXPECT_EQ(Farm.GetNotes().GetNote(0)->GetContent(), reply);
  EXPECT_EQ(Farm.GetNotes().GetNote(1)->GetContent(),
            "0 Breeding Ewes - Lambs Store\rBase: 1000Modified: 1500\rArea: 100.0\rRegion: 3 Waikato (dairy)\r"
            "Name: LOCAL_TEST\rEmail: \rPhone: \r");
  EXPECT_FALSE(Farm.GetSuspended());
}


TEST_F(VernashowModel, TheFarmKeepsNoUndoHistory) {
  Farm.SetName("Kowhai");
  Farm.SaveSnapshot();
  Farm.SetName("Totara");
  // Without a record to begin with, the count of 0 after the run would prove nothing.
  ASSERT_GT(UndoRecordCount(Farm), 0u);
  Run(OneSlot(2, 100, 150));
  EXPECT_EQ(UndoRecordCount(Farm), 0u);
  // With no history left this changes nothing: the name is the one the run gave the farm, neither
  // Kowhai nor Totara.
  Farm.Undo(0);
  EXPECT_EQ(Farm.GetName(), "Farm");
  EXPECT_EQ(Farm.GetPlan()->GetEnterprises().GetCount(), 1);
}

TEST(VernashowDescription, DetailsCountUnlessBlankOrMinusOne) {
  const struct {
    const char *name, *email, *phone;
    // One real detail is enough to count. Blanks around a value are ignored, so " -1 " is treated
    // like "-1".
    bool counts;
  } kCases[] = {{"", "", "", false},        {"-1", "-1", "-1", false}, {" -1 ", "  ", "", false},
                {"Ann", "", "", true},      {"", "a@b.nz", "-1", true}, {"-1", "", "021", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + "|" + c.email + "|" + c.phone);
    TVernashowInput input;
    input.Name = c.name;
    input.Email = c.email;
    input.Phone = c.phone;
    EXPECT_EQ(TVernashowProModel::VisitorDetailsCount(input), c.counts);
  }
}

TEST(VernashowDescription, ListsTheChosenSlotsAndTheFarm) {
  TVernashowInput input;
  input.Slots[1] = {9, 100, -1};
  input.Slots[3] = {16, 5, 7};
  // Sixteen is past the last kind, so its caption is just the number and a space, yet the slot is
  // still listed. The area of 52.25 is exact in binary and prints as 52.3, so a half rounds up and
  // not to the even digit.
  input.Area = 52.25;
  input.Region = 30;
  input.Name = "Ann";
  input.Email = "a@b.nz";
  input.Phone = "021";
  EXPECT_EQ(TVernashowProModel::Description(input),
            "9 Steers - Weaners to 2 year old\rBase: 100Modified: -1\r16 \rBase: 5Modified: 7\rArea: 52.3\r"
            "Region: 30 ?\rName: Ann\rEmail: a@b.nz\rPhone: 021\r");
}

TEST(VernashowCaptions, RegionsAndKinds) {
  EXPECT_EQ(TVernashowProModel::RegionCaption(0), "0 Northland (fertile)");
  EXPECT_EQ(TVernashowProModel::RegionCaption(26), "26 Southland (northern)");
  EXPECT_EQ(TVernashowProModel::RegionCaption(-1), "-1 ?");
  EXPECT_EQ(TVernashowProModel::RegionGrowthText(0), "013,020,034,040,042,048,038,032,028,023,019,019");
  EXPECT_EQ(TVernashowProModel::RegionGrowthText(24), "000,000,012,020,018,014,012,007,006,004,001,000");
  // Region 26 is the last one; from 27 on there is no table and the text is empty.
  EXPECT_EQ(TVernashowProModel::RegionGrowthText(27), "");
  const struct {
    int kind;
    const char *longCaption, *shortName, *suffix;
  } kCases[] = {{0, "0 Breeding Ewes - Lambs Store", "Ewes Lambs Store", "Ewes"},
                {8, "8 Heifers - Weaners to 18 mths", "Heifers", "Hfrs"},
                {9, "9 Steers - Weaners to 2 year old", "Steers", "Steers"},
                {13, "13 Dairy Grazers - Yearlings", "Dairy Yearlings", "Yrlngs"},
                {16, "16 ", "", ""},
                {-1, "-1 ", "", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(StandardLongCaption(c.kind), c.longCaption);
    EXPECT_EQ(StandardShortName(c.kind), c.shortName);
    EXPECT_EQ(StandardUnitSuffix(c.kind), c.suffix);
  }
  EXPECT_EQ(StandardBaseCount(11), 1000);
  EXPECT_EQ(StandardBaseCount(12), 100);
  // A number outside the kinds gets the default of 100.
  EXPECT_EQ(StandardBaseCount(40), 100);
}

}  // namespace vernashow_pro_model_test
