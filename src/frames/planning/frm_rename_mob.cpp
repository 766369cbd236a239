/*
 * Adapts the farm tree's mob-names dialog to the planning view by overriding its warning text and
 * its choice of events to rename.
 */
#include "frames/planning/frm_rename_mob.h"

#include "model/core/farm.h"
#include "model/stock/mob.h"
#include "model/stock/mob_name_edit.h"

namespace planning {

TfrmRenameMob::TfrmRenameMob(QWidget* AParent) : navigation::TfrmRenameMob("planning::TfrmRenameMob", AParent) {}

std::string TfrmRenameMob::WarningFor(const std::vector<std::string>& AFarms) const {
  std::string list;
  for (const std::string& farm : AFarms) list += (list.empty() ? "" : ", ") + farm;
  return mob_names::UnloadedFarmsWarning(AFarms, list);
}

std::vector<TMobEvent*> TfrmRenameMob::PartnerEvents() const {
  TMob* mob = GetMob();
  const TFarm* farm = mob ? mob->GetAncestor<TFarm>() : nullptr;
  // Without a mob, or outside an active farm, no partner events are looked up.
  if (!farm || !farm->GetActive()) return {};
  return mob_names::FindPartnerEvents(*mob, true);
}

}  // namespace planning
