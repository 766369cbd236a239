/*
 * Reads numbers out of a record's texts on demand. Text that yields no number, or one that is too
 * large, reads as 0 instead of raising, so 0 also stands for no value.
 */
#include "import/covers/csv_record.h"

#include <cmath>

#include "common/persist/read_error.h"
#include "common/persist/value_text.h"
#include "common/text/text_utils.h"

namespace {

bool IsCoverDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t TCSVRecord::GetPaddockNumber() const {
  // Steps back over the trailing digits: for "River 12" start ends at index 6 and "12" is read.
  size_t start = PaddockName.size();
  while (start > 0 && IsCoverDigit(PaddockName[start - 1])) --start;
  if (start == PaddockName.size()) return 0;
  try {
    return DigitsToInt(std::string_view(PaddockName).substr(start));
  } catch (const TConvertError&) {
    return 0;
  }
}

int32_t TCSVRecord::GetCoverAsInt() const {
  // A decimal part is dropped, not run into the whole part: "2100.5" is 2100 kg DM/ha, not 21005.
  const std::string_view whole = std::string_view(Cover).substr(0, Cover.find('.'));
  try {
    return DigitsToInt(whole);
  } catch (const TConvertError&) {
    return 0;
  }
}

int32_t TCSVRecord::GetDateAsInt() const {
  try {
    return static_cast<int32_t>(std::floor(value_text::ParseDate(Date)));
  } catch (const TReadError&) {
    return 0;
  }
}
