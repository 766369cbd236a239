#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/persist/json_object.h"
#include "common/persist/undo_class.h"

class TMemoryStream;
class TSeekableOutput;

// The base of every persistent model object: a node of the owner tree. Children are reached by index, by the id the
// tagged stream stores and by the lower-camel-case name JSON and XML use. Every whole-tree operation is a walk here:
// change notices climb to the root; snapshot, undo and purge descend to every leaf; the stored forms are written and
// read child by child.
//
// Ownership: the object frees nothing generically. A class creates its children in its constructor with itself as
// parent, holds them in unique_ptr fields and answers GetChildCount/GetChild/GetChildName (and GetChildID where stored
// ids must stay stable). Constructors must not rely on virtual calls reaching a derived class: build first, then act.
//
// Reading (ReadStream2, ReadJSON) throws TReadError; conversions of JSON texts throw TConvertError. A read that
// fails leaves what was read so far in place.
class TUndoObject {
public:
  explicit TUndoObject(TUndoObject* AParent);
  virtual ~TUndoObject();
  TUndoObject(const TUndoObject&) = delete;
  TUndoObject& operator=(const TUndoObject&) = delete;

  static const TUndoClassInfo& ClassInfo();
  virtual const TUndoClassInfo& GetClass() const { return ClassInfo(); }
  bool InheritsFrom(const TUndoClassInfo& AClass) const { return GetClass().InheritsFrom(AClass); }

  TUndoObject* GetParent() const { return FParent; }
  void SetParent(TUndoObject* AParent) {
    if (AParent != FParent) FParentsVersion.fetch_add(1, std::memory_order_relaxed);
    FParent = AParent;
  }
  // A number that changes whenever any object of any tree gets another parent: answers found up a parent chain
  // (TOwnerLookup) stay good while it stands.
  static uint64_t GetParentsVersion() { return FParentsVersion.load(std::memory_order_relaxed); }
  TUndoObject* GetRoot();
  // The nearest object of AClass (or a class derived from it) on the chain self, parent, ... root; nullptr if none.
  TUndoObject* GetAncestor(const TUndoClassInfo& AClass);
  template <class T>
  T* GetAncestor() {
    return static_cast<T*>(GetAncestor(T::ClassInfo()));
  }
  // True if AObject is this object or on its parent chain.
  bool GetIsDescendantOf(const TUndoObject* AObject) const;

  // Change notice: dropped while suppressed, held while suspended, else passed to the parent. While the tree is read
  // under a TNoticeHold, noted and heard when the read ends instead.
  virtual void Change();
  void ForceChange() { Change(); }
  // Nesting counters (0-255, saturating). Ending suppression sends nothing; ending the last suspension sends one
  // notice if a change arrived meanwhile.
  bool GetSuppressed() const { return FSuppressed > 0; }
  void SetSuppressed(bool AValue);
  bool GetSuspended() const { return FSuspended > 0; }
  void SetSuspended(bool AValue);
  uint8_t GetIndexID() const { return FIndexID; }
  void SetIndexID(uint8_t AValue) { FIndexID = AValue; }

  // Children.
  virtual int GetChildCount() const { return 0; }
  virtual TUndoObject* GetChild(int AIndex) const;  // nullptr allowed; the base raises std::logic_error
  // A slot whose object is made only when GetChild first asks for it (a class with many leaves that are mostly empty
  // keeps them so). Until then the slot holds the empty value, whose tagged form is the empty object (the byte 00):
  // the tagged reader skips a stored empty object for it and the tagged writer and GetSize write one, and snapshots,
  // purges, undo and memory recovery pass it by, all without making it. A class with such slots arms a slot it makes
  // after a snapshot itself. The default: no slot is unmade.
  virtual bool IsChildUnmade(int /*AIndex*/) const { return false; }
  // An owner may also keep an unmade slot's value itself, without its object (KeepsUnmadeChild: a value other than
  // the empty one). The tagged reader offers a stored form for an unmade slot to ReadUnmadeChild2 first, unless it
  // is the empty object and nothing is kept (the stream at the form: the owner reads it as the slot's object would,
  // or returns false and leaves the stream as it was), and the tagged writer and GetSize take a kept value's form
  // from the two after. When GetChild makes the slot's object, the object takes the kept value over. The defaults
  // keep nothing.
  virtual bool KeepsUnmadeChild(int /*AIndex*/) const { return false; }
  virtual bool ReadUnmadeChild2(int /*AIndex*/, TMemoryStream& /*AStream*/) { return false; }
  virtual int GetUnmadeChildSize(int /*AIndex*/) const { return 1; }
  virtual void WriteUnmadeChild2(int AIndex, TMemoryStream& AStream) const;
  // The JSON and XML forms of such a kept value. The defaults write those of the object GetChild makes for the slot.
  virtual void WriteUnmadeChildJSON(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                    const std::string& AIndent, const std::string& AComma,
                                    const std::string& ACode) const;
  virtual void WriteUnmadeChildXML(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                   const std::string& AIndent) const;
  virtual int GetChildID(int AIndex) const { return AIndex; }
  virtual std::string GetChildName(int AIndex) const;  // "Field<id>"
  virtual std::string GetChildNameLCC(int AIndex) const { return LowerCaseFirst(GetChildName(AIndex)); }
  virtual bool GetIncludeChildInJSON(int /*AIndex*/) const { return true; }
  virtual TUndoObject* GetChildByID(int AID) const;
  virtual TUndoObject* GetChildByName(std::string_view AName) const;  // matched against GetChildNameLCC, exactly
  virtual int GetChildCountEx() const { return 0; }
  virtual TJSONObject* GetChildEx(int AIndex) const;  // the base raises std::logic_error
  virtual std::string GetChildNameEx(int AIndex) const;  // "ExField<id>"
  virtual int GetSize() const;  // bytes of the tagged form
  // Unread content. A reserved child is a slot whose class this build does not have yet: the readers skip what a file
  // holds for it, like an unknown child, and when that was more than an empty object they pass NoteUnreadContent the
  // name answered here, in stored order, so that a caller can refuse to write the object back and lose it. Empty:
  // not a reserved slot (the default). Skipping a child that no slot knows is not noted.
  virtual std::string GetReservedChildName(int /*AIndex*/) const { return std::string(); }
  // Receives those names; the default passes them to the parent, and a root with no override drops them.
  virtual void NoteUnreadContent(const std::string& AName);
  virtual char GetCode() const { return '\0'; }
  // A legacy child stays in the tree (walks and the tagged reader reach it) but no writer writes it.
  virtual bool GetLegacy() const { return false; }
  // Copies through the tagged stream: setters record undo and send notices as for any edit; the parent stays.
  virtual void Assign(const TUndoObject& ASource);

