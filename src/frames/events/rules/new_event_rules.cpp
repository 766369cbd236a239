/*
 * Decides which New commands an event list offers and whether New and Delete are enabled, from
 * plain facts about the list and its mob. The type filter and those facts give each item a state,
 * the visible items give the button its form, and a last step adjusts the result for the listed
 * object, month and filter. That last step expects the enabling the button was left with.
 */
#include "frames/events/rules/new_event_rules.h"

namespace {

// Rows are looked up by TNewEventItem value, so their order must match the enum. The two move
// commands share one event type and icon.
constexpr TNewEventItemInfo kItems[kNewEventItemCount] = {
    {"Sale", "New Sale", 1, etSale},
    {"Purchase", "New Buy", 2, etPurchase},
    {"Transfer Out", "New Tr.Out", 11, etTransferOut},
    {"Transfer In", "New Tr.In", 10, etTransferIn},
    {"Weaning In", "New Wean", 7, etWeanIn},
    {"Death", "New Death", 4, etDeath},
    {"Shearing", "New Shear", 6, etShear},
    {"Velveting", "New Velvet", 17, etVelvet},
    {"Weighing", "New Weigh", 16, etWeight},
    {"Management", "New Event", 18, etMgte},
    {"Lost", "New Lost", 32, etLost},
    {"Found", "New Found", 31, etFound},
    {"Move In", "New Shed In", 33, etShedMove},
    {"Move Out", "New Shed Out", 33, etShedMove},
    {"Farmlet Transfer", "", 11, etUnitMove2},
};

}  // namespace

const TNewEventItemInfo& NewEventItemInfo(TNewEventItem AItem) { return kItems[AItem]; }

bool FilterHolds(uint64_t AFilter, int AType) {
  if (AFilter == 0) return true;
  // The range test comes before the shift, since shifting a 64-bit value by a negative count or by
  // 64 or more is undefined.
  return AType >= 0 && AType <= 63 && (AFilter & FilterBit(AType)) != 0;
}

bool TransferInEnabled(const TNewMenuContext& AContext) {
  return !AContext.Locked && (AContext.Ownership != osNormal || AContext.OffFarmTransfers);
}

TNewMenuStates NewMenuStates(const TNewMenuContext& AContext) {
  const uint64_t filter = AContext.Filter;
  const auto holds = [filter](int AType) { return FilterHolds(filter, AType); };
  TNewMenuStates states;
  // Items start enabled; only transfers in and weaning are narrowed below.
  for (TNewItemState& state : states) state.Enabled = true;
  states[niSale].Visible = holds(etSale);
  states[niPurchase].Visible = holds(etPurchase);
  states[niTransferOut].Visible = holds(etTransferOut);
  states[niTransferIn].Visible = holds(etTransferIn);
  states[niTransferIn].Enabled = TransferInEnabled(AContext);
  states[niWeaning].Visible = holds(etWeanIn);
  states[niWeaning].Enabled = !AContext.Locked && AContext.OffFarmTransfers;
  states[niDeath].Visible = holds(etDeath);
  states[niShear].Visible = holds(etShear) && AContext.SheepMob;
  states[niVelvet].Visible = holds(etVelvet) && AContext.Stag;
  states[niWeight].Visible = holds(etWeight);
  states[niMgte].Visible = holds(etMgte) && !AContext.LongTerm;
  states[niMoveIn].Visible = holds(etShedMove) && AContext.UK;
  states[niMoveOut].Visible = states[niMoveIn].Visible;
  states[niLost].Visible = holds(etLost);
  states[niFound].Visible = holds(etFound);
  // A farmlet transfer moves the mob out of one farmlet into another, so a narrowed list offers it only when it
  // lists both the moves and the transfers out.
  states[niUnitTransfer].Visible =
      (filter == 0 || ((filter & FilterBit(etUnitMove2)) != 0 && (filter & FilterBit(etTransferOut)) != 0)) &&
      AContext.ShowFarmlets;
  return states;
}

TNewButtonLayout NewButtonLayout(const TNewMenuStates& AStates, bool ALocked, bool AEnabled) {
  TNewButtonLayout layout;
  for (int i = 0; i < kNewEventItemCount; ++i) {
    if (!AStates[i].Visible) continue;
    // Records the first visible item, which is the button's command only if no second one follows.
    if (layout.VisibleCount == 0) layout.Command = static_cast<TNewEventItem>(i);
    ++layout.VisibleCount;
  }
  if (layout.VisibleCount == 0) {
    layout.Enabled = false;
  } else if (layout.VisibleCount == 1) {
    layout.Caption = NewEventItemInfo(layout.Command).Hint;
    layout.Arrow = false;
    layout.BaseWidth = 80;
    layout.Enabled = AEnabled;
  } else {
    // A drop-down ignores AEnabled and depends on the lock alone.
    layout.Enabled = !ALocked;
  }
  return layout;
}

TListCommandState AllEventsCommandState(const TNewMenuContext& AMenu, const TListCommandContext& AList) {
  TListCommandState state{AList.NewEnabled, false};
  const uint64_t filter = AMenu.Filter;
  if (filter == FilterBit(etMonthInitial) || filter == FilterBit(etMonthFinal) || filter == FilterBit(etBirth))
    state.NewEnabled = false;
  // Returns before the filter rules below, which could otherwise enable New without an object.
  if (!AList.HasObject) return {false, false};
  // These rules replace the incoming state rather than add to it, so they can enable New where the
  // button had left it disabled.
  if (filter == FilterBit(etShear)) state.NewEnabled = !AMenu.Locked && AMenu.SheepMob;
  if (filter == FilterBit(etVelvet)) state.NewEnabled = !AMenu.Locked && AMenu.Stag;
  if (filter == FilterBit(etTransferIn)) state.NewEnabled = TransferInEnabled(AMenu);
  // The mob does not exist yet in the shown month.
  if (AList.MonthCode != 0 && !AList.MixedAge && AList.AgeMonths < 0) state.NewEnabled = false;
  state.DeleteEnabled = !AMenu.Locked && AList.CanDelete;
  return state;
}

bool DeleteEnabled(bool ASelected, bool ACanDelete, bool ALocked, bool ADiagnostic) {
  if (ALocked) return false;
  // The diagnostic switch skips the selection and deletability tests, but not the lock.
  return ADiagnostic || (ASelected && ACanDelete);
}
