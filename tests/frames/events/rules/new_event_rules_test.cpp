// The New menu of a mob's event list: which commands a filter, the mob and its farm offer, how the New button shows
// them, and the enabling of New and Delete after a refresh.
#include "frames/events/rules/new_event_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The items come out in the order of the enumeration, and comparing vectors depends on order, so
// the wanted lists in the tests must follow that order too.
std::vector<TNewEventItem> Visible(const TNewMenuStates& AStates) {
  std::vector<TNewEventItem> items;
  for (int i = 0; i < kNewEventItemCount; ++i)
    if (AStates[i].Visible) items.push_back(static_cast<TNewEventItem>(i));
  return items;
}

// With no types this gives 0, which the rules read as no filter at all, not as a filter that holds
// nothing.
uint64_t Bits(std::initializer_list<int> ATypes) {
  uint64_t filter = 0;
  for (int type : ATypes) filter |= FilterBit(type);
  return filter;
}

// A sheep ewe mob, not long-term, in New Zealand, on a plan that does not show farmlets.
TNewMenuContext EweMob() {
  // Everything except the sheep flag keeps its default, so each test states only what it changes.
  TNewMenuContext context;
  context.SheepMob = true;
  return context;
}

}  // namespace

TEST(NewEventRulesTest, VisibleItemsByFilterMobAndFarm) {
  const std::vector<TNewEventItem> ewes = {niSale,  niPurchase, niTransferOut, niTransferIn, niWeaning, niDeath,
                                           niShear, niWeight,   niMgte,        niLost,       niFound};
  // The sheep flag has to be cleared together with setting the stag flag: the wanted list then has
  // velveting in the place of shearing.
  TNewMenuContext stag = EweMob();
  stag.SheepMob = false;
  stag.Stag = true;
  TNewMenuContext uk = EweMob();
  uk.UK = true;
  TNewMenuContext longTerm = EweMob();
  longTerm.LongTerm = true;
  TNewMenuContext farmlets = EweMob();
  farmlets.ShowFarmlets = true;
  TNewMenuContext moveAndOut = farmlets;
  // The pair with the filter below shows that a farmlet transfer is not offered for `etUnitMove2`
  // alone. Once `etTransferOut` is in the filter, both the transfer out and the farmlet transfer
  // appear.
  moveAndOut.Filter = Bits({etUnitMove2, etTransferOut});
  TNewMenuContext moveOnly = farmlets;
  moveOnly.Filter = Bits({etUnitMove2});
  // The default context is not a sheep mob, so shearing drops out although the filter holds it.
  // The sheep context below takes the same filter and keeps it.
  TNewMenuContext beefWeighShear;
  beefWeighShear.Filter = Bits({etWeight, etShear});
  TNewMenuContext sheepWeighShear = EweMob();
  sheepWeighShear.Filter = beefWeighShear.Filter;

  std::vector<TNewEventItem> withVelvet = {niSale,  niPurchase, niTransferOut, niTransferIn, niWeaning, niDeath,
                                           niVelvet, niWeight,  niMgte,        niLost,       niFound};
  std::vector<TNewEventItem> withMoves = ewes;
  // The moves can simply be appended because they come after `niFound` in the enumeration; an item
  // from the middle, such as velveting, needs a list of its own.
  withMoves.push_back(niMoveIn);
  withMoves.push_back(niMoveOut);
  std::vector<TNewEventItem> noMgte = {niSale,  niPurchase, niTransferOut, niTransferIn, niWeaning,
                                       niDeath, niShear,    niWeight,      niLost,       niFound};
  std::vector<TNewEventItem> withFarmlets = ewes;
  withFarmlets.push_back(niUnitTransfer);

  const struct {
    const char* name;
    TNewMenuContext context;
    std::vector<TNewEventItem> want;
  } kCases[] = {
      {"ewe mob, filter 0", EweMob(), ewes},
      {"stag mob", stag, withVelvet},
      {"UK farm", uk, withMoves},
      {"long-term", longTerm, noMgte},
      {"farmlets shown, filter 0", farmlets, withFarmlets},
      {"farmlets shown, moves and transfers out", moveAndOut, {niTransferOut, niUnitTransfer}},
      {"farmlets shown, moves alone", moveOnly, {}},
      {"weighing and shearing on a beef mob", beefWeighShear, {niWeight}},
      {"weighing and shearing on a sheep mob", sheepWeighShear, {niShear, niWeight}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Visible(NewMenuStates(c.context)), c.want);
  }
}

