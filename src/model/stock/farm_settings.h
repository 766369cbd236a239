#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoBoolean;

// A farm's four model switches. They are stored and undoable, but the readers the model uses answer fixed values, so
// every farm runs alike whatever it stores: ten-day parts, no fixed energy density, grazing mobs not valued, and
// overfeeding allowed in the demand results.
//
// Children: "FifteenDay", "FFixedMD", "GrazeOnValue"; OverFeed is not stored. There is no legacy form: the farm keeps
// the settings in its tagged stream only (its JSON leaves them out but still reads them).
class TFarmSettings : public TUndoObject {
  UNDO_CLASS(TFarmSettings, TUndoObject)
public:
  // All four false.
  explicit TFarmSettings(TUndoObject* AParent);
  ~TFarmSettings() override;

  // All four false.
  void Clear();
  // All four true: the farm calls it before a legacy or tagged read, which may store none or only some of them.
  void MakeCompatible();

  // The model's readers: fixed whatever is stored.
  bool GetFifteenDay() const { return false; }
  bool GetFixedMD() const { return false; }
  bool GetGrazeOnValue() const { return false; }
  bool GetOverFeed() const { return true; }

  // What is stored.
  bool GetStoredFifteenDay() const;
  bool GetStoredFixedMD() const;
  bool GetStoredGrazeOnValue() const;
  bool GetStoredOverFeed() const;

  // A differing value is stored (undoable) and every derived result of the farm is touched; an equal one does
  // nothing.
  void SetFifteenDay(bool AValue);
  void SetFixedMD(bool AValue);
  void SetGrazeOnValue(bool AValue);
  void SetOverFeed(bool AValue);

  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // OverFeed is no child, so these take it in themselves.
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  void SetSwitch(TUndoBoolean& ASwitch, bool AValue);

  std::unique_ptr<TUndoBoolean> FFifteenDay;
  std::unique_ptr<TUndoBoolean> FFixedMD;
  std::unique_ptr<TUndoBoolean> FGrazeOnValue;
  std::unique_ptr<TUndoBoolean> FOverFeed;
};
