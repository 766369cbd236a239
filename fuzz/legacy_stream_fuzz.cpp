// The legacy stream reader over arbitrary bytes, into a tree holding a list of named items, a reference into it, a
// list of numbers and value leaves. A read may fail with the read error only; whatever it read must leave a tree
// that writes and reads back to the same bytes, and writes as JSON and XML.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/stored_tree.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(legacy_stream)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  TStoredTree tree(nullptr);
  TMemoryStream in(std::vector<uint8_t>(data, data + size));
  try {
    tree.ReadStream(in);
  } catch (const TReadError&) {
  }
  TMemoryStream out;
  tree.WriteStream(out);
  out.SetPosition(0);
  TStoredTree copy(nullptr);
  copy.ReadStream(out);
  TMemoryStream again;
  copy.WriteStream(again);
  if (again.Bytes() != out.Bytes()) std::abort();
  TMemoryStream text;
  tree.WriteJSON(text, "", "", "", "");
  tree.WriteXML(text, "Root", "", "");
  return 0;
}
