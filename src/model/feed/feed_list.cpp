/*
 * Holds a farm's feeds and fills, searches, merges, sorts, colours and stores them. LoadDefaults
 * sends each row of a built-in table through AddFeed, then sorts and colours the whole list.
 * Merging and matching instead append a blank item and copy a complete feed over it. The default
 * feed index is a separate child beside the items, so every size, stream, snapshot, purge and undo
 * method calls the base list first and that child second. The two binary readers depend on that
 * order being the one the writers use.
 */
#include "model/feed/feed_list.h"

#include <cctype>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/undo_integer.h"
#include "common/series/annual_single.h"
#include "model/core/farm.h"

namespace {

// Shifts a-z by plain arithmetic and leaves other bytes as they are, so the sort order does not
// vary with the C locale. "Hay Big" gives "HAY BIG".
std::string FeedSortKey(const TFeed& AFeed) {
  std::string key = AFeed.GetCaption();
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

std::string FeedListLowerCase(std::string_view AText) {
  std::string result(AText);
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the cast through unsigned char.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// The default feeds: name, class, unit, unit size (kg), DM %, ME (MJ/kg DM), utilisation %, default yield (units/ha),
// cash price ($/unit), cost per hectare, cost per unit, residual (kg DM/ha), automatic buying.
const struct {
  // The rows are filled by position, and nine neighbouring fields are all floats. Two values
  // swapped in a row, or two fields swapped here, would still compile and load wrong figures.
  const char* Name;
  TFeedClass Class;
  const char* Units;
  float Size, DM, ME, Util, Yield, Price, CostHa, CostUnit, Residual;
  int AutoBuy;
} kDefaultFeeds[] = {
    {"Baleage", fcConserved, "big bales", 525, 38, 10.5f, 80, 15, 75, 0, 32, 1500, 0},
    {"Hay Big", fcConserved, "big bales", 270, 85, 9.2f, 80, 18, 85, 0, 35, 1500, 1},
    {"Pasture Silage", fcConserved, "tonnes DM", 1000, 100, 11, 75, 2, 210, 0, 140, 1500, 0},
    {"Straw Big", fcConserved, "big bales", 220, 89, 6.5f, 70, 33, 55, 0, 35, 0, 0},
    {"Barley Grain", fcCashCrop, "tonnes DM", 1000, 100, 12.5f, 100, 5.5f, 410, 1800, 0, 0, 0},
    {"Maize Grain", fcCashCrop, "tonnes DM", 1000, 100, 14, 100, 12.5f, 580, 2500, 0, 0, 0},
    {"Wheat Grain", fcCashCrop, "tonnes DM", 1000, 100, 13.5f, 100, 7, 430, 1700, 0, 0, 0},
    {"Barley Silage", fcFeed, "tonnes DM", 1000, 100, 9.8f, 70, 10, 275, 1550, 120, 0, 1},
    {"Lucerne Silage", fcFeed, "tonnes DM", 1000, 100, 10, 75, 2.5f, 230, 1750, 140, 0, 1},
    {"Maize Silage", fcFeed, "tonnes DM", 1000, 100, 10.8f, 75, 22, 360, 2400, 140, 0, 1},
    {"Triticale Silage", fcFeed, "tonnes DM", 1000, 100, 9.8f, 75, 13.5f, 270, 1550, 120, 0, 1},
    {"Wheat Silage", fcFeed, "tonnes DM", 1000, 100, 9.8f, 75, 12.5f, 270, 1550, 120, 0, 1},
    {"Annual Ryegrass", fcForage, "tonnes DM", 1000, 100, 12.5f, 80, 6, 0, 800, 0, 0, 0},
    {"Bulb turnip", fcForage, "tonnes DM", 1000, 100, 12, 85, 12, 0, 1200, 0, 0, 0},
    {"Chicory", fcForage, "tonnes DM", 1000, 100, 12.5f, 80, 12, 0, 1250, 0, 0, 0},
    {"Fodder beet", fcForage, "tonnes DM", 1000, 100, 12.8f, 95, 22, 0, 2600, 0, 0, 0},
    {"Forage Rape", fcForage, "tonnes DM", 1000, 100, 12, 80, 11, 0, 1200, 0, 0, 0},
    {"Italian Ryegrass", fcForage, "tonnes DM", 1000, 100, 12.5f, 80, 6, 0, 860, 0, 0, 0},
    {"Kale", fcForage, "tonnes DM", 1000, 100, 11.5f, 80, 12, 0, 1200, 0, 0, 0},
    {"Leafy Turnip", fcForage, "tonnes DM", 1000, 100, 12.5f, 82, 7, 0, 1200, 0, 0, 0},
    {"Lucerne", fcForage, "tonnes DM", 1000, 100, 10, 80, 11, 0, 1500, 0, 0, 0},
    {"Plantain", fcForage, "tonnes DM", 1000, 100, 12.5f, 80, 12, 0, 1250, 0, 0, 0},
    {"Swedes", fcForage, "tonnes DM", 1000, 100, 12.8f, 80, 15, 0, 900, 0, 0, 0},
    {"Molasses", fcBought, "tonnes DM", 1000, 100, 12, 98, 0, 460, 0, 0, 0, 1},
    {"Palm Kernel", fcBought, "tonnes", 1000, 80, 11, 80, 0, 280, 0, 0, 0, 1},
    {"Sheep Nuts", fcBought, "tonnes DM", 1000, 100, 12, 95, 0, 650, 0, 0, 0, 1},
    {"Soybean Hulls", fcBought, "tonnes DM", 1000, 100, 11, 85, 0, 420, 0, 0, 0, 1},
};

// The digestibility and NDF every default feed starts with: those a file without them is read with, and the NDF the
// default table has always passed.
constexpr float kDefaultDigestibility = 85;
constexpr float kDefaultNDF = 50;

// SetDefaultColors indexes this by the numeric feed class, so the order must follow the
// enumeration, with an entry for every value up to fcCalfFeed.
const TColour kClassColors[] = {0xBBFFFF, 0x7DDFFF, 0x91FFC5, 0x9191C8, 0xC6C18A, 0xAF92AD};

// Keys are lower case because they are sought in lower-cased names. Row order decides between
// several hits: a feed named "Pea Straw" matches "pea" first and "straw" last, and ends with
// 0x80FFFF.
const struct {
  const char* Key;
  TColour Color;
} kKeywordColors[] = {{"pea", 0x04BB20},           {"hay", 0xBBFFFF},        {"pasture silage", 0x84B6BD},
                      {"balage", 0x84B6BD},        {"baleage", 0x84B6BD},    {"greenfeed", 0x07F1C2},
                      {"green feed", 0x07F1C2},    {"rape", 0x00FFFF},       {"swede", 0xC481C9},
                      {"turnip", 0xC481C9},        {"straw", 0x80FFFF}};

}  // namespace

TFeedList::TFeedList(TUndoObject* AParent)
    : TFarmList(AParent, &TFeed::ClassInfo()), FDefaultFeed(std::make_unique<TUndoInteger>(this)) {}

// Defined here because the header only forward-declares TUndoInteger, and unique_ptr needs the
// complete type to delete it.
TFeedList::~TFeedList() = default;

int TFeedList::GetDefaultFeed() const { return FDefaultFeed->GetValue(); }

TUndoObject* TFeedList::AddItem() { return AddNamedItem("Feed"); }

TFeed& TFeedList::AddFeed(std::string_view AName, TFeedClass AClass, std::string_view AUnits, float ASize, float ADM,
                          float AMD, float AUtil, float ADig, float ANDF, float AYield, float APrice, float ACostHa,
                          float ACostUnit, float AResid, int AAutoBuy) {
  // The new item arrives with a generated "Feed" name, which SetName replaces at once.
  auto& feed = static_cast<TFeed&>(*AddItem());
  feed.SetName(AName);
  feed.SetFeedClass(AClass);
  feed.SetUnitName(AUnits);
  feed.SetUnitSize(ASize);
  feed.SetDM(ADM);
  feed.SetCashPriceAvg(APrice);
  feed.SetMEMean(AMD);
  feed.GetUtil2().SetMean(AUtil);
  feed.SetDigestibility(ADig);
  feed.SetNDF(ANDF);
  feed.SetDefYield(AYield);
  feed.SetCostHa(ACostHa);
  feed.SetCostUnit(ACostUnit);
  feed.SetResidual(AResid);
  // The flag is derived from the amount: a residual of 1500 turns it on, 0 turns it off.
  feed.SetHasResidual(AResid > 0);
  feed.SetAutoBuy(AAutoBuy == 1);
  return feed;
}

TFeed* TFeedList::FindByCaption(std::string_view AText) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFeed(i)->GetCaption() == AText) return GetFeed(i);
  return nullptr;
}

