// The Vuru Vevivi catalogue reply, outside bytes, parsed into schemas. A failed parse leaves no schema and an Error
// starting "Error "; every provider names its own schema; anything else (a crash, a sanitizer report, an exception)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cloud/cloud_connect.h"
#include "import/datalinker/dl_data.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(datalinker)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  static TCloudConnect connect(nullptr);
  TDLData catalogue(connect);
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!catalogue.Parse(text) && (catalogue.Count() != 0 || catalogue.Error.rfind("Error ", 0) != 0)) std::abort();
  for (int s = 0; s < catalogue.Count(); ++s)
    for (int p = 0; p < catalogue.GetSchema(s).Count(); ++p)
      if (catalogue.GetSchema(s).GetProvider(p).Parent != &catalogue.GetSchema(s)) std::abort();
  return 0;
}
