#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class TMob;
class TMobOwnerQuery;
class TOpenFarmList;
class TStability;

// The mobs whose results depend on one another, run together until the figures they exchange settle: stock
// transferred between mobs (across the open farms too), young weaned into a destination mob, the aged and born halves
// of a long-term pair and, in a long-term plan with an unstable mob, the whole enterprise. The set of open farms owns
// one cluster and rebuilds it around the mob whose all-units mob periods are read (TFarmData::RunMobs).
//
// The list holds each mob once, in the order gathered (breadth first from the mob built around), and owns none. The
// stability record is the cluster's own: the runs of the member mobs report into it (through the set's Stability) and
// the passes end when it is stable and the exchanged state agrees (RunMobs). Main thread only; not stored.
class TMobCluster {
public:
  static constexpr int kMinPasses = 3;
  static constexpr int kMaxPasses = 30;
  // The runs of a cluster around one mob, each with the mobs the run before linked to it (TFarmData::RunMobs).
  static constexpr int kMaxRounds = 4;

  TMobCluster();
  ~TMobCluster();
  TMobCluster(const TMobCluster&) = delete;
  TMobCluster& operator=(const TMobCluster&) = delete;

  int Count() const { return static_cast<int>(FList.size()); }
  TMob* GetMob(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }
  TStability& GetStability() const { return *FStability; }
  // Whether a mob of the cluster (of those gathered so far, during a build) carries its Unstable flag.
  bool AnyUnstable() const;

  void Clear() { FList.clear(); }
  // AMob appended unless the cluster holds it already.
  void Add(TMob* AMob);
  // The same, and not when AMob's all-units mob periods are intact (its results need no new run).
  void AddIfNotIntact(TMob* AMob);
  // The cluster rebuilt as AMob and every mob linked to it, directly or through others (empty for none).
  void BuildAroundMob(TMob* AMob);
  // Adds the mobs AMob's results depend on or feed: the mobs aged from it and, in a long-term plan with an unstable
  // member, its whole enterprise; the destinations of its transfers out and of its matings' weanings (not for dairy);
  // and, when their results are stale, the mob it ages from, the sources of its transfers in on every open farm and
  // the dams whose young are weaned into it (not for dairy). Nothing for a mob outside a plan.
  void AddLinkedMobs(TMob* AMob);

  // Runs the cluster's mobs together, with the busy cursor shown: their all-units lists held running, their gain
  // tables kept and their notices suppressed; then passes, each running every mob once in list order (the first pass
  // with FirstTime) and combining the mating counts; each pass starts from the kept gain table (TMob::
  // StartClusterBWGs: a mob whose table is as the last run left it starts where that run's passes did). The passes
  // end, never before the third, when the stability record is stable and the state the mobs exchange (their
  // events and matings as stored, the gain tables and the final state an aged mob adopts) is as a pass before left
  // it, byte for byte: the pass before (a further run then gives the same figures) or, where the passes cycle, the
  // least state of the cycle (a further run goes round the same cycle and ends on the same state). At kMaxPasses
  // (a cycle found followed to its end, at most as many passes again) the last figures stand, a warning goes to the
  // application log and the mobs are flagged Unstable when something other than the weights still moves by a head, a
  // kilogram or a point. Then every mob is finished: past events simplified (short-term plans with a current month),
  // its all-units list marked intact and its sets rebuilt, its loop breakers and past matings updated, its notices
  // released and the results that follow from it touched (its stock and money, its enterprise's, its plan's). A
  // failing pass still finishes every mob before the error goes on.
  void RunMobs();
  // Of the last RunMobs: the passes it made, and whether its last pass was stable.
  int GetPasses() const { return FPasses; }
  bool GetSettled() const { return FSettled; }

private:
  // The finishing step of one mob; see RunMobs.
  static void FinishMob(TMob& AMob);
  // The stale mobs of AFarms' plans that transfer into AMob, in the order of the farms, their enterprises and mobs,
  // each once, appended to ASources: the search AddLinkedMobs makes for each mob of a cluster.
  static void FindStaleSources(const TOpenFarmList& AFarms, const TMob& AMob, std::vector<TMob*>& ASources);
  // Kept during BuildAroundMob, when no mob runs and no event changes: every stale mob of the open farms' plans under
  // the destinations of its live transfers out, in the order FindStaleSources finds them. Asking every stale mob of
  // every plan for each member made building a cluster cost the farm's size once per member.
  void KeepStaleSources(const TOpenFarmList& AFarms);

  std::vector<TMob*> FList;  // not owned
  const TOpenFarmList* FSourcesFarms = nullptr;  // the farms FStaleSources was kept for; null when none is kept
  std::unordered_map<const TMobOwnerQuery*, std::vector<TMob*>> FStaleSources;
  std::unique_ptr<TStability> FStability;
  int FPasses = 0;
  bool FSettled = false;
};
