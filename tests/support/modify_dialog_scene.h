#pragma once

#include "analysis/modify/modify_scene.h"
#include "analysis/plantools/farm_generator.h"
#include "model/core/farm_data.h"
#include "model/land/cover_log.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"

// The overstocked ewes (August and September short) on the standard farm of 2026, with a change handler that counts
// its calls as the main window's would, the message prompt's answers and a screen for the dialog's place.
struct TModifyDialogScene : TModifyScene {
  // ABoth: kinds 0 and 2 (two enterprises); else kind 0 alone, whose search is short.
  explicit TModifyDialogScene(bool ABoth = true)
      : TModifyScene(ABoth ? std::initializer_list<TStandardKindSize>{{0, 1000}, {2, 100}}
                           : std::initializer_list<TStandardKindSize>{{0, 1000}}) {
    TFarmGenerator::ScaleEnterprise(*Enterprises[0], 1.5);
    Env.Set().SetOnChange([this](TFarmData&) { ++Notices; });
    Settle();
    Notices = 0;
  }
  // Lets the set's change timer run out, as the event loop would.
  void Settle() { Env.Timers().AdvanceAll(TFarmData::kChangeDelay); }
  int Covers() const { return Plan().GetCovers().GetCount(); }

  TFakeMessagePrompt Prompt;
  TFakeScreen Screen{1920, 1080};
  int Notices = 0;
};
