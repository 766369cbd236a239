#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"
#include "model/events/resolve_object.h"

class TMobOwnerQuery;

// How far a remote reference resolves.
enum TResolveStatus : uint8_t { rsOffFarm, rsFound, rsNoFarm, rsNoEnterprise, rsNoMob, rsNoEvent, rsInactive };

// Whether a transfer counts as a sale or purchase in the money and month results.
enum TResolveSaleStatus : uint8_t { rssNone, rssInternal, rssExternal };

// What the sanity check asks of a farm's plan (an object the farm part resolved to, or the plan of a farm): whether
// it holds an enterprise.
class TEnterpriseOwnerQuery {
public:
  virtual ~TEnterpriseOwnerQuery() = default;
  virtual bool HoldsEnterprise(const TUndoObject* AEnterprise) const = 0;
};

// What the sanity check asks of an enterprise: whether it holds a mob.
class TMobHolderQuery {
public:
  virtual ~TMobHolderQuery() = default;
  virtual bool HoldsMob(const TUndoObject* AMob) const = 0;
};

// The parent a transfer event gives its remote reference: the mob that holds the event's list (the event itself
// outside a list), so that a changed name reaches the mob.
TUndoObject* RemoteParentOfEvent(TUndoObject* AEvent);

// A transfer's reference by name to a mob of this or another farm: farm, enterprise, mob and counterpart event
// (children "Farm", "Enterprise", "Mob", "Event", each a TResolveObject). The transfer events supply the handlers
// that find the targets among the open farms. The display name is "[farm] enterprise: mob" (each part only when not
// empty) or "Off-Farm" when the three names are empty. Resetting the farm part resets the enterprise part, that the
// mob part, that the event part. The parent mob is the nearest mob at or above the given parent.
//
// Legacy form: the display name as a 4-byte length and one byte per character (the low byte of its UTF-16 code
// unit); reading turns each byte into a character of the Windows-1252 code page. The event name is not in it.
class TRemoteMob : public TUndoObject {
  UNDO_CLASS(TRemoteMob, TUndoObject)
public:
  explicit TRemoteMob(TUndoObject* AParent);
  ~TRemoteMob() override;

  TResolveObject& GetFarm() const { return *FFarm; }
  TResolveObject& GetEnterprise() const { return *FEnterprise; }
  TResolveObject& GetMobPart() const { return *FMob; }
  TResolveObject& GetEvent() const { return *FEvent; }
  TMobOwnerQuery* GetParentMob() const { return FParentMob; }
  // The referenced mob, resolved on demand.
  TUndoObject* GetMob() const { return FMob->GetTarget(); }
  const std::string& GetPrefix() const { return FPrefix; }
  void SetPrefix(std::string AValue) { FPrefix = std::move(AValue); }

  std::string GetName() const;
  void SetName(std::string_view AValue);
  bool GetOffFarm() const;
  TResolveStatus GetStatus() const;
  std::string GetStatusAsString() const;
  TResolveSaleStatus GetSaleStatus() const;
  bool GetValued() const { return GetSaleStatus() != rssNone; }
  bool GetOrphan1() const;
  void Resolve() { FEvent->GetTarget(); }
  void Touch();
  void Clear();
  // Forgets targets that no longer exist: a farm that is not open, an enterprise the farm's plan no longer holds, a
  // mob the enterprise no longer holds, an event the mob no longer holds.
  void SanityCheck();

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TResolveObject> FFarm;
  std::unique_ptr<TResolveObject> FEnterprise;
  std::unique_ptr<TResolveObject> FMob;
  std::unique_ptr<TResolveObject> FEvent;
  TMobOwnerQuery* FParentMob = nullptr;  // not owned
  std::string FPrefix;
};
