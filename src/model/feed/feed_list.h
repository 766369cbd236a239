#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/core/farm_list.h"
#include "model/feed/feed.h"

class TUndoInteger;

// A farm's feed database: the feeds every supplement, crop and feeding refers to, and DefaultFeed, an index only the
// readers change. DefaultFeed follows the feeds in both binary streams (not in JSON) and is snapshot, purged and
// undone with the list.
class TFeedList : public TFarmList {
  UNDO_CLASS(TFeedList, TFarmList)
public:
  explicit TFeedList(TUndoObject* AParent);
  ~TFeedList() override;

  TFeed* GetFeed(int AIndex) const { return static_cast<TFeed*>(GetItem(AIndex)); }
  int GetDefaultFeed() const;

  // A new feed named "Feed", or "Feed 2", "Feed 3" and so on.
  TUndoObject* AddItem() override;
  // Appends a feed with these values (sizes in kg, DM and utilisation in %, ME in MJ/kg DM, prices per unit, costs
  // per hectare and per unit, residual in kg DM/ha; AAutoBuy 1 for yes), set through its setters in the default
  // table's order.
  TFeed& AddFeed(std::string_view AName, TFeedClass AClass, std::string_view AUnits, float ASize, float ADM, float AMD,
                 float AUtil, float ADig, float ANDF, float AYield, float APrice, float ACostHa, float ACostUnit,
                 float AResid, int AAutoBuy);
  // The first feed whose caption (name) is exactly AText (name and class); nullptr when none.
  TFeed* FindByCaption(std::string_view AText) const;
  TFeed* FindByNameAndClass(std::string_view AName, TFeedClass AClass) const;
  // The first feed near enough to AFeed (often of another farm), else a copy of it appended.
  TFeed& FindOrCreateMatch(const TFeed& AFeed);
  // By class rank, then by caption with a-z upper-cased, compared by character code; ties keep their order.
  void SortByFeedClass();
  // Merges ASource in, unless the farm is a reference farm: a feed missing by name and class is appended as a copy,
  // one not in use becomes a copy, one in use is kept.
  void UpdateFrom(const TFeedList& ASource);
  // The 27 default feeds, sorted, in their default colours.
  void LoadDefaults();
  // Every feed takes its class colour, then the colour of each keyword its lower-cased name holds, later keywords
  // winning.
  void SetDefaultColors();
  // Every feed whose lower-cased name holds AKey takes AColor.
  void SetColorByName(std::string_view AKey, TColour AColor);

  int GetSize() const override;
  // Legacy: the list, DefaultFeed (32 bits); files before 6394 take the default colours.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // Tagged: the list, then DefaultFeed's tagged form.
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  std::unique_ptr<TUndoInteger> FDefaultFeed;
};

// The feeds of the farm that owns AObject; nullptr outside a farm.
TFeedList* FindFeedList(const TFarmObject* AObject);
