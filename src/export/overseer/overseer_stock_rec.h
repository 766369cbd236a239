#pragma once

#include <string>

#include "export/overseer/overseer_object.h"
#include "export/overseer/overseer_stock_rec_species.h"

class TPlan;

// The stock reconciliation of an Overseer project file ("TStockReconV5"): up to 30 rows per species built from the
// plan's mobs, and the species' birth, weaning and replacement figures, written into the object's properties when
// the file is saved. Properties it does not set are carried over from the template.
class TOverseerStockRec : public TOverseerObject {
public:
  static constexpr int kMaxRows = 30;

  explicit TOverseerStockRec(TOverseerObject* AParent);

  TOverseerStockRecSpecies& Sheep() { return FSheep; }
  TOverseerStockRecSpecies& Beef() { return FBeef; }
  TOverseerStockRecSpecies& Deer() { return FDeer; }
  TOverseerStockRecSpecies& Dairy() { return FDairy; }
  // 0 sheep, 1 beef, 2 deer, 3 dairy; none otherwise.
  TOverseerStockRecSpecies* GetByIndex(int AIndex);

  // Rebuilds the rows from the mobs of the plan that have stock in the display range (grazed-off mobs passed over)
  // and the species figures from the plan's matings. When a species has more than 30 such mobs, the first 30 become
  // rows and the user is told once through the message prompt.
  void UpdateFromTovrel(TPlan& APlan);
  void WriteToFields();
  void ClearStock();

  // The vocabulary of the species codes 0-3: empty text for an index outside the list, 0 for another species.
  static int BreedCount(int ASpecies);
  static std::string BreedName(int ASpecies, int AIndex);
  static int ClassCount(int ASpecies);
  static std::string ClassName(int ASpecies, int AIndex);
  static std::string LongClassName(int ASpecies, int AIndex);
  static bool ClassIsMixedAge(int ASpecies, int AIndex);
  static bool ClassIsWeaned(int ASpecies, int AIndex);

private:
  TOverseerStockRecSpecies FSheep{0};
  TOverseerStockRecSpecies FBeef{1};
  TOverseerStockRecSpecies FDeer{2};
  TOverseerStockRecSpecies FDairy{3};
};
