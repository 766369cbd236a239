/*
 * Checks the data that an import builds: a pair of group lists by age, groups with their
 * transactions, transactions with their extra fields, and a separate pair of flags. The two Fill
 * overloads make a complete transaction and a complete group, so a test need only change the value
 * it is about. The storage tests set the legacy bytes against forms 1 and 2, because the legacy
 * record drops the grazing values and the group identifier while the other two keep them.
 */
#include "model/links/import_mobs.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_field.h"
#include "model/links/import_field_list.h"
#include "model/links/import_flags.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

// The transaction of the bytes test.
void Fill(TImportEvent& AEvent) {
  AEvent.SetOtherName("Meat Co");
  AEvent.SetOtherID("W01");
  AEvent.SetIsWorks(true);
  AEvent.SetEventID("T1");
  AEvent.SetEventType(ietSell);
  AEvent.SetEventDate(EncodeDate(2020, 6, 15));
  AEvent.SetMeanWeight("45.5");
  AEvent.SetPaddock("");
  // A negative number, so that the round trips also show the sign being kept.
  AEvent.SetQuantity(-10);
  AEvent.SetComment("c");
  TImportField& field = *AEvent.GetFields().Add();
  field.SetName("Lot");
  field.SetValue("7");
  AEvent.SetGrazeEvent(true);
  AEvent.SetGrazeFarm("X");
}

// A group with every attribute set; AID its identifier.
void Fill(TImportMob& AGroup, const std::string& AName, const std::string& AID) {
  AGroup.SetBreed("Romney");
  AGroup.SetFertility("Fertile");
  AGroup.SetGroupName(AName);
  AGroup.SetGroupID(AID);
  AGroup.SetSeasonBorn("2019");
  AGroup.SetSex("Female");
  AGroup.SetSpecies("Sheep");
  AGroup.SetUse("Breeding");
}

TEST(ImportMobsTest, ChildrenAndTheirIds) {
  const TImportEvent event(nullptr);
  const char* const kEvent[] = {"OtherName", "OtherID", "IsWorks", "EventID", "EventType", "EventDate", "MeanWeight",
                                "Paddock", "Quantity", "Comment", "Fields", "GrazeEvent", "GrazeFarm"};
  ASSERT_EQ(event.GetChildCount(), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(event.GetChildID(i), i);
    EXPECT_EQ(event.GetChildName(i), kEvent[i]);
  }
  // Comparing addresses shows that GetChild hands out the member itself; index 10 is "Fields" in
  // the table above.
  EXPECT_EQ(event.GetChild(10), &event.GetFields());
  const TImportMob group(nullptr);
  const char* const kGroup[] = {"Breed", "Fertility", "GroupName", "SeasonBorn", "Sex",
                                "Species", "Use", "Balance", "Events", "GroupID"};
  ASSERT_EQ(group.GetChildCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(group.GetChildID(i), i);
    EXPECT_EQ(group.GetChildName(i), kGroup[i]);
  }
  EXPECT_EQ(group.GetChild(8), &group.GetEvents());
  const TImportMobs pair(nullptr);
  ASSERT_EQ(pair.GetChildCount(), 2);
  EXPECT_EQ(pair.GetChildName(0), "Adult");
  // This name already starts with a small letter, unlike "Adult", so its LCC form is the same
  // text.
  EXPECT_EQ(pair.GetChildName(1), "offspring");
  EXPECT_EQ(pair.GetChildNameLCC(0), "adult");
  EXPECT_EQ(pair.GetChildNameLCC(1), "offspring");
  EXPECT_EQ(pair.GetChild(1), &pair.GetOffspring());
  const TImportField field(nullptr);
  EXPECT_EQ(field.GetChildName(0), "Name");
  EXPECT_EQ(field.GetChildName(1), "Value");
}

TEST(ImportMobsTest, TheGroupSettersStoreNullAsEmptyText) {
  TImportMob group(nullptr);
  group.SetBreed("null");
  EXPECT_EQ(group.GetBreed(), "");
  // Only the exact lower-case word is turned into empty text.
  group.SetBreed("Null");
  EXPECT_EQ(group.GetBreed(), "Null");
  group.SetGroupID("null");
  group.SetUse("null");
  EXPECT_EQ(group.GetGroupID(), "");
  EXPECT_EQ(group.GetUse(), "");
  // A read keeps what the file holds.
  TImportMob source(nullptr);
  TMemoryStream json(std::string("{\"breed\": \"null\"}"));
  source.ReadJSON(json);
  EXPECT_EQ(source.GetBreed(), "null");
}

