/*
 * Checks what a single farmlet derives from its name and colour, and what of it survives being
 * stored. Setting a new name also sets the abbreviation, which in turn feeds the button caption,
 * so the order of SetName and SetAbbrev matters throughout. The text, contrast, line and tree
 * colours are worked out from the one stored colour, and the pictures are drawn with that colour
 * and its contrast. The whole farm is the same type but departs from these rules in several
 * places. The storage tests compare the tagged, JSON and legacy forms, which differ in what they
 * keep.
 */
#include "model/core/farmlet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_color.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_string.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "model/core/tree_view_util.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "support/bitmap_text.h"
#include "support/fake_clock.h"
#include "support/farmlet_pictures.h"
#include "support/test_farm.h"

namespace {

class FarmletTest : public ::testing::Test {
protected:
  TFakeClock FClock;
  // Built without a farm, it already holds one farmlet, which is the one First() gives.
  TFarmletData FData{nullptr};
  TFarmlet& First() { return *FData.GetUnit(0); }
};

}  // namespace

// Words give their first character with its case kept, and numbers stay whole, so Block 12 gives
// B12. The separate word "and" becomes an ampersand, but Andover and andes merely begin with those
// letters and count as ordinary words. In R&D the ampersand is kept and the D after it is not. É
// takes two bytes in UTF-8, so the first character must not be cut as one byte.
TEST_F(FarmletTest, RenamingDerivesTheAbbreviation) {
  const struct {
    const char* name;
    const char* abbrev;
  } kCases[] = {
      {"Hill Block", "HB"},     {"North and South 2", "N&S2"}, {"Block 12", "B12"}, {"Sheep and Beef", "S&B"},
      {"Andover", "A"},         {"Sand andes", "Sa"},          {"R&D", "R&"},       {"Éclair Flats", "ÉF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    First().SetName(c.name);
    EXPECT_EQ(First().GetName(), c.name);
    EXPECT_EQ(First().GetAbbrev(), c.abbrev);
  }
}

TEST_F(FarmletTest, RenamingToThePresentNameKeepsATypedAbbreviationAnotherNameOverwritesIt) {
  First().SetName("Sheep and Beef");
  First().SetAbbrev("SB");
  // Setting the same name again changes nothing, so the typed SB stays. The different name further
  // down replaces it with S&B2.
  First().SetName("Sheep and Beef");
  EXPECT_EQ(First().GetAbbrev(), "SB");
  First().SetName("Sheep and Beef 2");
  EXPECT_EQ(First().GetAbbrev(), "S&B2");
}

TEST_F(FarmletTest, AnEmptyNameKeepsTheAbbreviationAndAnEmptyAbbreviationShowsTheFirstCharacter) {
  First().SetName("Dairy");
  First().SetAbbrev("");
  // The fallback comes from the name when the abbreviation is read: an empty one shows the D of
  // Dairy.
  EXPECT_EQ(First().GetAbbrev(), "D");
  First().SetAbbrev("DY");
  // An empty name has nothing to derive from, so DY stays. Once the abbreviation is emptied as
  // well, there is no first character to fall back on and the result is empty.
  First().SetName("");
  EXPECT_EQ(First().GetAbbrev(), "DY");
  First().SetAbbrev("");
  EXPECT_EQ(First().GetAbbrev(), "");
  EXPECT_EQ(First().ButtonCaption(), "");
}

TEST_F(FarmletTest, ButtonCaptionIsTheAbbreviationForNamesLongerThanFiveCharacters) {
  First().SetName("Runoff");
  EXPECT_EQ(First().ButtonCaption(), "R");
  First().SetAbbrev("RO");
  EXPECT_EQ(First().ButtonCaption(), "RO");
  // The limit is inclusive: five characters still show the name in full, while the six of Runoff
  // do not.
  First().SetName("Dairy");
  EXPECT_EQ(First().ButtonCaption(), "Dairy");
  First().SetName("Éclat");  // five characters, six bytes
  EXPECT_EQ(First().ButtonCaption(), "Éclat");
}

TEST_F(FarmletTest, CaptionDoublesAmpersands) {
  First().SetName("R&D & Co");
  // In a Windows caption a single ampersand marks the next letter as the shortcut key, and a
  // doubled one is shown as itself.
  EXPECT_EQ(First().GetCaption(), "R&&D && Co");
}

TEST_F(FarmletTest, ColoursDerivedFromTheColour) {
  const struct {
    TColour color, text, contrast, line, tree;
  } kCases[] = {
      {0xFFFFFF, 0x666666, 0x7F7F7F, 0xCCCCCC, 0xFFFFFF},  // white: darkened
      {0xFF0000, 0x660000, 0x7F0000, 0xCC0000, 0xFF9999},  // blue, sum 255: darkened
      {0x404040, 0xB3B3B3, 0xA0A0A0, 0x333333, 0xB3B3B3},  // dark grey, sum 192: lightened
      {0xFDFDFD, 0x656565, 0x7E7E7E, 0xCACACA, 0xFEFEFE},  // halves rounded up
      {0x7C7D01, 0x323200, 0x3E3E00, 0x636401, 0xCBCB99},  // sum 250: darkened
      {0x7C7C01, 0xCBCB99, 0xBEBE80, 0x636301, 0xCBCB99},  // sum 249: lightened
  };
  // A channel sum of 250 or more darkens the text colour by 60 % and the contrast by 50 %; a lower
  // sum lightens them by as much. The line colour is darkened by 20 % and the tree colour
  // lightened by 60 % on either side of that limit. For 0x40, which is 64, lightening by half adds
  // 95.5, rounded to 96, and gives 160 or A0. For 0xFD, which is 253, darkening by half takes off
  // 126.5, rounded to 127, and leaves 126 or 7E.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.color);
    First().SetColor(c.color);
    EXPECT_EQ(First().GetColor(), c.color);
    EXPECT_EQ(First().TextColor(), c.text);
    EXPECT_EQ(First().ContrastColor(), c.contrast);
    EXPECT_EQ(First().LineColor(), c.line);
    EXPECT_EQ(First().TreeColor(), c.tree);
    EXPECT_EQ(First().HeaderColor(), c.color);
  }
}

