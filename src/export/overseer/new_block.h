#pragma once

#include <string>

#include "export/overseer/block_class.h"

class TOverseerBlock;
class TPastoralBlock;

// One block to be written to an Overseer project file: the pastoral remainder of a plan block or one of its fodder
// crops, with the values the plan gives it and the template block it copies everything else from (not owned; the
// template belongs to the file's block container, as the new block does). A new block starts with every number 0,
// every flag false, no template, no source and class bcPastoral.
class TNewBlock {
public:
  float Area = 0;         // ha
  float NFert = 0;        // kg N/ha of the plan block, applied in the display range
  float NWinter = 0;      // the part of NFert applied in June or July
  float RelYield = 0;     // potential growth over the first growing block's
  std::string Name;       // without apostrophes or line breaks
  float SoldHay = 0;      // t DM
  float SoldBaleage = 0;  // t DM
  float SoldSilage = 0;   // t DM
  TPastoralBlock* Source = nullptr;  // the plan block it was built from; not owned
  TBlockClass BlockClass = bcPastoral;
  int FodderCode = 0;
  float FodderYield = 0;  // t DM/ha
  int FodderMonth1 = 0;   // cultivation
  int FodderMonth2 = 0;   // grazing starts
  int FodderMonth3 = 0;   // grazing finishes
  int FodderMonth4 = 0;   // resowing, 0 for none
  bool FedToDairy = false;
  bool FedToSheep = false;
  bool FedToBeef = false;
  bool FedToDeer = false;
  int Topography = 0;
  float KmFromCoast = 0;
  float Rainfall = 0;      // mm/yr
  float Temperature = 0;   // °C
  float IrrigRate = 0;     // mm/yr
  int IrrigMonth1 = 0;     // 1-12, 0 for none
  int IrrigMonth2 = 0;
  int SoilOrder = 0;
  float FertP = 0;   // Olsen P
  float FertK = 0;   // quick test K
  float FertCa = 0;  // quick test Ca
  float FertMg = 0;  // quick test Mg
  float FertNa = 0;  // quick test Na
  float FertS = 0;   // sulphur

  TOverseerBlock* GetTemplate() const { return FTemplate; }
  // Gives the block a template (or none). A pastoral block then takes each Overseer input from its source plan
  // block where that input is set there, and else from the old value of the template's field (made when missing, so
  // a missing field reads 0). The same template again changes nothing.
  void SetTemplate(TOverseerBlock* ATemplate);

  std::string FodderAsString() const;
  std::string TopographyAsString() const;
  std::string SoilOrderAsString() const;
  // Short English month names; empty outside 1-12.
  std::string IrrigMonth1AsString() const;
  std::string IrrigMonth2AsString() const;
  // Irrigation runs from the first day of IrrigMonth1 to the last of IrrigMonth2 (February 28); 0 without a month.
  int IrrigDay1() const;
  int IrrigDay2() const;
  // The k-th (1-3) of the kinds sold, hay, baleage and silage in that order, those with 0 t left out: its tonnage and
  // its type (1 hay, 2 baleage, 3 silage); 0 and 0 beyond the kinds sold.
  float GetSuppSold(int AK) const;
  int GetSuppType(int AK) const;

private:
  TOverseerBlock* FTemplate = nullptr;
};
