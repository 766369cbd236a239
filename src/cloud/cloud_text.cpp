/*
 * Turns plain values into the forms that request paths, headers, XML bodies and captions need. The
 * functions share no state and return new text, so calls can come in any order. The XML and URL
 * escapes expect unescaped input: each also changes its own escape sign, so a second pass alters
 * the text again.
 */
#include "cloud/cloud_text.h"

#include "common/number_format.h"

namespace {

// The search resumes behind the inserted text, because "&amp;" itself holds "&" and would
// otherwise be found again without end. AFrom must not be empty, as an empty text is found at
// every position.
void ReplaceAll(std::string& AText, std::string_view AFrom, std::string_view ATo) {
  for (size_t at = AText.find(AFrom); at != std::string::npos; at = AText.find(AFrom, at + ATo.size()))
    AText.replace(at, AFrom.size(), ATo);
}

}  // namespace

std::string EncodeBase64(std::string_view AText) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // The exact final size: 57 bytes give 59 / 3 * 4 = 76 characters plus one CR LF, 78 in all.
  out.reserve((AText.size() + 2) / 3 * 4 + AText.size() / 57 * 2);
  size_t line = 0;
  for (size_t i = 0; i < AText.size(); i += 3) {
    const size_t left = AText.size() - i;
    const uint32_t b0 = static_cast<unsigned char>(AText[i]);
    const uint32_t b1 = left > 1 ? static_cast<unsigned char>(AText[i + 1]) : 0;
    const uint32_t b2 = left > 2 ? static_cast<unsigned char>(AText[i + 2]) : 0;
    // Missing bytes count as zero. "A" alone gives 0x410000, whose first two 6-bit parts are both
    // 16, so the result is "QQ==".
    const uint32_t group = b0 << 16 | b1 << 8 | b2;
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
    out += left > 2 ? kAlphabet[group & 63] : '=';
    line += 4;
    // The test on left keeps a padded last group from adding a line end after it.
    if (line == 76 && left >= 3) {
      out += "\r\n";
      line = 0;
    }
  }
  return out;
}

std::string EscapeXML(std::string_view AText) {
  std::string out(AText);
  // The later entities bring their own "&"; replacing it after them would turn "&lt;" into
  // "&amp;lt;".
  ReplaceAll(out, "&", "&amp;");
  ReplaceAll(out, "\"", "&quot;");
  ReplaceAll(out, "'", "&apos;");
  ReplaceAll(out, "<", "&lt;");
  ReplaceAll(out, ">", "&gt;");
  ReplaceAll(out, "\xC2\xA3", "&#163;");
  return out;
}

std::string IntToXML(int32_t AValue) { return std::to_string(AValue); }

std::string FloatToXML(float AValue, int ADecimals) {
  // Zero or fewer decimals leave "0", which has no point; 2 decimals give "0.00".
  std::string pattern = "0";
  if (ADecimals > 0) {
    pattern += '.';
    pattern.append(static_cast<size_t>(ADecimals), '0');
  }
  return FormatPattern(static_cast<double>(AValue), pattern);
}

std::string EscapeURLText(std::string_view AText, bool AQuoted) {
  std::string out;
  out.reserve(AText.size() + 2);
  for (const char c : AText) {
    if (c == '\'') continue;
    // "%" belongs to the set, so "a b" becomes "a%20b" but "a%20b" becomes "a%2520b". The comma
    // and bytes above 127 are not in it and stay as they are.
    if (std::string_view(";<>#{}|\\^~[]`/?:@=&$+\" %").find(c) != std::string_view::npos) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      out += c;
    }
  }
  // The enclosing quotes are added last; inner ones were dropped above and cannot end the pair
  // early.
  return AQuoted ? "'" + out + "'" : out;
}

std::string StripURLChars(std::string_view AText) {
  std::string out;
  for (const char c : AText)
    if (std::string_view("'; &%<>#{}|\\^~[]`/?:@=$+\",").find(c) == std::string_view::npos) out += c;
  return out;
}

std::string LettersAndDigitsOnly(std::string_view AText) {
  std::string out;
  for (const char c : AText)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
  return out;
}

std::string DoubleAmpersands(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  for (const char c : AText) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string InitialsOf(std::string_view AName) {
  std::string out;
  for (size_t i = 0; i < AName.size(); ++i)
    if (i == 0 || AName[i - 1] == ' ') out += AName[i];
  return out;
}

std::string DatabaseLetter(int32_t ATargetDB) {
  if (ATargetDB == 0 || ATargetDB == 1) return "P";
  if (ATargetDB == 2 || ATargetDB == 3) return "T";
  return "";
}
