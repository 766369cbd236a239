/*
 * Checks the two-way mapping between event codes and names, and what the event list makes for a
 * code. A code without a name of its own is written as EventType and its number, and that text
 * reads back to the same code.
 */
#include "model/events/mob_event_type.h"

#include <gtest/gtest.h>

#include "model/events/event_list.h"
#include "model/events/found.h"
#include "model/events/purchase.h"
#include "model/events/transfer_in.h"
#include "model/events/wean_in.h"
#include "support/event_fixture.h"

TEST(MobEventTypeTest, NamesEveryCodeAndReadsEveryNameBack) {
  const std::map<int, std::string> kNamed = {
      {0, "Sale"},         {1, "Purchase"},    {2, "Shear"},   {3, "Death"},   {6, "WeanIn"},
      {7, "WeanOut"},      {11, "TransferOut"}, {12, "TransferIn"}, {13, "Weight"}, {15, "Velvet"},
      {18, "Management"},  {26, "Lost"},       {27, "Found"},  {33, "ShedMove"}, {34, "UnitMove"}};
  for (int code = 0; code < kMobEventTypeCount; ++code) {
    SCOPED_TRACE(code);
    const auto named = kNamed.find(code);
    const std::string expected = named != kNamed.end() ? named->second : "EventType" + std::to_string(code);
    EXPECT_EQ(EventTypeToString(code), expected);
    EXPECT_EQ(StringToEventType(expected), code);
  }
  // Mate has a constant but no name of its own, so it takes the numbered form.
  EXPECT_EQ(EventTypeToString(etMate), "EventType8");
  EXPECT_EQ(StringToEventType("Initial"), etDummy);
  // Matching is case sensitive, and text that names no code falls back to etDummy.
  EXPECT_EQ(StringToEventType("sale"), etDummy);
  EXPECT_EQ(StringToEventType(""), etDummy);
}

TEST(MobEventTypeTest, FactoryMakesTheStockInClassesAndNothingForOtherCodes) {
  TEventFixture f;
  const struct {
    int code;
    const TUndoClassInfo* cls;
  } kCases[] = {{etPurchase, &TPurchase::ClassInfo()},
                {etWeanIn, &TWeanIn::ClassInfo()},
                {etTransferIn, &TTransferIn::ClassInfo()},
                {etFound, &TFound::ClassInfo()},
                {etDummy, nullptr},
                {etMonthInitial, nullptr},
                {etSubMonthInitial, nullptr},
                {255, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    // A code the factory does not make must leave the list as it was, with no empty slot added.
    const int before = f.Events().GetCount();
    TMobEvent* event = f.Events().AddByType(c.code);
    if (!c.cls) {
      EXPECT_EQ(event, nullptr);
      EXPECT_EQ(f.Events().GetCount(), before);
      continue;
    }
    ASSERT_NE(event, nullptr);
    // Class records are compared by address, so a subclass or a base class would not pass.
    EXPECT_EQ(&event->GetClass(), c.cls);
    EXPECT_EQ(event->GetEventType(), c.code);
    EXPECT_EQ(event->GetEventDate(), 0);
    EXPECT_EQ(event->GetParent(), &f.Events());
  }
}
