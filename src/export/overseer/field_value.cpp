/*
 * Reads a caption as a number, with an explicit 0 on failure, so the result never depends on what
 * a failed parse leaves behind.
 */
#include "export/overseer/field_value.h"

#include "common/number_format.h"

double TFieldValue::AsFloat() const {
  double value = 0;
  return TryParseNumber(Caption, value) ? value : 0;
}
