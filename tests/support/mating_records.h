#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "common/day_number.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/old_mating.h"
// Found beside this header, also from the fuzz targets.
#include "fake_event_mob.h"
#include "legacy_bytes.h"
#include "test_farm.h"
#include "test_mating.h"

// The head of the inputs of the mating fuzz target and its seeds: byte 0 picks the record (0 a mating of the species
// stand-in, 1 a legacy mating record, 2 the dams' mating list) and the form (record x 3 + form: 0 legacy, 1 tagged, 2 JSON); byte 1 the file
// version (an index into MatingRecordVersions); byte 2 the setting: bits 0-1 the species (3 reads as sheep), bit 2 a
// long-term farm, bit 3 a mixed-age mob, bits 4-5 the years-back view (3 reads as 0). The record follows.
enum class TMatingRecordKind : uint8_t { Mating = 0, OldMating = 1, MatingList = 2 };
inline constexpr int MatingRecordKinds = 3;
enum class TMatingRecordForm : uint8_t { Legacy = 0, Tagged = 1, JSON = 2 };

// Every version at which the readers of the mating, its modules and numbers and the legacy record change.
inline constexpr uint16_t MatingRecordVersions[] = {
    5500, 5540, 5541, 5565, 5566, 5567, 6118, 6119, 6121, 6125, 6128, 6129, 6130, 6131, 6132, 6133, 6205, 6206, 6207,
    6300, 6303, 6305, 6308, 6377, 6402, 6403, 7009, 7010, ProgramVersion,
    // Where the mating list's reader changes besides.
    6117, 6122, 6135, 6136};

inline uint8_t MatingRecordHeadByte(TMatingRecordKind AKind, TMatingRecordForm AForm) {
  return static_cast<uint8_t>(static_cast<int>(AKind) * 3 + static_cast<int>(AForm));
}

inline uint8_t MatingRecordVersionByte(uint16_t AVersion) {
  for (size_t i = 0; i < std::size(MatingRecordVersions); ++i)
    if (MatingRecordVersions[i] == AVersion) return static_cast<uint8_t>(i);
  return MatingRecordVersionByte(ProgramVersion);
}

inline uint16_t MatingRecordVersionOf(uint8_t AByte) {
  return MatingRecordVersions[AByte % std::size(MatingRecordVersions)];
}

// A legacy mating record of a version from 6129 on, laid out by the reader's version steps: no numbers, modules with
// the given overrides (form and amount) and no actuals.
struct TMatingRecordSpec {
  int Version;
  uint8_t MateField = 0;
  float MateAmount = -1;
  uint8_t BirthField = 0;
  float BirthAmount = -1;
  uint8_t WeanField = 0;
  float WeanAmount = -1;
  float WtFemaleUser = 0, WtMaleUser = 0;
  bool Compatibility = false;
  int32_t FarmIQ = 0;
  bool Mated = false;   // the mated byte of the layouts before 6206
  double MateDate = 0;  // 16 April 2021 when 0
};

inline TMemoryStream MatingRecordOf(const TMatingRecordSpec& ASpec) {
  const int v = ASpec.Version;
  TLegacyBytes b;
  if (v > 6302) b.Zeros(4);
  if (v > 6206) {
    b.Int(-1).Single(-1);
    for (int i = 0; i < 5; ++i) b.Int(-1);
    b.Int(-1);
    for (int i = 0; i < 5; ++i) b.Int(-1);
    b.Int(-1).Single(-1);
  }
  // Mate.
  if (v > 6129) b.Byte(brRomney);
  if (v > 6132 && v < 6207) b.Int(190).Single(63);
  b.Single(ASpec.MateAmount).Byte(ASpec.MateField);
  if (v > 6307) b.Single(-1);
  // Scan.
  if (v > 6131) b.Bool(false);
  b.Int(5).Int(3).Int(100).Int(80).Double(EncodeDate(2021, 7, 1));
  // Birth.
  if (v > 6132) b.Int(0).Double(EncodeDate(2021, 10, 25));
  b.Single(ASpec.BirthAmount).Byte(ASpec.BirthField);
  if (v > 6307) b.Int(-1);
  if (v >= 7010) b.Bool(true).Int(ASpec.FarmIQ).Bool(true);
  // Wean.
  if (v > 6132) b.Int(0);
  b.Int(-1).Int(-1).Single(ASpec.WeanAmount).Byte(ASpec.WeanField);
  if (v > 6307) b.Int(-1).Single(-1).Single(-1);
  if (v >= 6130)
    b.Single(50);
  else
    b.Zeros(4);
  b.Single(ASpec.WtFemaleUser).Single(ASpec.WtMaleUser);
  if (v >= 6305) b.Single(0.2f).Single(0.2f);
  if (v > 6376) b.Bool(true);
  // The mating's own fields.
  b.Int(90);
  if (v > 6118 && v < 6133) b.Zeros(8);
  if (v < 6206) b.Bool(ASpec.Mated);
  b.Double(ASpec.MateDate != 0 ? ASpec.MateDate : EncodeDate(2021, 4, 16));
  if (v < 6133) b.Int(190).Single(63);
  if (v >= 6403) b.Bool(ASpec.Compatibility);
  return b.Stream();
}