TFeed* TFeedList::FindByNameAndClass(std::string_view AName, TFeedClass AClass) const {
  for (int i = 0; i < GetCount(); ++i)
    if (TFeed* feed = GetFeed(i); feed->GetName() == AName && feed->GetFeedClass() == AClass) return feed;
  return nullptr;
}

// The comparison is asked of each feed in the list with AFeed as its argument, and list order
// settles which of several near matches is returned. A miss changes the list, so this is not a
// pure lookup.
TFeed& TFeedList::FindOrCreateMatch(const TFeed& AFeed) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFeed(i)->NearEnough(AFeed)) return *GetFeed(i);
  // The qualified call bypasses this class's AddItem and its generated name, since Assign fills
  // the item in directly afterwards.
  auto& feed = static_cast<TFeed&>(*TFarmList::AddItem());
  feed.Assign(AFeed);
  return feed;
}

void TFeedList::SortByFeedClass() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const auto& a = static_cast<const TFeed&>(*A);
    const auto& b = static_cast<const TFeed&>(*B);
    // The sign of the difference gives the order, so captions count only between feeds of equal
    // rank.
    if (a.GetFeedClassSortInt() != b.GetFeedClassSortInt()) return a.GetFeedClassSortInt() - b.GetFeedClassSortInt();
    return FeedSortKey(a).compare(FeedSortKey(b));
  });
}

