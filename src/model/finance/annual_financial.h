#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPlan;

// One year of a farm's actual financial and physical figures, which the annual report shows beside the model's
// results. Plain records: no undo, no change notices, not part of any stored form of the farm. Money in dollars,
// areas in hectares; totals are worked out on each read, summed in double precision and returned as single.

struct TAFClient {
  std::string Name;
  std::string Phone;
  std::string Mobile;
  std::string Email;
};

struct TAFFarm {
  std::string Name;
  float AreaFreehold = 0;   // ha
  float AreaLeasehold = 0;  // ha
  int32_t NumPaddocks = 0;
  int32_t FarmClass = 0;
  float AreaTotal() const;
};

struct TAFCapital {
  float Land = 0;
  float Plant = 0;
  float Other = 0;
  float Liabilities = 0;
  float Assets() const;     // land + plant + other
  float NetAssets() const;  // assets - liabilities
};

struct TAFOtherIncome {
  float CropSales = 0;
  float CropExp = 0;
  float Other = 0;
  float CropGM() const;  // crop sales - crop expenses
  float Total() const;   // crop margin + other
};

struct TAFExpenditure {
  float Health = 0;
  float Power = 0;
  float Freight = 0;
  float Feed = 0;
  float Shear = 0;
  float Vehicle = 0;
  float Fertiliser = 0;
  float Fence = 0;
  float Track = 0;
  float Building = 0;
  float OtherRM = 0;
  float Insurance = 0;
  float Rates = 0;
  float OtherStanding = 0;
  float Wages = 0;
  float Administration = 0;
  float Depreciation = 0;
  float Interest = 0;
  float Rent = 0;
  float TotGeneral() const;   // health to fertiliser
  float TotRM() const;        // repairs and maintenance
  float TotStanding() const;  // standing charges
  float TotOther() const;     // administration and depreciation
  // Wages and the four groups above; interest and rent are not working expenses.
  float TotWorking() const;
  float InterestAndRent() const;
};

struct TAFLabour {
  float Owners = 0;  // labour units
  float Staff = 0;
  float Total() const;
};

struct TAFWool {
  float Weight = 0;  // kg
  float Income = 0;
  float Rate() const;  // income per kg; 0 without weight
};

// A line of stock grazed on or off the farm. Species: 0 sheep, 1 beef, 2 deer; any other takes no part in the
// capital values. PriceStockClass is a code of the stock prices' capital-value look-up.
struct TAFGrazing {
  int32_t PriceStockClass = 0;
  int32_t Species = 0;
  int32_t OpenNum = 0;
  float OpenWt = 0;  // kg live weight per head
  int32_t CloseNum = 0;
  float CloseWt = 0;  // kg
  std::string Location;
  void Clear();
};

// The grazing lines, which the list owns, and their capital values by species at the start and end of the year;
// only UpdateCapitalValuesFromPlan sets those.
class TAFGrazingList {
public:
  TAFGrazing& Add();
  // Frees every line and sets the capital values to 0.
  void Clear();
  int Count() const { return static_cast<int>(FLines.size()); }
  // std::out_of_range outside the list.
  TAFGrazing& GetGrazing(int AIndex) const;

  float GetCapValOpenSheep() const { return FOpenSheep; }
  float GetCapValOpenBeef() const { return FOpenBeef; }
  float GetCapValOpenDeer() const { return FOpenDeer; }
  float GetCapValCloseSheep() const { return FCloseSheep; }
  float GetCapValCloseBeef() const { return FCloseBeef; }
  float GetCapValCloseDeer() const { return FCloseDeer; }
  float GetCapValOpen() const;
  float GetCapValClose() const;

  // Values every line at its opening and closing weights by the capital value per head of its price stock class at
  // the plan's capital-value month, in the stock prices of the farm's first price set. Without a price set the
  // values stay 0.
  void UpdateCapitalValuesFromPlan(const TPlan& APlan);

private:
  std::vector<std::unique_ptr<TAFGrazing>> FLines;
  float FOpenSheep = 0;
  float FOpenBeef = 0;
  float FOpenDeer = 0;
  float FCloseSheep = 0;
  float FCloseBeef = 0;
  float FCloseDeer = 0;
};

// The farm's annual financial input: made empty by the farm on first use and owned by it.
class TAnnualFinancial {
public:
  int32_t StartMonthCode = 0;  // first month of the financial year, year × 100 + month
  TAFClient& GetClient() { return FClient; }
  TAFFarm& GetFarm() { return FFarm; }
  TAFCapital& GetCapitalOpen() { return FCapitalOpen; }
  TAFCapital& GetCapitalClose() { return FCapitalClose; }
  TAFOtherIncome& GetOtherIncome() { return FOtherIncome; }
  TAFExpenditure& GetExpenditure() { return FExpenditure; }
  TAFLabour& GetLabour() { return FLabour; }
  TAFWool& GetWool() { return FWool; }
  TAFGrazingList& GetGrazings() { return FGrazings; }

private:
  TAFClient FClient;
  TAFFarm FFarm;
  TAFCapital FCapitalOpen;
  TAFCapital FCapitalClose;
  TAFOtherIncome FOtherIncome;
  TAFExpenditure FExpenditure;
  TAFLabour FLabour;
  TAFWool FWool;
  TAFGrazingList FGrazings;
};
