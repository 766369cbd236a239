#pragma once

// What a mob class asks of the mob that owns it: a change to the class (breeds, sex, category, breeding flag) puts
// the mob's cached mature live weights out of date.
class TMobClassOwner {
public:
  virtual ~TMobClassOwner() = default;
  virtual void TouchMatureLwts() = 0;
};
