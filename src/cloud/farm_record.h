#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cloud/model_record.h"
#include "common/persist/undo_date13.h"

// One cloud farm as the service lists it, with its models. Plain, not stored, replaced by the next listing.
class TFarmRecord {
public:
  explicit TFarmRecord(bool AIsDairy) : IsDairy(AIsDairy), CreatedOn(nullptr) {}

  int Count() const { return static_cast<int>(FList.size()); }
  TModelRecord& GetModel(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  TModelRecord& Add() { return *FList.emplace_back(std::make_unique<TModelRecord>()); }
  void Clear() { FList.clear(); }

  int32_t ID = 0;
  std::string Name;
  bool IsTarnwick = false;
  int32_t PriceFileCode = 0;
  bool Active = true;
  bool IsDairy;
  int32_t UserRole = 0;
  int32_t Subscription = 0;  // the service's level code, kept as it stands
  float EstArea = 0;         // ha
  std::string GSTNumber;
  bool ISReal = false;
  int32_t RegionCode = 0;  // region * 100 + district
  TUndoDate13 CreatedOn;
  int32_t CreatedBy = 0;

  int32_t RegionID() const { return RegionCode / 100; }
  int32_t DistrictID() const { return RegionCode % 100; }

private:
  std::vector<std::unique_ptr<TModelRecord>> FList;
};
