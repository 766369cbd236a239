// The farmlets of a plan read from outside bytes in each stored form, then used as the tree and the reports use them.
// The first byte picks the form (0 legacy, 1 tagged, 2 JSON). Only the read error may escape a read; what was read up
// to a failure must still answer every question and write every form. Anything else (a crash, a sanitizer report,
// another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(farmlets)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 1) return 0;
  TFarmletData farmlets(nullptr);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 3) {
      case 0:
        farmlets.ReadStream(stream);
        break;
      case 1:
        farmlets.ReadStream2(stream);
        break;
      default:
        farmlets.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
  }
  for (int i = -1; i <= farmlets.Count(); ++i) {
    TFarmlet* unit = farmlets.GetUnit(i);
    unit->GetCaption();
    unit->ButtonCaption();
    unit->GetAbbrev();
    unit->TextColor();
    unit->HeaderColor();
    unit->GetBitmap();
    unit->GetBitmap2();
    unit->SelfIndex();
    unit->GetCanDelete();
    farmlets.DefaultDestUnit(i);
  }
  farmlets.GetBitmap();
  farmlets.GetBitmap2();
  farmlets.GetBitmap3();
  farmlets.GetList().NextColor();
  farmlets.GetList().AddItem();
  TMemoryStream out;
  farmlets.WriteStream(out);
  farmlets.WriteStream2(out);
  farmlets.WriteJSON(out, "", "", "", "");
  return 0;
}
