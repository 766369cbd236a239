/*
 * Decides from plain values which sub-frame goes with a row, whether the one on show has to be
 * replaced, and how the group buttons fit the tool bar. ReplacesSubFrame judges the choice that
 * SubFrameFor makes. PlaceGroupButtons builds on ArrangeGroupButtons, which it calls once for the
 * space beside the fixed buttons and, if that is too tight, again for a row of their own. Nothing
 * is kept between calls.
 */
#include "frames/properties/corvith/model/corvith_view_rules.h"

#include <algorithm>

namespace {

constexpr int kFirstMonthColumn = 3;
constexpr int kWidestGroupButton = 100;  // pixels
constexpr int kGroupPanelBevels = 4;     // pixels
constexpr int kButtonPanelBevels = 2;    // pixels

}  // namespace

bool IsWritableMonthColumn(int ACol) {
  return ACol >= kFirstMonthColumn && ACol - kFirstMonthColumn < kCorvithWritableMonths;
}

TSubFrameChoice SubFrameFor(TRowType AType) {
  switch (AType) {
    case rtArea: return {"Area", "TFrameNetGrowth1", TSubFrameObject::Plan};
    case rtGrowth:
    case rtNetGrowth: return {"PGR", "TFrameNetGrowth1", TSubFrameObject::Plan};
    case rtTargetCover:
    case rtCover: return {"Cover", "TFrameNetGrowth1", TSubFrameObject::Plan};
    case rtCrop: return {"Crop", "TFrameCrop1", TSubFrameObject::Crop};
    case rtNRate:
    case rtNArea:
    case rtNResp: return {"Nitrogen", "TFrameNitrogen2", TSubFrameObject::Plan, true};
    case rtMobOpen:
    case rtMobSales:
    case rtMobPurchases:
    case rtMobWeans:
    case rtMobDeaths:
    case rtTransferIn:
    case rtTransferOut:
    case rtLostFound:
    case rtMobNum: return {"Events", "TFrameAllEventsDisplay", TSubFrameObject::Mob};
    case rtMobLwt:
    case rtMobLwg: return {"Weight", "TFrameLiveWeights1", TSubFrameObject::Mob};
    case rtMobIntake: return {"Intake", "TFrameDemand", TSubFrameObject::Mob};
    case rtMobOffspring: return {};
    case rtFeed: return {"Feed", "TFrameSuppInventory", TSubFrameObject::Supplement};
    case rtDemand:
    case rtTotDemand:
    case rtPastSupply:
    case rtSuppSupply:
    case rtTotSupply: return {"Supply/Demand", "TFrameSupplyDemand2", TSubFrameObject::Plan};
  }
  // A value the switch does not name gives a Keep choice, just as an offspring row does.
  return {};
}

bool ReplacesSubFrame(const std::string& ACurrentClass, const TSubFrameChoice& AChoice, int AMonth, int ALastCode) {
  if (AChoice.Object == TSubFrameObject::Keep) return false;
  // Rows that share a frame class share the frame: going from an area row to a cover row leaves
  // TFrameNetGrowth1 in place although the kind differs.
  if (ACurrentClass.empty() || ACurrentClass != AChoice.ClassName) return true;
  return AChoice.Kind == "Events" && AMonth != ALastCode;
}

std::optional<TGroupButtonLayout> ArrangeGroupButtons(int AToolBarWidth, int AFixedWidth, int AGroupCount) {
  if (AGroupCount <= 0) return std::nullopt;
  // With 300 px free, four groups narrow from 100 to 75 px each; the bevels are added after the
  // fit.
  int width = kWidestGroupButton;
  while (AToolBarWidth - AFixedWidth < width * AGroupCount && width > 0) --width;
  TGroupButtonLayout layout;
  layout.ButtonWidth = width;
  layout.GroupPanelWidth = width * AGroupCount + kGroupPanelBevels;
  layout.ButtonPanelWidth = AFixedWidth + layout.GroupPanelWidth + kButtonPanelBevels;
  return layout;
}

std::optional<TGroupButtonPlace> PlaceGroupButtons(int AToolBarWidth, int AFixedWidth, int AGroupCount,
                                                   int ACaptionWidth) {
  const std::optional<TGroupButtonLayout> beside = ArrangeGroupButtons(AToolBarWidth, AFixedWidth, AGroupCount);
  if (!beside) return std::nullopt;
  // Capped at the widest a button gets, since a longer caption could otherwise never count as
  // fitting beside the fixed buttons.
  const int needed = std::min(ACaptionWidth, kWidestGroupButton);
  if (beside->ButtonWidth >= needed) return TGroupButtonPlace{*beside, false, 1, AGroupCount};
  // Alone on their row the buttons and the group panel's bevels share the whole width; where even that leaves them
  // too narrow, they wrap onto as many rows as it takes for each to hold its caption, the rows filled from the first.
  const int room = AToolBarWidth - kGroupPanelBevels;
  // In a 300 px tool bar with six groups and 60 px captions, room is 296: four buttons stand on a
  // row, each 74 px wide, and the row count rounds up to two.
  const int perRow = std::clamp(needed > 0 ? room / needed : AGroupCount, 1, AGroupCount);
  TGroupButtonPlace place{*ArrangeGroupButtons(room, 0, perRow), true, (AGroupCount + perRow - 1) / perRow, perRow};
  place.Layout.ButtonPanelWidth = AFixedWidth + kButtonPanelBevels;
  return place;
}
