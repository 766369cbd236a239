#pragma once

#include <array>

class TFarm;
class TLocalPrices;
class TMemoryStream;
class TOldSchedules;
class TOldStorePrices;
struct TParvolinContext;

// The farm-feed index made for each of the 28 feed slots of a Parvolin 4 file (slot 1 at index 0), -1 for a slot
// that holds no feed.
using TParvolinFeedMap = std::array<int, 28>;

// One block record (538 bytes): a pastoral block with its growth rates, nitrogen and crops. Each crop keeps its feed
// slot as its name until ResolveParvolinCrops. A pasture type the farm lacks raises the read error.
void ReadParvolinBlock(TMemoryStream& AStream, const TParvolinContext& AContext, float AInitialCover);
// Passes over ACount block records as ReadParvolinBlock reads them, converting nothing, and raises its read errors: at
// the first pasture type outside the APastureTypes types the farm holds when its blocks convert, or where the bytes
// end. Returns whether a block holds a crop (which ResolveParvolinCrops gives a feed).
bool CheckParvolinBlocks(TMemoryStream& AStream, int ACount, int APastureTypes);
// Passes over the price, dressing-out, feed and supplement sections as their readers read them, converting nothing,
// and raises the read errors of those readers and of ResolveParvolinCrops in the order they would: where the bytes
// end, or, with no feed in use, at the first supplement, or after the supplements when ACrops (a block holds a crop).
void CheckParvolinTail(TMemoryStream& AStream, bool ACrops);
// The price section (659 bytes): the first price set's stock prices, converted from the old schedules and store
// prices it fills, and the farm's local prices.
void ReadParvolinPrices(TMemoryStream& AStream, TFarm& AFarm);
// The same section into the given old tables and local prices (what ReadParvolinPrices converts from).
void ReadParvolinPriceTables(TMemoryStream& AStream, TOldSchedules& ASchedules, TOldStorePrices& AStore,
                             TLocalPrices& APrices);
// The dressing-out section (153 bytes): cattle and deer percentages.
void ReadParvolinDressingOut(TMemoryStream& AStream, TFarm& AFarm);
// The 28 feed records into the farm's (emptied) feed list.
void ReadParvolinFeeds(TMemoryStream& AStream, TFarm& AFarm, TParvolinFeedMap& AMap);
void ReadParvolinFeed(TMemoryStream& AStream, TFarm& AFarm, int ASlot, TParvolinFeedMap& AMap);
// The supplement-feeding section: a count and records of 165 bytes.
void ReadParvolinSupplements(TMemoryStream& AStream, const TParvolinContext& AContext, const TParvolinFeedMap& AMap);
// Gives every crop of the plan's pastoral blocks the feed of its slot, its name and its feeding.
void ResolveParvolinCrops(const TParvolinContext& AContext, const TParvolinFeedMap& AMap);
