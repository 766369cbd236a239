/*
 * Measures text through Qt and keeps the results in one map shared by widths and heights. A
 * request builds a key from the face, pixel size and style, looks it up, and on a miss builds the
 * QFont, measures and stores the number. The map and the counter have no locking, so calls must
 * stay on one thread.
 */
#include "platform/canvas/qt/qt_text_measurer.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <unordered_map>

namespace {

uint64_t GMeasureCount = 0;

// The cache key of a font at a ppi, with a text or without (for heights).
std::string FontKey(const TFont& AFont, int APixelsPerInch) {
  // Keyed by pixel size, not by points and ppi, so 12 points at 96 ppi and 6 at 192 (both 16
  // pixels) share entries.
  std::string key = AFont.Name;
  key += '\x1F';
  key += std::to_string(FontPixelSize(AFont.Size, APixelsPerInch));
  key += AFont.Bold ? 'B' : '-';
  key += AFont.Italic ? 'I' : '-';
  key += AFont.Underline ? 'U' : '-';
  key += '\x1F';
  return key;
}

// Bounded so that a long session measuring ever new texts does not grow without end.
constexpr size_t kMaxEntries = 50000;

std::unordered_map<std::string, int>& Cache() {
  static std::unordered_map<std::string, int> cache;
  return cache;
}

int Remember(std::string AKey, int AValue) {
  auto& cache = Cache();
  // Drops the whole cache, not the oldest entries; later requests measure again.
  if (cache.size() >= kMaxEntries) cache.clear();
  cache.emplace(std::move(AKey), AValue);
  return AValue;
}

}  // namespace

QFont MakeQFont(const TFont& AFont, int APixelsPerInch) {
  QFont font(QString::fromStdString(AFont.Name));
  // Qt rejects a pixel size of zero or less.
  font.setPixelSize(std::max(1, FontPixelSize(AFont.Size, APixelsPerInch)));
  font.setBold(AFont.Bold);
  font.setItalic(AFont.Italic);
  font.setUnderline(AFont.Underline);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

int CachedTextWidth(const TFont& AFont, int APixelsPerInch, const std::string& AText) {
  // An empty text would give the very key CachedTextHeight uses, and so could return a height as a
  // width.
  if (AText.empty()) return 0;
  std::string key = FontKey(AFont, APixelsPerInch) + AText;
  const auto found = Cache().find(key);
  if (found != Cache().end()) return found->second;
  ++GMeasureCount;
  const QFontMetrics metrics(MakeQFont(AFont, APixelsPerInch));
  return Remember(std::move(key), metrics.horizontalAdvance(QString::fromStdString(AText)));
}

int CachedTextHeight(const TFont& AFont, int APixelsPerInch) {
  std::string key = FontKey(AFont, APixelsPerInch);
  const auto found = Cache().find(key);
  if (found != Cache().end()) return found->second;
  ++GMeasureCount;
  const QFontMetrics metrics(MakeQFont(AFont, APixelsPerInch));
  return Remember(std::move(key), metrics.height());
}

uint64_t TextMeasureCount() { return GMeasureCount; }

int TQtTextMeasurer::TextWidth(const std::string& AText) const {
  return CachedTextWidth(FFont, FPixelsPerInch, AText);
}
