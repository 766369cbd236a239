/*
 * Checks the identity stamp TLifetimeID: what a new one holds, what Clear leaves, how its four
 * children are named and stored, and how InitialiseAll renews the stamps in a tree. A new stamp
 * takes its time from the clock and its creator from the installed cloud status, so tests set up
 * the fakes before constructing one. The storage tests write a stamp, read it into a cleared one
 * and compare the values. The last test adds that a stamp holds its values without child objects
 * until something needs them, and that undo works from that state too.
 */
#include "model/core/lifetime_id.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/cloud_status.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/test_tree.h"

namespace {

// Installs a cloud connection for the test's lifetime.
class TInstalledCloud {
public:
  // The pointer is borrowed and set globally, so the status must outlive this object. Tests
  // declare the cloud first; locals are destroyed in reverse order, so the global is null again
  // before the cloud goes.
  explicit TInstalledCloud(TCloudStatus* AStatus) { SetCloudStatus(AStatus); }
  ~TInstalledCloud() { SetCloudStatus(nullptr); }
};

// A stand-in of a monthly series (known by its class name): the generic child walk must not enter it.
namespace stand_in {
class TUndoMonthly : public TTestObject {
  UNDO_CLASS(TUndoMonthly, TTestObject)
public:
  using TTestObject::TTestObject;
  // Throwing makes a walk that so much as asks for the child count fail the test, even if it would
  // then have left the stamps inside alone.
  int GetChildCount() const override { throw std::logic_error("Array GetChildCount"); }
};
}  // namespace stand_in

}  // namespace

TEST(LifetimeID, NewStampIsInternalWithAUniqueGUIDMadeNowByTheCloudUser) {
  TFakeClock clock(45000.25);
  TFakeCloudStatus cloud;
  cloud.SetUserID(417);
  TInstalledCloud installed(&cloud);
  TLifetimeID a(nullptr);
  TLifetimeID b(nullptr);
  EXPECT_EQ(a.GetStatus(), idsInternal);
  EXPECT_TRUE(a.GetGUID()->Any());
  // Both stamps share one clock reading and one user, so the GUID is what must tell them apart.
  EXPECT_NE(a.GetGUID()->GetBytes(), b.GetGUID()->GetBytes());
  // 45000.25 is exact in binary, so plain equality holds without a tolerance.
  EXPECT_EQ(a.GetCreatedOn()->GetValue(), 45000.25);
  EXPECT_EQ(a.GetCreatedBy()->GetValue(), 417);
}

TEST(LifetimeID, WithoutACloudConnectionTheCreatorIsZero) {
  TFakeClock clock;
  TLifetimeID a(nullptr);
  EXPECT_EQ(a.GetCreatedBy()->GetValue(), 0);
}

TEST(LifetimeID, ClearLeavesAnUnassignedEmptyStamp) {
  TFakeClock clock;
  TLifetimeID a(nullptr);
  a.Clear();
  EXPECT_EQ(a.GetStatus(), idsUnassigned);
  EXPECT_FALSE(a.GetGUID()->Any());
  EXPECT_EQ(a.GetCreatedOn()->GetValue(), 0.0);
  EXPECT_EQ(a.GetCreatedBy()->GetValue(), 0);
}

TEST(LifetimeID, ChildrenAndJSONNames) {
  TFakeClock clock;
  TLifetimeID a(nullptr);
  ASSERT_EQ(a.GetChildCount(), 4);
  const char* kNames[] = {"CreatedBy", "CreatedOn", "GUID", "Status"};
  // The JSON name lowers the first letter alone, so "GUID" becomes "gUID" and not "guid". Stored
  // text depends on these spellings.
  const char* kJSON[] = {"createdBy", "createdOn", "gUID", "status"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(a.GetChildName(i), kNames[i]);
    EXPECT_EQ(a.GetChildNameLCC(i), kJSON[i]);
    EXPECT_EQ(a.GetChildID(i), i);
  }
  EXPECT_EQ(a.GetChild(0), a.GetCreatedBy());
  EXPECT_EQ(a.GetChild(3)->GetClass().Name, std::string("TUndoByte"));
  EXPECT_EQ(static_cast<TUndoByte*>(a.GetChild(3))->GetAltLabel(), "Internal");
  a.Clear();
  EXPECT_EQ(static_cast<TUndoByte*>(a.GetChild(3))->GetAltLabel(), "Unassigned");
}

TEST(LifetimeID, TaggedAndJSONRoundTripsKeepEveryValue) {
  TFakeClock clock(45123.5);
  TFakeCloudStatus cloud;
  cloud.SetUserID(9);
  TInstalledCloud installed(&cloud);
  TLifetimeID source(nullptr);
  {
    TMemoryStream s;
    source.WriteStream2(s);
    // Writing leaves the position at the end of the stream; without going back to 0 the read would
    // find nothing.
    s.SetPosition(0);
    TLifetimeID copy(nullptr);
    // A new stamp already has status Internal, time 45123.5 and creator 9 from the same clock and
    // cloud. Clearing it first means that these values can only come from the stream.
    copy.Clear();
    copy.ReadStream2(s);
    EXPECT_EQ(copy.GetGUID()->GetBytes(), source.GetGUID()->GetBytes());
    EXPECT_EQ(copy.GetStatus(), idsInternal);
    EXPECT_EQ(copy.GetCreatedOn()->GetValue(), 45123.5);
    EXPECT_EQ(copy.GetCreatedBy()->GetValue(), 9);
  }
  {
    TMemoryStream s;
    source.WriteJSON(s, "", "", "", "");
    // The status is stored as its number with the label behind it, and ReadJSON below must get the
    // number back out of that text.
    EXPECT_NE(s.AsString().find("\"status\": \"1 (Internal)\""), std::string::npos) << s.AsString();
    s.SetPosition(0);
    TLifetimeID copy(nullptr);
    copy.Clear();
    copy.ReadJSON(s);
    EXPECT_EQ(copy.GetGUID()->GetBytes(), source.GetGUID()->GetBytes());
    EXPECT_EQ(copy.GetStatus(), idsInternal);
    EXPECT_EQ(copy.GetCreatedOn()->GetValue(), 45123.5);
    EXPECT_EQ(copy.GetCreatedBy()->GetValue(), 9);
  }
}

