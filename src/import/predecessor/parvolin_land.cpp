/*
 * Reads the land, price, dressing-out and feed sections of a Parvolin 4 file, first in a pass that
 * only checks them and then in one that fills the farm and plan. Blocks, crops, feeds and
 * supplements go through the same record readers in both passes, and each section must be consumed
 * to its last byte because the next one starts there. Crops precede the feeds they name, so a crop
 * carries its feed slot in its name until the feeds have filled the slot map and
 * ResolveParvolinCrops puts the real feed in. Supplement records and fed-out crops add to the same
 * monthly totals of the plan.
 */
#include "import/predecessor/parvolin_land.h"

#include <charconv>
#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/daily_single.h"
#include "import/predecessor/parvolin_context.h"
#include "import/predecessor/parvolin_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"
#include "model/finance/local_prices.h"
#include "model/finance/old_schedule.h"
#include "model/finance/old_schedules.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_by_age.h"
#include "model/finance/price_list.h"
#include "model/finance/stock_prices.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"

namespace {

// Both texts serve the check and the conversion, so a refused file gives the same message
// whichever of the two refuses it.
const char* const kNoPastureType = "This Parvolin 4 file refers to a pasture type that does not exist.";
const char* const kNoFeed = "This Parvolin 4 file refers to a feed that does not exist.";

// The run's month of a calendar month; a run of fewer than twelve months has none for some.
const TMonth* RunMonth(const TParvolinContext& AContext, int AMonth) {
  return AContext.FFarm->GetCalendar().GetRun().GetCalMonth(AMonth);
}

// The first day of a July-based half-month in the run: the 1st or the 16th of its month; 0 when the run lacks it.
double HalfMonthStart(const TParvolinContext& AContext, int AHalfMonth) {
  // Odd half-months are first halves, so July-based 1 becomes January-based 13, month (13 + 1) / 2
  // = 7, and gives 1 July; July-based 2 becomes 14 and gives 16 July.
  const int half = ParvolinJanuaryHalfMonth(AHalfMonth);
  const TMonth* month = RunMonth(AContext, (half + 1) / 2);
  if (!month) return 0;
  return half % 2 == 1 ? month->GetStartDate() : month->GetMidDate();
}

// Turns a file slot into a feed of the farm through the map that ReadParvolinFeeds fills, so it
// can only be called after the feeds are read.
TFeed& MappedFeed(const TFarm& AFarm, const TParvolinFeedMap& AMap, int ASlot) {
  // A slot outside 1-28 counts as unused, and an unused slot names the first feed of the list.
  const int index = (ASlot >= 1 && ASlot <= 28 && AMap[static_cast<size_t>(ASlot - 1)] >= 0)
                        ? AMap[static_cast<size_t>(ASlot - 1)]
                        : 0;
  const TFeedList& feeds = AFarm.GetFeeds();
  // The map holds positions in this same list, so with a map filled by ReadParvolinFeeds the test
  // fails only when the list is empty and even the fallback to position 0 finds nothing.
  if (index >= feeds.GetCount()) throw TReadError(kNoFeed);
  return *feeds.GetFeed(index);
}

// Adds AAmount (as fed) to the fed-to-farm total of AFeed's supplement in the run's month of a July-based half-month.
void AddFedToFarm(const TParvolinContext& AContext, TFeed& AFeed, int AHalfMonth, float AAmount) {
  const int half = ParvolinJanuaryHalfMonth(AHalfMonth);
  const TMonth* month = RunMonth(AContext, (half + 1) / 2);
  if (!month) return;
  // The supplement is looked up only once the month is known, so an amount outside the run creates
  // no empty supplement.
  TSupplement& supp = AContext.FPlan->GetSupps().FindOrCreateByFeed(&AFeed);
  const int code = month->GetCode();
  // Adding to the stored total lets both halves of a month, several records and several crops of
  // one feed accumulate instead of replacing each other.
  supp.SetFedToFarm(code, 0, false, supp.GetFedToFarm(code, 0, false) + AAmount);
}

float Single(double AValue) { return static_cast<float>(AValue); }

// The head of a block record, up to its crops.
struct TBlockHead {
  std::string Name;
  int Area = 0;
  int PastureType = 0;
  std::array<int16_t, 13> Growth{}, NArea{}, NRate{}, NResponse{};  // by position 1-12
};

TBlockHead ReadBlockHead(TMemoryStream& AStream) {
  TBlockHead head;
  head.Name = ReadParvolinText13(AStream);
  head.Area = ReadParvolinInt16(AStream);
  SkipParvolinBytes(AStream, 4);
  head.PastureType = AStream.ReadByte();
  SkipParvolinBytes(AStream, 2);
  // The four series stand one after another, twelve values each, not interleaved by month. Element
  // 0 of each array stays zero so that positions 1-12 index directly.
  for (auto* series : {&head.Growth, &head.NArea, &head.NRate, &head.NResponse})
    for (int p = 1; p <= 12; ++p) (*series)[static_cast<size_t>(p)] = ReadParvolinInt16(AStream);
  return head;
}

// One of the 15 crop records that end a block record.
struct TCropRecord {
  int Slot = 0;
  int Half1 = 0, Half2 = 0;
  int Feed1 = 0, Feed2 = 0;
  double Area = 0, YieldPerHa = 0, TotalYield = 0;
};
constexpr int kCropsPerBlock = 15;

// Takes all 28 bytes of a record even when its slot is 0, as unused records still occupy their
// place in the block.
TCropRecord ReadCropRecord(TMemoryStream& AStream) {
  TCropRecord crop;
  crop.Slot = AStream.ReadByte();
  AStream.ReadByte();
  crop.Half1 = ReadParvolinInt16(AStream);
  crop.Half2 = ReadParvolinInt16(AStream);
  crop.Feed1 = ReadParvolinInt16(AStream);
  crop.Feed2 = ReadParvolinInt16(AStream);
  crop.Area = ReadParvolinReal6(AStream);
  crop.YieldPerHa = ReadParvolinReal6(AStream);
  crop.TotalYield = ReadParvolinReal6(AStream);
  return crop;
}

// Pasture types are numbered from 1 in the file, so 0 is refused as well as a number above the
// count.
void CheckPastureType(int APastureType, int APastureTypes) {
  if (APastureType < 1 || APastureType > APastureTypes) throw TReadError(kNoPastureType);
}

// The fixed sections between the blocks' extra records and the feeds.
constexpr int kPriceSectionBytes = 659;
constexpr int kDressingOutSkipped = 129;  // what comes before the cattle and deer percentages
constexpr int kDressingOutPoints = 6;

// One of the 28 feed records.
struct TFeedRecord {
  std::string Name, Unit;
  int UnitSize = 0, DM = 0, Energy = 0, DefYield = 0;
  double CostHa = 0, CostUnit = 0, Cash = 0, Cash2 = 0;
  bool InUse = false;
};
constexpr int kFeedSlots = 28;

// Reads the full record before anyone looks at InUse, which comes last; the two values whose
// results are dropped still have to be consumed to keep the later fields in place.
TFeedRecord ReadFeedRecord(TMemoryStream& AStream) {
  TFeedRecord feed;
  feed.Name = ReadParvolinText13(AStream);
  feed.Unit = ReadParvolinText13(AStream);
  feed.UnitSize = ReadParvolinInt16(AStream);
  feed.DM = ReadParvolinInt16(AStream);
  feed.Energy = ReadParvolinInt16(AStream);
  ReadParvolinInt16(AStream);
  feed.DefYield = ReadParvolinInt16(AStream);
  ReadParvolinReal6(AStream);
  feed.CostHa = ReadParvolinReal6(AStream);
  feed.CostUnit = ReadParvolinReal6(AStream);
  feed.Cash = ReadParvolinReal6(AStream);
  feed.Cash2 = ReadParvolinReal6(AStream);
  feed.InUse = AStream.ReadByte() != 0;
  return feed;
}

// One supplement-feeding record: the feed slot it feeds and its amount.
struct TSupplementRecord {
  int Slot = 0;
  float Amount = 0;
};

TSupplementRecord ReadSupplementRecord(TMemoryStream& AStream) {
  TSupplementRecord record;
  record.Slot = ReadParvolinInt16(AStream);
  SkipParvolinBytes(AStream, 144 + 12);
  record.Amount = Single(ReadParvolinReal6(AStream));
  AStream.ReadByte();
  return record;
}

}  // namespace

