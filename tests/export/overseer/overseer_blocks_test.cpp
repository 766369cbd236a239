// The blocks of an Overseer project file: built from the plan's pastoral blocks and fodder crops, written through
// the template blocks or from the default lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "common/series/missing_single.h"
#include "export/overseer/overseer_block.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_file.h"
#include "model/land/overseer_block_fields.h"
#include "support/fake_message_prompt.h"
#include "support/overseer_plan.h"
#include "support/text_files.h"

namespace {

std::string BlocksDataFile(const std::string& AName) { return std::string(TOVREL_TEST_DATA) + "/export/overseer/" + AName; }

// Holds one block of BlockType 1 and none of type 2, so pastoral blocks find a template and fodder
// crops find none. The nested TFertV5 object marks the place before which added fields must go.
const std::string kTemplate =
    "object TFarmV5\n"
    "  object TPastoralBlockv5\n"
    "    BlockType = 1\n"
    "    Name = 'Flats'\n"
    "    olsenp = 25.0\n"
    "    Rain = 1100\n"
    "    object TFertV5\n"
    "    end\n"
    "  end\n"
    "end\n";

// Feeds the template to File as lines in memory, so these tests write no project file. Tests call
// Load first, then fill the new blocks by hand or through UpdateFromTovrel.
class OverseerBlocksTest : public ::testing::Test {
protected:
  void Load(const std::string& AText) {
    File.LoadFromLines(DecodeLines(AText), "template.ovp");
  }
  // Splits at LF only and does no decoding of characters. Text after the last LF is dropped, so a
  // template must end with a line break.
  static std::vector<std::string> DecodeLines(const std::string& AText) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = AText.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(AText.substr(start, end - start));
    return lines;
  }
  // Dereferences the pointer without a check, so it is for use after Load.
  TOverseerBlocks& Blocks() { return *File.GetBlocks(); }
  // The lines the blocks write at a margin of two blanks.
  std::vector<std::string> BlockLines() {
    std::vector<std::string> lines;
    Blocks().AddToStringList(lines, "  ");
    return lines;
  }
  static bool Has(const std::vector<std::string>& ALines, const std::string& ALine) {
    return std::find(ALines.begin(), ALines.end(), ALine) != ALines.end();
  }
  // Gives the index from the start of ALines even when the search begins at AFrom, and
  // ALines.size() when the line is missing. A check that a line comes before a known index
  // therefore also fails when the line is absent.
  static size_t Find(const std::vector<std::string>& ALines, const std::string& ALine, size_t AFrom = 0) {
    return static_cast<size_t>(std::find(ALines.begin() + static_cast<std::ptrdiff_t>(AFrom), ALines.end(), ALine) -
                               ALines.begin());
  }

  // Members are built in this order and destroyed in reverse, so the prompt is there before the
  // plan and the file and outlives both.
  TFakeMessagePrompt Prompt;
  TOverseerPlan Fixture;
  TOverseerFile File;
};

}  // namespace

TEST_F(OverseerBlocksTest, BlocksWithoutATemplateAreWrittenFromTheDefaultLines) {
  Load(kTemplate);
  ASSERT_EQ(Blocks().FirstFodderCropBlock(), nullptr);
  TNewBlock& kale = Blocks().AddNewBlock();
  kale.BlockClass = bcFodder;
  // The template text has no block of type 2, so this passes nullptr and the default lines are
  // used for the crop.
  kale.SetTemplate(Blocks().FirstFodderCropBlock());
  kale.Name = "Hill - Kale";
  kale.Area = 5;
  kale.FodderCode = 3;
  kale.FodderYield = 12.25f;
  kale.FodderMonth1 = 11;
  kale.FodderMonth2 = 1;
  kale.FodderMonth3 = 3;
  kale.FedToSheep = true;
  kale.FedToBeef = true;
  TNewBlock& hill = Blocks().AddNewBlock();
  hill.Name = "Hill";
  hill.Area = 20;
  hill.RelYield = 1;
  hill.NFert = 34;
  hill.NWinter = 30;
  hill.Topography = 3;
  hill.KmFromCoast = 12.5f;
  hill.Rainfall = 1100;
  hill.Temperature = 11.25f;
  hill.IrrigMonth1 = 10;
  hill.IrrigMonth2 = 2;
  hill.SoilOrder = 8;
  hill.FertP = 25;
  std::string text;
  // The lines carry no line ends and are UTF-8, while the expected file is compared byte for byte.
  // The code page and CR LF are therefore applied here.
  for (const std::string& line : BlockLines()) text += Utf8ToCp1252(line) + "\r\n";
  EXPECT_EQ(text, ReadText(BlocksDataFile("default-blocks.txt")));
}