TEST(ImportMobsTest, GetByAgeAnyAndClear) {
  TImportMobs pair(nullptr);
  EXPECT_EQ(pair.GetByAge(imAdult), &pair.GetAdult());
  EXPECT_EQ(pair.GetByAge(imOffspring), &pair.GetOffspring());
  // An age beyond the two gives null, so a caller with an unchecked value has to test the result.
  EXPECT_EQ(pair.GetByAge(2), nullptr);
  EXPECT_FALSE(pair.GetAny());
  // Only the second list is filled, so GetAny cannot get by with looking at the adults.
  pair.GetOffspring().Add();
  EXPECT_TRUE(pair.GetAny());
  // Both lists hold a group before Clear, so a Clear that emptied just one would show.
  pair.GetAdult().Add();
  pair.Clear();
  EXPECT_EQ(pair.GetAdult().GetCount(), 0);
  EXPECT_EQ(pair.GetOffspring().GetCount(), 0);
  EXPECT_FALSE(pair.GetAny());
}

TEST(ImportMobsTest, IsSameAsFollowsThisGroupsIdentifier) {
  // The comparison is not symmetric. When this group has an identifier, that decides and the names
  // are ignored, so "G1" against an empty one is false. When it has none, the names decide, so an
  // empty one against "G1" with equal names is true. The use must agree in either case.
  const struct {
    const char* name;
    const char* thisID;
    const char* thisName;
    const char* otherID;
    const char* otherName;
    const char* otherUse;
    bool want;
  } kCases[] = {
      {"equal identifiers decide over names", "G1", "Ewes", "G1", "Hoggets", "Breeding", true},
      {"different identifiers", "G1", "Ewes", "G2", "Ewes", "Breeding", false},
      {"an identifier against none", "G1", "Ewes", "", "Ewes", "Breeding", false},
      {"none against an identifier, names equal", "", "Ewes", "G1", "Ewes", "Breeding", true},
      {"none against an identifier, names differ", "", "Ewes", "G1", "Hoggets", "Breeding", false},
      {"neither has one, names equal", "", "Ewes", "", "Ewes", "Breeding", true},
      {"a different use", "G1", "Ewes", "G1", "Ewes", "Finishing", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TImportMob self(nullptr), other(nullptr);
    // Fill gives both groups the same remaining attributes, so only the identifier, the name and
    // the use can decide a row.
    Fill(self, c.thisName, c.thisID);
    Fill(other, c.otherName, c.otherID);
    other.SetUse(c.otherUse);
    EXPECT_EQ(self.IsSameAs(other), c.want);
  }
  TImportMob self(nullptr), other(nullptr);
  Fill(self, "Ewes", "");
  Fill(other, "Ewes", "");
  // Names agree and neither group has an identifier, so the fertility alone makes the groups
  // differ.
  other.SetFertility("Neutered");
  EXPECT_FALSE(self.IsSameAs(other));
}

TEST(ImportMobsTest, MatchExists) {
  TImportMobList list(nullptr);
  EXPECT_FALSE(list.MatchExists(nullptr));
  TImportMob group(nullptr);
  Fill(group, "Ewes", "G1");
  EXPECT_FALSE(list.MatchExists(&group));
  // The first group misses on its identifier, so the search has to go on to the second, which
  // matches by "G1" in spite of its other name.
  Fill(*list.Add(), "Hoggets", "G2");
  Fill(*list.Add(), "Two-tooths", "G1");
  EXPECT_TRUE(list.MatchExists(&group));
  // Null is asked for again with groups in the list, since an empty list gives nothing to compare
  // it with.
  EXPECT_FALSE(list.MatchExists(nullptr));
}

TEST(ImportMobsTest, TheLegacyTransactionHoldsNoGrazingValues) {
  TImportEvent event(nullptr);
  Fill(event);
  TMemoryStream stream;
  event.WriteStream(stream);
  // Eight texts take 53 of these bytes, each with a four-byte length before it, so the empty
  // paddock still costs four.
  EXPECT_EQ(stream.Size(), 71u);
  // The read starts at the current position, which the write has moved past the record.
  stream.SetPosition(0);
  TImportEvent copy(nullptr);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy.GetOtherName(), "Meat Co");
  EXPECT_EQ(copy.GetOtherID(), "W01");
  EXPECT_TRUE(copy.GetIsWorks());
  EXPECT_EQ(copy.GetEventID(), "T1");
  EXPECT_EQ(copy.GetEventType(), ietSell);
  EXPECT_EQ(copy.GetEventDate(), EncodeDate(2020, 6, 15));
  EXPECT_EQ(copy.GetMeanWeight(), "45.5");
  EXPECT_EQ(copy.GetPaddock(), "");
  EXPECT_EQ(copy.GetQuantity(), -10);
  EXPECT_EQ(copy.GetComment(), "c");
  ASSERT_EQ(copy.GetFields().GetCount(), 1);
  EXPECT_EQ(copy.GetFields().GetField(0)->GetName(), "Lot");
  EXPECT_EQ(copy.GetFields().GetField(0)->GetAsString(), "7");
  EXPECT_FALSE(copy.GetGrazeEvent());
  EXPECT_EQ(copy.GetGrazeFarm(), "");
  for (uint8_t form : {uint8_t{1}, uint8_t{2}}) {
    // The cast is needed because a uint8_t would print as a character.
    SCOPED_TRACE(static_cast<int>(form));
    TImportEvent kept(nullptr);
    CopyThroughForm(event, kept, form);
    EXPECT_TRUE(kept.GetGrazeEvent());
    EXPECT_EQ(kept.GetGrazeFarm(), "X");
    EXPECT_EQ(kept.GetQuantity(), -10);
    EXPECT_EQ(kept.GetFields().GetCount(), 1);
  }
}

