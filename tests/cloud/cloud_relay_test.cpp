/*
 * Checks how paddocks and pasture observations from the cloud service are read, matched and
 * written into a farm, using a local HTTPS server that gives scripted answers and records the
 * requests. A typical test builds a farm, lets a TCloudPaddockList or TCloudCoverList load or
 * parse a reply, and then compares the list, the farm and the recorded targets. An answer has to
 * be queued before the call that consumes it. The last two tests cover the conditions that keep a
 * request from being sent: the dlcovers setting, training mode and a model that is not monitored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_cover.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_file.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_paddock.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "common/persist/date_zone.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_dictionary.h"
#include "model/links/import_flags.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/cloud_manifest_tree.h"
#include "support/cloud_wire.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace {

// Three pastoral blocks: "Front" (7, Seven, 3), "Back" (12, 7) and "Hill" (Tops).
void BuildRelayPlan(TFarm& AFarm) {
  TPlan& plan = *AFarm.GetPlan();
  // The name 7 occurs in two blocks, once with spaces round it, so a match has a second candidate
  // when the first is taken.
  const struct {
    const char* Block;
    std::vector<const char*> Paddocks;
  } kBlocks[] = {{"Front", {"7", "Seven", "3"}}, {"Back", {"12", " 7 "}}, {"Hill", {"Tops"}}};
  for (const auto& b : kBlocks) {
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetName(b.Block);
    for (const char* name : b.Paddocks) block.GetPaddocks().AddPaddock()->SetName(name);
  }
}

class CloudRelay : public ::testing::Test {
protected:
  // Members are constructed before this body runs, so both the server and the connection exist
  // when one is pointed at the other.
  CloudRelay() { ConnectToLocalServer(FConnect, FServer); }

  TFarmSetEnv FEnv;
  // Noon on 1 April 2026 lies in the July-to-July year that the observation request asks for,
  // 20250701 to 20260701.
  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  TCloudConnect FConnect{nullptr};
};

TEST_F(CloudRelay, ThePaddockReplyIsReadByNameWithItsDefaults) {
  TFarm farm(nullptr);
  // The stamp is 08:00 in UTC+13; 13 hours earlier is 19:00 on 29 February, which the request
  // target shows as 185959.
  farm.GetCloud().GetPaddocksUpdated().UTC13().SetValue(EncodeDate(2024, 3, 1) + 8.0 / 24);
  TCloudPaddockList list(FConnect);
  list.FarmID = 812;
  // The first entry is complete. The second has a nil name, an empty block name, an ID that is no
  // number and a BlockID too large for an integer. The third has just a provider, with a comma and
  // quotes in it, and an area.
  FServer.Answer({200, "OK", {},
                  "<ArrayOfPaddock xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                  "<Paddock><BlockID>4</BlockID><BlockName>North</BlockName><TotalArea>2500</TotalArea>"
                  "<BlockType>2</BlockType><ID>71</ID><Name> Paddock 7 </Name><ProviderID>p1</ProviderID>"
                  "<ProviderName>Agri Maps</ProviderName></Paddock>"
                  "<Paddock><Name i:nil=\"true\"/><BlockName/><TotalArea>2000</TotalArea><ID>x</ID>"
                  "<BlockID>44444444444444444444</BlockID>"
                  "<ProviderName>Agri Maps</ProviderName></Paddock>"
                  "<Paddock><ProviderName>Field, \"Co\"</ProviderName><TotalArea>12.5</TotalArea></Paddock>"
                  "</ArrayOfPaddock>"});
  ASSERT_TRUE(list.LoadFromServer(farm));
  // The last update in UTC: the 32-bit float offset of the zone puts it 1.7 ms before the hour, and the seconds are
  // not rounded up.
  EXPECT_EQ(FServer.Records().at(0).Target, "/cloud/production/api/paddocks/paddocks/812/20240229185959");
  ASSERT_EQ(list.Count(), 3);
  const TCloudPaddock& first = list.GetPaddock(0);
  EXPECT_EQ(first.BlockID, 4);
  EXPECT_EQ(first.BlockName, "North");
  // 2500 / 10000 = 0.25 hectares. The second paddock's 2000 is not above the limit and stays 2000.
  EXPECT_FLOAT_EQ(first.Area, 0.25f) << "above 2000: square metres";
  EXPECT_EQ(first.BlockType, 2);
  EXPECT_EQ(first.ID, 71);
  EXPECT_EQ(first.Name, " Paddock 7 ");
  EXPECT_EQ(first.ProviderID, "p1");
  const TCloudPaddock& second = list.GetPaddock(1);
  // A nil element and an empty one both read as a question mark, while an ID that does not parse
  // becomes 0.
  EXPECT_EQ(second.Name, "?");
  EXPECT_EQ(second.BlockName, "?");
  EXPECT_FLOAT_EQ(second.Area, 2000);
  EXPECT_EQ(second.ID, 0);
  EXPECT_EQ(second.BlockID, 0) << "a number out of range is none";
  // Agri Maps occurs twice in the reply but once here. Names are quoted and inner quotes doubled,
  // so the comma inside a name cannot pass for a separator.
  EXPECT_EQ(list.Provider(), "\"Agri Maps\",\"Field, \"\"Co\"\"\"");
  // 0.25 + 2000 + 12.5 = 2012.75.
  EXPECT_FLOAT_EQ(list.TotalArea(), 2012.75f);
  EXPECT_EQ(list.LongestName(), " Paddock 7 ");
  // Loading does not match anything by itself. Until the paddocks are matched to the plan,
  // ApplyToFarm refuses.
  EXPECT_FALSE(list.AllMatched());
  EXPECT_FALSE(list.ApplyToFarm());

  // A reply that breaks keeps what was read; a failure keeps the list and shows the dialog.
  list.ReadPaddocks("<a><Paddock><Name>One</Name></Paddock><Paddock><Name>Two");
  // The three entries loaded earlier are gone too: a document that cannot be parsed leaves an
  // empty list, not the old one.
  EXPECT_EQ(list.Count(), 0) << "the document does not load";
  list.ReadPaddocks("<a><Paddock><Name>One</Name></Paddock></a>");
  EXPECT_EQ(list.Count(), 1);
  FServer.Answer({500, "Internal Server Error", {}, ""});
  EXPECT_FALSE(list.LoadFromServer(farm));
  // Unlike the broken document above, a failed request leaves the earlier entry in place.
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  TCloudPaddockList empty(FConnect);
  // With no entry there is none unmatched, so an empty list counts as matched.
  EXPECT_TRUE(empty.AllMatched());
  EXPECT_EQ(empty.LongestName(), "");
}

TEST_F(CloudRelay, MatchingTriesWordsThenDigitsAndNeverTakesAPaddockTwice) {
  TFarm farm(nullptr);
  BuildRelayPlan(farm);
  const TPlan& plan = *farm.GetPlan();
  TCloudPaddockList list(FConnect);
  // The rows run in order against one growing list, and a plan paddock matched by an earlier row
  // is taken for the later ones, so reordering the rows changes the expected results. Block and
  // Paddock are zero-based indexes, with -1 for no paddock.
  const struct {
    const char* Name;
    const char* BlockName;
    bool Found;
    int Block;
    int Paddock;
  } kCases[] = {
      {"Paddock 7", "Nowhere", true, 0, 0},  // word pass in the first block
      {"Pdk 7", "", true, 1, 1},             // the first block's 7 is taken: the next block's " 7 "
      {"North 12", "", true, 1, 0},          // digit pass
      {"7", "", false, 0, -1},               // every 7 taken: unmatched, block 0
      {"Tops", "Hill", true, 2, 0},          // the listed block only
      {"3", "Hill", false, 2, -1},           // the listed block holds no 3: no other block is searched
      {"Seven", " Front ", true, 0, 1},      // block names are trimmed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TCloudPaddock& paddock = list.Add();
    paddock.Name = c.Name;
    paddock.BlockName = c.BlockName;
    EXPECT_EQ(paddock.FindDefaultMatch(plan), c.Found);
    EXPECT_EQ(paddock.TvxBlock(), c.Block);
    EXPECT_EQ(paddock.TvxPaddock(), c.Paddock);
    EXPECT_EQ(paddock.Matched(), c.Found);
    EXPECT_EQ(paddock.TvxPaddockColor(), c.Found ? 0xC0DCC0u : 0xFFFF00u);
  }
  // The paddock index counts within its block: index 0, kept from Front, would silently mean Tops
  // in Hill.
  list.GetPaddock(0).SetTvxBlock(2);
  EXPECT_EQ(list.GetPaddock(0).TvxPaddock(), -1) << "a new block clears the paddock";

  TCloudPaddock& listed = list.Add();
  listed.Name = "  Paddock 7  ";
  listed.Area = 3.5f;
  listed.ID = 71;
  TPaddock& target = *farm.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetPaddocks().GetPaddock(0);
  // Apply copies the area, trims the name and stores the cloud ID as text under the key DL.
  listed.Apply(target);
  EXPECT_FLOAT_EQ(target.GetArea(), 3.5f);
  EXPECT_EQ(target.GetName(), "Paddock 7");
  EXPECT_EQ(target.GetIDs().GetValueFor("DL"), "71");
  // A second Apply with another ID replaces the DL entry instead of adding one, so the paddock
  // stays tied to a single cloud paddock.
  listed.ID = 72;
  listed.Apply(target);
  EXPECT_EQ(target.GetIDs().GetValueFor("DL"), "72");
  EXPECT_EQ(target.GetIDs().GetCount(), 1);
}

// Builds one Observation element; a null AValue gives a nil Value. The ID is 1 in each of them, so
// the list below also shows that entries are not merged by ID.
std::string Observation(int APaddock, const char* ADate, const char* AValue, const char* AUpdated,
                        const char* AProvider = "Agri Maps") {
  std::string value = AValue ? std::string("<Value>") + AValue + "</Value>" : "<Value i:nil=\"true\"/>";
  return "<Observation><ID>1</ID><PaddockID>" + std::to_string(APaddock) + "</PaddockID><Date>" + ADate + "</Date>" +
         value + "<LastUpdatedAt>" + AUpdated + "</LastUpdatedAt><ProviderName>" + AProvider +
         "</ProviderName></Observation>";
}

TEST_F(CloudRelay, ObservationsKeepTheLatestOfADayAndWriteMeasuredCovers) {
  TFarm farm(nullptr);
  cover_farm::Build(farm);
  TPaddock& river = cover_farm::Paddock(farm, 0, 0);
  TPaddock& north = cover_farm::Paddock(farm, 1, 0);
  // The DL value is what ties an observation's PaddockID to a farm paddock. No paddock here has
  // 999, which the last observation uses.
  river.GetIDs().SetValueFor("DL", "101");
  north.GetIDs().SetValueFor("DL", "102");
  // Midnight on 1 March less 13 hours is 11:00 on 28 February, sent as 20260228105959 for the same
  // reason as in the paddock request.
  farm.GetCloud().GetCoversUpdated().UTC13().SetValue(EncodeDate(2026, 3, 1));
  TCloudCoverList list(FConnect);
  list.FarmID = 812;
  // In order: two observations of river on one morning, two of north on one afternoon with equal
  // update times, four values that are no number, a number with a space among its digits, and one
  // for an unknown paddock.
  FServer.Answer({200, "OK", {},
                  "<r xmlns:i=\"i\">" + Observation(101, "2026-03-10T09:00:00", "1 500", "2026-03-10T10:00:00") +
                      Observation(101, "2026-03-10T08:00:00", "1600", "2026-03-10T11:00:00") +
                      Observation(102, "2026-03-10T13:00:00", "2000", "2026-03-10T12:00:00") +
                      Observation(102, "2026-03-10T14:00:00", "2100", "2026-03-10T12:00:00", "Dropped") +
                      Observation(101, "2026-03-12T13:00:00", "12.5 kg", "2026-03-12T13:00:00") +
                      Observation(101, "2026-03-13T13:00:00", nullptr, "2026-03-13T13:00:00") +
                      Observation(101, "2026-03-14T13:00:00", "1.2.3", "2026-03-14T13:00:00") +
                      Observation(101, "2026-03-15T13:00:00", ".", "2026-03-15T13:00:00") +
                      Observation(101, "2026-03-16T13:00:00", "1 500", "2026-03-16T13:00:00") +
                      Observation(999, "2026-03-16T13:00:00", "1800", "2026-03-16T13:00:00", "Field \"Co\"") + "</r>"});
  ASSERT_TRUE(list.LoadFromServer(farm));
  EXPECT_EQ(FServer.Records().at(0).Target,
            "/cloud/production/api/paddocks/observations/812/20260228105959/20250701000000/20260701000000");
  ASSERT_EQ(list.Count(), 10);
  EXPECT_EQ(list.GetCover(5).Value, "?");
  // The days are 10, 12, 13, 14, 15 and 16 March. They are counted as sent, without the shift for
  // times before noon, and values that are no number count too.
  EXPECT_EQ(list.UniqueDateCount(), 6);
  EXPECT_TRUE(list.GetCover(0).IsNumeric());
  EXPECT_DOUBLE_EQ(list.GetCover(0).AsFloat(), 1500);
  for (int i : {4, 5, 6, 7}) {
    EXPECT_FALSE(list.GetCover(i).IsNumeric()) << list.GetCover(i).Value;
    EXPECT_EQ(list.GetCover(i).AsFloat(), 0);
  }

  list.ApplyToFarm(farm);
  EXPECT_EQ(list.Count(), 0) << "the list is emptied";
  // Of the ten, the older river value, the second of the equal pair, the four values that are no
  // number and the unknown paddock drop out, leaving river on the 9th and 16th and north on the
  // 10th.
  EXPECT_EQ(list.Added, 3);
  // Gives -1 for a day without a point, to tell it from a mass of 0.
  const auto mass = [](TPaddock& APaddock, int ADay) {
    TCoverPoint* point = APaddock.GetCovers().GetByDate(ADay);
    return point ? point->GetMass() : -1.0f;
  };
  EXPECT_FLOAT_EQ(mass(river, cover_farm::Day(2026, 3, 9)), 1600) << "before noon: the day before, the later kept";
  EXPECT_FLOAT_EQ(mass(north, cover_farm::Day(2026, 3, 10)), 2000) << "equal times: the first";
  EXPECT_FLOAT_EQ(mass(river, cover_farm::Day(2026, 3, 16)), 1500);
  for (int day = 11; day <= 15; ++day) EXPECT_EQ(mass(river, cover_farm::Day(2026, 3, day)), -1.0f) << day;
  TCoverEvent& event = river.GetCovers().GetByDate(cover_farm::Day(2026, 3, 9))->GetEvent();
  EXPECT_EQ(event.GetMethod(), cmDataLinker);
  // The source names providers from the whole list, not just this paddock's: Field Co comes from
  // the entry for unknown paddock 999, with its quotes removed. The provider Dropped is absent
  // because its observation lost the tie.
  EXPECT_EQ(event.GetSource(), "Agri Maps,Field Co") << "the providers of the observations kept";
  EXPECT_TRUE(farm.GetPlan()->GetImportFlags().GetCovers());
  // The clock stands at noon on 1 April, so even 13 hours earlier is 23:00 on 31 March, still past
  // this bound.
  EXPECT_GT(farm.GetCloud().GetCoversUpdated().UTC().GetValue(), EncodeDate(2026, 3, 31)) << "stamped now";
}

TEST_F(CloudRelay, PurgeEmptiesAndTheSwitchOff) {
  TCloudCoverList list(FConnect);
  for (const char* value : {"0", "12", "?", "-3", "7.5"}) list.Add().Value = value;
  // Two of the five values remain, and 7.5 at index 1 shows that the survivors keep their order.
  list.PurgeEmpties();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetCover(1).Value, "7.5");

  TFarm farm(nullptr);
  cover_farm::Build(farm);
  // With the setting off, loading returns false without a request, and ApplyToFarm leaves farm,
  // list and update stamp as they were.
  GetPersist().SetAsBool("dlcovers", false);
  TCloudPaddockList paddocks(FConnect);
  EXPECT_FALSE(paddocks.LoadFromServer(farm));
  EXPECT_FALSE(list.LoadFromServer(farm));
  list.ApplyToFarm(farm);
  EXPECT_EQ(list.Count(), 2) << "nothing written, nothing emptied";
  EXPECT_TRUE(farm.GetCloud().GetCoversUpdated().GetIsZero());
  // The setting goes back on so that the next false can come from training mode alone.
  GetPersist().SetAsBool("dlcovers", true);
  FConnect.SetTraining(true);
  EXPECT_FALSE(paddocks.LoadFromServer(farm));
  EXPECT_TRUE(FServer.Records().empty());
}

TEST_F(CloudRelay, TheCloudFileAsksOnlyForMonitoringModels) {
  TCloudData data(nullptr, false);
  // The cloud data has its own connection, separate from the fixture's, which must be pointed at
  // the local server as well.
  ConnectToLocalServer(*data.GetConnect(), FServer);
  TCloudFarm& hill = cloud_tree::AddFarm(data, 812, "Hill");
  TCloudModel& model = cloud_tree::AddModel(hill, "\\CReview", 77, "Plan");
  TCloudFile& file = *model.GetFiles().Add();
  TFarm farm(nullptr);
  cover_farm::Build(farm);
  // The stale counts show that a refused load still resets Added, so a caller does not see an
  // earlier run's number.
  data.GetPaddocks().Added = 5;
  data.GetCovers().Added = 5;
  EXPECT_FALSE(file.LoadPaddocksFromDatalinker(farm));
  EXPECT_FALSE(file.LoadCoversFromDatalinker(farm));
  EXPECT_EQ(data.GetPaddocks().Added, 0);
  EXPECT_EQ(data.GetCovers().Added, 0);
  EXPECT_TRUE(FServer.Records().empty());
  model.SetIsMonitoring(true);
  // No answer is queued, so the server's default reply has to count as success.
  EXPECT_TRUE(file.LoadPaddocksFromDatalinker(farm));
  EXPECT_TRUE(file.LoadCoversFromDatalinker(farm));
  // The ID sent is that of the farm holding the model, 812, not the model's own 77.
  EXPECT_EQ(data.GetPaddocks().FarmID, 812);
  EXPECT_EQ(data.GetCovers().FarmID, 812);
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  // Searching backwards from position 0 tests for a prefix; the rest of the target holds dates.
  EXPECT_EQ(records[0].Target.rfind("/cloud/production/api/paddocks/paddocks/812/", 0), 0u);
  EXPECT_EQ(records[1].Target.rfind("/cloud/production/api/paddocks/observations/812/", 0), 0u);
}

}  // namespace
