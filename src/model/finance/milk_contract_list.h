#pragma once

#include "model/core/farm_list.h"

class TMemoryStream;
class TMilkContract;

// The farm's milk contracts (TMilkContract), which it owns. Any change below the list refills the financial results
// of every plan of its farm (TouchFinancial) before it is passed on.
class TMilkContractList : public TFarmList {
  UNDO_CLASS(TMilkContractList, TFarmList)
public:
  explicit TMilkContractList(TUndoObject* AParent);

  // A new contract of full (simple) pricing named "Monthly 1" ("Simple 1"), or the next number free; announced.
  TMilkContract* AddFullContract();
  TMilkContract* AddSimpleContract();
  // A full contract "Fonterra" with its default seasons, and a simple one with its default season.
  void AddDefaultContracts();
  // The contract at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TMilkContract* GetContract(int AIndex) const;
  // Reads a legacy season list of the files that kept seasons without contracts, and adds a contract for its full
  // seasons and one for its simple seasons, each with a copy of every season of its kind and named after the last
  // of them, less every digit, blank and "-" ("Fonterra 2007-08" gives "Fonterra"). Announces nothing.
  void ReadAndOrganisePriceYears(TMemoryStream& AStream);

  void Change() override;

private:
  TMilkContract* AddContract(int APricing, const char* APrefix);
};
