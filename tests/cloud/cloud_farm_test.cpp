/*
 * Checks what a cloud farm and the farm list derive from their data, and what they exchange with
 * the server. The first fixture holds a tree in memory under FData: tests add farms, models and
 * versions, set a few fields, then read back roles, codes, status, counts, selections, visibility
 * and order. The second fixture builds on it and connects the same tree to a local HTTPS server,
 * so that recorded requests can be compared with the farm's pending flags. Order matters in those
 * wire tests, because a reply of 500 leaves the connection offline and later calls send nothing.
 */
#include "cloud/cloud_farm.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/cloud_address.h"
#include "common/app/tovrel_persist.h"
#include "platform/net/http_client.h"
#include "support/cloud_manifest_tree.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/cloud_wire.h"
#include "support/local_https_server.h"

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

class CloudFarmTest : public ::testing::Test {
protected:
  // Returns the names in list order, so one expectation can check both a sort order and which
  // farms are left after a deletion.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < FData.GetFarms().GetCount(); ++i) names.push_back(FData.GetFarms().GetFarm(i)->GetName());
    return names;
  }

  TFarmSetEnv FEnv;
  // The second argument is the dairy flag that new farms take over from the root. With false they
  // start as non-dairy, which the request body in the wire tests relies on.
  TCloudData FData{nullptr, false};
};

TEST_F(CloudFarmTest, ChildrenRolesAndRegions) {
  TCloudFarm& farm = AddFarm(FData, 812, "Hill");
  const std::vector<std::string> kNames = {
      "ID",        "Name",         "IsDairy", "IsTarnwick", "PriceFileCode", "Folders",   "NewlyCreated",
      "Deleted",   "Deactivated",  "Renamed", "UserRole",   "RegionID",      "DistrictID", "EstArea",
      "IsReal",    "GSTNumber",    "Subscription", "Active", "CreatedOn",    "CreatedBy", "Selected"};
  // Position counts as well as name: index 0 has to be ID and index 20 Selected. The test stops
  // here if the count differs, since the loop below uses the same 21 indexes on both sides.
  ASSERT_EQ(farm.GetChildCount(), 21);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(farm.GetChildName(i), kNames[static_cast<size_t>(i)]);
  // Roles 4 and 5 set the same flags as 1 and 2. Role 6 has a name but none of the three flags,
  // and 0 and 7 lie just outside the named roles, so they read as a question mark.
  const struct {
    int32_t role;
    const char* name;
    bool farmer, consultant, associate;
  } kRoles[] = {{0, "?", false, false, false},           {1, "Farmer", true, false, false},
                {2, "Consultant", false, true, false},   {3, "Associate", false, false, true},
                {4, "2\xC2\xB0 Farmer", true, false, false}, {5, "2\xC2\xB0 Consultant", false, true, false},
                {6, "Limited User", false, false, false}, {7, "?", false, false, false}};
  for (const auto& c : kRoles) {
    SCOPED_TRACE(c.role);
    farm.SetUserRole(c.role);
    EXPECT_EQ(farm.GetRoleName(), c.name);
    EXPECT_EQ(farm.GetIsFarmer(), c.farmer);
    EXPECT_EQ(farm.GetIsConsultant(), c.consultant);
    EXPECT_EQ(farm.GetIsAssociate(), c.associate);
    // The farm is still active at this point, so the role alone decides: role 3 is the one in the
    // table that makes it read-only.
    EXPECT_EQ(farm.GetReadOnly(), c.associate);
  }
  // Farm 7608 reads region 11 and district 0 although 3 and 4 have just been set. Its region code
  // is therefore 11 * 100 + 0 = 1100, and its price file code is 5 without one being stored.
  TCloudFarm& fixed = AddFarm(FData, 7608, "Fixed");
  fixed.SetRegionID(3);
  fixed.SetDistrictID(4);
  EXPECT_EQ(fixed.GetRegionID(), 11);
  EXPECT_EQ(fixed.GetDistrictID(), 0);
  EXPECT_EQ(fixed.GetRegionCode(), 1100);
  EXPECT_EQ(fixed.GetPriceFileCode(), 5);
  // A stored code other than 0 wins, even with both flags set and region 11, as the first row
  // shows. With 0 stored the code is derived: in region 11 a dairy farm gives 3 and a Tarnwick
  // farm 5, a Tarnwick farm in region 3 gives 2, and a farm with neither flag there gives 1.
  const struct {
    const char* name;
    int32_t stored;
    bool dairy, tarnwick;
    int32_t region;
    int32_t want;
  } kCodes[] = {{"stored", 7, true, true, 11, 7},       {"dairy in region 11", 0, true, false, 11, 3},
                {"region 11 firm farm", 0, false, true, 11, 5}, {"firm farm", 0, false, true, 3, 2},
                {"other", 0, false, false, 3, 1}};
  for (const auto& c : kCodes) {
    farm.SetPriceFileCode(c.stored);
    farm.SetIsDairy(c.dairy);
    farm.SetIsTarnwick(c.tarnwick);
    farm.SetRegionID(c.region);
    EXPECT_EQ(farm.GetPriceFileCode(), c.want) << c.name;
  }
  // The region code is region * 100 + district: 3 and 5 give 305, and with district 0 it is 300.
  farm.SetRegionID(3);
  farm.SetDistrictID(5);
  EXPECT_EQ(farm.GetRegionCode(), 305);
  farm.SetDistrictID(0);
  EXPECT_EQ(farm.GetRegionCode(), 300);
  // Role 1 leaves the farm writable, so the read-only result after SetActive(false) comes from the
  // inactive state and not from the role.
  farm.SetUserRole(1);
  EXPECT_FALSE(farm.GetReadOnly());
  farm.SetActive(false);
  EXPECT_TRUE(farm.GetReadOnly());
  // The creator is found by comparing CreatedBy with the user ID held by the connection, so both
  // have to be set to 42.
  FData.GetConnect()->SetUserID(42);
  farm.SetCreatedBy(42);
  EXPECT_TRUE(farm.GetIsCreator());
  EXPECT_EQ(farm.GetLogName(), "[812 | Hill]");
  // The filter ignores case and accepts part of a name, so hil finds Hill, and an empty filter
  // matches. The farm is inactive since the step above, so ActiveMatch(true) rejects it and
  // ActiveMatch(false) lets it through.
  EXPECT_TRUE(farm.FilterMatch("hil"));
  EXPECT_TRUE(farm.FilterMatch(""));
  EXPECT_FALSE(farm.FilterMatch("dale"));
  EXPECT_FALSE(farm.ActiveMatch(true));
  EXPECT_TRUE(farm.ActiveMatch(false));
  EXPECT_TRUE(TCloudData(nullptr, true).GetFarms().Add()->GetIsDairy()) << "new farms take the root's dairy flag";
}

