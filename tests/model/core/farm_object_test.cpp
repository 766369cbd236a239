/*
 * Checks how farm objects and lists find their farm by way of their parents, and get the calendar
 * and the long-term flag from it. Once a farm is found it is remembered, so later changes of
 * parent do not alter the answer; a failed search is not remembered. The same answers are also
 * read through the calendar and denominator interfaces, since the period lists know their owners
 * only by these.
 */
#include "model/core/farm_object.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/calendar/calendar.h"
#include "model/core/farm_list.h"
#include "model/periods/calendar_source.h"
#include "model/periods/denom_source.h"
#include "support/test_farm.h"
#include "support/test_tree.h"

TEST(FarmObject, GetDenomOfAClassThatDoesNotAnswerItIsAProgrammingError) {
  TFarmObject object(nullptr);
  TTestFarm farm;
  TFarmList list(&farm, &TFarmObject::ClassInfo());
  auto* item = static_cast<TFarmObject*>(list.AddItem());
  // The period lists ask their owner through the denominator interface.
  TDenomSource& source = *item;
  const struct {
    const char* name;
    TDenomSource& source;
    const char* want;
  } kCases[] = {{"plain object", object, "TFarmObject does not answer GetDenom"},
                {"farm without its own answer", farm, "TTestFarm does not answer GetDenom"},
                {"list item through the interface", source, "TFarmObject does not answer GetDenom"}};
  // The message names the actual class of the object, even when the call comes through the
  // interface.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    try {
      c.source.GetDenom('A', 1, 2, -1);
      // FAIL returns from the whole test, so the cases after a missing exception do not run.
      FAIL() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.want);
    }
  }
}

TEST(FarmObject, WithoutAFarmThereIsNoCalendarAndThePlanIsShortTerm) {
  TFarmObject object(nullptr);
  EXPECT_EQ(object.GetFarm(), nullptr);
  EXPECT_EQ(object.GetCal(), nullptr);
  EXPECT_FALSE(object.GetLongTerm());
  TFarmList list(nullptr, &TFarmObject::ClassInfo());
  EXPECT_EQ(list.GetFarm(), nullptr);
  EXPECT_EQ(list.GetCal(), nullptr);
  EXPECT_FALSE(list.GetLongTerm());
}

TEST(FarmObject, AFarmIsItsOwnFarmAndObjectsAndListsBelowItFindIt) {
  TCalendar cal(nullptr);
  TTestFarm farm;
  farm.Cal = &cal;
  farm.LongTerm = true;
  // An object in between that is not a farm, so the search has to climb more than one parent.
  TTestObject middle(&farm);
  TFarmObject object(&middle);
  TFarmList list(&middle, &TFarmObject::ClassInfo());
  auto* item = static_cast<TFarmObject*>(list.AddItem());
  EXPECT_EQ(farm.GetFarm(), &farm);
  for (const TFarmObject* o : {static_cast<const TFarmObject*>(&object), static_cast<const TFarmObject*>(item)}) {
    EXPECT_EQ(o->GetFarm(), &farm);
    EXPECT_EQ(o->GetCal(), &cal);
    EXPECT_TRUE(o->GetLongTerm());
  }
  EXPECT_EQ(list.GetFarm(), &farm);
  EXPECT_EQ(list.GetCal(), &cal);
  EXPECT_TRUE(list.GetLongTerm());
  // The period lists find the calendar through the calendar interface of their owners.
  const TCalendarSource& objectSource = object;
  const TCalendarSource& listSource = list;
  EXPECT_EQ(objectSource.GetCal(), &cal);
  EXPECT_EQ(listSource.GetCal(), &cal);
}

TEST(FarmObject, AMissingFarmIsLookedUpAgainAndTheFirstFarmFoundIsKept) {
  TTestFarm farm;
  TTestFarm other;
  TFarmObject object(nullptr);
  TFarmList list(nullptr, &TFarmObject::ClassInfo());
  // These early calls matter: they make both searches fail once, and the null result must not stop
  // the search after SetParent.
  EXPECT_EQ(object.GetFarm(), nullptr);
  EXPECT_EQ(list.GetFarm(), nullptr);
  object.SetParent(&farm);
  list.SetParent(&farm);
  EXPECT_EQ(object.GetFarm(), &farm);
  EXPECT_EQ(list.GetFarm(), &farm);
  // Neither another farm above nor no parent at all replaces the farm already found.
  object.SetParent(&other);
  list.SetParent(nullptr);
  EXPECT_EQ(object.GetFarm(), &farm);
  EXPECT_EQ(list.GetFarm(), &farm);
}

TEST(FarmObject, AFarmWithoutItsOwnCalendarAnswersNone) {
  // A farm class that does not answer for the calendar must not send the question round in a circle.
  class TBareFarm : public TFarmObject {
  public:
    TBareFarm() : TFarmObject(nullptr) {}
    // This alone makes the object count as a farm, so GetFarm on the child below returns it.
    // Asking that farm for its calendar would lead back to itself, so the inherited GetCal has to
    // end with null instead of passing the question on.
    bool GetIsFarm() const override { return true; }
  } farm;
  TFarmObject object(&farm);
  EXPECT_EQ(farm.GetCal(), nullptr);
  EXPECT_FALSE(farm.GetLongTerm());
  EXPECT_EQ(object.GetFarm(), &farm);
  EXPECT_EQ(object.GetCal(), nullptr);
}
