#pragma once

// The cover farm of the cover readers' targets, built once for the process (making it costs more than reading an
// input) under the settings store its new mobs read, and one input's import on its farm occasion: begun after the
// farm was made and undone when the object goes, so that every input meets the farm as it was built.
// A target calls TCoverFuzzFarm::Built() before it sets up its input's TFuzzGlobals, and holds a TCoverFuzzFarm
// after them (it moves their fake clock on).
#include <string>

#include "../tests/support/cover_farm.h"
#include "../tests/support/fake_clock.h"
#include "../tests/support/temp_settings_store.h"
#include "import/covers/cover_import_start.h"
#include "support/fuzz_globals.h"

class TCoverFuzzFarm {
public:
  explicit TCoverFuzzFarm(const std::string& AElement) : Farm(Built()) {
    static_cast<TFakeClock&>(GetClock()).AdvanceSeconds(60);
    FBegan = BeginCoverImport(Occasion(), "Add", AElement);
  }
  ~TCoverFuzzFarm() { Farm.GetPlan()->Undo(FBegan); }
  TCoverFuzzFarm(const TCoverFuzzFarm&) = delete;
  TCoverFuzzFarm& operator=(const TCoverFuzzFarm&) = delete;

  TCoverPoint& Occasion() { return cover_farm::FarmOccasion(Farm); }
  TPastoralBlockList& Blocks() { return Farm.GetPlan()->GetPastoralBlocks(); }

  // The farm, built at the fuzz clock's starting moment on the first call.
  static TFarm& Built() {
    static TBuilt built;
    return built.Farm;
  }

  TFarm& Farm;

private:
  struct TBuilt {
    TBuilt() {
      const TFuzzGlobals globals;
      cover_farm::Build(Farm);
    }
    TTempSettingsStore Settings;
    TFarm Farm{nullptr};
  };
  double FBegan = 0;
};
