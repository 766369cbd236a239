// The records an event keeps of the tool it came from, read from outside bytes: a Cashmanager RURAL line split into
// its fields (kind 0), and the import identity (kinds 1-3) and the Cashmanager RURAL record (kinds 4-6) in the
// legacy, tagged and JSON forms at the versions their legacy readers tell apart. The input is a kind byte (modulo 7),
// a version byte (even: 7003 and 6407, odd: the program's version) and the bytes. Only the read error may escape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

void ReadImportRecord(TUndoObject& ARecord, int AForm, TMemoryStream& AStream) {
  try {
    if (AForm == 0) ARecord.ReadStream(AStream);
    if (AForm == 1) ARecord.ReadStream2(AStream);
    if (AForm == 2) ARecord.ReadJSON(AStream);
  } catch (const TReadError&) {
    return;
  }
  TMemoryStream out;
  ARecord.WriteStream(out);
  ARecord.WriteStream2(out);
  ARecord.WriteJSON(out, "", "", "", "");
  ARecord.WriteXML(out, "Root", "", "");
}

}  // namespace

FUZZ_TARGET(import_records)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  const int kind = data[0] % 7;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (kind == 0) {
    TCRSFields fields;
    fields.Parse(bytes);
    fields.GetNumber();
    for (const std::string& item : TCRSFields::SplitLine(bytes)) TCRSFields::CleanField(item);
    return 0;
  }
  TStreamVersionGuard version(data[1] % 2 == 0 ? (kind <= 3 ? 7003 : 6407) : ProgramVersion);
  TMemoryStream stream(bytes);
  if (kind <= 3) {
    TImportEventID id(nullptr);
    ReadImportRecord(id, kind - 1, stream);
    id.GetAsString();
    id.GetListColor();
  } else {
    TCRSEvent crs(nullptr);
    ReadImportRecord(crs, kind - 4, stream);
    crs.GetFields().GetNumber();
  }
  return 0;
}
