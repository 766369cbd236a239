// A farm read from outside bytes in each stored form, then written again in one form (WriteOneStoredForm). The first
// byte picks the form read (its remainder by 3: 0 legacy, 1 tagged, 2 JSON); the legacy and tagged streams carry
// their own version word. Only the read error may escape; anything else (a crash, a sanitizer report, another
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../tests/support/temp_settings_store.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/farm.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"
#include "support/stored_forms.h"

FUZZ_TARGET(farm)(const uint8_t* data, size_t size) {
  // The mobs' matings read the model settings.
  static TTempSettingsStore settings;
  const TFuzzGlobals globals;
  if (size < 1) return 0;
  TFarm farm(nullptr);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 3) {
      case 0:
        farm.ReadStream(stream);
        break;
      case 1:
        farm.ReadStream2(stream);
        break;
      default:
        farm.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
    return 0;
  }
  WriteOneStoredForm(farm, "Farm", size);
  farm.GetNamePlusScenario();
  farm.GetFileSafeName();
  farm.GetSavedByAsInt();
  farm.GetImage();
  return 0;
}