  // Legacy stream, written field by field by each class; the base raises std::logic_error.
  virtual void ReadStream(TMemoryStream& AStream);
  virtual void WriteStream(TMemoryStream& AStream) const;
  // Tagged stream: a compact count, then per written child its size, its id and its form.
  virtual void ReadStream2(TMemoryStream& AStream);
  virtual void WriteStream2(TMemoryStream& AStream) const;

  // Stored files. Reading recognises the form: a zip archive (its first entry, whatever its name), then the tagged
  // stream (after the 4 bytes 54 45 04 03), JSON ("{", then a quoted name, blanks between), or else the legacy
  // stream. It neither clears the object first nor takes a snapshot after. Failures are TReadError; LoadFromFile's
  // name the file.
  virtual void LoadFromFile(const std::string& AFileName);
  void ReadStreamZipped(TMemoryStream& AStream);
  void ReadStreamUnzipped(TMemoryStream& AStream);
  // Runs on the first bytes of a zipped stored form (up to 64 KiB) before the rest is decompressed: recognises the
  // form as reading does and hands the head to CheckStream2Head (after the tagged magic) or CheckStreamHead (legacy).
  void CheckHead(std::span<const uint8_t> AHead) const;
  void ReadJSONZipped(TMemoryStream& AStream);
  // Saves replace the file whole through a temporary file beside it, so a save that fails leaves the old file as it
  // was; failures to write are TWriteError naming the file. Zipped forms hold one entry: "data" (the legacy stream,
  // or the tagged stream after its 4 magic bytes) or "data.json".
  virtual void SaveToFile(const std::string& AFileName);  // the legacy stream
  virtual void SaveToZipFile(const std::string& AFileName);  // the legacy stream, zipped
  virtual void SaveToZipFile2(const std::string& AFileName);  // the tagged stream, zipped: the farm file
  virtual void SaveToJSONFile(const std::string& AFileName, const std::string& ACode);
  void SaveToZippedJSONFile(const std::string& AFileName, const std::string& ACode);
  // XML export, never read: the XML declaration, then the root element named ARootTag ("Root" when empty).
  virtual void SaveToXMLFile(const std::string& AFileName, const std::string& ARootTag);
  void WriteStreamZipped(TMemoryStream& AStream) const;
  void WriteStreamZipped2(TMemoryStream& AStream) const;
  // The same archive written to AOutput (empty) as it is made, never held whole; AOutput's errors pass unchanged.
  void WriteStreamZipped2(TSeekableOutput& AOutput) const;
  virtual void WriteJSONZipped(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                               const std::string& AComma, const std::string& ACode) const;

  // Undo walks (leaves and lists do the work).
  virtual void SaveSnapshot();
  virtual void Purge(double ABefore);
  virtual void Undo(double ABackTo);
  virtual void RecoverMemory();

