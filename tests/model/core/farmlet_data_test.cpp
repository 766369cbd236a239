/*
 * Checks how TFarmletData keeps a numbered list of farmlets beside a separate whole-farm unit. A
 * unit number is a position in the list, and a number outside it leads to the whole farm. The
 * tests add, rename and delete through GetList() and see the effect through GetUnit and Count,
 * then pass the data through its tagged, JSON and legacy forms into a second object. The tagged
 * and JSON reads reset the whole farm and supply a farmlet when the list is empty, which the
 * legacy read does not. The last tests compare drawn pictures with rows of letters.
 */
#include "model/core/farmlet_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_string.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "support/bitmap_text.h"
#include "support/fake_clock.h"
#include "support/farmlet_pictures.h"

using ::testing::ElementsAre;

namespace {

// GoogleTest builds a new fixture for each test, so additions, renames and deletions in one do not
// reach the next.
class FarmletDataTest : public ::testing::Test {
protected:
  // Members are built in declaration order and destroyed in reverse, so the clock is in place
  // before FData is built and outlasts it.
  TFakeClock FClock;
  TFarmletData FData{nullptr};
};

// Two objects with equal bytes here would be stored alike, which compares them without going field
// by field.
std::vector<uint8_t> Tagged(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream2(s);
  return s.Bytes();
}

std::string JSON(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

}  // namespace

TEST_F(FarmletDataTest, ANewOneHoldsFarmletOneAndTheWholeFarm) {
  ASSERT_EQ(FData.Count(), 1);
  TFarmlet* first = FData.GetUnit(0);
  EXPECT_EQ(first->GetName(), "Farmlet 1");
  EXPECT_EQ(first->GetColor(), 0x0080FFu);
  EXPECT_EQ(first->GetAbbrev(), "F1");
  EXPECT_FALSE(first->GetIsWholeFarm());
  TFarmlet& whole = FData.GetWholeFarm();
  EXPECT_EQ(whole.GetName(), "Whole Farm");
  EXPECT_EQ(whole.GetColor(), 14405055u);
  EXPECT_EQ(whole.GetAbbrev(), "W");
  EXPECT_TRUE(whole.GetIsWholeFarm());
  // With one farmlet, 0 is the sole unit in range. Numbers below zero and numbers from Count() up
  // give the whole farm, not null, so a null check cannot detect a bad unit.
  for (int unit : {-1, 1, 1000, -2})
    EXPECT_EQ(FData.GetUnit(unit), &whole) << unit;
  EXPECT_EQ(FData.GetIncluded(0), first);
  EXPECT_EQ(FData.IncludedCount(), 1);
  // The whole farm is not in the list and so has no index; passing this -1 to GetUnit leads back
  // to it.
  EXPECT_EQ(FData.IndexOf(&whole), -1);
  EXPECT_EQ(FData.IndexOf(first), 0);
  EXPECT_EQ(first->SelfIndex(), 0);
  EXPECT_EQ(FData.DefaultDestUnit(0), 0);
  EXPECT_EQ(FData.GetCode(), 'u');
}

TEST_F(FarmletDataTest, DefaultDestinationIsTheNextUnitOrTheFirstAfterTheLast) {
  FData.GetList().AddItem();
  FData.GetList().AddItem();
  EXPECT_EQ(FData.DefaultDestUnit(0), 1);
  EXPECT_EQ(FData.DefaultDestUnit(1), 2);
  // Units run from 0 to 2, so the one after 2 wraps round to 0.
  EXPECT_EQ(FData.DefaultDestUnit(2), 0);
  EXPECT_EQ(FData.GetUnit(2)->SelfIndex(), 2);
}

TEST_F(FarmletDataTest, AddedFarmletsTakeTheFirstFreeNumberAndColour) {
  TFarmletList& list = FData.GetList();
  auto* second = static_cast<TFarmlet*>(list.AddItem());
  EXPECT_EQ(second->GetName(), "Farmlet 2");
  EXPECT_EQ(second->GetColor(), 0xFFBA75u);
  // This gives up FFBA75, which becomes free again: NextColor goes by the colours the farmlets
  // hold now, not by how many were added.
  second->SetColor(0x61D366);
  // 0080FF and 61D366 are taken.
  EXPECT_EQ(list.NextColor(), 0xFFBA75u);
  for (int i = 0; i < 5; ++i) list.AddItem();
  const TColour kSeven[] = {0x0080FF, 0x61D366, 0xFFBA75, 0xFF80FF, 0x7DFFFF, 0x8080FF, 0xC9DA34};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(list.GetUnit(i)->GetColor(), kSeven[i]) << i;
  // The seventh farmlet already has C9DA34, yet it is offered again. Colours can repeat, so a
  // colour does not identify a farmlet.
  EXPECT_EQ(list.NextColor(), 0xC9DA34u);
  EXPECT_EQ(static_cast<TFarmlet*>(list.AddItem())->GetColor(), 0xC9DA34u);
  // Eight farmlets exist by now. Renaming the first frees number 1, so the ninth fills that gap
  // and does not become Farmlet 9.
  list.GetUnit(0)->SetName("Dairy");
  EXPECT_EQ(static_cast<TFarmlet*>(list.AddItem())->GetName(), "Farmlet 1");
}

TEST_F(FarmletDataTest, TheLastFarmletCannotBeDeleted) {
  TFarmletList& list = FData.GetList();
  EXPECT_FALSE(list.GetUnit(0)->GetCanDelete());
  list.AddItem();
  EXPECT_TRUE(list.GetUnit(0)->GetCanDelete());
  EXPECT_TRUE(list.GetUnit(1)->GetCanDelete());
  // Removing unit 0 moves Farmlet 2 from unit 1 to unit 0 with its name unchanged. As it is then
  // alone, it can no longer be deleted.
  list.DeleteItem(0);
  ASSERT_EQ(FData.Count(), 1);
  EXPECT_EQ(FData.GetUnit(0)->GetName(), "Farmlet 2");
  EXPECT_EQ(FData.GetUnit(0)->SelfIndex(), 0);
  EXPECT_FALSE(FData.GetUnit(0)->GetCanDelete());
}

TEST_F(FarmletDataTest, ChildrenAndJSONNames) {
  ASSERT_EQ(FData.GetChildCount(), 3);
  EXPECT_EQ(FData.GetChildName(1), "WholeFarm");
  EXPECT_EQ(FData.GetChildName(2), "List");
  EXPECT_EQ(FData.GetChild(1), &FData.GetWholeFarm());
  EXPECT_EQ(FData.GetChild(2), &FData.GetList());
  const std::string json = JSON(FData);
  const size_t whole = json.find("\"wholeFarm\":");
  const size_t list = json.find("\"list\":");
  // A failed find gives npos, the largest size_t, and a missing list would then pass the order
  // check below, so both keys are required first.
  ASSERT_NE(whole, std::string::npos) << json;
  ASSERT_NE(list, std::string::npos) << json;
  EXPECT_LT(whole, list);
}

TEST_F(FarmletDataTest, ChangesMarkTheImagesStale) {
  FData.SetImagesIntact(true);
  FData.GetUnit(0)->SetColor(0x123456);
  EXPECT_FALSE(FData.GetImagesIntact());
  // The first change cleared the flag, so it has to be set again before the second change can show
  // anything.
  FData.SetImagesIntact(true);
  FData.GetWholeFarm().SetAbbrev("WF");
  EXPECT_FALSE(FData.GetImagesIntact());
}

TEST_F(FarmletDataTest, TaggedAndJSONRoundTripsKeepNamesColoursAndTypedAbbreviations) {
  FData.GetUnit(0)->SetName("Dairy Platform");
  // Typed after the name, because a new name overwrites the abbreviation. It differs from the DP
  // that Dairy Platform would give, so a read that derived it again would fail below.
  FData.GetUnit(0)->SetAbbrev("Dairy");
  auto* second = static_cast<TFarmlet*>(FData.GetList().AddItem());
  second->SetName("Runoff and Hill");
  second->SetColor(0x112233);
  second->GetLifetimeID()->SetStatus(idsInternal);
  for (bool tagged : {true, false}) {
    SCOPED_TRACE(tagged ? "tagged" : "json");
    TFarmletData copy(nullptr);
    TMemoryStream s;
    if (tagged) {
      FData.WriteStream2(s);
    } else {
      FData.WriteJSON(s, "", "", "", "");
    }
    s.SetPosition(0);
    // ReadStream2 returns nothing, so the other arm of the conditional must be void too; the cast
    // drops the result of ReadJSON.
    tagged ? copy.ReadStream2(s) : static_cast<void>(copy.ReadJSON(s));
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetUnit(0)->GetName(), "Dairy Platform");
    EXPECT_EQ(copy.GetUnit(0)->GetAbbrev(), "Dairy");
    EXPECT_EQ(copy.GetUnit(0)->GetColor(), 0x0080FFu);
    EXPECT_EQ(copy.GetUnit(1)->GetName(), "Runoff and Hill");
    EXPECT_EQ(copy.GetUnit(1)->GetAbbrev(), "R&H");
    EXPECT_EQ(copy.GetUnit(1)->GetColor(), 0x112233u);
    EXPECT_EQ(copy.GetUnit(1)->GetLifetimeID()->GetGUID()->GetBytes(),
              second->GetLifetimeID()->GetGUID()->GetBytes());
    if (tagged) {
      EXPECT_EQ(Tagged(copy), Tagged(FData));
    } else {
      EXPECT_EQ(JSON(copy), JSON(FData));
    }
  }
}

