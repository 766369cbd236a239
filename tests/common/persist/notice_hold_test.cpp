#include "common/persist/notice_hold.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/undo_integer.h"
#include "support/test_tree.h"

namespace {

// A node that writes its name to a shared log for every notice it hears; the first notice may also run an action, as a
// handler that changes other objects does.
class TLoggedObject : public TTestObject {
public:
  TLoggedObject(TUndoObject* AParent, std::vector<std::string>& ALog, std::string AName)
      : TTestObject(AParent), FLog(ALog), FName(std::move(AName)) {}
  void Change() override {
    FLog.push_back(FName);
    if (OnFirstNotice) std::exchange(OnFirstNotice, nullptr)();
    TTestObject::Change();
  }

  std::function<void()> OnFirstNotice;

private:
  std::vector<std::string>& FLog;
  std::string FName;
};

// Owner (outside the hold) <- Root <- A <- B, Root <- C; each of them logs, B and C hold an integer leaf.
struct TTree {
  std::vector<std::string> Log;
  TLoggedObject Owner{nullptr, Log, "owner"};
  TLoggedObject Root{&Owner, Log, "root"};
  TLoggedObject A{&Root, Log, "a"};
  TLoggedObject B{&A, Log, "b"};
  TLoggedObject C{&Root, Log, "c"};
  TUndoInteger* BLeaf = B.Add<TUndoInteger>("Leaf");
  TUndoInteger* CLeaf = C.Add<TUndoInteger>("Leaf");
};

}  // namespace

TEST(NoticeHold, HeldNoticesReachNoOwnerAndEachObjectHearsOnceAtTheEndTheDeepestFirst) {
  TTree t;
  {
    TNoticeHold hold(t.Root);
    EXPECT_TRUE(TNoticeHold::GetActive());
    for (int v = 1; v <= 3; ++v) t.BLeaf->SetValue(v);
    t.CLeaf->SetValue(7);
    EXPECT_TRUE(t.Log.empty());
    hold.Release();
    EXPECT_FALSE(TNoticeHold::GetActive());
    hold.Release();  // a second time: nothing
  }
  EXPECT_EQ(t.Log, (std::vector<std::string>{"b", "a", "c", "root", "owner"}));
  t.Log.clear();
  t.BLeaf->SetValue(4);
  EXPECT_EQ(t.Log, (std::vector<std::string>{"b", "a", "root", "owner"}));
}

TEST(NoticeHold, AnOwnerHeardAtTheEndHearsAgainForEveryChangeMadeBelowItAfterwards) {
  // B's handler changes D below it, and D's handler then changes E beside D, when A has already heard.
  TTree t;
  TLoggedObject d{&t.B, t.Log, "d"};
  TLoggedObject e{&t.B, t.Log, "e"};
  auto* dLeaf = d.Add<TUndoInteger>("Leaf");
  auto* eLeaf = e.Add<TUndoInteger>("Leaf");
  t.B.OnFirstNotice = [&] { dLeaf->SetValue(1); };
  d.OnFirstNotice = [&] { eLeaf->SetValue(1); };
  {
    TNoticeHold hold(t.Root);
    t.BLeaf->SetValue(1);
  }
  EXPECT_EQ(t.Log, (std::vector<std::string>{"b", "a", "root", "owner", "d", "b", "e", "a", "root", "owner"}));
}

TEST(NoticeHold, SuppressionAndSuspensionStopAHeldNoticeWhereTheyStopASentOne) {
  TTree t;
  {
    TNoticeHold hold(t.Root);
    t.A.SetSuppressed(true);
    t.C.SetSuspended(true);
    t.BLeaf->SetValue(1);
    t.CLeaf->SetValue(1);
    t.A.SetSuppressed(false);
  }
  // A heard the notice it dropped, as its own handler would have; C keeps its for its resumption.
  EXPECT_EQ(t.Log, (std::vector<std::string>{"b", "a", "c"}));
  t.Log.clear();
  t.C.SetSuspended(false);
  EXPECT_EQ(t.Log, (std::vector<std::string>{"c", "root", "owner"}));
}

