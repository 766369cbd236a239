// Outside bytes through the readers of monthly series and values that may be missing: the legacy stream, the tagged
// stream and JSON, each tried on the same input. Only the read error may escape; anything else (a crash, a sanitizer
// report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"

namespace {

template <class T>
void ReadEveryForm(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  for (int form = 0; form < 3; ++form) {
    T target(nullptr);
    TMemoryStream s(bytes);
    try {
      if (form == 0) target.ReadStream(s);
      if (form == 1) target.ReadStream2(s);
      if (form == 2) target.ReadJSON(s);
    } catch (const TReadError&) {
      continue;
    }
    // Whatever was read must write again.
    TMemoryStream out;
    target.WriteStream(out);
    target.WriteStream2(out);
    target.WriteJSON(out, "v", "", "", "");
    target.WriteXML(out, "v", "", "");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadEveryForm<TMissingSingle>(data, size);
  ReadEveryForm<TMissingInteger>(data, size);
  return 0;
}
