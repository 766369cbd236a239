// The demo farm that ./run.sh shows through the console: a small farm file under data/, made by this build from the
// classes that exist. Run the disabled test once to write it again (on purpose, when the demo grows):
//   export_tests --gtest_also_run_disabled_tests --gtest_filter='DemoFarm.DISABLED_Write'
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/core/calendar.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/month_range.h"
#include "model/core/plan.h"
#include "support/fake_clock.h"

namespace fs = std::filesystem;

namespace {

fs::path DemoFile() { return fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx"; }

// Hill country, run July 2025 to June 2026, two farmlets and one contact.
void BuildDemo(TFarm& AFarm) {
  AFarm.SetName("Kowhai Downs");
  AFarm.SetFarmClass(4);
  AFarm.GetCalendar().GetRun().SetStart1Code(202507);
  AFarm.GetCalendar().GetDisplay().SetStart1Code(202507);
  TFarmletData& farmlets = AFarm.GetPlan()->GetFarmlets();
  static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("Home Block");
  static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("Runoff");
  auto* contact = static_cast<TContact*>(AFarm.GetContacts().AddItem());
  contact->SetFirstName("Aroha");
  contact->SetLastName("Ngata");
  contact->SetPosition("Farm manager");
}

}  // namespace

TEST(DemoFarm, DISABLED_Write) {
  TFakeClock clock{45000.5};
  TFarm farm(nullptr);
  BuildDemo(farm);
  farm.SaveToZipFile2(DemoFile().string());
}

TEST(DemoFarm, TheBundledFileIsTheDemo) {
  TFakeClock clock{45000.5};
  ASSERT_TRUE(fs::exists(DemoFile()));
  EXPECT_LT(fs::file_size(DemoFile()), 64u * 1024);
  TFarm farm(nullptr);
  farm.LoadFromFile(DemoFile().string());
  EXPECT_EQ(farm.GetName(), "Kowhai Downs");
  EXPECT_EQ(farm.GetRunCode1(), 202507);
  EXPECT_EQ(farm.GetPlan()->GetFarmlets().Count(), 3);
  EXPECT_EQ(farm.GetContacts().GetCount(), 1);
}
