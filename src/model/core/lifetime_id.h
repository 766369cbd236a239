#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_byte.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object.h"

enum TIDStatus : uint8_t { idsUnassigned = 0, idsInternal = 1 };

// The status leaf of a stamp: a byte leaf that names its value ("Unassigned", "Internal") itself rather than through
// a label event, since every stamped object holds one. Its class stays TUndoByte's for every walk and stored form.
class TIDStatusLeaf : public TUndoByte {
public:
  using TUndoByte::TUndoByte;
  std::string GetAltLabel() const override;
};

// The identity stamp of a model object, kept as its child "LifetimeID": a GUID, the cloud user who made it, when,
// and whether it is an internal identity. Children, ids 0-3: "CreatedBy", "CreatedOn", "GUID", "Status". There is no
// legacy-stream form: owners store the stamp in the tagged stream and JSON only, clear it at the start of every read
// and let the stored child (if any) fill it, so an object read without one ends unassigned.
class TLifetimeID : public TUndoObject {
  UNDO_CLASS(TLifetimeID, TUndoObject)
public:
  // A fresh identity (Initialise).
  explicit TLifetimeID(TUndoObject* AParent);
  ~TLifetimeID() override;

  // A new unique GUID, status internal, made now (clock seam) by the cloud user (GetCloudStatus; 0 without one).
  void Initialise();
  // All-zero GUID, status unassigned, CreatedOn and CreatedBy 0.
  void Clear();
  // A fresh identity for every stamp in the tree below AObject (AObject included), so that a copy does not share
  // the identity of its source. Lists are walked by their items; monthly series hold no stamp and are passed by.
  static void InitialiseAll(TUndoObject* AObject);

  TIDStatus GetStatus() const;
  void SetStatus(TIDStatus AValue);
  // The parts of the stamp; a caller that holds it const still reaches them.
  TUndoInteger* GetCreatedBy() const { return const_cast<TUndoInteger*>(&FCreatedBy); }
  TUndoDateTime* GetCreatedOn() const { return const_cast<TUndoDateTime*>(&FCreatedOn); }
  TUndoGUID* GetGUID() const { return const_cast<TUndoGUID*>(&FGUID); }

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  TUndoInteger FCreatedBy;
  TUndoDateTime FCreatedOn;
  TUndoGUID FGUID;
  TIDStatusLeaf FStatus;
};