TEST(LifetimeID, InitialiseAllRenewsEveryStampBelowButNotInsideMonthlySeries) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* direct = root.Add<TLifetimeID>();
  auto* sub = root.Add<TTestObject>();
  auto* nested = sub->Add<TLifetimeID>();
  auto* monthly = root.Add<stand_in::TUndoMonthly>();
  // A nil child puts an empty slot in the walk's way, which InitialiseAll must pass over.
  root.AddNil();
  auto* inside = monthly->Add<TLifetimeID>();
  // All three start unassigned, so a status of Internal afterwards proves that the walk reached
  // the stamp, and Unassigned that it did not.
  for (TLifetimeID* stamp : {direct, nested, inside}) stamp->Clear();
  TLifetimeID::InitialiseAll(&root);
  EXPECT_EQ(direct->GetStatus(), idsInternal);
  EXPECT_TRUE(direct->GetGUID()->Any());
  EXPECT_EQ(nested->GetStatus(), idsInternal);
  EXPECT_NE(direct->GetGUID()->GetBytes(), nested->GetGUID()->GetBytes());
  EXPECT_EQ(inside->GetStatus(), idsUnassigned);
}

TEST(LifetimeID, InitialiseAllWalksListItems) {
  TFakeClock clock;
  // The list makes its items from the class info it is given, which is why the casts of AddItem's
  // results hold.
  TUndoList stamps(nullptr, &TLifetimeID::ClassInfo());
  auto* first = static_cast<TLifetimeID*>(stamps.AddItem());
  auto* second = static_cast<TLifetimeID*>(stamps.AddItem());
  first->Clear();
  second->Clear();
  TLifetimeID::InitialiseAll(&stamps);
  EXPECT_EQ(first->GetStatus(), idsInternal);
  EXPECT_EQ(second->GetStatus(), idsInternal);
  EXPECT_NE(first->GetGUID()->GetBytes(), second->GetGUID()->GetBytes());
}

// A stamp nothing has asked about keeps its values without its children: every stored form must be the one its made
// children write, and children made after a snapshot must still undo their first change.
TEST(LifetimeID, AStampNotAskedAboutWritesAsMadeAndUndoesOnceMade) {
  TFakeClock clock(45200.75);
  TFakeCloudStatus cloud;
  cloud.SetUserID(31);
  TInstalledCloud installed(&cloud);
  TLifetimeID stamp(nullptr);
  ASSERT_TRUE(stamp.IsChildUnmade(2));
  // Collects the tagged bytes, the size, the JSON and the XML in that order; the tagged bytes must
  // stay at index 0, as they are read back below.
  const auto forms = [&stamp] {
    TMemoryStream tagged, json, xml;
    stamp.WriteStream2(tagged);
    stamp.WriteJSON(json, "lifetimeID", "  ", ",", "");
    stamp.WriteXML(xml, "lifetimeID", "  ", "");
    return std::vector<std::string>{tagged.AsString(), std::to_string(stamp.GetSize()), json.AsString(),
                                    xml.AsString()};
  };
  const std::vector<std::string> unmade = forms();
  EXPECT_EQ(stamp.GetStatus(), idsInternal);
  EXPECT_TRUE(stamp.IsChildUnmade(0));  // reading the status makes nothing
  {
    // Cleared and read from a stored stamp, a stamp still keeps its values itself.
    TLifetimeID read(nullptr);
    read.Clear();
    EXPECT_EQ(read.GetStatus(), idsUnassigned);
    TMemoryStream s(unmade[0]);
    read.ReadStream2(s);
    EXPECT_TRUE(read.IsChildUnmade(0));
    TMemoryStream again;
    read.WriteStream2(again);
    EXPECT_EQ(again.AsString(), unmade[0]);
  }

  // The two steps of a second put the snapshot after the stamp's creation and the changes after
  // the snapshot, so that undoing to the time in between takes back the changes and nothing
  // earlier.
  clock.AdvanceSeconds(1);
  stamp.SaveSnapshot();
  const double before = clock.Now();
  clock.AdvanceSeconds(1);
  // Changing a value, unlike reading one, makes the children, so this first change happens on
  // objects that did not exist at the snapshot.
  stamp.SetStatus(idsUnassigned);
  EXPECT_FALSE(stamp.IsChildUnmade(0));
  stamp.GetCreatedBy()->SetValue(5);
  stamp.GetCreatedOn()->SetValue(0);
  EXPECT_NE(forms(), unmade);
  stamp.Undo(before);
  EXPECT_EQ(stamp.GetStatus(), idsInternal);
  EXPECT_EQ(stamp.GetCreatedOn()->GetValue(), 45200.75);
  EXPECT_EQ(stamp.GetCreatedBy()->GetValue(), 31);
  // The children are made by now, so this also compares the output of made children with that of
  // the unmade stamp.
  EXPECT_EQ(forms(), unmade);
}