  // JSON: reads the value at the stream position and returns the delimiter that ended it, or '\0' when an object's
  // closing brace did. Members are found by name in any order; unknown members are skipped.
  virtual char ReadJSON(TMemoryStream& AStream);
  // Writes one member (or the root, with empty tag, indent and comma): CRLF line ends, two spaces per level.
  virtual void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                         const std::string& AComma, const std::string& ACode) const;
  // XML export (never read): one element per object, no attributes.
  virtual void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                        const std::string& AHeader) const;
  virtual std::string XMLContent() const { return std::string(); }
  virtual std::string JSONContent() const { return XMLContent(); }

  // Compact integers of the tagged stream: 0-253 one byte; up to 65534 FE and 16 bits; else FF and 32 bits.
  // Values run from 0 to the largest 32-bit signed number; a negative value is a programming error.
  static int SizeOfInt(int AValue);
  static void WriteInt(TMemoryStream& AStream, int AValue);
  static int ReadInt(TMemoryStream& AStream);  // TReadError past the end or above the 32-bit signed range
  static void SkipNextObject(TMemoryStream& AStream);
  // Reads one JSON value text up to its delimiter (",", ":", "[", "]", "{" or "}", outside quotes), which it returns;
  // Content gets the text without quotes, trimmed, escapes left in place.
  static char ReadJSONItem(TMemoryStream& AStream, std::string& AContent);
  // The same; AQuoted tells whether the value had quotes, so that a text reading "null" is not taken for null.
  static char ReadJSONItem(TMemoryStream& AStream, std::string& AContent, bool& AQuoted);
  // Lowers the first character when it is A-Z; anything else is returned unchanged.
  static std::string LowerCaseFirst(std::string_view AText);

protected:
  // Skips the value of a member nobody reads, however deeply nested; returns the delimiter that ended it when it
  // also ended the enclosing object or array, else '\0'.
  static char SkipJSONValue(TMemoryStream& AStream);
  // The same; AHeldData tells whether the value was anything but null, {} or [].
  static char SkipJSONValue(TMemoryStream& AStream, bool& AHeldData);
  // A tree whose stored forms start with something it can recognise raises its read error here when the head of a
  // zipped entry cannot start its form, with the message the whole read would give. AHead may end anywhere after
  // the first bytes: a check that runs out of it passes. The base passes everything.
  virtual void CheckStreamHead(TMemoryStream& AHead) const;
  virtual void CheckStream2Head(TMemoryStream& AHead) const;
  // The notice a leaf child of this object sends when it changes, the child neither suppressed nor suspended: taken by
  // an active notice hold as the leaf's would be, else heard here. For an owner that keeps such a child's value
  // without its object.
  void ChangeFromLeafChild();
  // Change for an object that only passes notices on (a leaf value): taken by an active notice hold as a leaf's
  // notice, without asking the object what it is.
  void ChangeFromLeaf();
  // Writes a child's tagged form with its size and id before it, as WriteStream2 stores each child.
  static void WriteChild2(TMemoryStream& AStream, int AID, const TUndoObject& AChild);
  // Whether the tagged writer may put a count or size in after what it counts, at AStream's end: the stream holds
  // its bytes (hands none on) and is written at its end.
  static bool WritesInPlace(const TMemoryStream& AStream);
  // Puts AValue as a compact integer in place of the one-byte room at AAt, moving the bytes after it on when it needs
  // more, and leaves the position at the end.
  static void PutCompactIntAt(TMemoryStream& AStream, size_t AAt, size_t AValue);
  // The work of ReadStream2, which also tells whether the stream held AChild (one of this object's children).
  bool ReadStream2Holding(TMemoryStream& AStream, const TUndoObject* AChild);
  // The work of ReadJSON; AKnown counts the members that name one of this object's children (read, or noted as
  // unread data of a reserved slot), so that a reader can tell an object of its own from any other JSON object.
  char ReadJSONMembers(TMemoryStream& AStream, int& AKnown);

private:
  friend class TNoticeHold;

  // True for an object that does nothing of its own when it hears a notice, only passes it to its parent (a leaf
  // value): a notice hold notes the climb from it, not the object.
  virtual bool GetOnlyPassesNotices() const { return false; }
  // The notice's way up when no hold takes it: dropped while suppressed, held while suspended, else passed on.
  void PassChangeOn();
  // The name to note for the reserved child with this tagged id or JSON name; empty when there is none.
  std::string ReservedNameByID(int AID) const;
  std::string ReservedNameByJSONName(std::string_view AName) const;

  static inline std::atomic<uint64_t> FParentsVersion{0};

  TUndoObject* FParent;
  uint8_t FSuppressed = 0;
  uint8_t FSuspended = 0;
  bool FChangedWhileSuspended = false;
  uint8_t FIndexID = 0;
  uint32_t FHeldSlot = 0;  // the place in the thread's notice hold, from 1; 0 when not noted
};

// Text helpers of the JSON and XML forms, shared by the value classes.
namespace json_text {
// A UTF-8 text as a JSON string body (no quotes): backslash and quote escaped, carriage return as \n, every other
// character outside 32-127 as \u and four lower-case hex digits of its code point.
std::string Escape(std::string_view AText);
// Decodes the escapes of a value text (\\ \" \n = carriage return, \/ \b \f \r \t, \uXXXX) to UTF-8. Unknown
// escapes stay as they are.
std::string Unescape(std::string_view AText);
// A UTF-8 text as XML content: & < > escaped, characters outside 32-127 (tab, line feed and carriage return too)
// as decimal character references, other control characters dropped.
std::string XMLEscape(std::string_view AText);
}  // namespace json_text