// Status and month come from the model flagged as monitoring, through its current version. A farm
// without such a model gives status -1, month 0 and an empty month text.
TEST_F(CloudFarmTest, TheMonitoringModelGivesTheStatus) {
  TCloudFarm& farm = AddFarm(FData, 812, "Hill");
  EXPECT_EQ(farm.GetStatusAsString(), "Analysis only");
  EXPECT_EQ(farm.GetStatusID(), -1);
  EXPECT_EQ(farm.GetStatusMonth(), 0);
  EXPECT_EQ(farm.GetMonthAsString(), "");
  // An ordinary model must not be taken for the monitoring one, so the farm still has none after
  // this.
  AddModel(farm, "Scenarios", 1, "Plan");
  EXPECT_EQ(farm.GetMonitoringModel(), nullptr);
  TCloudModel& monitoring = AddModel(farm, "Monitoring", 2, "Actual");
  monitoring.SetIsMonitoring(true);
  EXPECT_EQ(farm.GetStatusAsString(), "Farmer") << "a model without versions reads as a blank version";
  EXPECT_EQ(monitoring.GetFiles().GetCount(), 0) << "and none is added by reading";
  // GetCurrent appends a version when the list is empty. The check that reading the status adds
  // nothing therefore has to come before this line.
  TCloudFile& file = *monitoring.GetFiles().GetCurrent();
  file.SetStatusID(1);
  file.SetMonthCode(202402);
  EXPECT_EQ(farm.GetMonitoringModel(), &monitoring);
  EXPECT_EQ(farm.GetStatusAsString(), "Consultant");
  EXPECT_EQ(farm.GetStatusID(), 1);
  EXPECT_EQ(farm.GetStatusMonth(), 202402);
  EXPECT_EQ(farm.GetMonthAsString(), "February 2024");
  // Deactivation overrides the model's status: the version still holds status 1, yet the text
  // changes from Consultant to Inactive.
  farm.Deactivate();
  EXPECT_EQ(farm.GetStatusAsString(), "Inactive");
  EXPECT_TRUE(farm.GetDeactivated());
}

