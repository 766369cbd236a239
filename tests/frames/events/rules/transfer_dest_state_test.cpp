// The choice of a transfer's destination without the dialog: what each level offers, how a choice at one level
// clears the ones below, when the choice may be confirmed, and what confirming writes.
#include "frames/events/rules/transfer_dest_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/events/event_set.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_in.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"
#include "support/transfer_farms.h"

namespace {

using TStrings = std::vector<std::string>;

// Joins the destination state to the farms, mobs and TransferOut() helper that TTransferFarms
// supplies. GoogleTest builds a new fixture object for each test, so mobs changed or farms added
// in one test do not reach the next. Most tests open the state on a transfer, make choices from
// farm down to mob, read the lists after each step, and then apply and inspect the transfer's own
// destination.
class TransferDestStateTest : public ::testing::Test, public TTransferFarms {
protected:
  // The state of a transfer out of Ewes, set up as the transfer-out editor does.
  TTransferDestState& Open(TTransferOut& AOut, bool AOffspring = false) {
    // Direction, date and offspring flag go in before the destination, and the event last. The
    // tests that set up a state by hand keep the same order for the setters they use.
    State.SetIncoming(false);
    State.SetDate(AOut.GetEventDate());
    State.SetOffspring(AOffspring);
    // The state gets a pointer to the transfer's own destination, so what ApplyDestination writes
    // is read back through AOut.
    State.SetRemote(&AOut.GetDest());
    State.SetEvent(&AOut);
    return State;
  }
  // Lists the names from the top level down, in the order in which they are chosen, so one
  // comparison covers the whole destination.
  static TStrings Names(const TRemoteMob& ARemote) {
    return {ARemote.GetFarm().GetName(), ARemote.GetEnterprise().GetName(), ARemote.GetMobPart().GetName()};
  }
  // Counts by dynamic type, so other events in the mob do not matter. Comparing counts around a
  // call shows whether it added or removed a transfer in.
  static int TransfersIn(const TMob& AMob) {
    int count = 0;
    for (int i = 0; i < AMob.GetEvents().GetCount(); ++i)
      if (dynamic_cast<TTransferIn*>(AMob.GetEvents().GetEvent(i))) ++count;
    return count;
  }

  // Fixes the present at noon on 20 November 2025, so results that depend on the clock do not
  // change with the day the tests run.
  TFakeClock Clock{EncodeDate(2025, 11, 20) + 0.5};
  // Declared last in the derived class, so it is destroyed before the clock and before the farms
  // in the base.
  TTransferDestState State;
};

}  // namespace

TEST_F(TransferDestStateTest, AnEmptyDestinationOpensOffFarmAndConfirmsOffFarm) {
  TTransferOut& out = TransferOut(*Ewes);
  Open(out);
  EXPECT_EQ(State.GetCaption(), "Transfer Into:");
  EXPECT_EQ(State.GetLastFarm(), "Off-Farm");
  EXPECT_EQ(State.GetLastEnterprise(), "Off-Farm");
  EXPECT_EQ(State.GetLastMob(), "Off-Farm");
  EXPECT_EQ(State.GetFarms().Items, (TStrings{"Off-Farm", "Farm A", "Farm B"}));
  EXPECT_EQ(State.GetFarms().Text(), "Off-Farm");
  EXPECT_FALSE(State.GetEnterprises().Enabled);
  EXPECT_FALSE(State.GetMobs().Enabled);
  EXPECT_FALSE(State.GetFarmlets().Visible);
  EXPECT_TRUE(State.GetOKEnabled());

  State.ApplyDestination();
  // "Off-Farm" is display text only: what gets stored is three empty names, which the destination
  // then reports as off the farm.
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"", "", ""}));
  EXPECT_TRUE(out.GetDest().GetOffFarm());
}

TEST_F(TransferDestStateTest, ChoosingAnotherFarmClearsTheLevelsBelowUntilBothAreChosenAgain) {
  TTransferOut& out = TransferOut(*Ewes);
  Open(out);
  State.ChooseFarm("Farm B");
  // Choosing a farm empties both lower levels, and confirmation stays barred until the enterprise
  // and then the mob are chosen again.
  EXPECT_EQ(State.GetLastEnterprise(), "");
  EXPECT_EQ(State.GetLastMob(), "");
  EXPECT_TRUE(State.GetEnterprises().Enabled);
  EXPECT_EQ(State.GetEnterprises().Items, (TStrings{"Sheep"}));
  EXPECT_FALSE(State.GetOKEnabled());

  State.ChooseEnterprise("Sheep");
  EXPECT_EQ(State.GetMobs().Items, (TStrings{"Ewe Hoggets", "<Create New Mob>"}));
  EXPECT_FALSE(State.GetOKEnabled()) << "no mob yet";

  State.ChooseMob("Ewe Hoggets");
  EXPECT_TRUE(State.GetOKEnabled());
  EXPECT_TRUE(State.GetFarmlets().ReadOnly) << "an existing mob keeps its farmlet";
  EXPECT_EQ(State.GetFarmlets().Text(), "Flat");
  // The unit index counts from 0, so 1 is "Flat", the second farmlet of Farm B.
  EXPECT_EQ(State.GetFarmlets().Color, B.GetPlan()->GetFarmlets().GetUnit(1)->TreeColor());

  // The same value again clears nothing.
  State.SetLastFarm("Farm B");
  State.SetLastEnterprise("Sheep");
  EXPECT_EQ(State.GetLastMob(), "Ewe Hoggets");

  State.ApplyDestination();
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"Farm B", "Sheep", "Ewe Hoggets"}));
  // Compares pointers: the stored names must resolve to this very mob, not merely to one with
  // equal names.
  EXPECT_EQ(out.GetDest().GetMob(), EweHoggetsB);
}

