#include "common/palette.h"

namespace {

int32_t actualDataColor = kDefaultActualDataColor;
int32_t inactiveCaptionColor = kDefaultInactiveCaptionColor;

}  // namespace

int32_t GetActualDataColor() { return actualDataColor; }

void SetActualDataColor(int32_t AColor) { actualDataColor = AColor; }

int32_t GetInactiveCaptionColor() { return inactiveCaptionColor; }

void SetInactiveCaptionColor(int32_t AColor) { inactiveCaptionColor = AColor; }
