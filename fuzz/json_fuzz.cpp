// The JSON reader over arbitrary text, into the tree of the tagged stream target: one child of every streamed value
// class, a list of named items and references into it. A read may fail with the read error (conversion errors included) only, also for deep nesting; the tree must then write as JSON and
// XML, and its JSON must read back without any other error.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"
#include "support/fuzz_tree.h"

FUZZ_TARGET(json)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  TFuzzTree tree(nullptr);
  TMemoryStream in(std::vector<uint8_t>(data, data + size));
  try {
    tree.ReadJSON(in);
  } catch (const TReadError&) {
  }
  TMemoryStream json;
  tree.WriteJSON(json, "", "", "", "");
  TMemoryStream xml;
  tree.WriteXML(xml, "Root", "", "");
  json.SetPosition(0);
  TFuzzTree copy(nullptr);
  try {
    copy.ReadJSON(json);
  } catch (const TReadError&) {
  }
  return 0;
}