TEST_F(TransferDestStateTest, TheMobsOfferedForAdultsAndForOffspring) {
  TTransferOut& out = TransferOut(*Ewes);
  const struct {
    const char* name;
    bool offspring;
    const char* caption;
    TStrings mobs;
  } kCases[] = {
      // Not the home mob, not the mob without a name, not the rams (a ram mob takes no ewes).
      {"adult ewes", false, "Transfer Into:", {"Hoggets", "Mixed", "Lambs", "<Create New Mob>"}},
      // Only mobs of 0 to 12 months at the end of October, whatever their class.
      {"weaned offspring", true, "Wean Into:", {"Lambs", "<Create New Mob>"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new state for each row, so that a farm or mob chosen in one row cannot influence the lists
    // of the next.
    TTransferDestState state;
    state.SetDate(out.GetEventDate());
    state.SetOffspring(c.offspring);
    state.SetRemote(&out.GetDest());
    state.ChooseFarm("Farm A");
    EXPECT_EQ(state.GetEnterprises().Items, (TStrings{"Sheep"})) << "the beef enterprise is not offered";
    state.ChooseEnterprise("Sheep");
    EXPECT_EQ(state.GetCaption(), c.caption);
    EXPECT_EQ(state.GetMobs().Items, c.mobs);
  }

  // A ram source may go to a ewe-less class only: mixed and ram mobs, not ewes.
  TTransferOut& rams = TransferOut(*Rams);
  TTransferDestState state;
  // No event is set here or in the loop above: the date and the destination are enough for the
  // lists to be offered.
  state.SetDate(rams.GetEventDate());
  state.SetRemote(&rams.GetDest());
  state.ChooseFarm("Farm A");
  state.ChooseEnterprise("Sheep");
  EXPECT_EQ(state.GetMobs().Items, (TStrings{"Mixed", "<Create New Mob>"}));
}

TEST_F(TransferDestStateTest, FarmsThatAreInactiveOrNotRunningOnTheDateAreNotOffered) {
  AddOpenFarm(Env.Set(), "Farm B", kStartCode, 12);  // a namesake: not the active one
  // Starts in July 2026, after the date of the transfer, so it is left out, while "Current" from
  // October 2025 appears at the end of the list.
  AddOpenFarm(Env.Set(), "Later", 202607, 12);
  AddOpenFarm(Env.Set(), "Current", 202510, 12);
  TTransferOut& out = TransferOut(*Ewes);
  Open(out);
  EXPECT_EQ(State.GetFarms().Items, (TStrings{"Off-Farm", "Farm A", "Farm B", "Current"}));
}

TEST_F(TransferDestStateTest, AStoredDestinationThatMatchesNothingOpenIsShownAndStoredAgain) {
  TTransferOut& out = TransferOut(*Ewes);
  // No open farm has this name. It is added to the farm list as an extra entry, and the lower
  // lists then offer the stored names instead of those of a real farm.
  out.GetDest().GetFarm().SetName("Old Farm");
  out.GetDest().GetEnterprise().SetName("Sheep");
  out.GetDest().GetMobPart().SetName("Hoggets");
  Open(out);
  EXPECT_EQ(State.GetFarms().Items, (TStrings{"Off-Farm", "Farm A", "Farm B", "Old Farm"}));
  EXPECT_EQ(State.GetFarms().Text(), "Old Farm");
  EXPECT_EQ(State.GetEnterprises().Items, (TStrings{"Sheep"}));
  EXPECT_EQ(State.GetMobs().Items, (TStrings{"Hoggets", "<Create New Mob>"}));
  EXPECT_EQ(State.GetMobs().Text(), "Hoggets");
  EXPECT_FALSE(State.GetFarmlets().Visible);
  EXPECT_TRUE(State.GetOKEnabled());

  // The home farm has a mob called Hoggets too. Its unchanged count shows that applying the old
  // destination leaves that namesake alone.
  const int before = TransfersIn(*Hoggets);
  State.ApplyDestination();
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"Old Farm", "Sheep", "Hoggets"}));
  EXPECT_EQ(TransfersIn(*Hoggets), before);
}