void TFeedList::UpdateFrom(const TFeedList& ASource) {
  // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // before the loop makes its changes.
  const TSuppressedNotices guard(*this);
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  // A list with no TFarm above it is still merged, since only a reference farm stops here.
  if (farm && farm->GetReference()) return;
  for (int i = 0; i < ASource.GetCount(); ++i) {
    const TFeed& source = *ASource.GetFeed(i);
    // The search covers copies appended earlier in this loop, so a second source feed with the
    // same name and class meets the first one's copy instead of adding another. Feeds that ASource
    // lacks are left alone.
    TFeed* feed = FindByNameAndClass(source.GetName(), source.GetFeedClass());
    if (!feed)
      static_cast<TFeed&>(*TFarmList::AddItem()).Assign(source);
    else if (!feed->GetIsInUse())
      feed->Assign(source);
  }
}

// Nothing is cleared first: the rows are added to whatever the list holds, and the sort and
// colours then reach the older feeds too.
void TFeedList::LoadDefaults() {
  for (const auto& f : kDefaultFeeds)
    AddFeed(f.Name, f.Class, f.Units, f.Size, f.DM, f.ME, f.Util, kDefaultDigestibility, kDefaultNDF, f.Yield, f.Price,
            f.CostHa, f.CostUnit, f.Residual, f.AutoBuy);
  SortByFeedClass();
  SetDefaultColors();
}

void TFeedList::SetDefaultColors() {
  for (int i = 0; i < GetCount(); ++i) {
    TFeed& feed = *GetFeed(i);
    const int c = feed.GetFeedClass();
    // Classes beyond fcCalfFeed have no table entry and take the general default colour, which
    // keeps the index inside the table.
    feed.SetColor(c <= fcCalfFeed ? kClassColors[c] : TFeed::kDefaultColor);
  }
  // This has to follow the class pass, which would otherwise overwrite it. "Pasture Silage" first
  // gets the fcConserved colour and then 0x84B6BD.
  for (const auto& k : kKeywordColors) SetColorByName(k.Key, k.Color);
}

// Only the name is lower-cased, so AKey must already be lower case: "Hay" would match nothing. The
// match is on any part of the name, so "hay" also colours "Haylage", and an empty key would colour
// every feed.
void TFeedList::SetColorByName(std::string_view AKey, TColour AColor) {
  for (int i = 0; i < GetCount(); ++i)
    if (FeedListLowerCase(GetFeed(i)->GetName()).find(AKey) != std::string::npos) GetFeed(i)->SetColor(AColor);
}

int TFeedList::GetSize() const { return TFarmList::GetSize() + FDefaultFeed->GetSize(); }

void TFeedList::ReadStream(TMemoryStream& AStream) {
  TFarmList::ReadStream(AStream);
  FDefaultFeed->ReadStream(AStream);
  // Runs after the list is read because the colours depend on the names and classes just loaded.
  // Colours set during that read are replaced.
  if (GetStreamVersion() < 6394) SetDefaultColors();
}

void TFeedList::WriteStream(TMemoryStream& AStream) const {
  TFarmList::WriteStream(AStream);
  FDefaultFeed->WriteStream(AStream);
}

void TFeedList::ReadStream2(TMemoryStream& AStream) {
  TFarmList::ReadStream2(AStream);
  FDefaultFeed->ReadStream2(AStream);
}

void TFeedList::WriteStream2(TMemoryStream& AStream) const {
  TFarmList::WriteStream2(AStream);
  FDefaultFeed->WriteStream2(AStream);
}

void TFeedList::SaveSnapshot() {
  TFarmList::SaveSnapshot();
  FDefaultFeed->SaveSnapshot();
}

void TFeedList::Purge(double ABefore) {
  TFarmList::Purge(ABefore);
  FDefaultFeed->Purge(ABefore);
}

// Both parts go back to the same ABackTo. Undoing the feeds alone could leave the index referring
// to a list from another moment.
void TFeedList::Undo(double ABackTo) {
  TFarmList::Undo(ABackTo);
  FDefaultFeed->Undo(ABackTo);
}

// AObject may be null. An object whose farm is missing or is not a TFarm also gives nullptr, so
// callers must test the result.
TFeedList* FindFeedList(const TFarmObject* AObject) {
  auto* farm = AObject ? dynamic_cast<TFarm*>(AObject->GetFarm()) : nullptr;
  return farm ? &farm->GetFeeds() : nullptr;
}
