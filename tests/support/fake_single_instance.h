#pragma once

#include "platform/instance/single_instance.h"

// A single-instance name whose other holder is set by the test: OtherRunning says whether another copy holds it.
class TFakeSingleInstance : public TSingleInstance {
public:
  bool OtherRunning = false;

  bool OtherInstanceRunning() const override { return OtherRunning; }
  bool Claim() override {
    if (OtherRunning) return false;
    FClaimed = true;
    return true;
  }
  void Release() override { FClaimed = false; }
  bool Claimed() const override { return FClaimed; }

private:
  bool FClaimed = false;
};