// The fixture tree of the list tests: farms Hill (812) and Dale (900) of cloud_tree::Fill.
TEST_F(CloudFarmTest, ListLookUpsCountsAndSelections) {
  cloud_tree::Fill(FData);
  TCloudFarmList& farms = FData.GetFarms();
  TCloudFarm& hill = *farms.FindByID(812);
  TCloudFarm& dale = *farms.FindByID(900);
  EXPECT_EQ(farms.FindOrCreateByID(900), &dale);
  EXPECT_EQ(farms.GetModelByID(79), dale.GetFolders().GetFolder(0)->GetModels().GetModel(0));
  EXPECT_EQ(farms.GetModelByID(5), nullptr);
  // Two farms share the name Home, and the inactive one is added first. FindByName has to pass
  // over it and return 902.
  TCloudFarm& inactive = AddFarm(FData, 901, "Home");
  inactive.SetActive(false);
  TCloudFarm& home = AddFarm(FData, 902, "Home");
  EXPECT_EQ(farms.FindByName("Home"), &home);
  // A taken name gets the first free number: Home becomes Home 1, and once Home 1 exists as well,
  // Home 2. A free name such as Other comes back unchanged.
  EXPECT_EQ(farms.UniqueName("Home"), "Home 1");
  AddFarm(FData, 903, "Home 1");
  EXPECT_EQ(farms.UniqueName("Home"), "Home 2");
  EXPECT_EQ(farms.UniqueName("Other"), "Other");
  // Closes the three extra farms before the counts below. Each index is looked up right before its
  // call, because a removal shifts the farms behind it.
  farms.CloseItem(farms.IndexOf(farms.FindByID(903)));
  farms.CloseItem(farms.IndexOf(&home));
  farms.CloseItem(farms.IndexOf(&inactive));

  // Alt is created and deleted; Plan locked by this user with a changed file; Actual moved.
  const struct {
    const char* name;
    int got;
    int want;
  } kCounts[] = {{"created farms", farms.CreatedCount(), 1},
                 {"created models", farms.CreatedModelCount(), 1},
                 {"modified models", farms.ModifiedModelCount(), 2},
                 {"deleted models", farms.DeletedModelCount(), 1},
                 {"updated files", farms.UpdatedFileCount(), 1},
                 {"downloads", farms.GetDownloadCount(true), 1},
                 {"contention downloads", farms.GetDownloadCount(false), 1},
                 {"selected", farms.SelCount(), 1},
                 {"UK selected", farms.UKSelCount(), 0}};
  for (const auto& c : kCounts) EXPECT_EQ(c.got, c.want) << c.name;
  TCloudModel& plan = *farms.GetModelByID(77);
  plan.SetLockID(55);
  EXPECT_EQ(farms.UpdatedFileCount(), 0) << "a model locked by another user is not counted";
  // With the file date brought up to date, the count for false drops from 1 to 0 while the count
  // for true stays at 1. The two arguments therefore select different downloads.
  plan.GetFiles().GetCurrent()->GetFileDate().Update();
  EXPECT_EQ(farms.GetDownloadCount(false), 0);
  EXPECT_EQ(farms.GetDownloadCount(true), 1);

  // Hill is already selected by the fixture tree, so both IDs appear, joined by a comma without a
  // space.
  dale.SetSelected(true);
  EXPECT_EQ(farms.GetSelFarms(), "812,900");
  // The UK count looks at selected farms in region 11, so moving Dale there raises it from 0 to 1.
  dale.SetRegionID(11);
  EXPECT_EQ(farms.UKSelCount(), 1);
  // Setting the list replaces the selection instead of adding to it: Hill drops out and Dale
  // stays.
  farms.SetSelFarms("900");
  EXPECT_FALSE(hill.GetSelected());
  EXPECT_TRUE(dale.GetSelected());
  EXPECT_EQ(farms.FirstSelected(), &dale);
  // The space after the comma is accepted on input. Model 79 is the deleted one, so 78 alone is
  // read back.
  farms.SetSelModels("78, 79");
  EXPECT_EQ(farms.GetSelModels(), "78") << "a deleted model is never selected";
  EXPECT_FALSE(farms.SelectionIsReadOnly("Scenarios", "Plan"));
  hill.SelectExclusively();
  EXPECT_EQ(farms.GetSelFarms(), "812");
  farms.ClearSelections();
  EXPECT_EQ(farms.SelCount(), 0);
}