TEST_F(OverseerBlocksTest, APastoralBlockIsWrittenThroughItsTemplateOncePerPlanBlock) {
  Load(kTemplate);
  File.UpdateFromTovrel(Fixture.Plan);
  std::vector<std::string> lines = BlockLines();
  // The new block points at the template object itself, not at a copy. That is why writing a block
  // changes what the template holds afterwards.
  ASSERT_EQ(Blocks().GetNewBlock(0).GetTemplate(), Blocks().FirstPastoralBlock());
  const size_t start = Find(lines, "  object TPastoralBlockv5");
  ASSERT_EQ(start, 0u);
  // The template's own fields, then those taking the inputs made (read as 0), then those the block sets.
  const std::vector<std::string> head(lines.begin(), lines.begin() + 23);
  // The order is as important as the values. Rain stood as 1100 in the template and comes out in
  // place as 1100.0, while fields the template lacks follow its own ones, up to StartIrrDay.
  EXPECT_EQ(head, (std::vector<std::string>{
                      "  object TPastoralBlockv5", "    BlockType = 1", "    Name = 'Home'", "    olsenp = 25.0",
                      "    Rain = 1100.0", "    num_slope = 0", "    Coast = 0.0", "    MeanTemp = 0.0",
                      "    irr = 0.0", "    StartIrrMonth = 0", "    EndIrrMonth = 0", "    num_soilorder = 0",
                      "    qtK = 0.0", "    QTCa = 0.0", "    QTMg = 0.0", "    QTna = 0.0", "    PESo = 0.0",
                      "    Area = 42.0", "    InterAssess = 1.0", "    FertN = 34.0", "    Nwin = 30.0",
                      "    perhasuppout = False", "    StartIrrDay = 0"}));
  // The supplement fields are appended to the block's own fields, so they must all stand before
  // the first nested object. A missing line gives the size of the list and fails the comparison
  // too.
  const size_t fert = Find(lines, "    object TFertV5");
  for (const char* line : {"    num_suppouttype1 = 0", "    num_suppoutrate1 = 0.00", "    num_suppoutdestin1 = 4",
                           "    num_suppoutDW1 = True", "    supoutbltrans1 = 0", "    num_suppoutrate3 = 0.00",
                           "    supoutbltrans3 = 0"}) {
    SCOPED_TRACE(line);
    EXPECT_LT(Find(lines, line), fert);
  }
  // The nested object stays empty and the block closes straight after it, so no field has slipped
  // in behind it.
  EXPECT_EQ(lines[fert + 1], "    end");
  EXPECT_EQ(lines[fert + 2], "  end");

  // Two plan blocks share the template: each is written with its own name and area, the template keeps the last.
  auto& back = static_cast<TPastoralBlock&>(*Fixture.Plan.GetPastoralBlocks().AddItem());
  back.SetName("Back");
  back.SetArea(30);
  back.GetOverseer().GetRainfall().SetValue(1300);
  // The value and its exists flag are set separately. Both are set here, so the update has a
  // rainfall of 1300 to put over the template's 1100.
  back.GetOverseer().GetRainfall().SetExists(true);
  File.UpdateFromTovrel(Fixture.Plan);
  lines = BlockLines();
  const size_t second = Find(lines, "    Name = 'Back'");
  ASSERT_LT(second, lines.size());
  EXPECT_LT(Find(lines, "    Name = 'Home'"), second);
  // Within a block the order is Name, olsenp, Rain, so Rain stands two lines below Name.
  EXPECT_EQ(lines[second + 2], "    Rain = 1300.0");
  // Both searches start at the second block's name, so the area is shown to lie before that
  // block's own end and not in the first block.
  EXPECT_LT(Find(lines, "    Area = 30.0", second), Find(lines, "  end", second));
  // The first block keeps its 1100.0 at index 4: each block's lines are made before the shared
  // template takes the next block's values.
  EXPECT_EQ(Find(lines, "    Rain = 1100.0"), 4u);
  TOverseerBlock& t = *Blocks().FirstPastoralBlock();
  EXPECT_EQ(t.GetName(), "Back");
  // The value is read from New(), the side of the field that the writing fills.
  EXPECT_EQ(t.GetFieldByName("Area")->New().GetValue(), "30.0");
}

