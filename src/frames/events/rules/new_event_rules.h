#pragma once

#include <array>
#include <cstdint>

#include "model/events/mob_event_type.h"
#include "model/stock/ownership.h"

// The New commands of a mob's event list, and the rules that decide which of them its New menu offers and how the
// New button shows them. Plain values in, plain values out: the list frame gathers the mob's facts and applies the
// answer to its widgets.

// The New commands in menu order.
enum TNewEventItem : uint8_t {
  niSale,
  niPurchase,
  niTransferOut,
  niTransferIn,
  niWeaning,
  niDeath,
  niShear,
  niVelvet,
  niWeight,
  niMgte,
  niLost,
  niFound,
  niMoveIn,
  niMoveOut,
  niUnitTransfer,
};
inline constexpr int kNewEventItemCount = 15;

// A menu item: its caption, its hint (the New button's caption when it is the only item; empty for the farmlet
// transfer), its icon in the list's image list and the type of event it makes.
struct TNewEventItemInfo {
  const char* Caption;
  const char* Hint;
  int Icon;
  TMobEventType Type;
};
const TNewEventItemInfo& NewEventItemInfo(TNewEventItem AItem);

// Whether a filter of event types (bit n for type code n; 0 for every type) holds the type. A code above 63 is held
// only by the empty filter.
bool FilterHolds(uint64_t AFilter, int AType);
// The filter of exactly one type.
constexpr uint64_t FilterBit(int AType) { return uint64_t{1} << AType; }

// What the New menu depends on: the list's filter and lock, and facts of the listed mob, its farm and plan.
struct TNewMenuContext {
  uint64_t Filter = 0;
  bool Locked = false;
  bool SheepMob = false;  // the selected object is a sheep mob
  bool Stag = false;  // the mob's sex is sxStag
  TOwnership Ownership = osNormal;
  bool LongTerm = false;  // the mob's farm plans long-term
  bool UK = false;  // the farm's context is the United Kingdom
  bool ShowFarmlets = false;  // the plan shows its farmlets
  bool OffFarmTransfers = false;  // the setting "OffFarmTransfers"
};

struct TNewItemState {
  bool Visible = false;
  bool Enabled = false;
};
using TNewMenuStates = std::array<TNewItemState, kNewEventItemCount>;

// The visibility and enabling of every New item for a list of all event types narrowed by a filter.
TNewMenuStates NewMenuStates(const TNewMenuContext& AContext);
// Transfer In is offered to a grazed-on or grazed-off mob, or to any mob while off-farm transfers are allowed.
bool TransferInEnabled(const TNewMenuContext& AContext);

// How the New button shows the visible items: none leaves it disabled; exactly one makes it that command (its hint
// as caption, no arrow, 80 units wide); several make it the drop-down menu "New" (arrow, 50 units wide), enabled when
// the list is not locked. Widths are the base of the settings store's ButtonWidth.
struct TNewButtonLayout {
  int VisibleCount = 0;
  TNewEventItem Command = niSale;  // the one command, when VisibleCount is 1
  const char* Caption = "New";
  bool Arrow = true;
  int BaseWidth = 50;
  bool Enabled = false;
};
TNewButtonLayout NewButtonLayout(const TNewMenuStates& AStates, bool ALocked, bool AEnabled);

// The enabling of New and Delete after a list of all event types has refreshed, over what the New button left:
// no selected object disables both; a filter of exactly the opening, closing or birth type disables New; a filter of
// exactly shearing, velveting or transfers in enables New as that item's own rule says; a month shown in which a mob
// that is not mixed-age is not born yet (its age in whole months negative) disables New. Delete is enabled when the
// list is not locked and the selected event can be deleted.
struct TListCommandContext {
  bool HasObject = false;
  bool NewEnabled = false;  // as the New button left it
  bool CanDelete = false;  // an event is selected and can be deleted
  int MonthCode = 0;
  bool MixedAge = false;
  int AgeMonths = 0;  // the mob's age at MonthCode, whole months
};
struct TListCommandState {
  bool NewEnabled = false;
  bool DeleteEnabled = false;
};
TListCommandState AllEventsCommandState(const TNewMenuContext& AMenu, const TListCommandContext& AList);

// Delete when an event is selected: enabled when the event can be deleted and the list is not locked; under the
// Diagnostic feature whenever the list is not locked.
bool DeleteEnabled(bool ASelected, bool ACanDelete, bool ALocked, bool ADiagnostic);