// Returns whether a block holds a crop with a slot, which CheckParvolinTail needs later because
// the feeds come further on in the file. The number of pasture types is passed in, so the check
// works before the types exist.
bool CheckParvolinBlocks(TMemoryStream& AStream, int ACount, int APastureTypes) {
  bool crops = false;
  for (int i = 0; i < ACount; ++i) {
    CheckPastureType(ReadBlockHead(AStream).PastureType, APastureTypes);
    // The read stands to the left of the or: the other way round, the first crop found would stop
    // the reading and leave the stream short of the next block.
    for (int c = 0; c < kCropsPerBlock; ++c) crops = ReadCropRecord(AStream).Slot != 0 || crops;
  }
  return crops;
}

void CheckParvolinTail(TMemoryStream& AStream, bool ACrops) {
  SkipParvolinBytes(AStream, kPriceSectionBytes);
  SkipParvolinBytes(AStream, kDressingOutSkipped + 2 * 2 * kDressingOutPoints);
  bool feeds = false;
  // As with the crops, the record is read before the flag is tested, so all 28 records are
  // consumed.
  for (int slot = 1; slot <= kFeedSlots; ++slot) feeds = ReadFeedRecord(AStream).InUse || feeds;
  // Without a feed in use, the first supplement or crop finds none (a slot of no feed names the list's first).
  const int supplements = ReadParvolinInt16(AStream);
  for (int i = 0; i < supplements; ++i) {
    // The record is read before the refusal, as ReadParvolinSupplements does, so a file that ends
    // inside it raises the same error in both passes. Crops are tested last because the conversion
    // resolves them last.
    ReadSupplementRecord(AStream);
    if (!feeds) throw TReadError(kNoFeed);
  }
  if (ACrops && !feeds) throw TReadError(kNoFeed);
}

