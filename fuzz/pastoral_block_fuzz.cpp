// A list of pastoral blocks read from outside bytes in each stored form at the file versions the block's legacy
// reader tells apart, then resolved and written again in every form (also in the older layout), with its periods
// filled and its lazy values read. The input's head: a byte whose remainder by 3 picks the form (0 legacy, 1 tagged,
// 2 JSON), then a byte picking the file version from PastoralBlockVersions (its remainder by their count). Only the
// read error may escape; anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "../tests/support/pastoral_block_scene.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/land/cover_log.h"
#include "model/periods/land_period_list_set.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(pastoral_block)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  const int form = data[0] % 3;
  TPastoralBlockScene scene;
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    TStreamVersionGuard version(PastoralBlockVersions[data[1] % std::size(PastoralBlockVersions)]);
    if (form == 0) scene.FBlocks.ReadStream(stream);
    if (form == 1) scene.FBlocks.ReadStream2(stream);
    if (form == 2) scene.FBlocks.ReadJSON(stream);
  } catch (const TReadError&) {
    return 0;
  }
  for (int i = 0; i < scene.FBlocks.GetCount(); ++i) {
    auto& block = static_cast<TPastoralBlock&>(*scene.FBlocks.GetBlock(i));
    block.ResolvePastureType();
    block.GetInitialPctGreen();
    block.GetInitialPctStem();
    block.GetInitialCover();
    block.GetLandPeriodAreas();
    block.GetDenom('G', TPastoralBlockScene::Day(2024, 1, 1), TPastoralBlockScene::Day(2024, 12, 31), -1);
    block.GetModelPeriods2().Count();
    block.GetStockPeriods().Count();
    block.GetDisplayEndCover(202403, 3);
  }
  TMemoryStream out;
  scene.FBlocks.WriteStream(out);
  {
    TLegacyLayoutGuard layout(false, false, true);
    scene.FBlocks.WriteStream(out);
  }
  scene.FBlocks.WriteStream2(out);
  scene.FBlocks.WriteJSON(out, "", "", "", "");
  scene.FBlocks.WriteXML(out, "Root", "", "");
  return 0;
}