TEST_F(FarmletTest, TheWholeFarmHasABlackContrastAndTheInactiveCaptionHeader) {
  TFarmlet& whole = FData.GetWholeFarm();
  EXPECT_EQ(whole.ContrastColor(), 0x000000u);
  EXPECT_EQ(whole.HeaderColor(), 0xDBCDBFu);
  // The stored colour of the whole farm equals the default header colour, so the check above
  // cannot tell them apart. Changing the setting shows which one the header follows.
  SetInactiveCaptionColor(0x123456);
  EXPECT_EQ(whole.HeaderColor(), 0x123456u);
  EXPECT_EQ(First().HeaderColor(), First().GetColor());
  // The setting lies outside the fixture and would carry over into later tests. The EXPECT checks
  // above do not leave the test when they fail, so this line is still reached.
  SetInactiveCaptionColor(kDefaultInactiveCaptionColor);
  EXPECT_EQ(whole.SelfIndex(), -1);
  EXPECT_FALSE(whole.GetCanRename());
  EXPECT_FALSE(whole.GetCanDelete());
}

TEST_F(FarmletTest, NeitherAFarmletNorTheFarmletDataAnswersDenominators) {
  TFarmlet bare(nullptr);
  try {
    bare.GetDenom('F', 1, 2, 0);
    // FAIL returns from the whole test, so the second half does not run if no error is thrown
    // here.
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "TFarmlet does not answer GetDenom");
  }
  try {
    FData.GetDenom('T', 1, 2, -1);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "TFarmletData does not answer GetDenom");
  }
}

TEST_F(FarmletTest, TheWholeFarmIsNamelessUnderAFarmThatHidesFarmlets) {
  TTestFarm farm;
  TFarmletData data(&farm);
  EXPECT_EQ(data.GetWholeFarm().GetName(), "Whole Farm");
  // Changed after the data was built, so the name is decided at each call. The stored name in the
  // leaf is untouched, and ordinary farmlets keep theirs.
  farm.ShowFarmlets = false;
  EXPECT_EQ(data.GetWholeFarm().GetName(), "");
  EXPECT_EQ(data.GetWholeFarm().GetNameLeaf()->GetValue(), "Whole Farm");
  EXPECT_EQ(data.GetUnit(0)->GetName(), "Farmlet 1");
}