void ReadParvolinBlock(TMemoryStream& AStream, const TParvolinContext& AContext, float AInitialCover) {
  const TBlockHead head = ReadBlockHead(AStream);
  TPastureTypeList& types = AContext.FFarm->GetPastureTypes();
  // The type is checked before the block is added, so a refused block leaves no half-filled item
  // in the plan.
  CheckPastureType(head.PastureType, types.GetCount());
  auto& block = *static_cast<TPastoralBlock*>(AContext.FPlan->GetPastoralBlocks().AddItem());
  block.SetName(head.Name);
  block.SetArea(static_cast<float>(head.Area));
  block.SetPastureType(types.GetPastureType(head.PastureType - 1));
  for (int p = 1; p <= 12; ++p) {
    const TMonth* month = RunMonth(AContext, ParvolinPositionMonth(p));
    if (!month) continue;
    const auto i = static_cast<size_t>(p);
    // Growth, nitrogen rate and response are stored in tenths, so 255 becomes 25.5; the nitrogen
    // area is in whole units.
    block.GetPGRDaily().SetDailyByMonth(month->GetCode(), 0, static_cast<float>(head.Growth[i]) / 10.0f);
    if (head.NArea[i] > 0) {
      auto& nitrogen = *static_cast<TNitrogen*>(block.GetNitrogen().AddItem());
      nitrogen.SetDate1(month->GetStartDate());
      nitrogen.SetArea(static_cast<float>(head.NArea[i]));
      nitrogen.SetRate(static_cast<float>(head.NRate[i]) / 10.0f);
      nitrogen.SetResponse(static_cast<float>(head.NResponse[i]) / 10.0f);
    }
  }
  if (AContext.FShortTerm) block.SetInitialCover(AInitialCover);

  for (int c = 0; c < kCropsPerBlock; ++c) {
    const TCropRecord record = ReadCropRecord(AStream);
    if (record.Slot == 0) continue;
    auto& crop = *static_cast<TCrop*>(block.GetCrops().AddItem());
    // The feeds are not read yet, so the slot number is kept as the crop's name.
    // ResolveParvolinCrops parses it back and replaces it, and nothing may rename the crop before
    // then.
    crop.SetName(std::to_string(record.Slot));
    crop.SetArea(Single(record.Area));
    // The total is preferred where there is an area to divide by: 60 from an area of 4 gives 15.
    // With no area the stored figure per hectare is used, which also avoids dividing by zero.
    crop.SetRawYieldPerHa(Single(record.Area > 0 ? record.TotalYield / record.Area : record.YieldPerHa));
    const double date1 = HalfMonthStart(AContext, record.Half1);
    double date2 = HalfMonthStart(AContext, record.Half2);
    // Both dates fall in the run's own months, so a crop that spans the run's end comes out
    // reversed. In a twelve-month run from July, half-months 20 and 3 give 16 April and the 1
    // August before it; the second moves on a year to follow the first.
    if (date1 > date2) {
      int year = 0, month = 0, day = 0;
      DecodeDate(date2, year, month, day);
      date2 = EncodeDate(year + 1, month, day);
    }
    crop.SetDate1(date1);
    crop.SetDate2(date2);
    // A first half-month of 0 or less means the crop is not fed out; both ends are then 0, and
    // ResolveParvolinCrops stops at the feed and yield for it.
    crop.FeedingStart = record.Feed1 > 0 ? record.Feed1 : 0;
    crop.FeedingEnd = record.Feed1 > 0 ? record.Feed2 : 0;
  }
}

