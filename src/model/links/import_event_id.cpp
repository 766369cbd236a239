/*
 * Keeps the identity of an imported event: its source, status, free data and a list of
 * identifiers. The working list is a plain vector, while the stored form is comma text in the
 * child FID. Each write and the size count call StoreIDs first, and each read calls LoadIDs last,
 * so a new stored form needs the same pairing. The just-added flag is neither a child nor part of
 * the legacy record.
 */
#include "model/links/import_event_id.h"

#include <algorithm>

#include "common/comma_text.h"
#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_string.h"

TImportEventID::TImportEventID(TUndoObject* AParent)
    : TUndoObject(AParent),
      FID(std::make_unique<TUndoString>(this)),
      FSource(std::make_unique<TUndoByte>(this)),
      FStatus(std::make_unique<TUndoByte>(this)),
      FData(std::make_unique<TUndoString>(this)) {}

TImportEventID::~TImportEventID() = default;

TEventSource TImportEventID::GetSource() const { return static_cast<TEventSource>(FSource->GetValue()); }

void TImportEventID::SetSource(TEventSource AValue) { FSource->SetValue(AValue); }

TEventStatus TImportEventID::GetStatus() const { return static_cast<TEventStatus>(FStatus->GetValue()); }

void TImportEventID::SetStatus(TEventStatus AValue) { FStatus->SetValue(AValue); }

std::string TImportEventID::GetData() const { return FData->GetValue(); }

void TImportEventID::SetData(std::string_view AValue) { FData->SetValue(AValue); }

// A repeated identifier is ignored and keeps its first position.
void TImportEventID::AddID(std::string_view AID) {
  if (!ContainsID(AID)) FIDs.emplace_back(AID);
}

// A linear search with exact comparison, so identifiers that differ only in case are two entries.
bool TImportEventID::ContainsID(std::string_view AID) const {
  return std::find(FIDs.begin(), FIDs.end(), AID) != FIDs.end();
}

void TImportEventID::Reset() { SetSource(esTovrel); }

// Windows colour values hold red in the lowest byte: 0xA18401 is blue A1, green 84, red 01. The
// parameter is a plain byte, so an unknown source gets the button face colour.
int32_t TImportEventID::ColorBySource(uint8_t ASource) {
  switch (ASource) {
    case esTovrel:
      return 0xE0E0E0;
    case esCRS:
      return 0x92C9C9;
    case esFarmIQ:
      return 0xA18401;
    default:
      return GetButtonFaceColor();
  }
}

// Light grey text for the dark Farm IQ face; black for the others.
int32_t TImportEventID::TextColorBySource(uint8_t ASource) { return ASource == esFarmIQ ? 0xDDDDDD : 0; }

// Differs from the panel colours: list rows use the list view's own colour for esTovrel and a
// lightened shade for Farm IQ, while CRS keeps the same colour.
int32_t TImportEventID::ListColorBySource(uint8_t ASource) {
  switch (ASource) {
    case esTovrel:
      return GetListViewFaceColor();
    case esCRS:
      return 0x92C9C9;
    case esFarmIQ:
      return static_cast<int32_t>(LightenColor(0xA18401, 80));
    default:
      return 0xF0FBFF;
  }
}

// The "ID:" line shows the stored comma text and the "IDs:" line the working list, so after AddID
// the two differ until StoreIDs runs.
std::string TImportEventID::GetAsString() const {
  static const char* const kSources[] = {"Tovrel", "CRS", "Farm IQ"};
  static const char* const kStatuses[] = {"Normal", "New", "Updated", "Superseded", "Reinstated", "Deleted"};
  const uint8_t source = FSource->GetValue();
  const uint8_t status = FStatus->GetValue();
  std::string text = "ID:" + FID->GetValue() + "\r";
  // Bytes beyond the name tables show as "?". The std::string around the label is needed because
  // two character pointers cannot be added.
  text += std::string("Source:") + (source < 3 ? kSources[source] : "?") + "\r";
  text += std::string("Status:") + (status < 6 ? kStatuses[status] : "?") + "\r";
  if (!FData->GetValue().empty()) text += "Data:" + FData->GetValue() + "\r";
  text += "IDs:" + JoinCommaText(FIDs);
  return text;
}

TUndoObject* TImportEventID::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FSource.get();
    case 1:
      return FStatus.get();
    case 2:
      return FID.get();
    case 3:
      return FData.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportEventID::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "Source";
    case 1:
      return "Status";
    case 2:
      return "ID";
    case 3:
      return "Data";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// Can be const because only the object behind the pointer changes, not the pointer itself.
void TImportEventID::StoreIDs() const { FID->SetValue(JoinCommaText(FIDs)); }

// Clears first, so a read replaces the list instead of adding to it. AddID drops repeats in the
// stored text: "A1,B2,A1" loads as A1 and B2.
void TImportEventID::LoadIDs() {
  FIDs.clear();
  for (const std::string& id : SplitCommaText(FID->GetValue())) AddID(id);
}

void TImportEventID::ReadStream(TMemoryStream& AStream) {
  FSource->ReadStream(AStream);
  // Streams of version 7003 or below have no status byte; reading one there would take the first
  // byte of the identifier text, so the status keeps its value.
  if (GetStreamVersion() > 7003) FStatus->ReadStream(AStream);
  FID->ReadStream(AStream);
  FData->ReadStream(AStream);
  LoadIDs();
}

void TImportEventID::WriteStream(TMemoryStream& AStream) const {
  StoreIDs();
  FSource->WriteStream(AStream);
  FStatus->WriteStream(AStream);
  FID->WriteStream(AStream);
  FData->WriteStream(AStream);
}

void TImportEventID::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  LoadIDs();
}

void TImportEventID::WriteStream2(TMemoryStream& AStream) const {
  StoreIDs();
  TUndoObject::WriteStream2(AStream);
}

// The text is refreshed before measuring, as before a write, so that the size does not rest on an
// outdated identifier text.
int TImportEventID::GetSize() const {
  StoreIDs();
  return TUndoObject::GetSize();
}

// The base class's result is held while the identifiers are loaded and then passed on unchanged.
char TImportEventID::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  LoadIDs();
  return result;
}

void TImportEventID::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                               const std::string& AComma, const std::string& ACode) const {
  StoreIDs();
  TUndoObject::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TImportEventID::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                              const std::string& AHeader) const {
  StoreIDs();
  TUndoObject::WriteXML(AStream, ATag, AIndent, AHeader);
}
