#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/store_object.h"
#include "common/persist/undo_list.h"

// An undoable list of named objects (items of a TStoreObject class given by the owner), with the name searches and
// the making of new names that the editing commands use. Every search looks at the visible items only and reads
// names through GetName. The list does not itself keep names unique.
class TStoreList : public TUndoList {
  UNDO_CLASS(TStoreList, TUndoList)
public:
  TStoreList(TUndoObject* AParent, TUndoObjectClass AClass);
  ~TStoreList() override;

  // A name no item has, built from AName less its trailing blanks and digits, then " 1", " 2" and so on (or the bare
  // text first when ANoFirstNumber is set). An all-digit name thus gives " 1", or "" with ANoFirstNumber.
  std::string UniqueName(std::string_view AName, bool ANoFirstNumber) const;
  // The name with the most characters; the first of equal length; empty for an empty list.
  std::string LongestName() const;
  // Whether some item's name equals AName exactly.
  bool ContainsThisName(std::string_view AName) const;
  // The first item with that name; with AIgnoreCase, a-z and A-Z are the same (other letters are compared as
  // they are). nullptr if none.
  TStoreObject* FindByName(std::string_view AName, bool AIgnoreCase) const;
  // The item at AIndex: std::out_of_range outside the list, std::bad_cast when it is no TStoreObject.
  TStoreObject* GetStoreItem(int AIndex) const;

private:
  // The numbers the names of the items read so far take, for the last base asked for while a read of items goes
  // on: a read that names each new item reads each name once instead of every name for every item.
  struct TNameIndex;
  mutable std::unique_ptr<TNameIndex> FNameIndex;
};
