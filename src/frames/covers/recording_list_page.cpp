/*
 * Works out how many rows fit on a page, how the paddocks are shared among pages, and which
 * paddock, total or colour belongs to a cell.
 */
#include "frames/covers/recording_list_page.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/system_colors.h"

int32_t TRecordingListPage::GetPaddockID(int AC, int AR) const {
  const int32_t p = Position(AC, AR);
  return p < Count ? First + p : -1;
}

bool TRecordingListPage::GetIsTotalRow(int AC, int AR) const { return Position(AC, AR) == Count; }

// With Fields 5 and Rows 40, column 7 lies in group 1 and needs a Count of at least 40. Equality
// is enough because the total takes the position after the last paddock.
bool TRecordingListPage::GetNeedsColHeader(int AC) const { return Count >= AC / Fields * Rows; }

TColour TRecordingListPage::GetCellColor(int AC, int AR) const {
  return Position(AC, AR) < Count && AR % 2 == 0 ? RGBColor(245, 245, 245) : clWhite;
}

int32_t RecordingListRows(int APageHeight, double APixelsPerPoint) {
  // Written as a negated comparison so that NaN also ends up at one row.
  if (!(APixelsPerPoint > 0)) return 1;
  // A height of 842 at 1 pixel per point gives floor(777 / 13) = 59, hence 58 rows.
  const double e = std::floor((APageHeight - 39 * APixelsPerPoint - 26 * APixelsPerPoint) / (13 * APixelsPerPoint));
  if (!(e > 2)) return 1;
  return static_cast<int32_t>(std::min(e - 1, 1.0e6));
}

std::vector<TRecordingListPage> RecordingListPages(int32_t APaddocks, int32_t ARows) {
  std::vector<TRecordingListPage> pages;
  int32_t start = 0;
  // The body runs before the test, so an empty list still gets one page.
  do {
    TRecordingListPage page;
    page.First = start;
    page.Rows = std::max(ARows, 1);
    page.Count = std::min(std::max(APaddocks - start, 0), page.GetMaxCount());
    start += page.Count;
    pages.push_back(page);
  } while (start < APaddocks);
  return pages;
}
