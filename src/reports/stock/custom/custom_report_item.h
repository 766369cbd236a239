#pragma once

class TFarmObject;

// One block of rows of the custom report: the farm block (its object the plan) or a mob's block (the mob), with as
// many rows as the template had selected and enabled fields for that kind when the report was filled. A suppressed
// block counts for no rows.
class TCustomReportItem {
public:
  TCustomReportItem(TFarmObject* AFarmOrMob, int ARowCount, bool AIsMob)
      : FFarmOrMob(AFarmOrMob), FIsMob(AIsMob), FRowCount(ARowCount) {}

  TFarmObject* GetFarmOrMob() const { return FFarmOrMob; }
  bool GetIsMob() const { return FIsMob; }
  int GetRowCount() const { return FRowCount; }
  bool GetSuppressed() const { return FSuppressed; }
  void SetSuppressed(bool AValue) { FSuppressed = AValue; }

private:
  TFarmObject* FFarmOrMob;  // the model's; the report is filled again before the model frees it
  bool FIsMob;
  int FRowCount;
  bool FSuppressed = false;
};