TEST_F(FarmletDataTest, TaggedAndJSONReadsRestoreTheWholeFarmAndEnsureOneFarmlet) {
  TFarmletData source(nullptr);
  source.GetWholeFarm().SetName("Entire");
  source.GetWholeFarm().SetColor(0x00FF00);
  // Clear empties the list although the last farmlet answers false to GetCanDelete, so an empty
  // list can be stored.
  source.GetList().Clear();
  ASSERT_EQ(source.Count(), 0);
  for (bool tagged : {true, false}) {
    SCOPED_TRACE(tagged ? "tagged" : "json");
    TFarmletData target(nullptr);
    // The target starts with two farmlets, so ending with one shows that the read replaces the
    // list and does not add to it.
    target.GetList().AddItem();
    TMemoryStream s;
    if (tagged) {
      source.WriteStream2(s);
    } else {
      source.WriteJSON(s, "", "", "", "");
    }
    s.SetPosition(0);
    tagged ? target.ReadStream2(s) : static_cast<void>(target.ReadJSON(s));
    EXPECT_EQ(target.GetWholeFarm().GetName(), "Whole Farm");
    // This is the 14405055 of a new whole farm, so the stored name and the stored green are both
    // discarded.
    EXPECT_EQ(target.GetWholeFarm().GetColor(), 0xDBCDBFu);
    EXPECT_TRUE(target.GetWholeFarm().GetIsWholeFarm());
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target.GetUnit(0)->GetName(), "Farmlet 1");
  }
}