// Reads the whole section into locals before setting a price, so the calculations below can take
// values in an order other than the file's.
void ReadParvolinPriceTables(TMemoryStream& AStream, TOldSchedules& ASchedules, TOldStorePrices& AStore,
                             TLocalPrices& APrices) {
  // Each call takes the next ACount 16-bit values, so the order of the calls is the layout of the
  // section. The 194 such values take 388 bytes, the three reals 18 and the skips 253, together
  // the 659 of kPriceSectionBytes; a change here must keep that sum.
  auto values = [&](int ACount) {
    std::vector<double> v(static_cast<size_t>(ACount));
    for (auto& x : v) x = ReadParvolinInt16(AStream);
    return v;
  };
  const auto lamb = values(14);
  const auto lambFactors = values(12);
  const auto cattle = values(27);
  const auto cattleFactors = values(12);
  const auto deer = values(24);
  SkipParvolinBytes(AStream, 6);
  const auto deerFactors = values(12);
  const auto velvet = values(6);
  SkipParvolinBytes(AStream, 18);
  const auto sheepStore = values(18);
  const auto cattleStore = values(26);
  const auto deerStore = values(18);
  SkipParvolinBytes(AStream, 124);
  const auto wool = values(6);
  const auto shearing = values(6);
  const double velvetCost = ReadParvolinInt16(AStream);
  const auto nitrogen = values(12);
  // A braced list is evaluated from left to right, so the three reads keep the file's order:
  // sheep, cattle, deer.
  const double health[3] = {ReadParvolinReal6(AStream), ReadParvolinReal6(AStream), ReadParvolinReal6(AStream)};
  SkipParvolinBytes(AStream, 105);

  // Indexed by stock class: 0-8 sheep, 9-20 cattle, 21-29 deer. A high value of 600 for class 0
  // becomes 600 / 15 = 40 at points 4-6, and the low value fills points 1-3 in the same way.
  static constexpr int kDivisor[30] = {15,  30,  40,  15,  30,  40,  15,  30,  40,  100, 200, 300, 400, 100, 200,
                                       300, 400, 100, 200, 300, 400, 30,  60,  90,  120, 30,  60,  90,  120, 120};
  auto store = [&](int AClass, double AHigh, double ALow) {
    const double d = kDivisor[AClass];
    for (int point = 4; point <= 6; ++point) AStore.SetDollars(AClass, point, Single(AHigh / d));
    for (int point = 1; point <= 3; ++point) AStore.SetDollars(AClass, point, Single(ALow / d));
  };
  for (int c = 0; c < 9; ++c) store(c, sheepStore[size_t(2 * c)], sheepStore[size_t(2 * c + 1)]);
  // Thirteen pairs serve twelve classes: pairs 1-3 go to classes 9-11, pair 4 is passed over, and
  // pairs 5-13 go to classes 12-20.
  for (int pair = 1; pair <= 13; ++pair) {
    if (pair == 4) continue;
    const int cls = pair <= 3 ? 8 + pair : 7 + pair;
    store(cls, cattleStore[size_t(2 * pair - 2)], cattleStore[size_t(2 * pair - 1)]);
  }
  for (int c = 0; c < 9; ++c) store(21 + c, deerStore[size_t(2 * c)], deerStore[size_t(2 * c + 1)]);

  for (int c = 0; c <= 29; ++c) APrices.SetAnHealth(c, Single(health[c <= 8 ? 0 : c <= 20 ? 1 : 2]));
  TPriceByAge& shear = APrices.GetShearCostNotUsed();
  // Dividing the sum of two values by 200 takes their mean and a hundredth of it at once: 300 and
  // 500 give 4.
  shear.SetLamb(Single((shearing[0] + shearing[3]) / 200));
  shear.SetHogget(Single((shearing[1] + shearing[4]) / 200));
  shear.SetAdult(Single((shearing[2] + shearing[5]) / 200));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) APrices.SetWoolPrice(i, j, Single(wool[size_t(2 * (j - 1))] / 100));
  APrices.SetVelvetCostNotUsed(Single(velvetCost / 100));
  APrices.SetVelvetPrice(1, Single(velvet[4]));
  APrices.SetVelvetPrice(2, Single((velvet[2] + velvet[3]) / 2));
  APrices.SetVelvetPrice(3, Single((velvet[0] + velvet[1]) / 2));
  APrices.SetNPriceNotUsed(Single(nitrogen[0] / 100));

  // Column k of a schedule covers two months from January; the factor tables run by position from July.
  auto factor = [](const std::vector<double>& ATable, int AColumn) {
    // Column 1 gives k2 = 4 and so elements 6 and 7, January and February; column 4 gives 7, wraps
    // to 1 and takes July and August. The two percentages are averaged into a multiplier, so 110
    // and 90 give 1.
    int k2 = AColumn + 3;
    if (k2 > 6) k2 -= 6;
    return (ATable[size_t(2 * k2 - 2)] + ATable[size_t(2 * k2 - 1)]) / 200;
  };
  TOldSchedule& cow = ASchedules.GetCow();
  TOldSchedule& bull = ASchedules.GetBull();
  TOldSchedule& deerSchedule = ASchedules.GetDeer();
  TOldSchedule& lambSchedule = ASchedules.GetLamb();
  cow.SetRange(9);
  bull.SetRange(9);
  deerSchedule.SetRange(12);
  for (int k = 1; k <= 6; ++k) {
    const double cf = factor(cattleFactors, k);
    const double df = factor(deerFactors, k);
    const double lf = factor(lambFactors, k);
    for (int r = 1; r <= 9; ++r) {
      const double a = cattle[size_t(r - 1)], b = cattle[size_t(9 + r - 1)], c = cattle[size_t(18 + r - 1)];
      // Weights the first and third cattle rows two to one and takes a hundredth: 300 and 240 at a
      // factor of 1 give 840 / 300 = 2.8.
      cow.SetPrice(r, k, Single((2 * a + c) * cf / 300));
      bull.SetPrice(r, k, Single(b * cf / 100));
    }
    for (int r = 1; r <= 12; ++r) {
      const double a = deer[size_t(r - 1)], b = deer[size_t(12 + r - 1)];
      // Rows 1-3 use the first deer list, rows 7-12 the second, and rows 4-6 the mean of both as a
      // step between them.
      const double v = r <= 3 ? a : r <= 6 ? (a + b) / 2 : b;
      deerSchedule.SetPrice(r, k, Single(v * df / 100));
    }
    for (int r = 1; r <= 10; ++r) {
      const size_t element = r <= 3 ? 0 : r <= 5 ? 1 : r <= 7 ? 4 : r <= 9 ? 5 : 9;
      lambSchedule.SetPrice(r, k, Single(lamb[element] * lf / 100));
    }
  }
  // The copies come after the loop because they take over the finished cow and lamb prices.
  ASchedules.GetHeifer().CopyFrom(cow);
  ASchedules.GetSteer().CopyFrom(cow);
  ASchedules.GetSheep().CopyFrom(lambSchedule);
}

