// A whole-farm pasture model's stored switch read from outside bytes in each stored form, then written again in every
// form. The first byte picks the form (0 legacy, 1 tagged, 2 JSON). Only the read error may escape a read; anything
// else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/land/pasture_model.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(pasture_model)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 1) return 0;
  TPastureModel model(nullptr);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 3) {
      case 0:
        model.ReadStream(stream);
        break;
      case 1:
        model.ReadStream2(stream);
        break;
      default:
        model.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
  }
  if (model.GetWedgeModel()) throw std::logic_error("The wedge switch read true.");
  model.GetStatus();
  TMemoryStream out;
  model.WriteStream(out);
  model.WriteStream2(out);
  model.WriteJSON(out, "", "", "", "");
  model.WriteXML(out, "Model", "", "");
  return 0;
}
