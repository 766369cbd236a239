#pragma once

#include "analysis/modify/modify.h"

class TPastoralBlock;

// One pastoral block in the nitrogen tool; the axis top (kg N/ha) only grows during a search.
class TModifyNitrogenBlock : public TModifyRangeObject {};

// The nitrogen tool: on an infeasible display range, adds applications of 45 kg N/ha (60 days, the block's area, the
// given response) to the ticked blocks with pasture in the month tried, trying months 4, 3, 5, 2, 6 and 1 before the
// first infeasible month (one at a time, each taken back when it does not suffice; then all of them in turn, kept,
// until one does), and, once the range is feasible, trims the added rates by a bisection on their share to the
// smallest that keeps it so (a multiple of 1/256). A month holding a cover record gets none. Applications already on a
// ticked block are neither reused nor rescaled, and only the ticked blocks' applications are scaled. Every block's
// applications are put in date order at the end, also after a stop or an error. Items: the pastoral blocks, all
// ticked; profiles the sum of the application rates of each month (kg N/ha).
class TModifyNitrogen : public TModify {
public:
  using TModify::TModify;
  ~TModifyNitrogen() override { StopAndJoin(); }

  float GetResponse() const { return FResponse; }  // kg DM/kg N
  void SetResponse(float AValue) { FResponse = AValue; }
  int GetFirstProblemMonth() const { return FFirstProblemMonth; }

  bool AnySelected() const override;
  void FillObjectList() override;
  void UpdateDisplayData() override;

protected:
  void Execute() override;

private:
  bool Ticked(size_t AIndex) const;
  void FindFirstProblemMonth();
  void ClearAutoFlags();
  // Feasible after the application of the offset; Stopped is set when the stop token was seen after it.
  bool TryApplication(int AOffset);
  void AddApplications();
  bool ScaleAutoRates(double AFactor);
  void TrimRates();

  float FResponse = 10;
  int FFirstProblemMonth = 0;
  bool FStopped = false;
};