void ReadParvolinPrices(TMemoryStream& AStream, TFarm& AFarm) {
  TPriceList& schedules = AFarm.GetSchedules();
  if (schedules.GetCount() == 0) {
    // Without a schedule to fill, the section is still passed over in full, so that the
    // dressing-out table is read from its own first byte. The local prices then keep their values
    // too.
    SkipParvolinBytes(AStream, kPriceSectionBytes);
    return;
  }
  TPrice& price = *schedules.GetPrice(0);
  TOldSchedules old(&price);
  TOldStorePrices store(&price);
  ReadParvolinPriceTables(AStream, old, store, AFarm.GetPrices());
  // The old tables are only a stage on the way: they are filled first and then converted into the
  // stock prices of the farm's first schedule.
  price.GetStockPrices().ConvertFromOldPrices(old, store);
}

void ReadParvolinDressingOut(TMemoryStream& AStream, TFarm& AFarm) {
  SkipParvolinBytes(AStream, kDressingOutSkipped);
  TDressingOut& table = AFarm.GetDressingOut();
  for (int point = 1; point <= kDressingOutPoints; ++point)
    table.GetCow().SetPct(point, static_cast<float>(ReadParvolinInt16(AStream)) / 10.0f);
  for (int point = 1; point <= kDressingOutPoints; ++point)
    table.GetHind().SetPct(point, static_cast<float>(ReadParvolinInt16(AStream)) / 10.0f);
  // Only cow and hind percentages are taken from the file, in tenths (525 is 52.5); the other
  // classes copy them once all six points are set.
  table.GetBull().CopyFrom(table.GetCow());
  table.GetSteer().CopyFrom(table.GetCow());
  table.GetHeifer().CopyFrom(table.GetCow());
  table.GetStag().CopyFrom(table.GetHind());
}

