// The shearing and velvet event lists of a mob: what they list and what New offers by species and sex.
#include "reports/stock/frames/frame_shearing.h"

#include <gtest/gtest.h>

#include "common/series/missing_integer.h"
#include "controls/buttons/panel_button.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/shear.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/velvet.h"
#include "reports/stock/frames/frame_velveting.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"
#include "support/qt/widget_grab.h"

namespace {

// Adds an event with just a date. The sets are refreshed here, before callers set the number shorn
// or the shearing type on the reference returned, so those values come after the refresh.
template <class TEvent>
TEvent& AddEvent(TMob& AMob, double ADate) {
  auto& event = *static_cast<TEvent*>(AMob.GetEvents().AddEvent(&TEvent::ClassInfo()));
  event.SetEventDate(ADate);
  AMob.GetEvents().RefreshSets();
  return event;
}

class FrameHarvestEventsTest : public ::testing::Test {
protected:
  // Twelve months from July 2020, a range that takes in the event dates used below.
  TEnterprisePlan S{202007, 12, true};
  TReportScene FScene;
};

// The mob has two shearings and a velveting, and the list must keep the shearings only. The
// crutching counts as one of them, although no number shorn was set for it.
TEST_F(FrameHarvestEventsTest, ASheepMobsShearingListOffersNewShear) {
  TMob& ewes = S.AddMob(S.AddEnterprise(spSheep, "Sheep"), "Ewes");
  AddEvent<TShear>(ewes, EncodeDate(2020, 11, 2)).GetActualNumberShorn().SetValue(100);
  AddEvent<TShear>(ewes, EncodeDate(2021, 3, 2)).SetShearType(stCrutch);
  AddEvent<TVelvet>(ewes, EncodeDate(2020, 12, 2));
  TFrameShearing frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Shearing");
  EXPECT_EQ(frame.Title().GetHelpPage(), "shearing");
  EXPECT_EQ(frame.Title().UID, 358);
  EXPECT_TRUE(frame.GetShowMiniToolBar());
  frame.SetSelObject(&ewes);
  ASSERT_EQ(frame.GetRows().size(), 2u);
  // Rows hold references to events, not the events themselves, so each is looked up among the
  // mob's displayed events before its type is read.
  for (const TEventRef& row : frame.GetRows())
    EXPECT_EQ(row.FindIn(ewes.GetEvents().GetDisplay().GetEvents())->GetEventType(), etShear);
  EXPECT_EQ(frame.btnNew2->GetCaption(), "New Shear");
  EXPECT_TRUE(frame.btnNew2->GetEnabled());
  // Goes through every kind of new event, so an extra item offered by mistake fails as surely as a
  // missing niShear.
  for (int i = 0; i < kNewEventItemCount; ++i) EXPECT_EQ(frame.GetNewStates()[i].Visible, i == niShear) << i;
  GrabWidget(frame, 700, 360, "shearing_list");

  // The click must both create the event and refresh the list, taking it from two rows to three.
  frame.btnNew2->Click();
  EXPECT_EQ(frame.GetRows().size(), 3u);
}

TEST_F(FrameHarvestEventsTest, NewIsOffWhereTheMobCannotHaveTheHarvest) {
  TMob& cows = S.AddMob(S.AddEnterprise(spBeef, "Beef"), "Cows");
  TFrameShearing shearing;
  shearing.SetSelObject(&cows);
  EXPECT_TRUE(shearing.GetRows().empty());
  // New is off because of the species here, and for the hinds below because of their sex: the
  // stags of the same deer enterprise do get it.
  EXPECT_FALSE(shearing.btnNew2->GetEnabled());

  TEnterprise& deer = S.AddEnterprise(spDeer, "Deer");
  TMob& hinds = S.AddMob(deer, "Hinds");
  hinds.GetMobClass().GetSex().SetSex(sxHind);
  TFrameVelveting velvet;
  EXPECT_EQ(velvet.Title().GetPageName(), "Velvet");
  EXPECT_EQ(velvet.Title().GetHelpPage(), "velveting");
  EXPECT_EQ(velvet.Title().UID, 377);
  velvet.SetSelObject(&hinds);
  EXPECT_FALSE(velvet.btnNew2->GetEnabled());

  TMob& stags = S.AddMob(deer, "Stags");
  stags.GetMobClass().GetSex().SetSex(sxStag);
  AddEvent<TVelvet>(stags, EncodeDate(2020, 11, 20));
  // A shearing on the same mob, which the velvet list must leave out.
  AddEvent<TShear>(stags, EncodeDate(2020, 11, 21));
  // The frame that had New switched off for the hinds is reused, so selecting the stags must
  // switch it on again.
  velvet.SetSelObject(&stags);
  ASSERT_EQ(velvet.GetRows().size(), 1u);
  EXPECT_EQ(velvet.GetRows()[0].FindIn(stags.GetEvents().GetDisplay().GetEvents())->GetEventType(), etVelvet);
  EXPECT_EQ(velvet.btnNew2->GetCaption(), "New Velvet");
  EXPECT_TRUE(velvet.btnNew2->GetEnabled());
}

}  // namespace
