#pragma once

#include "model/core/farm_list.h"

class TUtilisation;
class TUtilisationUseQuery;

// The farm's utilisation profiles, its child "Utilisations": TUtilisation items owned by the list. New profiles are
// named "Utilisation", then "Utilisation 2", "Utilisation 3" and so on. The list holds the use query its profiles ask
// (not owned; none by default).
class TUtilisationList : public TFarmList {
  UNDO_CLASS(TUtilisationList, TFarmList)
public:
  explicit TUtilisationList(TUndoObject* AParent);

  // The profile at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TUtilisation* GetUtilisation(int AIndex) const;
  const TUtilisationUseQuery* GetUseQuery() const { return FUseQuery; }
  void SetUseQuery(const TUtilisationUseQuery* AQuery) { FUseQuery = AQuery; }

  // Appends a new profile with the first free name and announces the change.
  TUndoObject* AddItem() override;

private:
  const TUtilisationUseQuery* FUseQuery = nullptr;
};
