#pragma once

#include "model/core/farm_list.h"

class TContact;

// The farm's contacts, its child "Contacts": a list whose items are TContact (created by the list when a reader or
// AddItem adds one) and which owns them.
class TContactList : public TFarmList {
  UNDO_CLASS(TContactList, TFarmList)
public:
  explicit TContactList(TUndoObject* AParent);

  // The contact at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TContact* GetContact(int AIndex) const;
};