// Transfers in need either off-farm transfers or a mob that is grazed on or off, whereas weaning
// in needs off-farm transfers whatever the ownership. A lock switches both off, even where the
// other facts would allow them.
TEST(NewEventRulesTest, TransferInAndWeaningInEnabling) {
  const struct {
    TOwnership ownership;
    bool offFarm;
    bool locked;
    bool transferIn;
    bool weaningIn;
  } kCases[] = {
      {osNormal, false, false, false, false},  {osNormal, true, false, true, true},
      {osGrazedOn, false, false, true, false}, {osGrazedOff, false, false, true, false},
      {osGrazedOn, true, false, true, true},   {osGrazedOff, true, true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ownership " << int(c.ownership) << " off-farm " << c.offFarm << " locked "
                                    << c.locked);
    TNewMenuContext context = EweMob();
    context.Ownership = c.ownership;
    context.OffFarmTransfers = c.offFarm;
    context.Locked = c.locked;
    const TNewMenuStates states = NewMenuStates(context);
    EXPECT_EQ(states[niTransferIn].Enabled, c.transferIn);
    EXPECT_EQ(states[niWeaning].Enabled, c.weaningIn);
    // A sale stays enabled in each row, the locked one included, so the menu states alone do not
    // tell whether a new event may be made.
    EXPECT_TRUE(states[niSale].Enabled);
  }
}

// With one visible item the button becomes that command: it takes the item's hint as its caption,
// has no arrow and is 80 wide. With several it opens the menu, reads "New", has an arrow and is 50
// wide.
TEST(NewEventRulesTest, NewButtonIsOneCommandOrTheMenu) {
  TNewMenuContext beef;
  beef.Filter = Bits({etWeight, etShear});
  const TNewButtonLayout one = NewButtonLayout(NewMenuStates(beef), false, true);
  EXPECT_EQ(one.VisibleCount, 1);
  EXPECT_EQ(one.Command, niWeight);
  EXPECT_EQ(std::string(one.Caption), "New Weigh");
  EXPECT_FALSE(one.Arrow);
  EXPECT_EQ(one.BaseWidth, 80);
  EXPECT_TRUE(one.Enabled);

  const TNewButtonLayout several = NewButtonLayout(NewMenuStates(EweMob()), false, true);
  EXPECT_EQ(several.VisibleCount, 11);
  EXPECT_EQ(std::string(several.Caption), "New");
  EXPECT_TRUE(several.Arrow);
  EXPECT_EQ(several.BaseWidth, 50);
  EXPECT_TRUE(several.Enabled);
  // The same eleven visible items give a disabled button once both flags are turned round, so
  // having commands to offer is not enough.
  EXPECT_FALSE(NewButtonLayout(NewMenuStates(EweMob()), true, false).Enabled);

  TNewMenuContext none;
  // The default mob is not a stag mob, so a velveting filter leaves nothing to offer, and a button
  // without commands is disabled.
  none.Filter = Bits({etVelvet});
  const TNewButtonLayout empty = NewButtonLayout(NewMenuStates(none), false, true);
  EXPECT_EQ(empty.VisibleCount, 0);
  EXPECT_FALSE(empty.Enabled);
}