// A folder or model is visible when all selected farms have one of that name. The flags are
// stored, not worked out on reading, so UpdateVisibility has to run after a change of selection.
TEST_F(CloudFarmTest, VisibilityShowsWhatAllSelectedFarmsShare) {
  TCloudFarm& first = AddFarm(FData, 1, "First");
  AddModel(first, "Monitoring", 10, "Actual").SetIsMonitoring(true);
  AddModel(first, "Scenarios", 11, "Plan");
  AddModel(first, "Scenarios", 12, "Alt");
  TCloudFarm& second = AddFarm(FData, 2, "Second");
  AddModel(second, "Scenarios", 20, "Plan");
  // The second farm has neither a Monitoring folder nor a model named Alt, so both are hidden in
  // the first farm, while Scenarios and Plan are shared and stay visible.
  first.SetSelected(true);
  second.SetSelected(true);
  FData.GetFarms().UpdateVisibility();
  const TCloudFolder& monitoring = *first.GetFolders().FindByName("Monitoring");
  const TCloudFolder& scenarios = *first.GetFolders().FindByName("Scenarios");
  EXPECT_FALSE(monitoring.Visible);
  EXPECT_FALSE(monitoring.GetModels().GetModel(0)->Visible);
  EXPECT_TRUE(scenarios.Visible);
  EXPECT_TRUE(scenarios.GetModels().FindByName("Plan")->Visible);
  EXPECT_FALSE(scenarios.GetModels().FindByName("Alt")->Visible);
  EXPECT_TRUE(second.GetFolders().GetFolder(0)->Visible);
  // With one farm left in the selection there is nothing to compare it with, so what was hidden in
  // it comes back.
  second.SetSelected(false);
  FData.GetFarms().UpdateVisibility();
  EXPECT_TRUE(monitoring.Visible);
  EXPECT_TRUE(scenarios.GetModels().FindByName("Alt")->Visible);
}

TEST_F(CloudFarmTest, SortingByEachColumn) {
  TCloudFarmList& farms = FData.GetFarms();
  // The names differ in case and in the number of digits: a plain text comparison would put Farm
  // 10 before farm 9, and a case-sensitive one would move farm 9 to the end.
  for (const char* name : {"Farm 10", "farm 9", "Farm 1"}) AddFarm(FData, 0, name);
  farms.Sort();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Farm 1", "farm 9", "Farm 10"}));
  farms.SetSortReverse(true);
  farms.Sort();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Farm 10", "farm 9", "Farm 1"}));
  farms.ClearWithoutUndo();
  farms.SetSortReverse(false);
  // Farm C has status -1, which makes the loop skip its monitoring model. It then reads as month 0
  // and status -1 and sorts ahead of the others in columns 1 to 3.
  const struct {
    const char* name;
    int32_t month, status;
    double modified;
  } kFarms[] = {{"A", 202403, 1, 45300}, {"B", 202402, 2, 45400}, {"C", 0, -1, 0}};
  for (const auto& f : kFarms) {
    TCloudFarm& farm = AddFarm(FData, 0, f.name);
    // Zeta and Plans are added ahead of Monitoring, so the folders start out of order and the last
    // checks have something to prove.
    AddModel(farm, "Zeta", 1, "Z");
    AddModel(farm, "Plans", 2, "P");
    if (f.status < 0) continue;
    TCloudModel& model = AddModel(farm, "Monitoring", 3, "Actual");
    model.SetIsMonitoring(true);
    TCloudFile& file = *model.GetFiles().GetCurrent();
    file.SetMonthCode(f.month);
    file.SetStatusID(f.status);
    file.GetModifiedDate().SetValue(f.modified);
  }
  // The rows run on the same list, one after the other. Column 1 is by month (0, 202402, 202403),
  // 2 by status (-1, 1, 2) and 3 by modified date (0, 45300, 45400). Column 0 sorts by name and so
  // does 9. They come last because A, B, C is also the order of adding and would prove nothing at
  // the start.
  const struct {
    int column;
    std::vector<std::string> want;
  } kColumns[] = {{1, {"C", "B", "A"}}, {2, {"C", "A", "B"}}, {3, {"C", "A", "B"}}, {0, {"A", "B", "C"}},
                  {9, {"A", "B", "C"}}};
  for (const auto& c : kColumns) {
    farms.SetSortColumn(c.column);
    farms.Sort();
    EXPECT_EQ(Names(), c.want) << c.column;
  }
  // Farm 0 is A after the sort by name. Its new folder Alpha would lead in alphabetical order, yet
  // Monitoring has to come first.
  farms.GetFarm(0)->GetFolders().Add()->SetName("Alpha");
  farms.SetSortColumn(9);
  farms.Sort();
  EXPECT_EQ(farms.GetFarm(0)->GetFolders().GetFolder(0)->GetName(), "Monitoring") << "the folders are sorted still";
  EXPECT_EQ(farms.GetFarm(0)->GetFolders().Last()->GetName(), "Zeta");
}

