#pragma once

class TPlanFinancialData;
class TPlanFinancialPeriodList;
class TPlanFinancialSource;
enum TExpenseCategory : int;

// The plan's financial fill: fills AList (its unit is AList's UnitIndex, −1 for all units) month by month over the
// run range from the plan's supplements, enterprises, pastoral blocks and expense years, and scales the stock costs of
// the species, enterprises and mobs to the entered expenses over the whole run. A unit's share of a month is the
// energy its stock ate over that of all stock (1 for all units, and when nothing was eaten; 0 for a unit without a
// stock list); the unit's feed values and entered expenses are scaled by it.
//
// While it runs (the busy cursor shown, restored also when it throws) a second call for the same plan returns at
// once and leaves its list stale, so that the list is filled on its next read. A plan without an expense plan is
// filled as with a blank expense year: the model categories on the model, the others 0, the default interest rate.
void FillPlanFinancialPeriods(TPlanFinancialSource& ASource, TPlanFinancialPeriodList& AList);

// The amount the model gives an expense category in AData (currency): the feed groups' costs less their regrassing,
// the regrassing, nitrogen, grazing-off, health, shearing and velveting costs; 0 for a category the model does not
// cost.
float ModelAmount(TExpenseCategory ACategory, const TPlanFinancialData& AData);
