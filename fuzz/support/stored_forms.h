#pragma once

// Writes an object read from fuzzed bytes in the stored forms: legacy, tagged, JSON and XML. The bytes are not kept.
//
// A short input can stand for a large model, since a missing member reads as its default: a few bytes of JSON make a
// whole price set. The text forms, by far the slowest to write, are left out for models whose tagged form is large,
// so that a run's time follows the input rather than the model it unfolds into.
#include <cstddef>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

namespace stored_forms {

constexpr size_t kMostTaggedBytesForText = 512 * 1024;

// Writes the tagged form and, when it is small enough, the JSON form (AText 1) or the XML form (AText 2).
inline void WriteTaggedAndText(const TUndoObject& AObject, const char* AXMLTag, int AText) {
  TMemoryStream tagged;
  AObject.WriteStream2(tagged);
  if (AText == 0 || tagged.Size() > kMostTaggedBytesForText) return;
  TMemoryStream out;
  if (AText == 1) AObject.WriteJSON(out, "", "", "", "");
  if (AText == 2) AObject.WriteXML(out, AXMLTag, "", "");
}

}  // namespace stored_forms

// Every form, for small records.
inline void WriteStoredForms(const TUndoObject& AObject, const char* AXMLTag) {
  TMemoryStream out;
  AObject.WriteStream(out);
  stored_forms::WriteTaggedAndText(AObject, AXMLTag, 1);
  stored_forms::WriteTaggedAndText(AObject, AXMLTag, 2);
}

// One form picked by APick (its remainder by 4: legacy, tagged, tagged and JSON, tagged and XML), for whole farms
// and plans, whose writing would otherwise take most of an input's time: every form is still written over a
// campaign's inputs. The targets pick by the input's length, which leaves the meaning of its bytes as it was.
inline void WriteOneStoredForm(const TUndoObject& AObject, const char* AXMLTag, size_t APick) {
  const int pick = static_cast<int>(APick % 4);
  if (pick == 0) {
    TMemoryStream out;
    AObject.WriteStream(out);
    return;
  }
  stored_forms::WriteTaggedAndText(AObject, AXMLTag, pick - 1);
}
