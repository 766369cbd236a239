#pragma once

#include <string>
#include <vector>

#include "frames/navigation/frm_rename_mob.h"

// The monthly planning view's mob-names dialog.
namespace planning {

// The farm tree's mob-names dialog as the planning view opens it: the same grid and name rule; the warning lists the
// farms that are not open joined by ", ", and after the grid closes the partners of the mob's wean-ins follow its new
// name too.
class TfrmRenameMob : public navigation::TfrmRenameMob {
public:
  explicit TfrmRenameMob(QWidget* AParent = nullptr);

protected:
  std::string WarningFor(const std::vector<std::string>& AFarms) const override;
  std::vector<TMobEvent*> PartnerEvents() const override;
};

}  // namespace planning