TEST_F(FarmletTest, ChildrenFollowTheNameInOrder) {
  TFarmlet& f = First();
  ASSERT_EQ(f.GetChildCount(), 7);
  const char* kNames[] = {"Name", "Color", "Abbrev", "Intake", "LifetimeID", "ShowStockGroups", "ShowBlockGroups"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(f.GetChildName(i), kNames[i]);
    // The id equals the position, so inserting or reordering children would change the ids.
    EXPECT_EQ(f.GetChildID(i), i);
  }
  EXPECT_EQ(f.GetChild(3), &f.GetIntake());
  EXPECT_EQ(f.GetChild(4), f.GetLifetimeID());
  // The accessor says species, but the child is stored under the name ShowStockGroups.
  EXPECT_EQ(f.GetChild(5), f.GetShowSpecies());
  EXPECT_EQ(f.GetChild(6), f.GetShowBlockGroups());
  EXPECT_EQ(f.GetChildNameLCC(5), "showStockGroups");
  EXPECT_EQ(f.GetCode(), 'U');
  EXPECT_FALSE(f.GetCanDuplicate());
  EXPECT_FALSE(f.GetCanScale());
  EXPECT_TRUE(f.GetCanRename());
  EXPECT_TRUE(f.GetIncludeInReport());
}

TEST_F(FarmletTest, JSONHoldsTheStoredChildrenOnly) {
  TFarmlet& f = First();
  f.SetName("Hill");
  f.SetColor(0x61D366);
  // Expanded, the temporary mass and the report flag are not among the seven children, so setting
  // them leaves no trace in the JSON.
  f.SetExpanded(true);
  f.SetTempMass(1500);
  f.SetIncludeInReport(false);
  f.GetShowSpecies()->SetValue(true);
  TMemoryStream s;
  f.WriteJSON(s, "", "", "", "");
  const std::string json = s.AsString();
  // The colour value has blue in its high byte, while the JSON text starts with red: 0x61D366 is
  // written as #66D361.
  for (const char* member : {"\"name\": \"Hill\"", "\"color\": \"#66D361\"", "\"abbrev\": \"H\"", "\"lifetimeID\":",
                             "\"showStockGroups\": true", "\"showBlockGroups\": false", "\"intake\": ["})
    EXPECT_NE(json.find(member), std::string::npos) << member << " in " << json;
  for (const char* absent : {"expanded", "tempMass", "includeInReport", "isWholeFarm"})
    EXPECT_EQ(json.find(absent), std::string::npos) << absent;
}

TEST_F(FarmletTest, StoredIntakeIsReadAndTheTaggedReadDropsFeedingOfNoFeed) {
  // The unit's feeding, under "Intake" (id 3). Outside a farm no feed reference resolves.
  TMemoryStream json(
      "{\r\n  \"name\": \"Hill\",\r\n  \"intake\": [{\"name\": \"Hay\", \"feed\": 0}],\r\n"
      "  \"abbrev\": \"HL\"\r\n}\r\n");
  TFarmlet fromJSON(nullptr);
  fromJSON.ReadJSON(json);
  EXPECT_EQ(fromJSON.GetName(), "Hill");
  EXPECT_EQ(fromJSON.GetAbbrev(), "HL");
  // The JSON read keeps a feeding whose feed cannot be found, with its name and a null feed, so
  // users of the intake must expect null.
  ASSERT_EQ(fromJSON.GetIntake().GetCount(), 1);
  EXPECT_EQ(fromJSON.GetIntake().GetFeed(0)->GetName(), "Hay");
  EXPECT_EQ(fromJSON.GetIntake().GetFeed(0)->GetFeed(), nullptr);

  First().SetAbbrev("HL");
  First().GetIntake().AddFeed();
  TMemoryStream tagged;
  First().WriteStream2(tagged);
  tagged.SetPosition(0);
  TFarmlet fromTagged(nullptr);
  fromTagged.ReadStream2(tagged);
  // The feeding is missing from the result, yet the stream has been read to its end, so data that
  // follows would still be read from the right place.
  EXPECT_EQ(tagged.Remaining(), 0u);
  EXPECT_EQ(fromTagged.GetAbbrev(), "HL");
  EXPECT_EQ(fromTagged.GetIntake().GetCount(), 0);
}

