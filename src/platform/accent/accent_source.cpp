/*
 * Holds one program-wide pointer to the accent source without owning it. While it is null, callers
 * get a static source that answers none.
 */
#include "platform/accent/accent_source.h"

namespace {

class TNoAccentSource : public TAccentSource {
public:
  std::optional<uint32_t> ColorizationColor() const override { return std::nullopt; }
};

TAccentSource* GAccentSource = nullptr;

}  // namespace

TAccentSource& GetAccentSource() {
  static TNoAccentSource none;
  return GAccentSource ? *GAccentSource : none;
}

void SetAccentSource(TAccentSource* ASource) { GAccentSource = ASource; }
