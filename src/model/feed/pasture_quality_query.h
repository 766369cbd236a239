#pragma once

// The quality of the controlled pasture of a plan's pastoral blocks for month code ACode, part APart (MJ ME/kg DM):
// what a mob's pasture intake is worth. The plan answers it from its pastoral blocks; tests use fakes.
class TPastureQualityQuery {
public:
  virtual ~TPastureQualityQuery() = default;
  virtual float GetControlledQuality(int ACode, int APart) const = 0;

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  template <class TObject>
  static const TPastureQualityQuery* Find(const TObject* AObject) {
    for (const auto* o = AObject; o; o = o->GetParent())
      if (const auto* query = dynamic_cast<const TPastureQualityQuery*>(o)) return query;
    return nullptr;
  }
};