TEST_F(FarmletTest, EveryReadClearsTheIdentityStampFirst) {
  TFarmlet& source = First();
  source.SetName("Hill");
  // A stored form without the stamp leaves the reader's stamp unassigned.
  TMemoryStream legacy;
  source.WriteStream(legacy);
  TMemoryStream json("{\r\n  \"name\": \"Hill\"\r\n}\r\n");
  TMemoryStream tagged;
  {
    TFarmlet bare(nullptr);
    bare.SetName("Hill");
    // A new farmlet already has a stamp, so it is cleared here to get a tagged form without one.
    bare.GetLifetimeID()->Clear();
    bare.WriteStream2(tagged);
  }
  const struct {
    const char* name;
    TMemoryStream* stream;
    int form;
  } kCases[] = {{"legacy", &legacy, 0}, {"tagged", &tagged, 1}, {"json", &json, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.stream->SetPosition(0);
    TFarmlet target(nullptr);
    // The reader must start with a stamp, or finding it unassigned after the read would prove
    // nothing.
    ASSERT_EQ(target.GetLifetimeID()->GetStatus(), idsInternal);
    if (c.form == 0) target.ReadStream(*c.stream);
    if (c.form == 1) target.ReadStream2(*c.stream);
    if (c.form == 2) target.ReadJSON(*c.stream);
    EXPECT_EQ(target.GetName(), "Hill");
    EXPECT_EQ(target.GetLifetimeID()->GetStatus(), idsUnassigned);
    EXPECT_FALSE(target.GetLifetimeID()->GetGUID()->Any());
  }
}

TEST_F(FarmletTest, TheLegacyFormHoldsTheNameOnly) {
  First().SetName("Hill");
  TMemoryStream s;
  First().WriteStream(s);
  TMemoryStream name;
  First().GetNameLeaf()->WriteStream(name);
  // The bytes equal those of the name leaf alone, so colour, abbreviation, intake and stamp are
  // lost in this form.
  EXPECT_EQ(s.Bytes(), name.Bytes());
}

TEST_F(FarmletTest, TreePictureOfAFarmlet) {
  First().SetColor(0x0080FF);  // orange; contrast 00407F (darkened by 50 %, halves up)
  const TBitmap& picture = First().GetBitmap();
  ASSERT_EQ(picture.Width(), 14);
  ASSERT_EQ(picture.Height(), 12);
  EXPECT_EQ(BitmapRows(picture, {{0x0080FF, 'o'}, {0x00407F, 'c'}}), kTreePictureRows);
}

TEST_F(FarmletTest, TreePictureOfTheWholeFarmUsesTheColourLightenedBy40PercentAndABlackPen) {
  // The first channel of DBCDBF is 219. Lightening by 40 % adds 14.4, rounded to 14, and gives 233
  // or E9.
  EXPECT_EQ(BitmapRows(FData.GetWholeFarm().GetBitmap(), {{0xE9E1D9, 'o'}, {0x000000, 'c'}}), kTreePictureRows);
}

TEST_F(FarmletTest, TreePictureFollowsTheColourHoweverItChanges) {
  First().SetColor(0x0080FF);
  EXPECT_EQ(First().GetBitmap().Pixel(1, 1), 0x0080FFu);
  First().SetColor(0x61D366);
  EXPECT_EQ(First().GetBitmap().Pixel(1, 1), 0x61D366u);
  // A read or an undo sets the colour leaf without the setter.
  static_cast<TUndoColor*>(First().GetChild(1))->SetValue(0x8080FF);
  // This change bypassed SetColor, so GetBitmap itself has to notice that the colour differs from
  // the one last drawn.
  EXPECT_EQ(First().GetBitmap().Pixel(1, 1), 0x8080FFu);
}

TEST_F(FarmletTest, ListPictureOfAFarmlet) {
  First().SetColor(0x0080FF);
  const TBitmap& picture = First().GetBitmap2();
  ASSERT_EQ(picture.Width(), 16);
  ASSERT_EQ(picture.Height(), 16);
  // Fill and contrast pen follow the farmlet's colour, while black and grey are fixed parts of the
  // picture.
  EXPECT_EQ(BitmapRows(picture, {{0x0080FF, 'o'}, {0x00407F, 'c'}, {0x000000, 'k'}, {0x808080, 'g'}}),
            kListPictureRows);
}
