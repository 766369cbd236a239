/*
 * Renders the value of a metadata row for JSON in one pass over its bytes.
 */
#include "export/dumps/meta_data_row.h"

namespace {

const char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string TMetaDataRow::GetJSONValue() const {
  std::string out;
  if (FIsString) out += '"';
  for (const char c : FValue) {
    // Where char is signed, bytes from 0x80 up would be negative and fall into the
    // control-character branch below.
    const auto byte = static_cast<unsigned char>(c);
    // This comes before the text test, so numbers lose their quotes too.
    if (c == '"') continue;
    if (!FIsString) {
      out += c;
      continue;
    }
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  if (FIsString) out += '"';
  return out;
}
