#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "model/core/farm_object.h"
#include "model/feed/mob_demand_query.h"
#include "model/feed/mob_intake.h"
#include "model/feed/pasture_quality_query.h"

// A plan for intake tests: its controlled pasture quality is a plain field (MJ ME/kg DM).
class TFakePastureQualityPlan : public TFarmObject, public TPastureQualityQuery {
  UNDO_CLASS(TFakePastureQualityPlan, TFarmObject)
public:
  explicit TFakePastureQualityPlan(TUndoObject* AParent = nullptr) : TFarmObject(AParent) {}

  char GetCode() const override { return 'P'; }
  float GetControlledQuality(int /*ACode*/, int /*APart*/) const override { return Quality; }

  float Quality = 11.5f;
};

// A mob for intake tests: it owns an intake (child "Intake", made with its pasture item) and answers its demand per
// head per day from a table by month code and part (0 for a part not in it); it counts its change notices.
class TFakeDietMob : public TFarmObject, public TMobDemandQuery {
  UNDO_CLASS(TFakeDietMob, TFarmObject)
public:
  explicit TFakeDietMob(TUndoObject* AParent = nullptr)
      : TFarmObject(AParent), Intake(std::make_unique<TMobIntake>(this)) {
    Intake->AddPasture();
  }

  float GetDailyMEPerHead(int ACode, int APart) override {
    const auto it = Demand.find({ACode, APart});
    return it == Demand.end() ? 0.0f : it->second;
  }
  void Change() override {
    if (!GetSuppressed()) ++Changes;
    TFarmObject::Change();
  }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override {
    return AIndex == TFarmObject::GetChildCount() ? Intake.get() : TFarmObject::GetChild(AIndex);
  }
  std::string GetChildName(int AIndex) const override {
    return AIndex == TFarmObject::GetChildCount() ? "Intake" : TFarmObject::GetChildName(AIndex);
  }

  std::unique_ptr<TMobIntake> Intake;
  std::map<std::pair<int, int>, float> Demand;
  int Changes = 0;
};
