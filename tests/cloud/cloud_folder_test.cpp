/*
 * Checks how a cloud folder derives its service name, caption, sort name and colour from its name
 * and privacy, and how a farm's folder list finds, creates, sorts and prunes folders. A private
 * folder's service name is its name behind the prefix \C, so a lookup by service name and one by
 * plain name can give different answers for the same folder. Models reach the list through
 * AddModel, which files them by service name, or straight through a folder's own model list.
 * Renaming, privacy and selection are checked from both sides, on the folder and on its models.
 */
#include "cloud/cloud_folder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "support/cloud_manifest_tree.h"
#include "support/farm_set_env.h"

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

// gtest builds a new fixture for each test, so every test starts from its own farm. The members
// depend on their order: FFarm refers into FData and FFolders into FFarm, so moving one up would
// bind it to something not yet built.
class CloudFolderTest : public ::testing::Test {
protected:
  // Gives the names in list order, so comparing the vector checks the order as well as the
  // content.
  std::vector<std::string> Names(const TCloudFolderList& AFolders) const {
    std::vector<std::string> names;
    for (int i = 0; i < AFolders.GetCount(); ++i) names.push_back(AFolders.GetFolder(i)->GetName());
    return names;
  }

  TFarmSetEnv FEnv;
  TCloudData FData{nullptr, false};
  TCloudFarm& FFarm = AddFarm(FData, 812, "Hill");
  TCloudFolderList& FFolders = FFarm.GetFolders();
};