TEST(NoticeHold, ALeafsOwnSuppressionAndSuspensionStopItsHeldNoticeAndAFreedLeafLeavesItsOwnersNoted) {
  TTree t;
  {
    TNoticeHold hold(t.Root);
    t.BLeaf->SetSuppressed(true);
    t.BLeaf->SetValue(1);
    t.BLeaf->SetSuppressed(false);
    t.CLeaf->SetSuspended(true);
    t.CLeaf->SetValue(1);
    {
      TUndoInteger gone(&t.A);
      gone.SetValue(3);
    }
  }
  EXPECT_EQ(t.Log, (std::vector<std::string>{"a", "root", "owner"}));
  t.Log.clear();
  t.CLeaf->SetSuspended(false);
  EXPECT_EQ(t.Log, (std::vector<std::string>{"c", "root", "owner"}));
}

TEST(NoticeHold, ObjectsOutsideNotifyAsAlwaysAndANestedHoldAddsNothing) {
  TTree t;
  std::vector<std::string> otherLog;
  TLoggedObject other{nullptr, otherLog, "other"};
  auto* otherLeaf = other.Add<TUndoInteger>("Leaf");
  TNoticeHold outer(t.Root);
  {
    TNoticeHold nested(t.B);
    t.CLeaf->SetValue(2);
    otherLeaf->SetValue(2);
    EXPECT_EQ(otherLog, (std::vector<std::string>{"other"}));
    t.Owner.Change();
  }
  EXPECT_EQ(t.Log, (std::vector<std::string>{"owner"}));
  EXPECT_TRUE(TNoticeHold::GetActive());
  outer.Release();
  EXPECT_EQ(t.Log, (std::vector<std::string>{"owner", "c", "root", "owner"}));
}

TEST(NoticeHold, ANotedObjectFreedDuringTheHoldIsForgotten) {
  std::vector<std::string> log;
  TLoggedObject root{nullptr, log, "root"};
  {
    TNoticeHold hold(root);
    {
      TLoggedObject gone{&root, log, "gone"};
      gone.Change();
    }
    log.clear();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"root"}));
}

TEST(NoticeHold, ANotedObjectFreedWhileTheOthersHearIsPassedOver) {
  // Root <- A <- B, Root <- C, Root <- D; C is noted first, then B (and A with it), then D. B hears first, the
  // deepest, and its handler frees C, which has not heard yet; the others hear in the order they were noted.
  std::vector<std::string> log;
  TLoggedObject root{nullptr, log, "root"};
  TLoggedObject a{&root, log, "a"};
  TLoggedObject b{&a, log, "b"};
  auto c = std::make_unique<TLoggedObject>(&root, log, "c");
  TLoggedObject d{&root, log, "d"};
  auto* bLeaf = b.Add<TUndoInteger>("Leaf");
  auto* cLeaf = c->Add<TUndoInteger>("Leaf");
  auto* dLeaf = d.Add<TUndoInteger>("Leaf");
  {
    TNoticeHold hold(root);
    cLeaf->SetValue(1);
    bLeaf->SetValue(1);
    dLeaf->SetValue(1);
    b.OnFirstNotice = [&] { c.reset(); };
  }
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "d", "root"}));
}

TEST(NoticeHold, AReadThatThrowsStillEndsTheHoldAndTheNoticesAreHeard) {
  TTree t;
  EXPECT_THROW(
      {
        TNoticeHold hold(t.Root);
        t.BLeaf->SetValue(5);
        throw std::runtime_error("The file ends too early.");
      },
      std::runtime_error);
  EXPECT_FALSE(TNoticeHold::GetActive());
  EXPECT_EQ(t.Log, (std::vector<std::string>{"b", "a", "root", "owner"}));
}
