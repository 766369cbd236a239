#include "model/land/cover_paddock_list.h"

#include "model/land/cover_paddock.h"

TCoverPaddockList::TCoverPaddockList(TUndoObject* AParent) : TUndoList(AParent, &TCoverPaddock::ClassInfo()) {}

TCoverPaddock* TCoverPaddockList::GetPaddock(int AIndex) const { return static_cast<TCoverPaddock*>(GetItem(AIndex)); }
