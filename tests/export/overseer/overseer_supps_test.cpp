// The supplements of an Overseer project file: the user's supplement file, the entries built from the plan's
// purchases and the items written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_supps.h"
#include "export/overseer/overseer_user_supp_list.h"
#include "model/feed/feed.h"
#include "support/fake_message_prompt.h"
#include "support/overseer_plan.h"
#include "support/text_files.h"

namespace {

// File is constructed before the test body can write the user's supplement file, so the
// user-defined types have to be read later than that. Tests that need them call WriteUserFile
// first.
class OverseerSuppsTest : public ::testing::Test {
protected:
  // Holds five lines with a name but only four markers in the right case, and the names come out
  // quoted, padded and repeated.
  void WriteUserFile() {
    std::filesystem::create_directories(GetFolders().Documents());
    WriteText(TOverseerUserSuppList::FilePath(),
              "[db]\r\nSuppName = 'Palm Mix'\r\nOther = 1\r\nsuppname = Oats\r\n  SuppName =  Bran 'X' \r\n"
              "SuppName = Palm Mix\r\n");
  }
  // Takes the lines from the supplement object to its closing line. The match on two leading
  // blanks passes over the "end" of each item, which is indented by four. Without such an object
  // the result is empty.
  std::vector<std::string> SuppLines() {
    std::vector<std::string> lines = File.ToLines();
    const auto first = std::find(lines.begin(), lines.end(), "  object TFarmSuppV5");
    const auto last = std::find(first, lines.end(), "  end");
    return std::vector<std::string>(first, last == lines.end() ? last : last + 1);
  }

  TFakeMessagePrompt Prompt;
  TOverseerPlan Fixture;
  TOverseerFile File;
};

}  // namespace

TEST_F(OverseerSuppsTest, TheUserFileGivesTheUserDefinedTypes) {
  WriteUserFile();
  TOverseerUserSuppList users;
  users.LoadFromFile();
  // "suppname = Oats" is skipped, as the marker is case-sensitive, and the second "Palm Mix" is
  // kept as an entry of its own. A search by name gives the first of the two and also minds the
  // case.
  ASSERT_EQ(users.Count(), 3);
  EXPECT_EQ(users.GetSupp(0).Name, "Palm Mix");
  EXPECT_EQ(users.GetSupp(1).Name, "Bran X");
  EXPECT_EQ(users.GetSupp(2).Name, "Palm Mix");
  EXPECT_EQ(users.IndexByName("Palm Mix"), 0);
  EXPECT_EQ(users.IndexByName("palm mix"), -1);

  TOverseerSupps& supps = File.Supps();
  // Category 8 is the user's own. Its types count from 1 while the list counts from 0, so type 2
  // is entry 1, "Bran X", and type 4 is past the three entries.
  EXPECT_EQ(supps.TypeCount(8), 3);
  EXPECT_EQ(supps.TypeName(8, 2), "Bran X");
  EXPECT_EQ(supps.TypeName(8, 4), "");
}

TEST(OverseerUserSuppList, EachLineHoldingTheMarkerGivesOneTypeWhateverItsLineEnd) {
  // The marker is "SuppName =" exactly, blank included, and must lie within one line. What follows
  // the first marker is the name, so a second marker on the line belongs to the name, and nothing
  // after it gives an empty name instead of no entry.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> want;
  } kCases[] = {
      {"CR only", "SuppName = A\rOther = 1\rSuppName = B\r", {"A", "B"}},
      {"LF only, the last line without an end", "[db]\nSuppName = A\nSuppName = B", {"A", "B"}},
      {"CR LF and blank lines", "\r\n\r\nSuppName = A\r\n\r\nSuppName = B\r\n", {"A", "B"}},
      {"the text after the first marker of a line", "SuppName = A SuppName = B\r\nSuppName = C", {"A SuppName = B", "C"}},
      {"a marker ending the text", "x\r\nSuppName =", {""}},
      {"a marker split over two lines", "SuppName\r\n= A\r\nSupp\nName = B\n", {}},
      {"apostrophes go, blanks are trimmed", "  SuppName = ' Bran X' \r\n", {"Bran X"}},
      {"no marker", "suppname = A\r\nSuppName= B\r\n", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TOverseerUserSuppList users;
    users.LoadFromText(c.text);
    std::vector<std::string> names;
    for (int i = 0; i < users.Count(); ++i) names.push_back(users.GetSupp(i).Name);
    EXPECT_EQ(names, c.want);
  }
}

