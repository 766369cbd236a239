#pragma once

#include <string>

class TAllocation;

// What the farm core asks of a block of a plan (pastoral, forestry or undeveloped): its name, its area as the farm
// tree shows it, and its allocation to farmlets. The block classes implement it; tests use fakes. A block that is a
// store object answers GetName with one override, which serves both bases.
class TBlockQuery {
public:
  virtual ~TBlockQuery() = default;
  virtual std::string GetName() const = 0;
  virtual std::string GetAreaAsString() const = 0;
  virtual TAllocation& GetAllocation() = 0;
};
