#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/overseer/overseer_object.h"
#include "export/overseer/overseer_supp.h"

class TOverseerUserSuppList;
class TPlan;

// The supplements of an Overseer project file ("TFarmSuppV5"): one entry per supplement the plan buys in the
// display range, turned into the object's children "TFarmSuppItemV5" each time the file is written (whatever the
// template held under it is dropped then). The user's own supplements (not owned; the project file reads them once
// for its tree) give the types of the category "User Defined".
class TOverseerSupps : public TOverseerObject {
public:
  TOverseerSupps(TOverseerObject* AParent, const TOverseerUserSuppList& AUserSupps);

  int SuppCount() const { return static_cast<int>(FSupps.size()); }
  TOverseerSupp& GetSupp(int AIndex) const { return *FSupps.at(static_cast<size_t>(AIndex)); }
  TOverseerSupp& AddSupp();
  void ClearSupps() { FSupps.clear(); }

  // Rebuilds the entries from the plan's supplements: milk and what is not bought in the display range left out; a
  // feed named exactly like a user supplement is that user type, else the feed's own category and type.
  void UpdateFromTovrel(TPlan& APlan);
  void WriteToFields();

  const TOverseerUserSuppList& GetUserSupps() const { return FUserSupps; }
  static int CatCount() { return 8; }
  static std::string CatName(int ACategory);
  int TypeCount(int ACategory) const;
  std::string TypeName(int ACategory, int AType) const;
  static int AnimalTypeCount() { return 6; }
  static std::string AnimalTypeName(int AType);

private:
  const TOverseerUserSuppList& FUserSupps;
  std::vector<std::unique_ptr<TOverseerSupp>> FSupps;
};