TEST_F(FarmletDataTest, TheLegacyReadNeitherRestoresTheWholeFarmNorAddsAFarmlet) {
  FData.SetName("Units");
  TMemoryStream s;
  FData.WriteStream(s);
  TFarmletData target(nullptr);
  // Both settings would be undone if the legacy read made the repairs of the other two. It brings
  // in the name Units and leaves these as they are.
  target.GetWholeFarm().SetName("Entire");
  target.GetList().Clear();
  s.SetPosition(0);
  target.ReadStream(s);
  EXPECT_EQ(target.GetName(), "Units");
  EXPECT_EQ(target.GetWholeFarm().GetName(), "Entire");
  EXPECT_EQ(target.Count(), 0);
}

TEST_F(FarmletDataTest, TempMassResetsOnEveryFarmlet) {
  FData.GetList().AddItem();
  FData.GetUnit(0)->SetTempMass(10);
  FData.GetUnit(1)->SetTempMass(20);
  FData.ResetTempMass();
  EXPECT_EQ(FData.GetUnit(0)->GetTempMass(), 0.0f);
  EXPECT_EQ(FData.GetUnit(1)->GetTempMass(), 0.0f);
}

TEST_F(FarmletDataTest, FarmPicture) {
  // Aqua sky in a black frame, a silver hill outlined in grey, a grey horizon and a lime field in a grey outline.
  const TBitmap& picture = FData.GetBitmap();
  ASSERT_EQ(picture.Width(), 14);
  ASSERT_EQ(picture.Height(), 12);
  EXPECT_THAT(BitmapRows(picture, {{0xFFFF00, 'a'}, {0x000000, 'k'}, {0x808080, 'g'}, {0xC0C0C0, 's'}, {0x00FF00, 'l'}}),
              ElementsAre("kkkkkkkkkkkkkk",  //
                          "kaaaaaaaaaaaak",  //
                          "kaaagaaaaaaaak",  //
                          "kaagsgaaaaaaak",  //
                          "kagsssgagggaak",  //
                          "kgsssssgggggak",  //
                          "ksssssgggggggk",  //
                          "kggggggggggggk",  //
                          "kggggggggggggk",  //
                          "kgllllllllllgk",  //
                          "kggggggggggggk",  //
                          "kkkkkkkkkkkkkk"));
}

TEST_F(FarmletDataTest, ListPictureIsWhiteWithGreyLines) {
  // The shared rows use c for the contrast pen of a farmlet's picture. This picture has the same
  // shape with a grey pen, so c becomes g in a copy.
  std::vector<std::string> want = kListPictureRows;
  for (std::string& row : want)
    for (char& c : row)
      if (c == 'c') c = 'g';
  const TBitmap& picture = FData.GetBitmap2();
  ASSERT_EQ(picture.Width(), 16);
  ASSERT_EQ(picture.Height(), 16);
  EXPECT_EQ(BitmapRows(picture, {{0xFFFFFF, 'o'}, {0x000000, 'k'}, {0x808080, 'g'}}), want);
}

TEST_F(FarmletDataTest, AlternativeFarmPictureIsSilverOutlinedInBlue) {
  const TBitmap& picture = FData.GetBitmap3();
  ASSERT_EQ(picture.Width(), 14);
  ASSERT_EQ(picture.Height(), 12);
  // Colours hold blue in the high byte, so 0xFF0000 is blue. The shape is that of a farmlet's tree
  // picture.
  EXPECT_EQ(BitmapRows(picture, {{0xC0C0C0, 'o'}, {0xFF0000, 'c'}}), kTreePictureRows);
}
