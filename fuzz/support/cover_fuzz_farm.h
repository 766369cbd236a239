#pragma once

// The cover farm of the cover readers' targets: built for one input, its farm occasion's import begun after the
// farm was made (so that undoing the import keeps the farm), and undone when the object goes. Hold it after the
// input's TFuzzGlobals, whose fake clock it moves on.
#include <string>

#include "../tests/support/cover_farm.h"
#include "../tests/support/fake_clock.h"
#include "import/covers/cover_import_start.h"

class TCoverFuzzFarm {
public:
  explicit TCoverFuzzFarm(const std::string& AElement) {
    cover_farm::Build(Farm);
    static_cast<TFakeClock&>(GetClock()).AdvanceSeconds(60);
    FBegan = BeginCoverImport(Occasion(), "Add", AElement);
  }
  ~TCoverFuzzFarm() { Farm.GetPlan()->Undo(FBegan); }
  TCoverFuzzFarm(const TCoverFuzzFarm&) = delete;
  TCoverFuzzFarm& operator=(const TCoverFuzzFarm&) = delete;

  TCoverPoint& Occasion() { return cover_farm::FarmOccasion(Farm); }
  TPastoralBlockList& Blocks() { return Farm.GetPlan()->GetPastoralBlocks(); }

  TFarm Farm{nullptr};

private:
  double FBegan = 0;
};
