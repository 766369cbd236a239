#pragma once

#include "model/finance/account_section.h"

class TAccountItem;

// The expenses of an account, 25 lines. Model values from the plan's whole-run results: AnimalHealth and Shearing
// the stock's model costs; Feed the purchase cost of the conserved, cash-crop, feed-crop and bought feed; Cropping
// the production and regrassing costs of the conserved, cash-crop and feed-crop feed. The other lines have none.
class TAccountExpenses : public TAccountSection {
  UNDO_CLASS(TAccountExpenses, TAccountSection)
public:
  enum TExpenseLine {
    elWages, elAnimalHealth, elElectricity, elTelephone, elFreight, elFeed, elShearing, elCropping, elVehicle,
    elFertiliser, elWeedPest, elOtherGeneral, elFencing, elTrackDam, elBuildings, elOtherRM, elInsurance, elRates,
    elOtherStanding, elAdmin, elDepreciation, elOther, elInterest, elRent, elAccountancy, elLineCount
  };

  explicit TAccountExpenses(TUndoObject* AParent);

  TAccountItem& Get(TExpenseLine ALine) const { return *GetByIndex(ALine); }
  TAccountItem& GetWages() const { return Get(elWages); }
  TAccountItem& GetAnimalHealth() const { return Get(elAnimalHealth); }
  TAccountItem& GetElectricity() const { return Get(elElectricity); }
  TAccountItem& GetTelephone() const { return Get(elTelephone); }
  TAccountItem& GetFreight() const { return Get(elFreight); }
  TAccountItem& GetFeed() const { return Get(elFeed); }
  TAccountItem& GetShearing() const { return Get(elShearing); }
  TAccountItem& GetCropping() const { return Get(elCropping); }
  TAccountItem& GetVehicle() const { return Get(elVehicle); }
  TAccountItem& GetFertiliser() const { return Get(elFertiliser); }
  TAccountItem& GetWeedPest() const { return Get(elWeedPest); }
  TAccountItem& GetOtherGeneral() const { return Get(elOtherGeneral); }
  TAccountItem& GetFencing() const { return Get(elFencing); }
  TAccountItem& GetTrackDam() const { return Get(elTrackDam); }
  TAccountItem& GetBuildings() const { return Get(elBuildings); }
  TAccountItem& GetOtherRM() const { return Get(elOtherRM); }
  TAccountItem& GetInsurance() const { return Get(elInsurance); }
  TAccountItem& GetRates() const { return Get(elRates); }
  TAccountItem& GetOtherStanding() const { return Get(elOtherStanding); }
  TAccountItem& GetAdmin() const { return Get(elAdmin); }
  TAccountItem& GetDepreciation() const { return Get(elDepreciation); }
  TAccountItem& GetOther() const { return Get(elOther); }
  TAccountItem& GetInterest() const { return Get(elInterest); }
  TAccountItem& GetRent() const { return Get(elRent); }
  TAccountItem& GetAccountancy() const { return Get(elAccountancy); }
};
