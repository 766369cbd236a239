#pragma once

// The farm's small records as the farm_records fuzz target and its seed writer see them. An input is a kind byte
// (the record: its value divided by 3, modulo FarmRecordKinds; the form: its remainder, 0 legacy, 1 tagged, 2 JSON),
// a version byte (an index into FarmRecordVersions, modulo its size: the file version the legacy readers consult)
// and the bytes of the record.
#include <cstdint>
#include <iterator>
#include <memory>

#include "model/core/contact_list.h"
#include "model/core/corp_farm.h"
#include "model/core/corvith_info.h"
#include "model/core/farm_context.h"
#include "model/core/forecast.h"
#include "model/core/ostmere_person.h"
#include "model/core/target_cover_info.h"
#include "model/core/tovrel_header.h"

enum class TFarmRecordKind { Context, Corp, Corvith, Cover, Person, Forecast, Header, Contacts };
inline constexpr int FarmRecordKinds = 8;

enum class TFarmRecordForm { Legacy, Tagged, JSON };

// The thresholds of the version-dependent readers, and versions past them all.
inline constexpr uint16_t FarmRecordVersions[] = {5574, 5575, 5576, 5577, 5578, 5601, 5602, 5605,
                                                  5606, 5607, 6135, 6136, 7011, 8002};

inline std::unique_ptr<TUndoObject> MakeFarmRecord(TFarmRecordKind AKind) {
  switch (AKind) {
    case TFarmRecordKind::Context:
      return std::make_unique<TFarmContext>(nullptr);
    case TFarmRecordKind::Corp:
      return std::make_unique<TCorpFarm>(nullptr);
    case TFarmRecordKind::Corvith:
      return std::make_unique<TCorvithInfo>(nullptr);
    case TFarmRecordKind::Cover:
      return std::make_unique<TTargetCoverInfo>(nullptr);
    case TFarmRecordKind::Person:
      return std::make_unique<TOstmerePerson>(nullptr);
    case TFarmRecordKind::Forecast:
      return std::make_unique<TForecast>(nullptr);
    case TFarmRecordKind::Contacts:
      return std::make_unique<TContactList>(nullptr);
    case TFarmRecordKind::Header:
      break;
  }
  return std::make_unique<TTovrelHeader>(nullptr);
}

inline uint8_t FarmRecordKindByte(TFarmRecordKind AKind, TFarmRecordForm AForm) {
  return static_cast<uint8_t>(static_cast<int>(AKind) * 3 + static_cast<int>(AForm));
}

// The index of AVersion in FarmRecordVersions; the last one when it is not there.
inline uint8_t FarmRecordVersionByte(uint16_t AVersion) {
  for (size_t i = 0; i < std::size(FarmRecordVersions); ++i)
    if (FarmRecordVersions[i] == AVersion) return static_cast<uint8_t>(i);
  return static_cast<uint8_t>(std::size(FarmRecordVersions) - 1);
}
