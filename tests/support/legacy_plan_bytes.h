#pragma once

#include <cstdint>
#include <string>

#include "common/persist/memory_stream.h"
#include "support/legacy_bytes.h"

// The pastoral part of a plan's legacy record of file version AVersion for a plan without pastoral blocks: the empty
// block list, then the actual end covers those versions carried (twelve singles for 6112-6135, an empty series for
// 6136-6383).
inline TMemoryStream NoPastoralBlocks(int AVersion) {
  TLegacyBytes bytes;
  bytes.Int(0);
  if (AVersion >= 6112 && AVersion <= 6135)
    bytes.Zeros(12 * 4);
  else if (AVersion >= 6136 && AVersion <= 6383)
    bytes.Int(0);
  return bytes.Stream();
}

// A dressing-out table in the layout of files up to 6130: a name, then the percentages, lower and upper bounds of
// the lamb, bull and hind items, six each; ALambPct is the lamb's percentage of every range.
inline TLegacyBytes OldDressingOut(float ALambPct) {
  TLegacyBytes bytes;
  bytes.Text("");
  TMemoryStream pct;
  for (float value : {ALambPct, 50.0f, 60.0f})
    for (int i = 0; i < 6; ++i) pct.WriteSingle(value);
  bytes.Append(pct);
  for (int bound = 0; bound < 2; ++bound)
    for (int item = 0; item < 3; ++item)
      for (int i = 0; i < 6; ++i) bytes.Int(10 * (i + bound));
  return bytes;
}

// A feed record of files before 6394: no leading integer, nothing after the surplus switch; classes numbered as then
// (2 was a forage crop). Bales of 300 kg at 85 % DM costing 30 each, a cash price of 60, 5 on hand at the start,
// surplus sold.
inline void AppendOldFeed(TLegacyBytes& ABytes, const std::string& AName, uint8_t AClass, float AMD) {
  ABytes.Text(AName).Text("bales").Single(300).Single(85).Single(AMD).Single(30).Single(0).Single(0).Single(60);
  ABytes.Byte(AClass).Bool(true).Single(5).Bool(true);
}

// The farm's feed list as plans before 6112 carry it: "Hay" (conserved, 9 MJ ME/kg DM), the default feed 0.
inline TLegacyBytes OldFeeds() {
  TLegacyBytes bytes;
  bytes.Int(1);
  AppendOldFeed(bytes, "Hay", 0, 9);
  return bytes.Int(0);
}

inline TLegacyBytes NoOldFeeds() { return TLegacyBytes().Int(0).Int(0); }
