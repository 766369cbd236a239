#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoSingle;

// One week of a submission pattern: the percentage of the cows submitted for mating that week and whether its matings
// are by artificial insemination. Children (tagged id = index): AI 0, Pct 1. Legacy record: AI (1 byte), Pct (4).
class TSubmissionWeek : public TUndoObject {
  UNDO_CLASS(TSubmissionWeek, TUndoObject)
public:
  explicit TSubmissionWeek(TUndoObject* AParent);
  ~TSubmissionWeek() override;

  bool GetAI() const;
  void SetAI(bool AValue);
  float GetPct() const;
  void SetPct(float AValue);

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoBoolean> FAI;
  std::unique_ptr<TUndoSingle> FPct;  // %
};