TEST(ImportMobsTest, ThePairsLegacyRecordByVersion) {
  TImportMobs pair(nullptr);
  TImportMob& group = *pair.GetAdult().Add();
  group.SetGroupName("G");
  // The identifier is set although the legacy record cannot hold it: "ID9" is missing from the
  // bytes built below and comes back only through forms 1 and 2.
  group.SetGroupID("ID9");
  group.SetBalance(5);
  TMemoryStream written;
  pair.WriteStream(written);
  // A count of 4 bytes, seven texts of 4 each plus the single character "G", the balance of 4 and
  // two zeros of 4 make 45.
  EXPECT_EQ(written.Size(), 45u);
  // Builds the same pair as a given version stores it. The balance comes in after 7003 and the
  // last zero after 7006, so 7003 has 45 - 8 = 37 bytes and 7006 has 41.
  const auto stream = [](int AVersion) {
    TLegacyBytes b;
    b.Int(1).Text("").Text("").Text("G").Text("").Text("").Text("").Text("");
    if (AVersion > 7003) b.Int(5);
    b.Int(0);
    if (AVersion > 7006) b.Int(0);
    return b.Stream();
  };
  // Ties the hand-built layout to the writer, so the older layouts derived from it rest on bytes
  // that WriteStream really makes.
  EXPECT_EQ(stream(7007).AsString(), written.AsString());
  const struct {
    uint16_t version;
    size_t size;
    // At 7003 the balance is not in the bytes, so 0 is expected although the group had 5.
    int balance;
  } kCases[] = {{7003, 37, 0}, {7006, 41, 5}, {7007, 45, 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TMemoryStream in = stream(c.version);
    EXPECT_EQ(in.Size(), c.size);
    const TStreamVersionGuard version(c.version);
    TImportMobs copy(nullptr);
    copy.ReadStream(in);
    // Nothing may be left over: a layout read with a wrong version can still give plausible values
    // while leaving bytes behind.
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_EQ(copy.GetAdult().GetCount(), 1);
    EXPECT_EQ(copy.GetAdult().GetMob(0)->GetGroupName(), "G");
    EXPECT_EQ(copy.GetAdult().GetMob(0)->GetBalance(), c.balance);
    EXPECT_EQ(copy.GetAdult().GetMob(0)->GetGroupID(), "");
    EXPECT_EQ(copy.GetOffspring().GetCount(), 0);
  }
  for (uint8_t form : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(static_cast<int>(form));
    TImportMobs copy(nullptr);
    CopyThroughForm(pair, copy, form);
    ASSERT_EQ(copy.GetAdult().GetCount(), 1);
    EXPECT_EQ(copy.GetAdult().GetMob(0)->GetGroupID(), "ID9");
    EXPECT_EQ(copy.GetAdult().GetMob(0)->GetBalance(), 5);
  }
}

TEST(ImportMobsTest, ImportFlagsAreFalseWhenMadeAndAfterClear) {
  TImportFlags flags;
  EXPECT_FALSE(flags.GetCovers());
  EXPECT_FALSE(flags.GetPaddocks());
  // Both flags are raised first, since one still false could not show that Clear reaches it.
  flags.SetCovers(true);
  flags.SetPaddocks(true);
  EXPECT_TRUE(flags.GetCovers());
  flags.Clear();
  EXPECT_FALSE(flags.GetCovers());
  EXPECT_FALSE(flags.GetPaddocks());
}

}  // namespace
