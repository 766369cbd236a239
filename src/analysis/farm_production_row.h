#pragma once

#include <string>

class TProdData;
class TProdField;

// One row of the production reconciliation: the product weight (kg) of a species and product over the display range,
// as the opening weight, the flows in and out and the closing weight. Died, lost and found weights are no column, so
// they lower Net. Group: 1 sheep, 2 beef, 3 deer, 4 farm.
class TFarmProductionRow {
public:
  std::string Caption;
  int Group = 0;
  bool IsHeading = false;  // opens a species group (set on the farm total too)
  bool IsTotal = false;
  bool DeleteMe = false;   // marked for the purge
  float Open = 0;
  float WeanIn = 0;
  float WeanOut = 0;
  float Buy = 0;
  float Sell = 0;  // for wool and velvet also what was shorn or cut
  float TrIn = 0;
  float TrOut = 0;
  float Close = 0;

  // All eight weights exactly 0.
  bool GetEmpty() const;
  // Close + Sell + WeanOut + TrOut - Open - Buy - WeanIn - TrIn: the weight produced.
  float GetNet() const;

  // Add one product's flows over the tree's display range.
  void AddCarcWtFromProdData(const TProdData& AData);
  void AddWoolWtFromProdData(const TProdData& AData);
  void AddVelvWtFromProdData(const TProdData& AData);

private:
  void AddField(const TProdField& AField, bool ASellShorn);
};
