#pragma once

#include <functional>

#include "common/persist/memory_stream.h"
#include "model/land/overseer_block_fields.h"
#include "support/legacy_bytes.h"

// A hand-made legacy block record of version AVersion: name "Old", growth rows as AGrowth writes them, pasture type 2,
// utilisation 1, priority set, AExtra crop records (count included), and (from 5141) two legacy paddocks of 12 and 8
// ha with initial cover 1500.
struct TLegacyBlockFields {
  int version;
  std::function<void(TLegacyBytes&)> growth;
  std::function<void(TLegacyBytes&, int)> crops = [](TLegacyBytes& b, int /*AVersion*/) { b.Int(0); };
};

inline TMemoryStream LegacyBlockBytes(const TLegacyBlockFields& F) {
  const int v = F.version;
  TLegacyBytes b;
  if (v > 6302) b.Int(0);
  b.Text("Old");
  if (v < 5150) b.Zeros(8);
  F.growth(b);
  b.Int(2);
  if (v >= 6336) b.Int(1);
  if (v < 5210) b.Zeros(4);
  b.Bool(true);
  F.crops(b, v);
  if (v > 5200) b.Int(0);  // nitrogen
  if (v >= 6408) b.Int(0);  // irrigation
  b.Int(0);  // constraints
  if (v < 5210)
    for (int i = 0; i < 24; ++i) b.Text("N").Int(1).Int(2).Int(3).Int(4);
  if (v > 5140) {
    b.Int(2);
    for (const float area : {12.0f, 8.0f}) {
      b.Text("Paddock").Single(area).Single(1500);
      if (v < 5450) b.Zeros(4);
      if (v > 5540) b.Bool(true);
      if (v > 5150) b.Bool(false).Int(0).Int(0);
    }
  }
  if (v > 6124) b.Single(0.8f).Single(70).Single(20);
  if (v > 6305) b.Int(0).Int(5).Int(6);
  if (v > 6361) {
    TOverseerBlockFields fields(nullptr);
    TMemoryStream stream;
    fields.WriteStream(stream);
    b.Append(stream);
  }
  if (v > 6370) b.Text("from the region");
  return b.Stream();
}