void ReadParvolinFeed(TMemoryStream& AStream, TFarm& AFarm, int ASlot, TParvolinFeedMap& AMap) {
  const TFeedRecord record = ReadFeedRecord(AStream);
  const auto slot = static_cast<size_t>(ASlot - 1);
  if (!record.InUse) {
    // Marks the slot as unused, which MappedFeed turns into the first feed of the list.
    AMap[slot] = -1;
    return;
  }
  // Slots 1-7 conserved (1 and 2 the system's), 8-14 feed, 15-21 bought, 22-28 feed.
  const TFeedClass feedClass = ASlot <= 7 ? fcConserved : ASlot <= 14 ? fcFeed : ASlot <= 21 ? fcBought : fcFeed;
  TFeedList& feeds = AFarm.GetFeeds();
  auto& feed = *static_cast<TFeed*>(feeds.AddItem());
  feed.SetFeedClass(feedClass);
  feed.SetName(record.Name);
  feed.SetUnitName(record.Unit);
  feed.SetUnitSize(static_cast<float>(record.UnitSize));
  feed.SetDM(static_cast<float>(record.DM));
  feed.SetMEMean(static_cast<float>(record.Energy) / 10.0f);
  feed.SetDefYield(static_cast<float>(record.DefYield));
  feed.SetCostHa(Single(record.CostHa));
  feed.SetCostUnit(Single(record.CostUnit));
  // The second cash price stands in when the first is exactly zero.
  feed.SetCashPriceAvg(Single(record.Cash == 0 ? record.Cash2 : record.Cash));
  feed.SetSystem(ASlot <= 2);
  // The new feed is the last of the list, so its position is the count less one. These positions
  // hold only while no feed is removed or moved before the crops are resolved.
  AMap[slot] = feeds.GetCount() - 1;
}

