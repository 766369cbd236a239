#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/feed/ration.h"
#include "model/finance/contract.h"
#include "model/stock/breed_object.h"
#include "model/stock/breed_type.h"
#include "model/stock/corp_mob_list.h"
#include "model/stock/dest_mob_list.h"
#include "model/stock/mob.h"
#include "model/stock/old_purchase.h"
#include "model/stock/old_sale.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "model/stock/ownership.h"
#include "support/legacy_bytes.h"

// The length of what a legacy reader takes from a stream of zeros at the current stream version: an empty record of
// that version (no items, empty texts, zero values).
inline size_t EmptyRecordSize(const std::function<void(TMemoryStream&)>& ARead) {
  TMemoryStream zeros(std::vector<uint8_t>(8192, 0));
  ARead(zeros);
  return zeros.Position();
}

// A mob's legacy record of an older file, laid out by the version's read steps. Composite members are empty records
// of the version (measured on AScratch, a mob of the same species that the measuring fills with empty records).
struct TOldMob {
  int Version = ProgramVersion;
  std::string Name = "Ewes";
  uint8_t Dam = brRomney, Sire = brRomney, Sex = sxEwe, Category = 0;
  std::array<float, 24> Gains{};  // as many as the version holds
  bool GrazedOn = false;
  float GrazePrice = 0;
  bool MixedAge = true;
  int32_t WeaningNumber = 0;
  bool WeanedThisYear = false;
  float DeathPct = 0;
  uint8_t OwnershipCode = 255, Ownership = osNormal, ContractType = ctByAge;
  int32_t Contract = -1;
  // Files before 5560: the half-monthly sales and purchases (half-month 1 to 24 → text form); before 5561 the opening
  // purchase.
  std::map<int, std::string> Sales = {}, Purchases = {};
  std::string Opening = {};
};

// The legacy bytes of an old sale or purchase record given by its text form, written at the current stream version.
template <class TRecord>
TLegacyBytes OldRecordBytes(TMob& AScratch, const std::string& AText) {
  TRecord record(&AScratch);
  if constexpr (std::is_same_v<TRecord, TOldPurchase>) record.SetUnitsPerBin(1);
  if (!AText.empty()) record.SetAsString(AText);
  TMemoryStream stream;
  record.WriteStream(stream);
  return TLegacyBytes().Append(stream);
}

inline TLegacyBytes OldHalfMonths(TMob& AScratch, const std::map<int, std::string>& ATexts, bool ASales) {
  TLegacyBytes b;
  for (int h = 1; h <= 24; ++h) {
    const auto it = ATexts.find(h);
    const std::string text = it == ATexts.end() ? "" : it->second;
    b.Append((ASales ? OldRecordBytes<TOldSale>(AScratch, text) : OldRecordBytes<TOldPurchase>(AScratch, text)).Stream());
  }
  return b;
}

inline TLegacyBytes OldMobBytes(TMob& AScratch, const TOldMob& AMob) {
  const int v = AMob.Version;
  const TStreamVersionGuard version(static_cast<uint16_t>(v));
  const auto empty = [](const std::function<void(TMemoryStream&)>& ARead) { return EmptyRecordSize(ARead); };
  TLegacyBytes b;
  if (v > 6302) b.Int(0);
  if (v >= 6339) {
    TMonthlyString names(nullptr);
    names.SetByCode(202007, AMob.Name);
    TMemoryStream stream;
    names.WriteStream(stream);
    b.Append(stream);
  } else if (v >= 6203) {
    b.Int(1).Int(202007).Text(AMob.Name);  // entries without a sub-code
  } else {
    b.Text(AMob.Name);
  }
  b.Byte(AMob.Dam).Byte(AMob.Sire);
  if (v < 5560) b.Zeros(9);
  b.Byte(AMob.Sex);
  if (v >= 6132) b.Byte(AMob.Category).Bool(false);
  if (v < 5560) b.Append(OldHalfMonths(AScratch, AMob.Sales, true).Stream());
  if (v < 6136) {
    for (int i = 0; i < (v >= 6120 ? 12 : 24); ++i) b.Single(AMob.Gains[static_cast<size_t>(i)]);
  } else {
    b.Zeros(empty([&](TMemoryStream& s) { AScratch.GetLegacyBwg().ReadStream(s); }));
  }
  if (v > 6212 && v < 6300) b.Bool(AMob.GrazedOn).Single(AMob.GrazePrice);
  if (v > 6127) b.Bool(true);
  if (v > 6381) b.Bool(false);
  if (v > 6403) b.Bool(false);
  b.Bool(AMob.MixedAge);
  if (v > 6308) b.Byte(0);
  if (v > 6309) b.Int(0);
  if (v > 6379) b.Int(0);
  if (v > 6372) b.Zeros(empty([&](TMemoryStream& s) { AScratch.GetCorpMobs().ReadStream(s); }));
  if (v < 6120) b.Int(AMob.WeaningNumber);
  b.Zeros(empty([&](TMemoryStream& s) { AScratch.GetMatings()->ReadStream(s); }));
  if (v < 5561) b.Append(OldRecordBytes<TOldPurchase>(AScratch, AMob.Opening).Stream());
  if (v < 6122)
    for (int h = 1; h <= TMob::kRationCount; ++h)
      b.Zeros(empty([&](TMemoryStream& s) { AScratch.GetRation(h).ReadStream(s); }));
  b.Int(0);
  if (v < 5560) b.Append(OldHalfMonths(AScratch, AMob.Purchases, false).Stream());
  b.Bool(AMob.WeanedThisYear).Int(0);
  if (v < 6109) b.Single(AMob.DeathPct);
  if (v < 6120) b.Zeros(24 * 4);
  if (v > 5120 && v < 6112) b.Zeros(4);
  if (v > 5170) b.Single(1);
  if (v == 5540) b.Zeros(4);
  if (v > 5540 && v < 5567) b.Zeros(8);
  if (v > 5547) b.Byte(osNone).Int(-1);
  if (v > 5556) b.Zeros(empty([&](TMemoryStream& s) { AScratch.GetEvents().ReadStream(s); }));
  if (v > 6299) {
    b.Byte(AMob.OwnershipCode);
    if (AMob.OwnershipCode >= 8) b.Byte(AMob.Ownership).Byte(AMob.ContractType);
    b.Int(AMob.Contract);
  }
  if (v > 6305) b.Bool(false).Int(0).Int(0);
  if (v > 6322)
    for (int i = 0; i < 3; ++i)
      b.Zeros(empty([&](TMemoryStream& s) { AScratch.GetCalvingMobCowsNotUsed().ReadStream(s); }));
  if (v > 6378) b.Text("");
  if (v > 6405) b.Text("").Text("");
  if (v > 7001) {
    b.Int(0);
    if (v > 7006) b.Int(0);
  }
  return b;
}
