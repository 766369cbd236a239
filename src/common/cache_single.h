#pragma once

// One lazily computed float with a validity flag. The caller's protocol: when Intact, use Value; otherwise compute,
// store Value and set Intact; Touch when the inputs change. Never stored.
class TCacheSingle {
public:
  float GetValue() const { return FValue; }
  void SetValue(float AValue) { FValue = AValue; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AIntact) { FIntact = AIntact; }

  void Touch() {
    FIntact = false;
    FValue = 0;
  }

private:
  float FValue = 0;
  bool FIntact = false;
};
