#pragma once

#include <string>

class TMemoryStream;

// An object that is only ever written as JSON (derived results). A TUndoObject publishes such objects as its Ex
// children; they are never read, streamed, snapshot or undone.
class TJSONObject {
public:
  virtual ~TJSONObject() = default;

  // Writes one member in the layout of TUndoObject::WriteJSON: starting with AIndent, ending with AComma and CRLF.
  virtual void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                         const std::string& AComma, const std::string& ACode) const = 0;
  virtual std::string JSONContent() const { return std::string(); }
};
