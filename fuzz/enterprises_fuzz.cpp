// A plan's enterprise list read from outside bytes in each stored form at the file versions the legacy readers of
// the list, the enterprise, the mob list and the mobs tell apart, then written again in one form (WriteOneStoredForm)
// and in the older legacy layouts, with the enterprises' and mobs' look-ups asked. The input's head: a byte whose
// remainder by 3 picks the form (0 legacy, 1 tagged, 2 JSON), then a byte picking the file version from
// EnterpriseVersions (its remainder by their count). Only the read error may escape; anything else (a crash, a
// sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "../tests/support/enterprise_scene.h"
#include "../tests/support/temp_settings_store.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"
#include "support/stored_forms.h"

FUZZ_TARGET(enterprises)(const uint8_t* data, size_t size) {
  // The mobs' matings read the model settings.
  static TTempSettingsStore settings;
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  const int form = data[0] % 3;
  TEnterpriseScene scene;
  TEnterpriseList& list = scene.Enterprises();
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    TStreamVersionGuard version(EnterpriseVersions[data[1] % std::size(EnterpriseVersions)]);
    if (form == 0) list.ReadStream(stream);
    if (form == 1) list.ReadStream2(stream);
    if (form == 2) list.ReadJSON(stream);
  } catch (const TReadError&) {
    return 0;
  }
  for (int e = 0; e < list.GetCount(); ++e) {
    TEnterprise& ent = *list.GetEnterprise(e);
    ent.GetCaption();
    ent.GetCategoryAsString();
    ent.GetSchedule();
    ent.GetIsBreeding();
    ent.GetVisible();
    TMobList& mobs = ent.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      mob.GetName();
      mob.GetOpenState();
      mob.Predecessor2();
    }
  }
  list.GetMobCount();
  WriteOneStoredForm(list, "Enterprises", size);
  TMemoryStream older;
  {
    const TLegacyLayoutGuard layout(true, true, true);
    list.WriteStream(older);
  }
  {
    const TLegacyLayoutGuard layout(false, true, true);
    list.WriteStream(older);
  }
  return 0;
}
