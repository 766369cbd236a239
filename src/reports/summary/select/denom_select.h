#pragma once

#include <string>

#include "reports/summary/select/button_select.h"

// The denominator selector of a report: in total, per head, per milker or per hectare of one kind of area. Its
// eight items, in menu order: T " Total", H "/Head", M "/Milker", A "/Total ha", F "/Farm ha", E "/Effective ha",
// G "/Graze ha", U "/Graze ha (U)"; M and U are hidden, and E unless the setting "ShowEffectiveArea" was on when
// the selector was made. It loads the stored selection (key page key + "Denom") when made and stores it when freed;
// a refused write is reported through the application log and does not leave the destructor.
class TDenomSelect : public TButtonSelect {
public:
  explicit TDenomSelect(std::string APageName);
  ~TDenomSelect() override;

  char GetLactState() const { return FLactState; }
  void SetLactState(char ALactState) { FLactState = ALactState; }

  // "per Head" names the head of the lactation state when that is 'D' or 'M'; the base code otherwise.
  char GetSelCode() const override;

private:
  char FLactState = 'A';
};