TEST_F(OverseerBlocksTest, APlanBlockGivesItsPastoralRemainderThenItsFodderCrops) {
  Load(kTemplate);
  File.UpdateFromTovrel(Fixture.Plan);
  ASSERT_EQ(Blocks().NewBlockCount(), 3);
  const TNewBlock& home = Blocks().GetNewBlock(0);
  const TNewBlock& kale = Blocks().GetNewBlock(1);
  const TNewBlock& rape = Blocks().GetNewBlock(2);
  EXPECT_EQ(home.Name, "Home");
  // The remainder is the area of 50 used in the fertiliser sum below less 8 under crops. The same
  // 8 shows up further down, where a block of that size has no pastoral part.
  EXPECT_FLOAT_EQ(home.Area, 42);
  EXPECT_EQ(home.BlockClass, bcPastoral);
  EXPECT_FLOAT_EQ(home.NFert, 34);    // 30 + 20 x 10 / 50; the application before the range counts nothing
  EXPECT_FLOAT_EQ(home.NWinter, 30);  // June
  EXPECT_FLOAT_EQ(home.RelYield, 1);
  EXPECT_FLOAT_EQ(home.FertP, 25);
  EXPECT_EQ(kale.Name, "Home - Kale");
  EXPECT_EQ(kale.BlockClass, bcFodder);
  EXPECT_FLOAT_EQ(kale.Area, 5);
  EXPECT_EQ(kale.FodderCode, 3);
  EXPECT_EQ(kale.FodderMonth1, 11);
  EXPECT_EQ(kale.FodderMonth2, 1);
  EXPECT_EQ(kale.FodderMonth3, 3);
  // Zero stands for no month here: kale has no fourth month, while rape has 4 in the same place.
  EXPECT_EQ(kale.FodderMonth4, 0);
  EXPECT_TRUE(kale.FedToSheep);
  EXPECT_FALSE(kale.FedToBeef);
  EXPECT_FALSE(kale.FedToDeer);
  EXPECT_FALSE(kale.FedToDairy);
  // Without a block of type 2 in the template there is nothing for a fodder block to be written
  // through.
  EXPECT_EQ(kale.GetTemplate(), nullptr);
  // The divisor is the crop's area of 5 times 1000, so the yield is held per unit of area and not
  // as the crop's total.
  EXPECT_FLOAT_EQ(kale.FodderYield, Fixture.Kale->GetRawYieldDM() / 5000);
  EXPECT_EQ(rape.Name, "Home - Rape");
  EXPECT_EQ(rape.FodderCode, 4);
  EXPECT_EQ(rape.FodderMonth2, 2);
  EXPECT_EQ(rape.FodderMonth4, 4);  // regrassed at the end
  EXPECT_EQ(Blocks().GetNewBlockCountByClass(bcFodder), 2);
  // The index counts within the class: rape is block 2 of the whole list but number 1 of the
  // fodder blocks. An index past the last one gives nullptr.
  EXPECT_EQ(Blocks().GetNewBlockByClass(bcFodder, 1), &rape);
  EXPECT_EQ(Blocks().GetNewBlockByClass(bcFodder, 2), nullptr);

  // Apostrophes go from the names; a block wholly under crops gives its crops alone.
  Fixture.Home->SetName("Bob's Home");
  // At 8 the crops take the whole area and nothing is left over, the border case for leaving the
  // pastoral block out.
  Fixture.Home->SetArea(8);
  // An update replaces the new blocks and does not add to them: the count goes from 3 to 2.
  File.UpdateFromTovrel(Fixture.Plan);
  ASSERT_EQ(Blocks().NewBlockCount(), 2);
  EXPECT_EQ(Blocks().GetNewBlock(0).Name, "Bobs Home - Kale");
  EXPECT_EQ(Blocks().GetNewBlockCountByClass(bcPastoral), 0);

  // No pastoral block, no block written, whatever the template held.
  Fixture.Plan.GetPastoralBlocks().DeleteItem(0);
  File.UpdateFromTovrel(Fixture.Plan);
  EXPECT_EQ(Blocks().NewBlockCount(), 0);
  // Find gives the size of the list for a missing line, so equality here means that the template
  // block is absent from the output.
  EXPECT_EQ(Find(File.ToLines(), "  object TPastoralBlockv5"), File.ToLines().size());
}

