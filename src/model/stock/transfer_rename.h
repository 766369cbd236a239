#pragma once

#include <string>
#include <vector>

class TMob;
class TMobEvent;

// What renaming a farm or an enterprise finds among the transfers of its mobs: the counterpart events of the
// transfers whose reference resolves (on loaded farms), and the names of the farms of the references that do not
// resolve (farms not loaded), each once in order of first use.
struct TTransferRename {
  std::vector<TMobEvent*> Counterparts;
  std::vector<std::string> UnloadedFarms;
};

// Walks the live transfers out and in of the mobs. With ANamedEnterpriseOnly a reference counts only when it names
// an enterprise.
TTransferRename FindTransfersToRename(const std::vector<TMob*>& AMobs, bool ANamedEnterpriseOnly);

// The warning of a rename that breaks transfers with the farms (at least one): AWhat is "farm" or "enterprise".
// "Renaming this <what> will break existing transfers between it and <farm>. To avoid this, click Cancel and load
// <farm> before renaming this <what>.", or for several farms "... and the following unloaded farms: <comma text>. To
// avoid this, click Cancel and load the other farms before renaming this <what>.".
std::string RenameTransfersWarning(const std::vector<std::string>& AFarms, const std::string& AWhat);
