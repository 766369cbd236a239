#include "export/console/console_outline.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "platform/console/text_output.h"
#include "support/fake_clock.h"
#include "support/hill_farm.h"
#include "support/temp_settings_store.h"

namespace {

class ConsoleOutlineTest : public ::testing::Test {
protected:
  ConsoleOutlineTest() { hill_farm::Build(FFarm); }

  // The outline's lines, without their CR LF ends.
  std::vector<std::string> Tree(TStoreObject& AObject, int AFarmlet) {
    TTextOutput output{TOutputTarget("unused.txt")};
    TConsoleOutline(output, FFarm).WriteTree("", AObject, AFarmlet);
    return Lines(output.Text());
  }
  std::string TreeJSON(TStoreObject& AObject, int AFarmlet) {
    TTextOutput output{TOutputTarget("unused.txt")};
    TConsoleOutline(output, FFarm).WriteTreeJSON("", AObject, AFarmlet, true);
    return output.Text();
  }
  static std::vector<std::string> Lines(const std::string& AText) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = AText.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(AText.substr(start, end - start));
    EXPECT_EQ(start, AText.size()) << "the last line has no CR LF";
    return lines;
  }

  TFakeClock FClock{45000.5};
  TTempSettingsStore FSettings;  // new mobs read the settings
  TFarm FFarm{nullptr};
};

using T = std::vector<std::string>;

// Labels are the codes the operand switches select: a block's is its display position, also when that is not the
// order of its group's list, and a pastoral and a forestry block never share one.
TEST_F(ConsoleOutlineTest, BlockLabelsAreDisplayPositions) {
  TBlocks& blocks = FFarm.GetPlan()->GetBlocks();
  blocks.Reposition(0, 2);  // Pines first, River Flats last
  EXPECT_EQ(Tree(FFarm, 1), (T{"", "[F1] Hill Farm (Runoff)", "  [B2] Back Hill", "  [E1] Romney",
                               "    [E1M2] Ewe Hoggets", "  [E2] Angus", "    [E2M1] R2 Steers"}));
  EXPECT_EQ(Tree(FFarm, 0), (T{"", "[F1] Hill Farm (Home)", "  [B1] Pines", "  [B3] River Flats", "  [E1] Romney",
                               "    [E1M1] MA Ewes"}));
  EXPECT_EQ(Tree(*blocks.GetDisplay().GetBlock(0), -1), (T{"", "[B1] Pines"}));
}

TEST_F(ConsoleOutlineTest, OtherObjectsAtTheTopLevel) {
  TPlan& plan = *FFarm.GetPlan();
  TEnterprise& romney = *plan.GetEnterprises().GetEnterprise(0);
  EXPECT_EQ(Tree(romney, -1), (T{"", "[E1] Romney", "  [E1M1] MA Ewes", "  [E1M2] Ewe Hoggets"}));
  EXPECT_EQ(Tree(*plan.GetSpeciesGroups().GetGroup(1), -1), (T{"", "[G2] Beef"}));
  EXPECT_EQ(Tree(*romney.GetMobs().GetMob(1), 1), (T{"", "[E1M2] Ewe Hoggets (Runoff)"}));
}

// Text values are JSON strings: quotes, backslashes and control characters are escaped, and the outline parses back.
TEST_F(ConsoleOutlineTest, JSONValuesAreEscaped) {
  FFarm.SetName("Say \"Hi\" \\ Farm");
  FFarm.GetPlan()->GetBlocks().GetDisplay().GetBlock(0)->SetName("Tab\there");
  const std::string text = TreeJSON(FFarm, -1);
  EXPECT_NE(text.find("\r\n  \"name\": \"Say \\\"Hi\\\" \\\\ Farm\",\r\n"), std::string::npos) << text;
  const nlohmann::json json = nlohmann::json::parse(text);
  EXPECT_EQ(json["name"], "Say \"Hi\" \\ Farm");
  EXPECT_EQ(json["code"], "F");
  EXPECT_EQ(json["blocks"][0]["name"], "Tab\there");
  EXPECT_EQ(json["blocks"].size(), 3u);
  EXPECT_EQ(json["enterprises"].size(), 2u);
  EXPECT_EQ(json["enterprises"][0]["mobs"].size(), 2u);
  EXPECT_EQ(json["farmlets"][1]["code"], "[U2]");
}

// Every kept item but the last is followed by a comma, also when the farmlet keeps fewer than the plan has.
TEST_F(ConsoleOutlineTest, JSONArraysEndWithoutAComma) {
  for (const int farmlet : {-1, 0, 1}) {
    SCOPED_TRACE(farmlet);
    const nlohmann::json json = nlohmann::json::parse(TreeJSON(FFarm, farmlet));
    EXPECT_EQ(json.contains("farmlets"), farmlet < 0);
    EXPECT_EQ(json.contains("farmletCode"), farmlet >= 0);
  }
  const std::string steers = TreeJSON(*FFarm.GetPlan()->GetEnterprises().GetEnterprise(1), 0);
  EXPECT_EQ(Lines(steers), (T{"{", "  \"name\": \"Angus\",", "  \"code\": \"[E2]\",", "  \"farmlet\": \"Home\",",
                              "  \"farmletCode\": \"U1\",", "  \"mobs\": [", "  ]", "}"}));
}

}  // namespace