TEST_F(TransferDestStateTest, AnInFarmDestinationNamesTheHomeFarmAndEnterprise) {
  TTransferOut& out = TransferOut(*Ewes);
  // Only the mob is named. The empty farm and enterprise are filled from the source, which is how
  // a move within one farm is stored.
  out.GetDest().GetMobPart().SetName("Hoggets");
  Open(out);
  EXPECT_EQ(State.GetLastFarm(), "Farm A");
  EXPECT_EQ(State.GetLastEnterprise(), "Sheep");
  EXPECT_EQ(State.GetMobs().Text(), "Hoggets");
  EXPECT_FALSE(State.GetFarmlets().Visible) << "Farm A has one farmlet";
  EXPECT_TRUE(State.GetOKEnabled());
}

TEST_F(TransferDestStateTest, ANewMobTakesTheFarmletChosenLast) {
  TTransferOut& out = TransferOut(*Ewes);
  Open(out);
  State.ChooseFarm("Farm B");
  State.ChooseEnterprise("Sheep");
  State.ChooseMob("<Create New Mob>");
  EXPECT_EQ(State.GetFarmlets().Items, (TStrings{"Hill", "Flat", "River"}));
  EXPECT_TRUE(State.GetFarmlets().Visible);
  EXPECT_TRUE(State.GetFarmlets().Enabled);
  EXPECT_FALSE(State.GetFarmlets().ReadOnly);
  EXPECT_EQ(State.GetFarmlets().ItemIndex, -1);
  EXPECT_FALSE(State.GetOKEnabled()) << "until a farmlet is chosen";

  // Two choices in a row show that the second replaces the first: the entry reads "(Create in
  // Flat)" with no trace of Hill.
  State.ChooseFarmlet("Hill");
  State.ChooseFarmlet("Flat");
  EXPECT_EQ(State.GetLastMob(), "<Create New Mob> (Create in Flat)");
  EXPECT_EQ(State.GetMobs().Text(), "<Create New Mob> (Create in Flat)");
  // The create entry is rewritten in place, so the list still holds one existing mob and one
  // create entry.
  EXPECT_EQ(State.GetMobs().Items.size(), 2u);
  EXPECT_EQ(State.GetFarmlets().Text(), "Flat");
  EXPECT_EQ(State.GetFarmlets().Color, B.GetPlan()->GetFarmlets().GetUnit(1)->TreeColor());
  EXPECT_TRUE(State.GetOKEnabled());

  // On the farm of one farmlet the list is hidden and a new mob needs none.
  State.ChooseFarm("Farm A");
  State.ChooseEnterprise("Sheep");
  State.ChooseMob("<Create New Mob>");
  EXPECT_FALSE(State.GetFarmlets().Visible);
  EXPECT_TRUE(State.GetOKEnabled());
}

TEST_F(TransferDestStateTest, AnUnallocatedMobShowsNoFarmletOnWhite) {
  // Farm B has three farmlets, so unit 7 matches none of them: no item can be selected and there
  // is no farmlet colour to take.
  EweHoggetsB->SetInitialUnit(7);
  TTransferOut& out = TransferOut(*Ewes);
  Open(out);
  State.ChooseFarm("Farm B");
  State.ChooseEnterprise("Sheep");
  State.ChooseMob("Ewe Hoggets");
  EXPECT_EQ(State.GetFarmlets().ItemIndex, -1);
  EXPECT_EQ(State.GetFarmlets().Color, clWhite);
}

TEST_F(TransferDestStateTest, AnIncomingSourceIsShownReadOnlyAndNothingIsWritten) {
  TTransferOut& out = TransferOut(*Ewes);
  // SetName splits the text into its parts: farm in brackets, enterprise up to the colon, then the
  // mob.
  out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
  State.SetIncoming(true);
  State.SetDate(out.GetEventDate());
  State.SetRemote(&out.GetDest());
  for (const auto* list : {&State.GetFarms(), &State.GetEnterprises(), &State.GetMobs(), &State.GetFarmlets()})
    EXPECT_TRUE(list->ReadOnly);
  // The event is set as well, so the unchanged names at the end cannot be put down to its absence.
  State.SetEvent(&out);
  State.ChooseFarm("Off-Farm");
  State.ApplyDestination();
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"Farm B", "Sheep", "Ewe Hoggets"}));
}

TEST_F(TransferDestStateTest, ConfirmingAResolvedDestinationDeletesItsTransferInEvenUnchanged) {
  TTransferOut& out = TransferOut(*Ewes);
  out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
  // Creates the transfer in on the destination mob. Without it, a count of 0 after applying would
  // prove nothing.
  ASSERT_NE(out.FindOrCreateDestEvent(), nullptr);
  ASSERT_EQ(TransfersIn(*EweHoggetsB), 1);
  Open(out);
  EXPECT_TRUE(State.GetOKEnabled());
  State.ApplyDestination();
  EXPECT_EQ(TransfersIn(*EweHoggetsB), 0);
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"Farm B", "Sheep", "Ewe Hoggets"}));
  // Applying only removes the counterpart; the next call to this function creates it again, taking
  // the count from 1 to 0 and back to 1.
  ASSERT_NE(out.FindOrCreateDestEvent(), nullptr);
  EXPECT_EQ(TransfersIn(*EweHoggetsB), 1);
}
