// The tagged stream reader over arbitrary bytes, into a tree holding one child of every streamed value class, a list
// of named items and references into it. A read may fail with the read error only; whatever it read must leave a tree that writes, reads back to the same bytes,
// and writes as JSON and XML.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"
#include "support/fuzz_tree.h"

FUZZ_TARGET(tagged_stream)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  TFuzzTree tree(nullptr);
  TMemoryStream in(std::vector<uint8_t>(data, data + size));
  try {
    tree.ReadStream2(in);
  } catch (const TReadError&) {
  }
  TMemoryStream out;
  tree.WriteStream2(out);
  if (out.Size() != static_cast<size_t>(tree.GetSize())) std::abort();
  out.SetPosition(0);
  TFuzzTree copy(nullptr);
  copy.ReadStream2(out);
  TMemoryStream again;
  copy.WriteStream2(again);
  if (again.Bytes() != out.Bytes()) std::abort();
  TMemoryStream text;
  tree.WriteJSON(text, "", "", "", "");
  tree.WriteXML(text, "Root", "", "");
  out.SetPosition(0);
  TUndoObject::SkipNextObject(out);
  if (out.Remaining() != 0) std::abort();
  return 0;
}
