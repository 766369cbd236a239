#pragma once

// Writes an object read from fuzzed bytes in each stored form: legacy, tagged, JSON and XML. The bytes are not kept.
//
// A short input can stand for a large model, since a missing member reads as its default: a few bytes of JSON make a
// whole price set. The text forms, by far the slowest to write, are left out for models whose tagged form is large,
// so that a run's time follows the input rather than the model it unfolds into.
#include <cstddef>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

inline void WriteStoredForms(const TUndoObject& AObject, const char* AXMLTag) {
  constexpr size_t kMostTaggedBytesForText = 512 * 1024;
  TMemoryStream out;
  AObject.WriteStream(out);
  TMemoryStream tagged;
  AObject.WriteStream2(tagged);
  if (tagged.Size() > kMostTaggedBytesForText) return;
  AObject.WriteJSON(out, "", "", "", "");
  AObject.WriteXML(out, AXMLTag, "", "");
}