// Version 6128: the modules are not in the record; the mating's old inline fields hold their values (no scan date).
inline TMemoryStream MatingRecordOf6128() {
  TLegacyBytes b;
  b.Int(92).Zeros(8).Bool(true).Double(EncodeDate(2021, 4, 16));
  b.Int(190).Single(63);                                           // user mating count and weight
  b.Double(0).Zeros(1).Zeros(5).Int(2).Int(40).Int(120).Int(30);   // no scan date; Number0..3
  b.Single(2.6f);                                                  // breeding efficiency
  b.Single(12).Single(26).Single(29).Single(4);                    // tail loss, wean weights, wean loss
  b.Single(28);                                                    // one mean wean weight
  b.Int(3).Int(-1);                                                // destinations
  b.Int(0).Int(0).Single(0);                                       // nothing further
  return b.Stream();
}

// A mating record of the layout of 6119 to 6121: lactation days, the dropped 8 bytes, the mated byte, the mate date,
// the user mating count and weight, then the old inline fields with the weaning destinations.
inline TMemoryStream MatingRecordOf6119(double AMateDate, int32_t AFemale, int32_t AMale) {
  TLegacyBytes b;
  b.Int(90).Zeros(8).Bool(true).Double(AMateDate).Int(190).Single(63);
  b.Double(0).Zeros(6).Int(2).Int(40).Int(120).Int(30);    // no scan date; Number0..3
  b.Single(0).Zeros(8);                                     // breeding efficiency; dropped
  b.Single(0).Single(26).Single(29).Single(0).Single(28);  // tail loss, wean weights, wean loss, mean wean weight
  b.Int(AFemale).Int(AMale);
  return b.Stream();
}

// A legacy mating record of a file below 5541: dam wean weight, exists byte, mate and wean half-month codes.
inline TMemoryStream OldMatingRecordOf5540(bool AExists, int32_t AMateCode) {
  TLegacyBytes b;
  b.Single(60).Bool(AExists).Int(AMateCode).Single(52).Int(22).Zeros(4);
  return b.Stream();
}

// A legacy mating record of version 5566 (no AdjustWeanPct, no MateWeeks, 4 trailing bytes) or 5567 and later.
inline TMemoryStream OldMatingRecordOf(int AVersion) {
  TLegacyBytes b;
  b.Single(1.5f);
  if (AVersion > 5566) b.Single(0.8f);
  b.Single(60).Bool(true).Bool(false).Int(8).Single(52);
  if (AVersion > 5566) b.Single(5);
  b.Int(22);
  if (AVersion < 5567) b.Zeros(4);
  return b.Stream();
}

// A farm with a run from July 2020 for twelve months, a list of two mobs (the dams and a weaning destination) and one
// record under the dams: a mating of the species the setting names, a legacy mating record beside a mating to
// convert it into, or the dams' mating list (the dams of that species). A new mating reads a setting: a settings store must be installed.
class TMatingRecordHolder {
public:
  explicit TMatingRecordHolder(TMatingRecordKind AKind, uint8_t ASetting = 0) : FKind(AKind) {
    Cal.GetRun().SetStart1Code(202007);
    Cal.GetRun().SetCount(12);
    Cal.GetDisplay().SetStart1Code(202007);
    Cal.GetDisplay().SetCount(12);
    Farm.Cal = &Cal;
    Farm.LongTerm = (ASetting & 4) != 0;
    Mobs = std::make_unique<TUndoList>(&Farm, &TFakeEventMob::ClassInfo());
    Mob = static_cast<TFakeEventMob*>(Mobs->AddItem());
    Mob->SetName("Ewes");
    Mob->MixedAge = (ASetting & 8) != 0;
    Destination = static_cast<TFakeEventMob*>(Mobs->AddItem());
    Destination->SetName("Hoggets");
    const int species = ASetting & 3;
    Mating = std::make_unique<TTestMating>(Mob, species == 3 ? spSheep : static_cast<TSpecies>(species));
    if (AKind == TMatingRecordKind::OldMating) Old = std::make_unique<TOldMating>(Mob);
    if (AKind == TMatingRecordKind::MatingList) Mob->Species = species == 3 ? spSheep : static_cast<TSpecies>(species);
  }
  TMatingRecordHolder(const TMatingRecordHolder&) = delete;
  TMatingRecordHolder& operator=(const TMatingRecordHolder&) = delete;

  TUndoObject& Record() const {
    if (FKind == TMatingRecordKind::OldMating) return *Old;
    if (FKind == TMatingRecordKind::MatingList) return Mob->Matings();
    return *Mating;
  }

  TCalendar Cal{nullptr};
  TTestFarm Farm;
  std::unique_ptr<TUndoList> Mobs;
  TFakeEventMob* Mob = nullptr;
  TFakeEventMob* Destination = nullptr;
  std::unique_ptr<TTestMating> Mating;
  std::unique_ptr<TOldMating> Old;

private:
  TMatingRecordKind FKind;
};
