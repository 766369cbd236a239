#pragma once

// What a mob's intake asks of the mob that owns it: the mob's mean daily ME demand per head for all purposes, over
// its all-units periods of month code ACode, part APart (1-3), head-day weighted (MJ/head/day; 0 without animals). The
// mob answers it; tests use fakes.
class TMobDemandQuery {
public:
  virtual ~TMobDemandQuery() = default;
  virtual float GetDailyMEPerHead(int ACode, int APart) = 0;

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  template <class TObject>
  static TMobDemandQuery* Find(TObject* AObject) {
    for (auto* o = AObject; o; o = o->GetParent())
      if (auto* query = dynamic_cast<TMobDemandQuery*>(o)) return query;
    return nullptr;
  }
};