// Walks through a merge: mark everything, unmark what was found again, then delete what is still
// marked. Farms go first, then models, then spare folders.
TEST_F(CloudFarmTest, MergeHelpers) {
  TCloudFarmList& farms = FData.GetFarms();
  TCloudFarm& created = AddFarm(FData, 1, "Created");
  created.SetNewlyCreated(true);
  TCloudFarm& holding = AddFarm(FData, 2, "Holding");
  TCloudModel& kept = AddModel(holding, "Scenarios", 20, "Kept");
  TCloudModel& made = AddModel(holding, "Scenarios", 21, "Made");
  made.SetCreated(true);
  AddModel(holding, "Scenarios", 22, "Gone");
  // Add makes a second folder with the same name and no models, whereas AddModel above kept
  // reusing the first one.
  holding.GetFolders().Add()->SetName("Scenarios");
  AddFarm(FData, 3, "Empty");
  holding.GetFolders().FindOrCreateByName("Monitoring");
  holding.GetFolders().GetFolder(0)->SetExpanded(false);
  farms.ExpandMonitoringFolders();
  EXPECT_TRUE(holding.GetFolders().FindByName("Monitoring")->GetExpanded());
  // Marking passes over what was created here and is not yet known elsewhere: the model Made stays
  // unmarked, and the farm Created survives the deletion.
  farms.MarkAllFarms();
  farms.MarkAllModels();
  EXPECT_FALSE(made.Marked);
  EXPECT_TRUE(kept.Marked);
  kept.Marked = false;
  // Empty is deleted, while Holding stays: it still has unmarked models, Kept and Made.
  farms.DeleteMarkedFarms();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Created", "Holding"}));
  farms.DeleteMarkedModels();
  const TCloudModelList& models = holding.GetFolders().FindByName("Scenarios")->GetModels();
  EXPECT_EQ(models.GetCount(), 2);
  EXPECT_EQ(models.FindByName("Gone"), nullptr);
  // Three folders are left here: Scenarios with two models, an empty Scenarios and an empty
  // Monitoring. The count drops by one, so the empty Monitoring folder is kept.
  const int folders = holding.GetFolders().GetCount();
  farms.DeleteSpareFolders();
  EXPECT_EQ(holding.GetFolders().GetCount(), folders - 1) << "the empty second Scenarios goes";
}

// Adds a server, a dialog double and one farm with known fields to the tree. The base class and
// all members exist before the constructor body runs, so the server is there when the connection
// is pointed at it.
class CloudFarmWire : public CloudFarmTest {
protected:
  CloudFarmWire() {
    ConnectToLocalServer(*FData.GetConnect(), FServer);
    FFarm = &AddFarm(FData, 0, "Hill & Dale");
    FFarm->SetEstArea(512.75f);
    FFarm->SetGSTNumber("12-345-678");
    FFarm->SetIsReal(true);
    FFarm->SetRegionID(3);
    FFarm->SetDistrictID(5);
  }
  // The address the API calls start with, used to build Location headers like those of the real
  // service.
  std::string Root() const { return "https://" + FServer.HostAndPort() + "/cloud/production/api/"; }
  static std::string Namespaces() { return BodyNamespaces(); }

  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  // Points into the farm list of FData, which the fixture fills in its constructor.
  TCloudFarm* FFarm = nullptr;
};

