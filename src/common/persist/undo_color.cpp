/*
 * Gives an integer colour its hexadecimal text form: reading builds the number from three pairs
 * and hands it to the inherited SetValue, writing takes it apart again byte by byte.
 */
#include "common/persist/undo_color.h"

#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

namespace {

// Reads two characters from AAt on without a bounds check; ReadJSON calls it only after its length
// test.
int HexPair(std::string_view AText, size_t AAt) {
  int v = 0;
  for (size_t i = AAt; i < AAt + 2; ++i) {
    const char c = AText[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      throw TConvertError(value_text::Quoted(AText) + " is not a valid colour.");
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

char TUndoColor::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  const std::string text = json_text::Unescape(content);
  int32_t color = 0;
  // "#FF8000" gives 255 + 256 x 128 + 65536 x 0 = 33023. A bad pair throws before SetValue, so the
  // old value stays.
  if (text.size() == 7) color = HexPair(text, 1) + 256 * HexPair(text, 3) + 65536 * HexPair(text, 5);
  SetValue(color);
  return delimiter;
}

std::string TUndoColor::XMLContent() const {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "#";
  // The lowest byte goes first because it holds red: 33023 gives FF, 80, 00.
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned byte = (static_cast<uint32_t>(FValue) >> shift) & 0xFF;
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

std::string TUndoColor::JSONContent() const { return value_text::InQuotes(XMLContent()); }