TEST_F(CloudFolderTest, NamesCaptionsAndColours) {
  // Created before the models, so that both AddModel calls file into this folder and its count
  // below is 2.
  TCloudFolder& review = *FFolders.FindOrCreateByDBName("\\CReview");
  AddModel(FFarm, "\\CReview", 1, "A");
  AddModel(FFarm, "\\CReview", 2, "B");
  // A reserved folder has a negative index, from -5 to -2, which sets its place among the reserved
  // ones. Scenarios has index 0 but a single blank as its sort name; a blank sorts before letters,
  // so it comes after the reserved folders and before the ordinary ones.
  const struct {
    const char* name;
    bool isPrivate;
    const char* dbName;
    const char* caption;
    int reserved;
    const char* sortName;
    int32_t color;
  } kFolders[] = {{"Review", true, "\\CReview", "Review (Consultants Only)", 0, "REVIEW", 0x8080FF},
                  {"Invisible", false, "Invisible", "Invisible", -5, "INVISIBLE", 0x85A5BA},
                  {"Monitoring", false, "Monitoring", "Monitoring", -4, "MONITORING", 0x85A5BA},
                  {"Plans", false, "Plans", "Plans", -3, "PLANS", 0x85A5BA},
                  {"Annual Report", false, "Annual Report", "Annual Report", -2, "ANNUAL REPORT", 0x85A5BA},
                  {"Scenarios", false, "Scenarios", "Scenarios", 0, " ", 0x85A5BA},
                  {"alpha", false, "alpha", "alpha", 0, "ALPHA", 0x85A5BA}};
  for (const auto& c : kFolders) {
    SCOPED_TRACE(c.name);
    TCloudFolder folder(nullptr);
    folder.SetName(c.name);
    folder.SetIsPrivate(c.isPrivate);
    EXPECT_EQ(folder.GetDBName(), c.dbName);
    EXPECT_EQ(folder.GetCaption(), c.caption);
    EXPECT_EQ(folder.GetReservedIndex(), c.reserved);
    EXPECT_EQ(folder.GetReserved(), c.reserved != 0);
    EXPECT_EQ(folder.GetSortName(), c.sortName);
    EXPECT_EQ(folder.GetColor(), c.color);
  }
  EXPECT_EQ(review.GetCaptionWithCount(), "Review (Consultants Only) (2)");
  EXPECT_EQ(review.GetFarmID(), 812);
  // The colour is a global setting, not one of the folder's. The folder existed before this call,
  // so GetBackColor must read the setting when asked. It is put to 0xFFFFFF afterwards so that the
  // test colour does not stay behind.
  SetListViewFaceColor(0x123456);
  EXPECT_EQ(review.GetBackColor(), 0x123456);
  SetListViewFaceColor(0xFFFFFF);
  const char* const kNames[] = {"Name", "Expanded", "IsPrivate", "IsHidden", "Models"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(review.GetChildName(i), kNames[i]);
  // The stream follows the order of the child names above: name, expanded, private, hidden, then
  // the model count. It holds the plain name, not \CReview. Only this prefix is compared; whatever
  // follows the count is left out.
  TLegacyBytes expected;
  expected.Text("Review").Bool(false).Bool(true).Bool(false).Int(2);
  TMemoryStream written;
  review.WriteStream(written);
  EXPECT_EQ(written.AsString().substr(0, expected.Size()), expected.Stream().AsString());
}

TEST_F(CloudFolderTest, FindingAndCreatingByTheServicesName) {
  TCloudFolder& review = *FFolders.FindOrCreateByDBName("\\CReview");
  EXPECT_TRUE(review.GetIsPrivate());
  EXPECT_EQ(review.GetName(), "Review");
  EXPECT_EQ(FFolders.FindByDBName("\\CReview"), &review);
  EXPECT_EQ(FFolders.FindByDBName("Review"), nullptr);
  EXPECT_TRUE(FFolders.GetNameExists("Review"));
  EXPECT_FALSE(FFolders.GetDBNameExists("Review"));
  // The prefix alone still makes a private folder, with an empty name.
  TCloudFolder& bare = *FFolders.FindOrCreateByDBName("\\C");
  EXPECT_TRUE(bare.GetIsPrivate());
  EXPECT_EQ(bare.GetName(), "");
  // The name is cut to 99 characters after the prefix is taken off: 120 go in, 99 stay.
  TCloudFolder& longName = *FFolders.FindOrCreateByDBName("\\C" + std::string(120, 'x'));
  EXPECT_EQ(longName.GetName().size(), 99u);
  EXPECT_TRUE(FFolders.FindOrCreateByDBName("Monitoring")->GetExpanded());
  FFolders.ClearWithoutUndo();
  // Zeta is created first, yet Monitoring ends up at index 0, so FindOrCreateByName places a new
  // folder by rank instead of appending it. Asking for Zeta again returns the existing folder at
  // index 1.
  FFolders.FindOrCreateByName("Zeta");
  TCloudFolder& monitoring = *FFolders.FindOrCreateByName("Monitoring");
  EXPECT_TRUE(monitoring.GetExpanded());
  EXPECT_EQ(FFolders.GetFolder(0), &monitoring);
  EXPECT_EQ(FFolders.FindOrCreateByName("Zeta"), FFolders.GetFolder(1));
  EXPECT_EQ(FFolders.Last()->GetName(), "Zeta");
}

TEST_F(CloudFolderTest, SortingPutsTheReservedFoldersFirst) {
  for (const char* name : {"Zeta", "beta", "Alpha", "Scenarios", "Annual Report", "alpha", "Monitoring", "Invisible",
                           "Plans"})
    FFolders.Add()->SetName(name);
  AddModel(FFarm, "Zeta", 1, "b");
  AddModel(FFarm, "Zeta", 2, "a");
  FFolders.Sort();
  // Alpha and alpha share the sort name ALPHA; they are expected in the order in which they were
  // added.
  EXPECT_EQ(Names(FFolders), (std::vector<std::string>{"Invisible", "Monitoring", "Plans", "Annual Report", "Scenarios",
                                                       "Alpha", "alpha", "beta", "Zeta"}));
  EXPECT_EQ(FFolders.Last()->GetModels().GetModel(0)->GetName(), "a") << "each folder's models are sorted";
}

TEST_F(CloudFolderTest, SpareFoldersAndReservedOnes) {
  // Uses Add, which does not look for an existing name, so the list can hold the duplicates that
  // DeleteSpares has to deal with.
  const auto fill = [&](const std::vector<std::pair<std::string, bool>>& AFolders) {
    FFolders.ClearWithoutUndo();
    for (const auto& [name, withModel] : AFolders) {
      TCloudFolder& folder = *FFolders.Add();
      folder.SetName(name);
      if (withModel) folder.GetModels().Add()->SetName("m");
    }
  };
  // The empty A goes because another A has a model. B is empty too but stays, since no other
  // folder has its name.
  fill({{"A", false}, {"B", false}, {"A", true}});
  TCloudFolder* kept = FFolders.GetFolder(2);
  FFolders.DeleteSpares();
  EXPECT_EQ(Names(FFolders), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(FFolders.GetFolder(1), kept);
  // With two empty folders of one name, the later one is kept, so a name never vanishes
  // altogether.
  fill({{"A", false}, {"A", false}});
  kept = FFolders.GetFolder(1);
  FFolders.DeleteSpares();
  ASSERT_EQ(FFolders.GetCount(), 1);
  EXPECT_EQ(FFolders.GetFolder(0), kept);

  FFolders.ClearWithoutUndo();
  // A monitoring model in Plans brings in Monitoring and Annual Report as well as Scenarios. In
  // the next case Plans has no model and only Scenarios is added.
  AddModel(FFarm, "Plans", 1, "Actual").SetIsMonitoring(true);
  FFolders.EnsureReservedFoldersExist();
  EXPECT_EQ(Names(FFolders), (std::vector<std::string>{"Monitoring", "Plans", "Annual Report", "Scenarios"}));
  FFolders.ClearWithoutUndo();
  FFolders.FindOrCreateByName("Plans");
  FFolders.EnsureReservedFoldersExist();
  EXPECT_EQ(Names(FFolders), (std::vector<std::string>{"Plans", "Scenarios"}));
  EXPECT_FALSE(FFolders.AnyHidden());
  FFolders.GetFolder(0)->SetIsHidden(true);
  EXPECT_TRUE(FFolders.AnyHidden());
  FFolders.ShowAll();
  EXPECT_FALSE(FFolders.AnyHidden());
}

TEST_F(CloudFolderTest, RenamingMovesEveryModelAndSelectionIsExclusive) {
  TCloudModel& a = AddModel(FFarm, "Review", 1, "Plan");
  TCloudModel& b = AddModel(FFarm, "Review", 2, "Alt");
  TCloudFolder& review = *a.GetFolder();
  review.Rename("Review");
  review.ChangePrivacy(false);
  EXPECT_FALSE(a.GetMoved() || b.GetMoved()) << "the same values mark nothing";
  review.Rename("Checked");
  EXPECT_TRUE(a.GetMoved() && b.GetMoved());
  // The marks are cleared so that the next check shows what ChangePrivacy does by itself.
  a.SetMoved(false);
  b.SetMoved(false);
  review.ChangePrivacy(true);
  EXPECT_TRUE(a.GetMoved() && b.GetMoved());
  EXPECT_EQ(a.GetFolderDBName(), "\\CChecked");
  EXPECT_FALSE(review.GetEmpty());
  a.Delete();
  b.Delete();
  EXPECT_TRUE(review.GetEmpty()) << "only deleted models";
  // The deleted models are still in the folder and still count for the filter: "pla" finds "Plan"
  // whatever the case.
  EXPECT_TRUE(review.FilterMatch("pla"));
  EXPECT_FALSE(FFolders.FindOrCreateByName("Empty")->FilterMatch("")) << "a folder without models never matches";
  TCloudModel& other = AddModel(FFarm, "Plans", 3, "Other");
  other.SetSelected(true);
  FFolders.FindByName("Empty")->SetSelected(true);
  // Clears selections of both kinds: the model in Plans and the folder Empty were selected just
  // before.
  review.SelectExclusively();
  EXPECT_TRUE(review.GetSelected());
  EXPECT_EQ(FFolders.FirstSelected(), &review);
  EXPECT_FALSE(other.GetSelected());
  // Taking a folder out of view is enough to make it count as not selected.
  review.Visible = false;
  EXPECT_FALSE(review.GetSelected());
}

}  // namespace