TEST_F(CloudFarmWire, CreatingTakesTheIDFromTheLocationLine) {
  // The ID is built from the digits at the end of the address: farms/812 gives 812, and with ?v=2
  // behind it the 2 is appended, giving 8122. The digits of the port are not picked up. Without a
  // Location line the call still succeeds and the ID stays 0.
  const struct {
    std::vector<std::string> headers;
    int32_t want;
  } kReplies[] = {{{"Location: " + Root() + "farms/812"}, 812}, {{"Location: " + Root() + "farms/812?v=2"}, 8122},
                  {{}, 0}};
  for (const auto& c : kReplies) {
    // Resetting the ID keeps the result of one round from passing as that of the next.
    FFarm->SetID(0);
    FServer.Answer({201, "Created", c.headers, ""});
    EXPECT_TRUE(FFarm->CreateOnServer());
    EXPECT_EQ(FFarm->GetID(), c.want);
  }
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Method, "POST");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/farms");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Content-Type"), "application/xml");
  // The area is rounded to one decimal, 512.75 to 512.8, and the ampersand is escaped. RegionID
  // carries the combined region code, 3 * 100 + 5 = 305, not the plain region.
  EXPECT_EQ(records[0].Body, "<Farm" + Namespaces() +
                                 "><EstArea>512.8</EstArea><FarmName>Hill &amp; Dale</FarmName><GSTNumber>12-345-678"
                                 "</GSTNumber><IsDairy>0</IsDairy><IsReal>1</IsReal><RegionID>305</RegionID><UserID>42"
                                 "</UserID></Farm>");
  FFarm->SetID(5);
  // A 500 counts as a failure even with a Location line. It shows the dialog once and takes the
  // connection offline, so the next call fails without a request: three records from the loop plus
  // this one make four.
  FServer.Answer({500, "Internal Server Error", {"Location: " + Root() + "farms/812"}, ""});
  EXPECT_FALSE(FFarm->CreateOnServer());
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_FALSE(FFarm->CreateOnServer()) << "offline now";
  EXPECT_EQ(FServer.Records().size(), 4u);
}

TEST_F(CloudFarmWire, DeactivatingRenamingAndCounting) {
  FFarm->SetID(812);
  EXPECT_FALSE(FFarm->DeactivateOnServer()) << "nothing waits";
  FFarm->Deactivate();
  EXPECT_TRUE(FFarm->DeactivateOnServer());
  EXPECT_FALSE(FFarm->GetDeactivated());
  // The farm already has this name, so the first Rename sends nothing. The second one sends its
  // PUT at once and clears the flag, which leaves UploadMetadata nothing to send.
  FFarm->Rename("Hill & Dale");
  FFarm->Rename("Hill & Dale 2");
  EXPECT_FALSE(FFarm->GetRenamed());
  FFarm->UploadMetadata();
  // The count is the number of Farm elements in the reply. An empty array gives 0, and a reply
  // that cannot be parsed gives -1 without a dialog.
  FServer.Answer({200, "OK", {}, "<ArrayOfFarm><Farm/><Farm/></ArrayOfFarm>"});
  EXPECT_EQ(FData.GetFarms().FarmCountByName("Hill Farm #2"), 2);
  FServer.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
  EXPECT_EQ(FData.GetFarms().FarmCountByName("Hill"), 0);
  FServer.Answer({200, "OK", {}, "not xml"});
  EXPECT_EQ(FData.GetFarms().FarmCountByName("Hill"), -1);
  EXPECT_TRUE(FDialog.Shown.empty());
  const auto records = FServer.Records();
  // One DELETE, one PUT and three counts make five.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].Method, "DELETE");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/farms/812");
  EXPECT_EQ(records[1].Method, "PUT");
  EXPECT_EQ(records[1].Target, "/cloud/production/api/farms");
  EXPECT_EQ(records[1].Body, "<Farm" + Namespaces() + "><FarmID>812</FarmID><FarmName>Hill &amp; Dale 2</FarmName></Farm>");
  // The space and the # are dropped from the name before it goes into the path.
  EXPECT_EQ(records[2].Target, "/cloud/production/api/farms/by-name/HillFarm2");

  FFarm->SetID(0);
  FFarm->Rename("Nameless");
  EXPECT_TRUE(FFarm->GetRenamed()) << "no id yet: nothing sent";
  FFarm->Deactivate();
  // Unlike Rename, deactivating does send a request with ID 0. The failure keeps the Deactivated
  // flag set, so the deactivation is still pending.
  FServer.Answer({500, "Internal Server Error", {}, ""});
  EXPECT_FALSE(FFarm->DeactivateOnServer());
  EXPECT_TRUE(FFarm->GetDeactivated());
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_EQ(FData.GetFarms().FarmCountByName("Hill"), -1) << "offline: no request";
  EXPECT_EQ(FServer.Records().size(), 6u);
}

// The result is -1 as for an unreadable reply, but a failed request also tells the user.
TEST_F(CloudFarmWire, ACountThatFailsShowsTheDialog) {
  FServer.Answer({404, "Not Found", {}, ""});
  EXPECT_EQ(FData.GetFarms().FarmCountByName("Hill"), -1);
  EXPECT_EQ(FDialog.Shown.size(), 1u);
}

}  // namespace
