// A stored file of arbitrary bytes opened with LoadFromFile, which recognises a zip archive, the tagged stream,
// JSON or else the legacy stream, into a tree holding a list of named items, a reference into it, a list of numbers
// and value leaves. Loading may fail with the read error only; the tree must then still write every form.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/stored_tree.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(stored_file)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string path = WriteFuzzInputFile("stored_file_fuzz_", ".tvx", data, size);
  if (path.empty()) return 0;
  TStoredTree tree(nullptr);
  try {
    tree.LoadFromFile(path);
  } catch (const TReadError&) {
  }
  std::remove(path.c_str());
  TMemoryStream out;
  tree.WriteStream(out);
  tree.WriteStream2(out);
  tree.WriteJSON(out, "", "", "", "");
  tree.WriteXML(out, "Root", "", "");
  return 0;
}
