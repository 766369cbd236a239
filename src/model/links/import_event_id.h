#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/undo_object.h"

class TUndoByte;
class TUndoString;

// Which tool made a stored event. Stored as one byte.
enum TEventSource : uint8_t { esTovrel = 0, esCRS = 1, esFarmIQ = 2 };

// What the latest import did to an event. Stored as one byte.
enum TEventStatus : uint8_t {
  esNormal = 0,
  esNew = 1,
  esUpdated = 2,
  esSuperseded = 3,
  esReinstated = 4,
  esDeleted = 5,
};

// The import identity of a stock or cover event: the source that made it, the identifiers the outside system gave
// it (in the order they were added, no two equal, compared exactly), the status the latest import left and free data
// for the source. Children, ids 0-3: "Source", "Status", "ID" (the identifiers as comma text, refreshed before every
// write and parsed back after every read) and "Data".
//
// Legacy record: Source (1 byte); Status (1 byte, only in streams above version 7003); ID and Data (4-byte length and
// the bytes each).
class TImportEventID : public TUndoObject {
  UNDO_CLASS(TImportEventID, TUndoObject)
public:
  explicit TImportEventID(TUndoObject* AParent);
  ~TImportEventID() override;

  TEventSource GetSource() const;
  void SetSource(TEventSource AValue);
  TEventStatus GetStatus() const;
  void SetStatus(TEventStatus AValue);
  std::string GetData() const;
  void SetData(std::string_view AValue);
  const std::vector<std::string>& GetIDs() const { return FIDs; }
  bool GetJustAdded() const { return FJustAdded; }
  void SetJustAdded(bool AValue) { FJustAdded = AValue; }

  // Appends AID unless ContainsID finds it.
  void AddID(std::string_view AID);
  bool ContainsID(std::string_view AID) const;
  // The source becomes esTovrel; status, identifiers and data stay.
  void Reset();

  // Colours (Windows colour values) of a source: panel face, text and list rows.
  static int32_t ColorBySource(uint8_t ASource);
  static int32_t TextColorBySource(uint8_t ASource);
  static int32_t ListColorBySource(uint8_t ASource);
  int32_t GetColor() const { return ColorBySource(GetSource()); }
  int32_t GetTextColor() const { return TextColorBySource(GetSource()); }
  int32_t GetListColor() const { return ListColorBySource(GetSource()); }
  // "ID:", "Source:", "Status:", "Data:" (only with data) and "IDs:" lines, each ended by a carriage return alone but
  // the last.
  std::string GetAsString() const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  int GetSize() const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

private:
  // The stored comma text from the identifiers, before a write.
  void StoreIDs() const;
  // The identifiers from the stored comma text, after a read.
  void LoadIDs();

  std::unique_ptr<TUndoString> FID;
  std::unique_ptr<TUndoByte> FSource;
  std::unique_ptr<TUndoByte> FStatus;
  std::unique_ptr<TUndoString> FData;
  std::vector<std::string> FIDs;
  bool FJustAdded = false;
};
