#pragma once

#include <memory>

#include "analysis/modify/modify.h"

class TFeed;
class TMonthlyBoolean;
class TSupplement;

// One feed of the farm in the supplement tool; the axis top is the plan's largest monthly mob demand in the feed's
// units.
class TModifySuppFeed : public TModifyRangeObject {
public:
  explicit TModifySuppFeed(TFeed* AFeed) : FFeed(AFeed) {}
  TFeed* GetFeed() const { return FFeed; }

private:
  TFeed* FFeed;  // the farm's, not owned
};

// The supplement tool: feeds the chosen feed in the months that need it (those infeasible when the items were
// listed), as a share of the month's mob demand, and finds by bisection the smallest share of MaxPct at which the
// whole run is feasible (about 15 passes; ProgressPos counts them); while the full share is not enough, the fed months
// widen one month earlier per pass, as far as they can. Each pass starts by taking the plan back to the search's start.
// The feed buys automatically during the search; at the end (also after a stop or an error) a feed that did not buy
// automatically gets explicit purchases for its deficits and its setting back. A search without a feed changes
// nothing. Items: the farm's feeds sorted by feed class, cash crops left out, none ticked; profiles the amount fed to
// the farm in each display month (the feed's units).
class TModifySupp : public TModify {
public:
  explicit TModifySupp(TPlan& APlan);
  ~TModifySupp() override;

  TFeed* GetFeed() const { return FFeed; }
  void SetFeed(TFeed* AFeed) { FFeed = AFeed; }
  float GetMaxPct() const { return FMaxPct; }  // percent of the demand, 0 to 100
  void SetMaxPct(float AValue) { FMaxPct = AValue; }
  bool GetNeedsFeed(int ACode) const;
  void SetNeedsFeed(int ACode, bool AValue);

  // A feed ticked and a maximum above 0.
  bool AnySelected() const override;
  void FillObjectList() override;
  void UpdateDisplayData() override;

protected:
  void Execute() override;

private:
  std::vector<float> FedToFarm(TFeed* AFeed) const;
  // The bisection from the moment AStart.
  void Search(double AStart);

  TFeed* FFeed = nullptr;  // the farm's, not owned
  float FMaxPct = 100;
  std::unique_ptr<TMonthlyBoolean> FNeedsFeed;
};
