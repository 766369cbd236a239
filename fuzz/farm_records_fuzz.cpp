// The farm's small records read from outside bytes in each stored form, then written again. The first byte picks the
// record (its value divided by 3) and the form (its remainder: 0 legacy, 1 tagged, 2 JSON). Only the read error may
// escape; anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/corp_farm.h"
#include "model/core/corvith_info.h"
#include "model/core/farm_context.h"
#include "model/core/target_cover_info.h"

namespace {

std::unique_ptr<TUndoObject> MakeRecord(int AKind) {
  switch (AKind) {
    case 0:
      return std::make_unique<TFarmContext>(nullptr);
    case 1:
      return std::make_unique<TCorpFarm>(nullptr);
    case 2:
      return std::make_unique<TCorvithInfo>(nullptr);
    default:
      return std::make_unique<TTargetCoverInfo>(nullptr);
  }
}

constexpr int kKinds = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int kind = (data[0] / 3) % kKinds;
  std::unique_ptr<TUndoObject> record = MakeRecord(kind);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 3) {
      case 0:
        record->ReadStream(stream);
        break;
      case 1:
        record->ReadStream2(stream);
        break;
      default:
        record->ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
    return 0;
  }
  TMemoryStream out;
  record->WriteStream(out);
  record->WriteStream2(out);
  record->WriteJSON(out, "", "", "", "");
  record->WriteXML(out, "Root", "", "");
  if (auto* context = dynamic_cast<TFarmContext*>(record.get())) {
    context->GetRegionName();
    context->GetDistrictName();
  }
  return 0;
}
