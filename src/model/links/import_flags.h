#pragma once

// What the last downloads applied to a plan: covers and paddocks from the cloud service. A plain pair of flags,
// neither undoable nor stored; every plan owns one, false when made and after Clear.
class TImportFlags {
public:
  bool GetCovers() const { return FCovers; }
  void SetCovers(bool AValue) { FCovers = AValue; }
  bool GetPaddocks() const { return FPaddocks; }
  void SetPaddocks(bool AValue) { FPaddocks = AValue; }
  void Clear() {
    FCovers = false;
    FPaddocks = false;
  }

private:
  bool FCovers = false;
  bool FPaddocks = false;
};
