#include "common/palette.h"

namespace {

int32_t actualDataColor = kDefaultActualDataColor;

}  // namespace

int32_t GetActualDataColor() { return actualDataColor; }

void SetActualDataColor(int32_t AColor) { actualDataColor = AColor; }
