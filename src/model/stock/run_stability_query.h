#pragma once

class TStability;

// Where a mob's run reports whether the cluster of linked mobs has settled: the ageing and weighing items of the
// stability record of the cluster run. The set of open farms answers it; tests put their own on a mob's owner chain.
class TRunStabilityQuery {
public:
  virtual ~TRunStabilityQuery() = default;
  virtual TStability& GetRunStability() = 0;

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  template <class TObject>
  static TRunStabilityQuery* Find(TObject* AObject) {
    for (auto* o = AObject; o; o = o->GetParent())
      if (auto* query = dynamic_cast<TRunStabilityQuery*>(o)) return query;
    return nullptr;
  }
};
