#pragma once

#include <array>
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
//
// Every stock event a run makes, and every object a farm file holds, carries a stamp that is seldom asked about: until
// something asks for a part, the stamp keeps the four values itself and its children are unmade slots that the tagged,
// JSON and XML writers write as the made children would, byte for byte. Clearing, renewing or reading a stored stamp
// (tagged) goes through children made for the step with the stamp as parent, so that every notice is the one the made
// children send, and keeps their values. After a snapshot of the stamp its children are made, and each records its
// first change.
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
  TUndoInteger* GetCreatedBy() const;
  TUndoDateTime* GetCreatedOn() const;
  TUndoGUID* GetGUID() const;

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool IsChildUnmade(int AIndex) const override { return !FParts && AIndex >= 0 && AIndex < 4; }
  bool KeepsUnmadeChild(int AIndex) const override { return IsChildUnmade(AIndex); }
  bool ReadUnmadeChild2(int AIndex, TMemoryStream& AStream) override;
  int GetUnmadeChildSize(int AIndex) const override;
  void WriteUnmadeChild2(int AIndex, TMemoryStream& AStream) const override;
  void WriteUnmadeChildJSON(int AIndex, TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode) const override;
  void WriteUnmadeChildXML(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                           const std::string& AIndent) const override;
  void SaveSnapshot() override;

private:
  struct TParts;
  // The children, made with the kept values when they are not.
  TParts& Parts() const;
  // The children as they would be made now: what an unmade slot writes.
  TParts Unmade() const;
  // AStep(children): on the made children after a snapshot or once made, else on Unmade's, whose values it keeps.
  template <class TStep>
  void Edit(TStep&& AStep);
  void Keep(const TParts& AParts);

  // The values while the children are unmade.
  std::array<uint8_t, 16> FGUIDBytes{};
  double FCreatedOnValue = 0;
  int32_t FCreatedByValue = 0;
  uint8_t FStatusValue = idsUnassigned;
  bool FArmed = false;  // a snapshot was taken: children made from now on record their first change
  mutable std::unique_ptr<TParts> FParts;
};
