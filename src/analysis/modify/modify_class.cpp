/*
 * Turns a tool kind into its tool object and into the wording of its dialog. Create and Setup each
 * switch on the stored kind and do not depend on each other, so either can be called alone. A new
 * kind needs a case in both: without one, Create returns null and Setup an empty setup.
 */
#include "analysis/modify/modify_class.h"

#include "analysis/modify/modify_lwt.h"
#include "analysis/modify/modify_nitrogen.h"
#include "analysis/modify/modify_numbers.h"
#include "analysis/modify/modify_pgr.h"
#include "analysis/modify/modify_sell.h"
#include "analysis/modify/modify_supp.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"

std::unique_ptr<TModify> TModifyClass::Create(TPlan& APlan) const {
  switch (FKind) {
    case TModifyKind::mkLwt:
      return std::make_unique<TModifyLwt>(APlan);
    case TModifyKind::mkPGR:
      return std::make_unique<TModifyPGR>(APlan);
    case TModifyKind::mkNitrogen:
      return std::make_unique<TModifyNitrogen>(APlan);
    case TModifyKind::mkNumbers:
      return std::make_unique<TModifyNumbers>(APlan);
    case TModifyKind::mkSupp:
      return std::make_unique<TModifySupp>(APlan);
    case TModifyKind::mkSell:
      return std::make_unique<TModifySell>(APlan);
  }
  return nullptr;
}

TModifySetup TModifyClass::Setup(TPlan& APlan) const {
  // Dereferenced before the switch, so the plan's model periods must exist even for kinds whose
  // wording is fixed.
  TModelPeriodList& model = *APlan.GetModelPeriods()->GetAllUnits();
  switch (FKind) {
    case TModifyKind::mkLwt:
      return {"reduced", "mob", "Reduce Live Weights", "Lwt kg", true};
    case TModifyKind::mkPGR:
      // The growth search starts by reducing when the display range is feasible, so the caption
      // follows that same range.
      return {"adjusted", "block",
              model.GetDisplay().GetFeasible() ? "Reduce Pasture Growth" : "Increase Pasture Growth", "kgDM / ha / d",
              true};
    case TModifyKind::mkNitrogen:
      return {"fertilised", "block", "Add Nitrogen", "kg N / ha", true};
    case TModifyKind::mkNumbers:
      // The whole run decides here, as it does when TModifyNumbers::Execute chooses whether to
      // double first.
      if (model.GetAll().GetFeasible()) return {"increased", "enterprise", "Increase Numbers", "Number of Animals", true};
      return {"reduced", "enterprise", "Reduce Numbers", "Number of Animals", true};
    case TModifyKind::mkSupp:
      return {"fed", "feed", "Feed Supplements", "", false};
    case TModifyKind::mkSell:
      return {"sold", "mob", "Sell Stock", "Number of Animals", true};
  }
  return {};
}
