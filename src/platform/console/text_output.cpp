/*
 * Hands the collected text's bytes to the target in one call.
 */
#include "platform/console/text_output.h"

#include <cstdint>
#include <span>

void TTextOutput::Close() {
  FTarget.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(FText.data()), FText.size()));
}