TEST_F(OverseerSuppsTest, WithoutAUserFileTheUserCategoryHasNoTypes) {
  TOverseerSupps& supps = File.Supps();
  EXPECT_EQ(supps.TypeCount(8), 0);
  EXPECT_EQ(supps.TypeName(8, 1), "");
  EXPECT_EQ(supps.TypeCount(2), 9);
  EXPECT_EQ(supps.TypeName(2, 4), "Baleage");
  EXPECT_EQ(supps.TypeName(7, 12), "Proliq");
  EXPECT_EQ(supps.TypeCount(9), 0);
  EXPECT_EQ(TOverseerSupps::CatName(8), "User Defined");
  EXPECT_EQ(TOverseerSupps::CatName(0), "");
  EXPECT_EQ(TOverseerSupps::AnimalTypeName(6), "Dairy Replacements");
  EXPECT_EQ(TOverseerSupps::AnimalTypeName(7), "");

  TOverseerSupp entry;
  // Setting the same category again keeps the type; a different one puts it back to 1, since a
  // type number only has meaning within its category.
  entry.SetSuppCat(2);
  entry.SuppType = 4;
  entry.SetSuppCat(2);
  EXPECT_EQ(entry.SuppType, 4);
  entry.SetSuppCat(3);
  EXPECT_EQ(entry.SuppType, 1);
}

TEST_F(OverseerSuppsTest, TheSupplementsBoughtInTheDisplayRangeBecomeItems) {
  WriteUserFile();
  // Of these five, "Calf Milk" and "Early Hay" give no item. With the palm mix already in the plan
  // that leaves four, in the order palm, "Bran X", "palm mix", "Odd Lot".
  Fixture.AddBought("Bran X", fcBought, 1000, 90, 202510, 2);
  Fixture.AddBought("palm mix", fcBought, 1000, 90, 202510, 2);
  Fixture.AddBought("Calf Milk", fcCalfFeed, 20, 95, 202510, 10).GetFeed()->SetIsMilk(true);
  Fixture.AddBought("Early Hay", fcConserved, 400, 85, 202505, 10);  // before the display range
  Fixture.AddBought("Odd Lot", fcBought, 400, 10, 202511, 1);
  File.LoadFromLines({"object TFarmV5", "  object TFarmSuppV5", "    Old = 1", "    object TFarmSuppItemV5",
                      "    end", "  end", "end"},
                     "t.ovp");
  File.UpdateFromTovrel(Fixture.Plan);
  TOverseerSupps& supps = File.Supps();
  ASSERT_EQ(supps.SuppCount(), 4);
  const TOverseerSupp& palm = supps.GetSupp(0);
  EXPECT_EQ(palm.Name, "Palm Kernel Mix");
  EXPECT_FLOAT_EQ(palm.Bought, 3.5f);  // 20 units of 500 kg at 35 %
  EXPECT_EQ(palm.GetSuppCat(), 4);
  EXPECT_EQ(palm.AnimalType, 2);  // only sheep here
  const TOverseerSupp& bran = supps.GetSupp(1);
  // "Bran X" matches the second user type by name, hence category 8 and type 2. "palm mix" differs
  // in case from the user's "Palm Mix", so it falls back to the category and type of its own feed.
  EXPECT_EQ(bran.GetSuppCat(), 8);
  EXPECT_EQ(bran.SuppType, 2);
  const TOverseerSupp& lower = supps.GetSupp(2);
  EXPECT_EQ(lower.Name, "palm mix");
  EXPECT_EQ(lower.GetSuppCat(), lower.Supp->GetFeed()->GetOverseerCategory());
  EXPECT_EQ(lower.SuppType, lower.Supp->GetFeed()->GetOverseerType());

  const std::vector<std::string> lines = SuppLines();
  const std::vector<std::string> first(lines.begin(), lines.begin() + 9);
  EXPECT_EQ(first, (std::vector<std::string>{"  object TFarmSuppV5", "    object TFarmSuppItemV5", "      SuppCat = 4",
                                              "      SuppType = 1", "      Amount = 3.5", "      DryWeight = True",
                                              "      suppindestin = 1", "      AnimalType = 2", "    end"}));
  // Counted from the end: the object's end, the item's end, AnimalType, suppindestin, DryWeight,
  // then Amount. "Odd Lot" is 400 kg at 10 %, which rounds to 0.0 at one decimal, and the item is
  // written all the same.
  EXPECT_EQ(lines[lines.size() - 6], "      Amount = 0.0");  // 0.04 t DM
  EXPECT_EQ(lines.back(), "  end");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "    Old = 1"), 0);
}

TEST_F(OverseerSuppsTest, APlanBuyingNothingWritesAnEmptySupplementObject) {
  // Takes back the one purchase the plan starts with. The supplement object is still written,
  // although the template has none, with no items inside.
  Fixture.PalmMix->SetBought(202509, 1, 0);
  File.LoadFromLines({"object TFarmV5", "end"}, "t.ovp");
  File.UpdateFromTovrel(Fixture.Plan);
  EXPECT_EQ(SuppLines(), (std::vector<std::string>{"  object TFarmSuppV5", "  end"}));
}