void ReadParvolinFeeds(TMemoryStream& AStream, TFarm& AFarm, TParvolinFeedMap& AMap) {
  for (int slot = 1; slot <= kFeedSlots; ++slot) ReadParvolinFeed(AStream, AFarm, slot, AMap);
}

void ReadParvolinSupplements(TMemoryStream& AStream, const TParvolinContext& AContext, const TParvolinFeedMap& AMap) {
  const int count = ReadParvolinInt16(AStream);
  for (int i = 0; i < count; ++i) {
    const TSupplementRecord record = ReadSupplementRecord(AStream);
    TFeed& feed = MappedFeed(*AContext.FFarm, AMap, record.Slot);
    // The record's one amount goes to each half-month, so a month of the run receives it twice: 5
    // adds 10 to that month. A count of zero or less adds nothing.
    for (int half = 1; half <= 24; ++half) AddFedToFarm(AContext, feed, half, record.Amount);
  }
}

// Has to follow ReadParvolinFeeds, and runs once, since it overwrites the slot numbers held in the
// crop names.
void ResolveParvolinCrops(const TParvolinContext& AContext, const TParvolinFeedMap& AMap) {
  TPastoralBlockList& blocks = AContext.FPlan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    TCropList& crops = blocks.GetBlock(b)->GetCrops();
    for (int c = 0; c < crops.GetCount(); ++c) {
      TCrop& crop = *crops.GetCrop(c);
      const std::string placeholder = crop.GetName();
      int slot = 0;
      std::from_chars(placeholder.data(), placeholder.data() + placeholder.size(), slot);
      // The yield is kept aside and set again after SetFeed, so the file's figure stands whatever
      // the feed brings with it. The total shared out below is read after that.
      const float yieldPerHa = crop.GetRawYieldPerHa();
      TFeed& feed = MappedFeed(*AContext.FFarm, AMap, slot);
      crop.SetFeed(&feed);
      crop.SetName(crops.UniqueName(feed.GetName(), true));
      crop.SetRawYieldPerHa(yieldPerHa);
      if (crop.FeedingStart <= 0) continue;
      bool marked[25] = {};
      const int first = crop.FeedingStart, last = crop.FeedingEnd;
      int n = 0;
      for (int half = 1; half <= 24; ++half) {
        // A first half-month not below the last wraps round the year: 22 to 3 marks 22, 23, 24, 1,
        // 2 and 3, while equal ends mark all 24.
        marked[half] = first < last ? (half >= first && half <= last) : (half >= first || half <= last);
        if (marked[half]) ++n;
      }
      // Ends beyond the year can mark nothing, such as 25 to 26; leaving here keeps the share from
      // dividing by zero.
      if (n == 0) continue;
      // An even split: a yield of 60 over six marked half-months gives 10 each. The divisor counts
      // half-months outside the run too, and AddFedToFarm drops their shares instead of spreading
      // them over the rest.
      const float share = crop.GetRawYield() / static_cast<float>(n);
      for (int half = 1; half <= 24; ++half)
        if (marked[half]) AddFedToFarm(AContext, feed, half, share);
    }
  }
}
