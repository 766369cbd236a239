/*
 * Sets up the eight denominator choices, hides those not on offer and then loads the stored
 * choice.
 */
#include "reports/summary/select/denom_select.h"

#include <utility>

#include "common/app/tovrel_persist.h"

TDenomSelect::TDenomSelect(std::string APageName) : TButtonSelect(std::move(APageName)) {
  FFieldName = "Denom";
  Add("Total", " Total", 'T');
  Add("per Head", "/Head", 'H');
  Add("per Milker", "/Milker", 'M');
  Add("per Total ha", "/Total ha", 'A');
  Add("per Farm ha", "/Farm ha", 'F');
  Add("per Effective ha", "/Effective ha", 'E');
  Add("per Graze ha", "/Graze ha", 'G');
  Add("per Graze ha (unweighted)", "/Graze ha (U)", 'U');
  GetByCode('E')->SetVisible(GetPersist().GetAsBool("ShowEffectiveArea"));
  GetByCode('U')->SetVisible(false);
  GetByCode('M')->SetVisible(false);
  // Loading comes last because it needs the field name for the key and the items to match the
  // codes against.
  LoadSelection();
}

TDenomSelect::~TDenomSelect() { SaveSelectionInDestructor(); }

char TDenomSelect::GetSelCode() const {
  const char code = TButtonSelect::GetSelCode();
  // Only the reported code changes: in state 'D' a selected H reads as 'D', while GetAsString
  // still yields "H" for storage.
  if (code == 'H' && (FLactState == 'D' || FLactState == 'M')) return FLactState;
  return code;
}
