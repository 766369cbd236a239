/*
 * Builds the fixed catalogue of block properties in the order in which GetFieldDef numbers them.
 * Build appends each definition through Add and then fills its choice values, either as captions
 * with consecutive codes or as a low, medium and high number. It does not clear first, so a second
 * call without Clear would double the catalogue.
 */
#include "export/overseer/field_def_list.h"

#include <initializer_list>

// The definition lives on the heap, so the reference stays good while Build appends further
// entries.
TFieldDef& TFieldDefList::Add(TOSFieldType AType, std::string ACaption, std::string AOverseerField) {
  FDefs.push_back(std::make_unique<TFieldDef>(AType, std::move(ACaption), std::move(AOverseerField)));
  return *FDefs.back();
}

namespace {

// The position of a caption fixes its code, so inserting or reordering captions changes the codes
// of those after it. With AFirst 1, "Pumice" as third soil type gets 3.
void AddCoded(TFieldDef& ADef, int AFirst, std::initializer_list<const char*> ACaptions) {
  int index = AFirst;
  for (const char* caption : ACaptions) ADef.Add(index++, caption);
}

}  // namespace

void TFieldDefList::Build() {
  TFieldDef& none = Add(ftNull, "<None>", "");
  // One value with an empty caption, so this entry too has something to select.
  none.Add(1, "");
  AddCoded(Add(ftBlockInt, "Soil Type", "num_soil"), 1,
           {"Sedimentary", "Volcanic", "Pumice", "Podzols", "Sands", "Peats", "Recent/YGE/BGE"});
  Add(ftBlockFloat, "Rainfall", "Rain").AddHML(1500, 1000, 500, "0");
  AddCoded(Add(ftBlockInt, "Rainfall Variation", "num_RainSeason"), 1, {"Low", "Moderate", "High"});
  Add(ftBlockFloat, "Temperature", "MeanTemp").AddHML(15, 10, 5, "0");
  AddCoded(Add(ftBlockInt, "Topography", "num_slope"), 1, {"Flat", "Rolling", "Easy", "Steep"});
  AddCoded(Add(ftBlockInt, "PET", "num_AnnualPET"), 1, {"< 500", "500-650", "651-800", "801-950", ">950"});
  AddCoded(Add(ftBlockInt, "PET Variation", "num_PETseason"), 1, {"Low", "Moderate", "High"});
  AddCoded(Add(ftBlockInt, "Hydrophobic Condition", "num_hydrophobicity"), 1, {"Never", "Occasionally", "Frequently"});
  AddCoded(Add(ftBlockInt, "Drainage", "num_DrainageClass"), 1,
           {"Well", "Moderately Well", "Imperfect", "Poor", "Very Poor"});
  // Codes start at 0 here, so "None" is 0 and "> 24 mm depth" is 4.
  AddCoded(Add(ftSprayEff, "Spray Effluent", "num_effapprate"), 0,
           {"None", "Low rate", "< 12 mm depth", "12-24 mm depth", "> 24 mm depth"});
  // The soil tests carry their element as abbreviation rather than the caption's first character.
  const struct {
    const char* caption;
    const char* field;
    const char* abbrev;
    double low;
  } kSoilTests[] = {{"Olsen P", "olsenp", "P", 5}, {"QT K", "qtK", "K", 5}, {"QT Ca", "QTCa", "Ca", 5},
                    {"QT Mg", "QTMg", "Mg", 10}, {"QT Na", "QTna", "Na", 5}};
  for (const auto& test : kSoilTests) {
    TFieldDef& def = Add(ftBlockFloat, test.caption, test.field);
    def.Abbrev = test.abbrev;
    // The levels are multiples of the low number: Mg with 10 gives 10, 20 and 30.
    def.AddHML(3 * test.low, 2 * test.low, test.low, "0.0");
  }
}