TEST_F(OverseerBlocksTest, TemplatesByClassAndTheFieldsTheGridChanges) {
  Load("object TFarmV5\n"
       "  object TPastoralBlockv5\n    Name = 'NoType'\n  end\n"
       "  object TPastoralBlockv5\n    BlockType = 2\n    Name = 'Crop'\n  end\n"
       "  object TPastoralBlockv5\n    BlockType = 1\n    Name = 'Flat'\n  end\n"
       "end\n");
  // A block without BlockType counts as pastoral, so "NoType" and "Flat" make 2. Counting by class
  // and choosing a template follow different rules, which the next lines keep apart.
  EXPECT_EQ(Blocks().GetOldBlockCountByClass(bcPastoral), 2);
  EXPECT_EQ(Blocks().GetOldBlockCountByClass(bcFodder), 1);
  EXPECT_EQ(Blocks().GetOldBlockByClass(bcPastoral, 0)->GetName(), "NoType");
  EXPECT_EQ(Blocks().FirstPastoralBlock()->GetName(), "Flat");  // a block without a type is never a template
  EXPECT_EQ(Blocks().FirstFodderCropBlock()->GetName(), "Crop");
  File.UpdateFromTovrel(Fixture.Plan);
  // Block 1 is the kale. It had no template in the test before and now takes the "Crop" block,
  // since the text holds one of type 2.
  EXPECT_EQ(Blocks().GetNewBlock(1).GetTemplate(), Blocks().FirstFodderCropBlock());
  // Sets a field by name through the block list. The template text holds neither num_slope nor
  // Irrigated, so the lookups below also show that the fields exist by then.
  Blocks().UpdateIntField("num_slope", 4);
  Blocks().UpdateBoolField("Irrigated", true);
  // Field values are kept as text, so the number 4 is read back as "4" and true as "True".
  EXPECT_EQ(Blocks().FirstPastoralBlock()->GetFieldByName("num_slope")->New().GetValue(), "4");
  EXPECT_EQ(Blocks().FirstFodderCropBlock()->GetFieldByName("Irrigated")->New().GetValue(), "True");
}

TEST_F(OverseerBlocksTest, DerivedValuesOfANewBlock) {
  const struct {
    // A valid start month gives day 1 and a valid end month its last day, with 28 for February.
    // Each end is judged alone: months 13 and 4 give 0 and 30.
    int month1, month2, day1, day2;
  } kIrrigation[] = {{10, 3, 1, 31}, {1, 2, 1, 28}, {0, 0, 0, 0}, {13, 4, 0, 30}};
  for (const auto& c : kIrrigation) {
    // Both months in one number for the trace: 10 and 3 show as 1003.
    SCOPED_TRACE(c.month1 * 100 + c.month2);
    TNewBlock block;
    block.IrrigMonth1 = c.month1;
    block.IrrigMonth2 = c.month2;
    EXPECT_EQ(block.IrrigDay1(), c.day1);
    EXPECT_EQ(block.IrrigDay2(), c.day2);
  }
  TNewBlock block;
  block.SoldBaleage = 4;
  block.SoldSilage = 2;
  // Slots count from 1 and are filled only by supplements that were sold. Baleage takes slot 1
  // with type 2, silage slot 2 with type 3, and the slot after the last has type 0 and amount 0.
  EXPECT_EQ(std::make_pair(block.GetSuppType(1), block.GetSuppSold(1)), std::make_pair(2, 4.0f));
  EXPECT_EQ(std::make_pair(block.GetSuppType(2), block.GetSuppSold(2)), std::make_pair(3, 2.0f));
  EXPECT_EQ(std::make_pair(block.GetSuppType(3), block.GetSuppSold(3)), std::make_pair(0, 0.0f));
  block.FodderCode = 8;
  block.Topography = 4;
  block.SoilOrder = 13;
  block.IrrigMonth1 = 9;
  EXPECT_EQ(block.FodderAsString(), "Maize");
  EXPECT_EQ(block.TopographyAsString(), "Steep hill");
  EXPECT_EQ(block.SoilOrderAsString(), "Ultic");
  EXPECT_EQ(block.IrrigMonth1AsString(), "Sep");
  // A code without a name gives an empty text: 8 is still "Maize", 9 has none.
  block.FodderCode = 9;
  EXPECT_EQ(block.FodderAsString(), "");
}
