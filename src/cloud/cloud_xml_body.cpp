/*
 * Builds a request body by appending child elements to one string and wrapping them in the root
 * element at the end. Text escapes its content and hands it to Value, while Value and Element
 * append what they get unchanged. Finish then turns the whole text into ASCII, so values that were
 * not escaped are covered too.
 */
#include "cloud/cloud_xml_body.h"

#include <cstdint>

#include "cloud/cloud_text.h"
#include "common/app/cloud_address.h"

TCloudXMLBody::TCloudXMLBody(std::string ARoot) : FRoot(std::move(ARoot)) {}

TCloudXMLBody& TCloudXMLBody::Text(std::string_view AElement, std::string_view AText) {
  return Value(AElement, EscapeXML(AText));
}

TCloudXMLBody& TCloudXMLBody::Value(std::string_view AElement, std::string_view AValue) {
  FChildren.append("<").append(AElement).append(">").append(AValue).append("</").append(AElement).append(">");
  return *this;
}

TCloudXMLBody& TCloudXMLBody::Element(std::string_view AElement) {
  FChildren.append(AElement);
  return *this;
}

// Leaves the collected children untouched, so it can be called again after more elements are
// added.
std::string TCloudXMLBody::Finish() const {
  const std::string text = "<" + FRoot + " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"" +
                           kDataContractNamespace + "\">" + FChildren + "</" + FRoot + ">";
  return ToASCIIReferences(text);
}

std::string ToASCIIReferences(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  size_t i = 0;
  while (i < AText.size()) {
    const auto b = static_cast<unsigned char>(AText[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    int extra = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    // Takes the payload bits of the lead byte; each following byte adds six more. "£" is C2 A3: 2
    // * 64 + 35 = 163, written as "&#163;".
    uint32_t code = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : b & 0x1Fu;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    bool valid = extra > 0 && i + static_cast<size_t>(extra) < AText.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(AText[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) valid = false;
      else code = (code << 6) | (c & 0x3Fu);
    }
    // Refuses overlong forms and surrogates: E0 81 81 would decode to 65, a second spelling of
    // "A". Two-byte forms need no such test, since a lead byte from C2 up gives at least 128.
    if (valid && ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
                  (code >= 0xD800 && code <= 0xDFFF)))
      valid = false;
    if (!valid) {
      out += "&#65533;";
      // Only one byte is skipped, so a good character right after a damaged one is still read.
      ++i;
      continue;
    }
    out += "&#" + std::to_string(code) + ";";
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}
