#include "common/persist/undo_object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "common/code_page.h"
#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"
#include "common/persist/read_error.h"

namespace {

const std::string kCRLF = "\r\n";
// Bytes of the tagged form of an empty object of any class: a count of no children, or an empty value.
constexpr int kEmptyObjectSize = 1;

void Put(TMemoryStream& AStream, std::string_view AText) { AStream.WriteString(AText); }

// A compact integer whose first byte was AFirst, 254 or 255.
int ReadLongInt(TMemoryStream& AStream, uint8_t AFirst) {
  if (AFirst == 254) return AStream.ReadUInt16();
  const uint32_t value = AStream.ReadUInt32();
  if (value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    throw TReadError("A stored count or size is out of range.");
  return static_cast<int>(value);
}

// ReadInt inline for the tagged reader, which reads three for every stored child: most take one byte.
inline int ReadCompactInt(TMemoryStream& AStream) {
  const uint8_t first = AStream.ReadByte();
  return first < 254 ? first : ReadLongInt(AStream, first);
}

// WriteInt and PutCompactIntAt inline for the tagged writer, which writes a size, an id and mostly a count or a short
// value for every child: most take one byte.
inline void WriteCompactInt(TMemoryStream& AStream, int AValue) {
  if (AValue >= 0 && AValue < 254)
    AStream.WriteByte(static_cast<uint8_t>(AValue));
  else
    TUndoObject::WriteInt(AStream, AValue);
}

// Puts a value under 254 into the byte kept for it at AAt of a stream written at its end; false for anything else.
inline bool PutShortIntAt(TMemoryStream& AStream, size_t AAt, size_t AValue) {
  if (AValue >= 254 || AStream.Position() != AStream.Size()) return false;
  AStream.Data()[AAt] = static_cast<uint8_t>(AValue);
  return true;
}

// A stream that hands its bytes on cannot have a child's size put in before the child once the child is written:
// there each child is written into a part of its own first (where its own children go in place), then handed on.
// The thread keeps the part for the next child, giving back the room of a large one.
constexpr size_t kKeptPartBytes = size_t(1) << 20;
struct TChildPart {
  TMemoryStream Stream;
  bool Busy = false;
};
thread_local TChildPart tChildPart;

}  // namespace

std::unique_ptr<TUndoObject> TUndoClassInfo::New(TUndoObject* AParent) const {
  if (!Create) throw std::logic_error(std::string("Class ") + Name + " has no virtual constructor");
  return Create(AParent);
}

TUndoObject::TUndoObject(TUndoObject* AParent) : FParent(AParent) {}

TUndoObject::~TUndoObject() {
  if (FHeldSlot != 0) TNoticeHold::Forget(*this);
}

const TUndoClassInfo& TUndoObject::ClassInfo() {
  static const TUndoClassInfo info{"TUndoObject", nullptr, TUndoClassInfo::FactoryOf<TUndoObject>()};
  return info;
}

TUndoObject* TUndoObject::GetRoot() {
  TUndoObject* o = this;
  while (o->FParent) o = o->FParent;
  return o;
}

TUndoObject* TUndoObject::GetAncestor(const TUndoClassInfo& AClass) {
  for (TUndoObject* o = this; o; o = o->FParent)
    if (o->InheritsFrom(AClass)) return o;
  return nullptr;
}

bool TUndoObject::GetIsDescendantOf(const TUndoObject* AObject) const {
  if (!AObject) return false;
  for (const TUndoObject* o = this; o; o = o->FParent)
    if (o == AObject) return true;
  return false;
}

void TUndoObject::Change() {
  if (TNoticeHold::Takes(*this)) return;
  PassChangeOn();
}

void TUndoObject::ChangeFromLeaf() {
  if (TNoticeHold::TakesFromLeaf(*this)) return;
  PassChangeOn();
}

void TUndoObject::PassChangeOn() {
  if (FSuppressed > 0) return;
  if (FSuspended > 0) {
    FChangedWhileSuspended = true;
    return;
  }
  if (FParent) FParent->Change();
  FChangedWhileSuspended = false;
}

void TUndoObject::ChangeFromLeafChild() {
  if (TNoticeHold::TakesFromLeafChildOf(*this)) return;
  Change();
}

void TUndoObject::SetSuppressed(bool AValue) {
  TNoticeHold::StateChanged();
  if (AValue) {
    if (FSuppressed < 255) ++FSuppressed;
  } else if (FSuppressed > 0) {
    --FSuppressed;
  }
}

void TUndoObject::SetSuspended(bool AValue) {
  TNoticeHold::StateChanged();
  if (AValue) {
    if (FSuspended < 255) ++FSuspended;
    return;
  }
  if (FSuspended == 0) return;
  --FSuspended;
  if (FSuspended == 0 && FChangedWhileSuspended) Change();
}

TUndoObject* TUndoObject::GetChild(int /*AIndex*/) const { throw std::logic_error("Abstract GetChild"); }

std::string TUndoObject::GetChildName(int AIndex) const { return std::string("Field").append(std::to_string(GetChildID(AIndex))); }

TUndoObject* TUndoObject::GetChildByID(int AID) const {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (GetChildID(i) == AID) return GetChild(i);
  return nullptr;
}

TUndoObject* TUndoObject::GetChildByName(std::string_view AName) const {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (GetChildNameLCC(i) == AName) return GetChild(i);
  return nullptr;
}

std::string TUndoObject::ReservedNameByID(int AID) const {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (GetChildID(i) == AID) return GetReservedChildName(i);
  return std::string();
}

std::string TUndoObject::ReservedNameByJSONName(std::string_view AName) const {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (GetChildNameLCC(i) == AName) return GetReservedChildName(i);
  return std::string();
}

void TUndoObject::NoteUnreadContent(const std::string& AName) {
  if (FParent) FParent->NoteUnreadContent(AName);
}

TJSONObject* TUndoObject::GetChildEx(int /*AIndex*/) const { throw std::logic_error("Abstract GetChildEx"); }

std::string TUndoObject::GetChildNameEx(int AIndex) const { return std::string("ExField").append(std::to_string(GetChildID(AIndex))); }

int TUndoObject::GetSize() const {
  const int n = GetChildCount();
  int count = 0, size = 0;
  for (int i = 0; i < n; ++i) {
    if (IsChildUnmade(i)) {
      ++count;
      const int childSize = KeepsUnmadeChild(i) ? GetUnmadeChildSize(i) : kEmptyObjectSize;
      size += SizeOfInt(childSize) + SizeOfInt(GetChildID(i)) + childSize;
      continue;
    }
    const TUndoObject* child = GetChild(i);
    if (!child || child->GetLegacy()) continue;
    ++count;
    const int childSize = child->GetSize();
    size += SizeOfInt(childSize) + SizeOfInt(GetChildID(i)) + childSize;
  }
  return SizeOfInt(count) + size;
}

void TUndoObject::Assign(const TUndoObject& ASource) {
  TMemoryStream stream;
  ASource.WriteStream2(stream);
  stream.SetPosition(0);
  ReadStream2(stream);
}

void TUndoObject::ReadStream(TMemoryStream& /*AStream*/) { throw std::logic_error("Abstract ReadStream"); }

void TUndoObject::WriteStream(TMemoryStream& /*AStream*/) const { throw std::logic_error("Abstract WriteStream"); }

void TUndoObject::ReadStream2(TMemoryStream& AStream) { ReadStream2Holding(AStream, nullptr); }

bool TUndoObject::ReadStream2Holding(TMemoryStream& AStream, const TUndoObject* AChild) {
  bool held = false;
  const int count = ReadCompactInt(AStream);
  // The children come in the order they were written, so each is looked for after the last one found before a
  // search of them all (ids are unique among an object's children).
  int next = 0;
  for (int k = 0; k < count; ++k) {
    const int size = ReadCompactInt(AStream);
    const int id = ReadCompactInt(AStream);
    if (static_cast<size_t>(size) > AStream.Remaining())
      throw TReadError("A stored object is larger than the data that holds it.");
    // An empty object of any class is the single byte 00 (a count of no children).
    const auto isEmptyObject = [&] { return size == kEmptyObjectSize && AStream.Bytes()[AStream.Position()] == 0; };
    TUndoObject* child = nullptr;
    bool found = false, kept = false;
    for (int i = next, n = GetChildCount(); i < n; ++i) {
      if (GetChildID(i) != id) continue;
      next = i + 1;
      found = true;
      if (!IsChildUnmade(i)) {
        child = GetChild(i);
      } else if (!isEmptyObject() || KeepsUnmadeChild(i)) {
        // An empty object read into an unmade slot's empty value would change nothing.
        kept = ReadUnmadeChild2(i, AStream);
        if (!kept) child = GetChild(i);
      }
      break;
    }
    if (kept) continue;
    if (!found) child = GetChildByID(id);
    if (child) {
      held = held || child == AChild;
      child->ReadStream2(AStream);
      continue;
    }
    const bool heldData = size > 1 || (size == 1 && !isEmptyObject());
    if (heldData)
      if (const std::string reserved = ReservedNameByID(id); !reserved.empty()) NoteUnreadContent(reserved);
    AStream.Seek(size);
  }
  return held;
}

void TUndoObject::WriteStream2(TMemoryStream& AStream) const {
  const int n = GetChildCount();
  // Where the stream can be written in place, the children are counted as they are written, the count put in before
  // them after; else they are counted first.
  const bool inPlace = WritesInPlace(AStream);
  const size_t start = AStream.Size();
  int count = 0;
  if (inPlace) {
    AStream.WriteByte(0);
  } else {
    for (int i = 0; i < n; ++i) {
      if (IsChildUnmade(i)) {
        ++count;
        continue;
      }
      const TUndoObject* child = GetChild(i);
      if (child && !child->GetLegacy()) ++count;
    }
    WriteInt(AStream, count);
    count = 0;
  }
  for (int i = 0; i < n; ++i) {
    if (IsChildUnmade(i)) {
      ++count;
      if (KeepsUnmadeChild(i)) {
        WriteCompactInt(AStream, GetUnmadeChildSize(i));
        WriteCompactInt(AStream, GetChildID(i));
        WriteUnmadeChild2(i, AStream);
      } else {
        WriteCompactInt(AStream, kEmptyObjectSize);
        WriteCompactInt(AStream, GetChildID(i));
        AStream.WriteByte(0);
      }
      continue;
    }
    const TUndoObject* child = GetChild(i);
    if (!child || child->GetLegacy()) continue;
    ++count;
    WriteChild2(AStream, GetChildID(i), *child);
  }
  if (inPlace && !PutShortIntAt(AStream, start, static_cast<size_t>(count)))
    PutCompactIntAt(AStream, start, static_cast<size_t>(count));
}

bool TUndoObject::WritesInPlace(const TMemoryStream& AStream) {
  return !AStream.HandsOn() && AStream.Position() == AStream.Size();
}

void TUndoObject::PutCompactIntAt(TMemoryStream& AStream, size_t AAt, size_t AValue) {
  if (AValue > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::logic_error("A tagged count or size is beyond what the stream can hold");
  uint8_t head[5];
  size_t headBytes = 1;
  if (AValue < 254) {
    head[0] = static_cast<uint8_t>(AValue);
  } else if (AValue < 65535) {
    head[0] = 254;
    const auto value = static_cast<uint16_t>(AValue);
    std::memcpy(head + 1, &value, 2);
    headBytes = 3;
  } else {
    head[0] = 255;
    const auto value = static_cast<uint32_t>(AValue);
    std::memcpy(head + 1, &value, 4);
    headBytes = 5;
  }
  if (headBytes > 1) AStream.OpenRoomAt(AAt + 1, headBytes - 1);
  std::memcpy(AStream.Data() + AAt, head, headBytes);
  AStream.SetPosition(AStream.Size());
}

void TUndoObject::WriteChild2(TMemoryStream& AStream, int AID, const TUndoObject& AChild) {
  if (WritesInPlace(AStream)) {
    // The child is written where it goes, after room for a size under 254 (most are) and its id; the size is put in
    // once it is known, the child's bytes moved on when it needs more room. Each object is written once, never sized
    // beforehand, however deep it lies.
    const size_t start = AStream.Size();
    AStream.WriteByte(0);
    WriteCompactInt(AStream, AID);
    const size_t form = AStream.Size();
    AChild.WriteStream2(AStream);
    if (!PutShortIntAt(AStream, start, AStream.Size() - form)) PutCompactIntAt(AStream, start, AStream.Size() - form);
    return;
  }
  if (tChildPart.Busy) {
    // A stream that hands on inside such a part's write: the child is sized beforehand.
    WriteInt(AStream, AChild.GetSize());
    WriteInt(AStream, AID);
    AChild.WriteStream2(AStream);
    return;
  }
  struct TTake {
    TChildPart& Part;
    explicit TTake(TChildPart& APart) : Part(APart) {
      Part.Busy = true;
      Part.Stream.Clear();
    }
    ~TTake() {
      Part.Busy = false;
      if (Part.Stream.Bytes().capacity() > kKeptPartBytes) Part.Stream = TMemoryStream();
    }
  } take(tChildPart);
  AChild.WriteStream2(take.Part.Stream);
  const std::vector<uint8_t>& bytes = take.Part.Stream.Bytes();
  WriteInt(AStream, static_cast<int>(bytes.size()));
  WriteInt(AStream, AID);
  AStream.Write(bytes.data(), bytes.size());
}

void TUndoObject::WriteUnmadeChild2(int /*AIndex*/, TMemoryStream& AStream) const { WriteInt(AStream, 0); }

void TUndoObject::WriteUnmadeChildJSON(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                       const std::string& AIndent, const std::string& AComma,
                                       const std::string& ACode) const {
  if (const TUndoObject* child = GetChild(AIndex)) child->WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TUndoObject::WriteUnmadeChildXML(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                      const std::string& AIndent) const {
  if (const TUndoObject* child = GetChild(AIndex)) child->WriteXML(AStream, ATag, AIndent, "");
}

void TUndoObject::SaveSnapshot() {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (TUndoObject* child = IsChildUnmade(i) ? nullptr : GetChild(i)) child->SaveSnapshot();
}

void TUndoObject::Purge(double ABefore) {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (TUndoObject* child = IsChildUnmade(i) ? nullptr : GetChild(i)) child->Purge(ABefore);
}

void TUndoObject::Undo(double ABackTo) {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (TUndoObject* child = IsChildUnmade(i) ? nullptr : GetChild(i)) child->Undo(ABackTo);
}

void TUndoObject::RecoverMemory() {
  const int n = GetChildCount();
  for (int i = 0; i < n; ++i)
    if (TUndoObject* child = IsChildUnmade(i) ? nullptr : GetChild(i)) child->RecoverMemory();
}

// Compact integers.

int TUndoObject::SizeOfInt(int AValue) {
  if (AValue < 254) return 1;
  if (AValue < 65535) return 3;
  return 5;
}

void TUndoObject::WriteInt(TMemoryStream& AStream, int AValue) {
  if (AValue < 0) throw std::logic_error("WriteInt of a negative value");
  if (AValue < 254) {
    AStream.WriteByte(static_cast<uint8_t>(AValue));
  } else if (AValue < 65535) {
    AStream.WriteByte(254);
    AStream.WriteUInt16(static_cast<uint16_t>(AValue));
  } else {
    AStream.WriteByte(255);
    AStream.WriteUInt32(static_cast<uint32_t>(AValue));
  }
}

int TUndoObject::ReadInt(TMemoryStream& AStream) { return ReadCompactInt(AStream); }

void TUndoObject::SkipNextObject(TMemoryStream& AStream) {
  const int count = ReadInt(AStream);
  for (int k = 0; k < count; ++k) {
    const int size = ReadInt(AStream);
    ReadInt(AStream);
    AStream.Seek(size);
  }
}

std::string TUndoObject::LowerCaseFirst(std::string_view AText) {
  std::string out(AText);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

// JSON.

namespace {

// Appends a quoted run, from its first byte AFirst (just read) up to its closing quote, as a byte-by-byte reading
// would: line breaks dropped, a backslash and the byte after it kept. The run is measured first and copied in spans,
// so that a text of hundreds of megabytes costs one pass and its own size. A run that never closes ends in the
// stream's read error.
void AppendQuotedRun(TMemoryStream& AStream, std::string& AContent, char AFirst) {
  if (AFirst == '\\') {
    AContent += AFirst;
    AContent += static_cast<char>(AStream.ReadByte());
    return;
  }
  AContent += AFirst;
  const uint8_t* data = AStream.Bytes().data();
  const size_t size = AStream.Size();
  const size_t start = AStream.Position();
  size_t end = start;
  while (end < size && data[end] != '"') end += data[end] == '\\' ? 2 : 1;
  end = std::min(end, size);
  AContent.reserve(AContent.size() + (end - start));
  size_t p = start;
  while (p < end) {
    size_t q = p;
    while (q < end && data[q] != '\r' && data[q] != '\n' && data[q] != '\\') ++q;
    AContent.append(reinterpret_cast<const char*>(data) + p, q - p);
    if (q == end) break;
    if (data[q] == '\\') {
      if (q + 1 >= size) {
        AStream.SetPosition(size);
        AStream.ReadByte();
      }
      AContent.append(reinterpret_cast<const char*>(data) + q, 2);
      p = q + 2;
    } else {
      p = q + 1;
    }
  }
  AStream.SetPosition(end);
}

// The bytes that end an unquoted run of a JSON item: a line break, a quote or a delimiter.
constexpr std::array<bool, 256> kPlainRunEnds = [] {
  std::array<bool, 256> ends{};
  for (const char c : {'\n', '\r', '"', ',', ':', '[', ']', '{', '}'}) ends[static_cast<uint8_t>(c)] = true;
  return ends;
}();

// Appends the unquoted bytes that follow (blanks between items, a number, a word) up to the next byte that ends them,
// taken as one span.
void AppendPlainRun(TMemoryStream& AStream, std::string& AContent) {
  const uint8_t* data = AStream.Bytes().data();
  const size_t size = AStream.Size();
  const size_t start = AStream.Position();
  size_t end = start;
  while (end < size && !kPlainRunEnds[data[end]]) ++end;
  if (end == start) return;
  AContent.append(reinterpret_cast<const char*>(data) + start, end - start);
  AStream.SetPosition(end);
}

}  // namespace

char TUndoObject::ReadJSONItem(TMemoryStream& AStream, std::string& AContent) {
  bool quoted = false;
  return ReadJSONItem(AStream, AContent, quoted);
}

char TUndoObject::ReadJSONItem(TMemoryStream& AStream, std::string& AContent, bool& AQuoted) {
  AContent.clear();
  AQuoted = false;
  bool quoted = false;
  char delimiter = '\0';
  for (;;) {
    const char c = static_cast<char>(AStream.ReadByte());
    if (c == '\n' || c == '\r') continue;
    if (c == '"') {
      quoted = !quoted;
      AQuoted = true;
      continue;
    }
    if (quoted) {
      AppendQuotedRun(AStream, AContent, c);
      continue;
    }
    if (c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}') {
      delimiter = c;
      break;
    }
    AContent += c;
    AppendPlainRun(AStream, AContent);
  }
  // Trim blanks and control characters at both ends, as stored texts never start or end with them.
  size_t first = 0, last = AContent.size();
  while (first < last && static_cast<unsigned char>(AContent[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(AContent[last - 1]) <= ' ') --last;
  AContent.erase(last);
  AContent.erase(0, first);
  return delimiter;
}

char TUndoObject::SkipJSONValue(TMemoryStream& AStream) {
  bool heldData = false;
  return SkipJSONValue(AStream, heldData);
}

char TUndoObject::SkipJSONValue(TMemoryStream& AStream, bool& AHeldData) {
  // Arrays count 1000 and objects 1, so "[{]" cannot balance; the depth is a plain counter, so any nesting depth is
  // skipped without recursion and a text that never closes ends in the read error at its end.
  int64_t depth = 0;
  std::string content;
  bool quoted = false;
  char delimiter;
  // Empty values: null (unquoted), or an opening bracket with nothing before it, then at once its closing one.
  AHeldData = false;
  int items = 0;
  char opened = '\0';
  do {
    delimiter = ReadJSONItem(AStream, content, quoted);
    ++items;
    if (items == 1) {
      if (delimiter == '{' || delimiter == '[') {
        opened = delimiter;
        AHeldData = !content.empty() || quoted;
      } else {
        AHeldData = content != "null" || quoted;
      }
    } else if (items == 2) {
      const char closing = opened == '{' ? '}' : ']';
      AHeldData = AHeldData || !content.empty() || quoted || delimiter != closing;
    }
    switch (delimiter) {
      case '[': depth += 1000; break;
      case '{': depth += 1; break;
      case '}': depth -= 1; break;
      case ']': depth -= 1000; break;
      default: break;
    }
  } while (depth > 0);
  return depth < 0 ? delimiter : '\0';
}

char TUndoObject::ReadJSON(TMemoryStream& AStream) {
  int known = 0;
  return ReadJSONMembers(AStream, known);
}

char TUndoObject::ReadJSONMembers(TMemoryStream& AStream, int& AKnown) {
  std::string name, content;
  char result = '\0';
  // Members come in child order as written, so the child after the last one matched is tried before a search.
  int next = 0;
  for (;;) {
    result = ReadJSONItem(AStream, content);
    if (result == ':') {
      name = content;
    } else if (result == '}') {
      return '\0';
    }
    if (content == "null") return result;
    if (name.empty()) continue;
    TUndoObject* child = nullptr;
    if (next < GetChildCount() && GetChildNameLCC(next) == name) {
      child = GetChild(next++);
    } else if ((child = GetChildByName(name))) {
      // An unmade slot is not the child found, and asking for it would make it.
      for (int i = 0, n = GetChildCount(); i < n; ++i)
        if (!IsChildUnmade(i) && GetChild(i) == child) next = i + 1;
    }
    if (child) {
      ++AKnown;
      result = child->ReadJSON(AStream);
    } else {
      bool heldData = false;
      const char ended = SkipJSONValue(AStream, heldData);
      if (const std::string reserved = ReservedNameByJSONName(name); !reserved.empty()) {
        ++AKnown;
        if (heldData) NoteUnreadContent(reserved);
      }
      if (ended != '\0') result = ended;
    }
    name.clear();
    if (result == '}') return '\0';
  }
}

void TUndoObject::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode) const {
  Put(AStream, AIndent);
  if (!ATag.empty()) {
    Put(AStream, "\"");
    Put(AStream, ATag);
    Put(AStream, "\": ");
  }
  const int n = GetChildCount();
  const std::string content = JSONContent();
  // An object with neither a value nor children writes null, so that the member after it still reads.
  if (content.empty() && n == 0) Put(AStream, "null");
  Put(AStream, content);
  const int m = ACode.empty() ? 0 : GetChildCountEx();
  if (n > 0) {
    Put(AStream, "{\r\n");
    // A kept value of an unmade slot is written without making its object.
    const auto kept = [this](int AIndex) { return IsChildUnmade(AIndex) && KeepsUnmadeChild(AIndex); };
    int last = -1;
    for (int i = 0; i < n; ++i) {
      if (!GetIncludeChildInJSON(i)) continue;
      if (kept(i)) {
        last = i;
        continue;
      }
      const TUndoObject* child = GetChild(i);
      if (child && !child->GetLegacy()) last = i;
    }
    const std::string inner = AIndent + "  ";
    for (int i = 0; i < n; ++i) {
      if (!GetIncludeChildInJSON(i)) continue;
      const std::string comma = (i == last && m == 0) ? "" : ",";
      if (kept(i)) {
        WriteUnmadeChildJSON(i, AStream, GetChildNameLCC(i), inner, comma, ACode);
        continue;
      }
      const TUndoObject* child = GetChild(i);
      if (!child || child->GetLegacy()) continue;
      child->WriteJSON(AStream, GetChildNameLCC(i), inner, comma, ACode);
    }
    for (int j = 0; j < m; ++j) GetChildEx(j)->WriteJSON(AStream, GetChildNameEx(j), inner, j == m - 1 ? "" : ",", ACode);
    Put(AStream, AIndent + "}");
  }
  Put(AStream, AComma + kCRLF);
}

void TUndoObject::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                           const std::string& AHeader) const {
  if (!AHeader.empty()) Put(AStream, AHeader + kCRLF);
  const int n = GetChildCount();
  const std::string content = XMLContent();
  if (content.empty() && n == 0) Put(AStream, AIndent + "<" + ATag + "/>" + kCRLF);
  if (!content.empty()) Put(AStream, AIndent + "<" + ATag + ">" + content + "</" + ATag + ">" + kCRLF);
  if (n > 0) {
    Put(AStream, AIndent + "<" + ATag + ">" + kCRLF);
    const std::string inner = AIndent + "  ";
    for (int i = 0; i < n; ++i) {
      if (IsChildUnmade(i) && KeepsUnmadeChild(i)) {
        WriteUnmadeChildXML(i, AStream, GetChildNameLCC(i), inner);
        continue;
      }
      const TUndoObject* child = GetChild(i);
      if (child && !child->GetLegacy()) child->WriteXML(AStream, GetChildNameLCC(i), inner, "");
    }
    Put(AStream, AIndent + "</" + ATag + ">" + kCRLF);
  }
}

// Text helpers.

namespace json_text {

namespace {

const char kHex[] = "0123456789abcdef";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits at APos, or -1.
int Hex4(std::string_view AText, size_t APos) {
  if (APos + 4 > AText.size()) return -1;
  int v = 0;
  for (size_t i = 0; i < 4; ++i) {
    const int d = HexDigit(AText[APos + i]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

std::string Escape(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  size_t p = 0;
  while (p < AText.size()) {
    uint32_t cp = NextCodePoint(AText, p);
    if (cp == 0xFFFD) cp = '?';
    if (cp == '\\') {
      out += "\\\\";
    } else if (cp == '"') {
      out += "\\\"";
    } else if (cp == '\r') {
      out += "\\n";
    } else if (cp >= 32 && cp <= 127) {
      out += static_cast<char>(cp);
    } else if (cp > 0xFFFF) {
      // Outside the basic plane: a surrogate pair, as JSON writes it.
      const uint32_t v = cp - 0x10000;
      for (uint32_t unit : {0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)}) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
      }
    } else {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
    }
  }
  return out;
}

std::string Unescape(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  size_t p = 0;
  while (p < AText.size()) {
    const char c = AText[p];
    if (c != '\\' || p + 1 >= AText.size()) {
      out += c;
      ++p;
      continue;
    }
    const char e = AText[p + 1];
    switch (e) {
      case '\\': out += '\\'; p += 2; continue;
      case '"': out += '"'; p += 2; continue;
      case 'n': out += '\r'; p += 2; continue;  // the stored layout writes a carriage return as \n
      case '/': out += '/'; p += 2; continue;
      case 'b': out += '\b'; p += 2; continue;
      case 'f': out += '\f'; p += 2; continue;
      case 'r': out += '\r'; p += 2; continue;
      case 't': out += '\t'; p += 2; continue;
      case 'u': {
        const int unit = Hex4(AText, p + 2);
        if (unit < 0) break;
        p += 6;
        uint32_t cp = static_cast<uint32_t>(unit);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          const int low = p + 1 < AText.size() && AText[p] == '\\' && AText[p + 1] == 'u' ? Hex4(AText, p + 2) : -1;
          if (low >= 0xDC00 && low <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
            p += 6;
          } else {
            cp = '?';
          }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          cp = '?';
        }
        AppendUtf8(out, cp);
        continue;
      }
      default: break;
    }
    out += c;
    ++p;
  }
  return out;
}

std::string XMLEscape(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  size_t p = 0;
  while (p < AText.size()) {
    uint32_t cp = NextCodePoint(AText, p);
    if (cp == 0xFFFD) cp = '?';
    if (cp == '&') {
      out += "&amp;";
    } else if (cp == '<') {
      out += "&lt;";
    } else if (cp == '>') {
      out += "&gt;";
    } else if (cp >= 32 && cp <= 127) {
      out += static_cast<char>(cp);
    } else if (cp < 32 && cp != '\t' && cp != '\n' && cp != '\r') {
      // XML 1.0 has no way to hold other control characters.
    } else {
      out.append("&#").append(std::to_string(cp)).append(";");
    }
  }
  return out;
}

}  // namespace json_text