// The type does not identify a command: Move In and Move Out share both `etShedMove` and icon 33
// and differ only in their texts. Code that needs to know the direction must therefore keep the
// item and not just its type.
TEST(NewEventRulesTest, ItemsCarryTheirCaptionsHintsIconsAndTypes) {
  const struct {
    TNewEventItem item;
    const char* caption;
    const char* hint;
    int icon;
    TMobEventType type;
  } kCases[] = {
      {niSale, "Sale", "New Sale", 1, etSale},
      {niPurchase, "Purchase", "New Buy", 2, etPurchase},
      {niTransferOut, "Transfer Out", "New Tr.Out", 11, etTransferOut},
      {niTransferIn, "Transfer In", "New Tr.In", 10, etTransferIn},
      {niWeaning, "Weaning In", "New Wean", 7, etWeanIn},
      {niDeath, "Death", "New Death", 4, etDeath},
      {niShear, "Shearing", "New Shear", 6, etShear},
      {niVelvet, "Velveting", "New Velvet", 17, etVelvet},
      {niWeight, "Weighing", "New Weigh", 16, etWeight},
      {niMgte, "Management", "New Event", 18, etMgte},
      {niLost, "Lost", "New Lost", 32, etLost},
      {niFound, "Found", "New Found", 31, etFound},
      {niMoveIn, "Move In", "New Shed In", 33, etShedMove},
      {niMoveOut, "Move Out", "New Shed Out", 33, etShedMove},
      {niUnitTransfer, "Farmlet Transfer", "", 11, etUnitMove2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    // The texts are turned into strings so that their characters are compared and not their
    // addresses.
    const TNewEventItemInfo& info = NewEventItemInfo(c.item);
    EXPECT_EQ(std::string(info.Caption), c.caption);
    EXPECT_EQ(std::string(info.Hint), c.hint);
    EXPECT_EQ(info.Icon, c.icon);
    EXPECT_EQ(info.Type, c.type);
  }
}

TEST(NewEventRulesTest, FilterHoldsTypesByBit) {
  EXPECT_TRUE(FilterHolds(0, 35));
  // An empty filter holds every type, even one above 63 that has no bit of its own.
  EXPECT_TRUE(FilterHolds(0, 70));
  EXPECT_TRUE(FilterHolds(Bits({etWeight}), etWeight));
  EXPECT_FALSE(FilterHolds(Bits({etWeight}), etSale));
  // A shift by 64 or more is undefined for a 64-bit value and on some processors wraps round, so
  // this type could be mistaken for `etWeight`. The answer must be no, while 63, the highest bit,
  // still works.
  EXPECT_FALSE(FilterHolds(Bits({etWeight}), 64 + etWeight));
  EXPECT_TRUE(FilterHolds(FilterBit(63), 63));
}

// Delete needs an object, permission to delete and no lock. New is turned off where there is no
// object or the filter leaves only types the user cannot add: openings, closings, births, shearing
// of a beef mob, or transfers into a normal mob. It is also off in a month where the mob has a
// negative age, unless the mob is mixed-age.
TEST(NewEventRulesTest, NewAndDeleteAfterRefresh) {
  const struct {
    const char* name;
    uint64_t filter;
    bool sheep;
    bool locked;
    bool hasObject;
    int monthCode;
    bool mixedAge;
    int age;
    bool canDelete;
    bool wantNew;
    bool wantDelete;
  } kCases[] = {
      {"plain", 0, true, false, true, 0, false, 0, true, true, true},
      {"no object", 0, true, false, false, 0, false, 0, true, false, false},
      {"openings only", FilterBit(etMonthInitial), true, false, true, 0, false, 0, false, false, false},
      {"closings only", FilterBit(etMonthFinal), true, false, true, 0, false, 0, false, false, false},
      {"births only", FilterBit(etBirth), true, false, true, 0, false, 0, false, false, false},
      {"shearing of a beef mob", FilterBit(etShear), false, false, true, 0, false, 0, false, false, false},
      {"shearing of a sheep mob", FilterBit(etShear), true, false, true, 0, false, 0, false, true, false},
      {"transfers in of a normal mob", FilterBit(etTransferIn), true, false, true, 0, false, 0, false, false, false},
      {"not born in the month", 0, true, false, true, 202308, false, -1, true, false, true},
      {"mixed-age in the month", 0, true, false, true, 202308, true, -1, true, true, true},
      {"born in the month", 0, true, false, true, 202308, false, 0, true, true, true},
      {"locked: Delete off, New as the button left it", 0, true, true, true, 0, false, 0, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TNewMenuContext menu;
    menu.Filter = c.filter;
    menu.SheepMob = c.sheep;
    menu.Locked = c.locked;
    TListCommandContext list;
    list.HasObject = c.hasObject;
    // New goes in enabled in each row, so a false result can come only from
    // `AllEventsCommandState`. The locked row still expects true, because the lock is not applied
    // to New at this step.
    list.NewEnabled = true;
    list.CanDelete = c.canDelete;
    list.MonthCode = c.monthCode;
    list.MixedAge = c.mixedAge;
    list.AgeMonths = c.age;
    const TListCommandState state = AllEventsCommandState(menu, list);
    EXPECT_EQ(state.NewEnabled, c.wantNew);
    EXPECT_EQ(state.DeleteEnabled, c.wantDelete);
  }
}

// The fourth argument, the diagnostic one, stands in for a missing second argument, as the third
// line shows. The third argument, the lock, overrides both, so diagnostics cannot delete from a
// locked list.
TEST(NewEventRulesTest, DeleteEnabledBySelectionLockAndDiagnostic) {
  EXPECT_TRUE(DeleteEnabled(true, true, false, false));
  EXPECT_FALSE(DeleteEnabled(true, false, false, false));
  EXPECT_TRUE(DeleteEnabled(true, false, false, true));
  EXPECT_FALSE(DeleteEnabled(true, true, true, false));
  EXPECT_FALSE(DeleteEnabled(true, false, true, true));
  EXPECT_FALSE(DeleteEnabled(false, false, false, false));
}
