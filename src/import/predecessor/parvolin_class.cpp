/*
 * Turns one stock-class record of a predecessor farm file into mobs of the farm model.
 * ReadParvolinClass reads the record, adds the class's mob (and for some short-term classes an
 * earlier one), and fills in its opening figures, monthly gains, purchases and sales. Classes form
 * a chain through the predecessor mob and the carried deaths, so a predecessor has to be read
 * before the class that follows it. Death numbers wait in TParvolinDeathNumbers, because a later
 * class may still replace them, until a mob's end weights are needed or ApplyAll is called.
 * SkipParvolinClass consumes the same bytes and builds nothing.
 */
#include "import/predecessor/parvolin_class.h"

#include <array>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_string.h"
#include "import/predecessor/parvolin_context.h"
#include "import/predecessor/parvolin_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "model/stock/stock_class.h"
#include "model/stock/velvet.h"

namespace {

// Decides where a mob's opening weights come from: the weaning weight, the predecessor's modelled
// end weights, the average of two stored weights, or the opening weights in the record itself.
enum TClassState { csYoung, csGrowing, csMature, csOpening };

constexpr int32_t kMostClassHead = 1000000;

// Element 0 of each array is unused, so that indices equal the file's positions;
// ParvolinPositionMonth turns a position into a calendar month.
struct TClassRecord {
  std::array<int32_t, 11> N{};  // N[1]..N[10]
  int16_t W1 = 0, W2 = 0;
  std::array<int32_t, 13> Sales1{}, Sales2{}, Purchases{};  // by position 1-12
  std::array<int16_t, 13> PurchaseWt{}, G{};
  std::array<uint8_t, 13> Flags{};
};

// A head count the file holds; one below 0 or above a million animals counts as none, as the stored farm files' readers
// take it.
int32_t HeadCount(int32_t AValue) { return AValue < 0 || AValue > kMostClassHead ? 0 : AValue; }

// Reads either of two layouts. The wide one has 32-bit counts and keeps W1 and W2 behind the
// purchases; the narrow one has 16-bit counts and keeps them right behind N. The order of the
// reads is the file format and cannot be changed.
void ReadRecord(TMemoryStream& AStream, bool AWide, TClassRecord& ARecord) {
  // In the narrow layout N is signed and the monthly counts are unsigned. Sixteen set bits read as
  // -1 here and become 0, while count below takes them as 65535, which is within the limit and
  // stands.
  auto number = [&] { return HeadCount(AWide ? ReadParvolinInt32(AStream) : int32_t(ReadParvolinInt16(AStream))); };
  auto count = [&] { return HeadCount(AWide ? ReadParvolinInt32(AStream) : int32_t(ReadParvolinUInt16(AStream))); };
  for (int i = 1; i <= 10; ++i) ARecord.N[i] = number();
  if (!AWide) {
    ARecord.W1 = ReadParvolinInt16(AStream);
    ARecord.W2 = ReadParvolinInt16(AStream);
  }
  for (int p = 1; p <= 12; ++p) ARecord.Sales1[p] = count();
  for (int p = 1; p <= 12; ++p) ARecord.Sales2[p] = count();
  // Twelve counts that are read and dropped, to bring the stream to the purchases.
  for (int p = 1; p <= 12; ++p) count();
  for (int p = 1; p <= 12; ++p) ARecord.Purchases[p] = count();
  if (AWide) {
    ARecord.W1 = ReadParvolinInt16(AStream);
    ARecord.W2 = ReadParvolinInt16(AStream);
  }
  for (int p = 1; p <= 12; ++p) ARecord.PurchaseWt[p] = ReadParvolinInt16(AStream);
  for (int p = 1; p <= 12; ++p) ARecord.G[p] = ReadParvolinInt16(AStream);
  for (int p = 1; p <= 12; ++p) ARecord.Flags[p] = AStream.ReadByte();
  SkipParvolinBytes(AStream, 3);
}

// What follows the leading byte of a record that holds no class.
constexpr int kAbsentClassBytes = 24;

// For these classes the monthly G values are weights, and the gain comes from the difference
// between neighbours; for the others each G value is used as a gain itself.
bool IsMatureWeightCurve(int AClass) { return AClass == 2 || AClass == 5 || AClass == 8 || AClass == 12; }
bool IsMature(int AClass) { return IsMatureWeightCurve(AClass) || AClass == 24; }

void NameMob(TMob& AMob, const TFarm& AFarm, const std::string& AName) {
  AMob.GetNames().SetByCode(AFarm.GetCalendar().GetRun().GetStart1Code(), AName);
}

// A breed that is not known leaves the mob with the one it was created with.
void SetBreeds(TMob& AMob, const std::optional<TBreedType>& ADam, const std::optional<TBreedType>& ASire) {
  if (ADam) AMob.GetMobClass().GetDamBreed().SetBreed(*ADam);
  if (ASire) AMob.GetMobClass().GetSireBreed().SetBreed(*ASire);
}

TMob& AddMob(TEnterprise& AEnterprise, const TParvolinContext& AContext, const TParvolinClassInput& AInput,
             const std::string& AName) {
  const TStockClass stockClass(AInput.FClass);
  TMob& mob = *AEnterprise.GetMobs().AddSpeciesItem(stockClass.Species());
  NameMob(mob, *AContext.FFarm, AName);
  mob.GetMobClass().GetSex().SetSex(stockClass.Sex());
  mob.SetAdjustMatureWt(AInput.FAdjustMatureWt);
  if (auto* sheep = dynamic_cast<TSheep*>(&mob)) sheep->SetAdjustWool(AInput.FAdjustWool);
  return mob;
}

TAcquireAge& Opening(TMob& AMob) { return AMob.GetEvents().GetInitialEvent().GetAdult(); }

const TMobPeriodSet& WholeFarm(const TMob& AMob) {
  return static_cast<const TMobPeriodSet&>(AMob.GetMobPeriods().GetAllUnits()->GetAll());
}

float DefaultLwt(const TMob& AMob, const TParvolinContext& AContext) {
  return AMob.GetDefaultLwt1(AContext.FFarm->GetCalendar().GetRun().GetStart1Code());
}


bool IsFemaleSex(TSexType ASex) { return ASex == sxEwe || ASex == sxHeifer || ASex == sxHind; }

}  // namespace

// Holds one number for each mob: a later call replaces the one still waiting, which lets a
// following class correct what its predecessor was given.
void TParvolinDeathNumbers::Set(TMob& AMob, int32_t ANumber) {
  for (auto& waiting : FWaiting)
    if (waiting.first == &AMob) {
      waiting.second = ANumber;
      return;
    }
  FWaiting.emplace_back(&AMob, ANumber);
}

void TParvolinDeathNumbers::ApplyTo(TMob& AMob) {
  for (size_t i = 0; i < FWaiting.size(); ++i) {
    if (FWaiting[i].first != &AMob) continue;
    // Refreshed first, so that the death number is set on sets that know the events added in the
    // meantime.
    AMob.GetEvents().RefreshSets();
    AMob.GetEvents().GetDisplay().SetDeathNumber1(saMain, FWaiting[i].second);
    // An applied number is removed, so it is not set twice, and ApplyAll's loop comes to its end.
    FWaiting.erase(FWaiting.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void TParvolinDeathNumbers::ApplyAll() {
  while (!FWaiting.empty()) ApplyTo(*FWaiting.front().first);
}

void SkipParvolinClass(TMemoryStream& AStream, const TParvolinContext& AContext) {
  // A leading byte other than 0 marks a record without a class, which has a fixed length.
  // Otherwise the record is read in full and dropped, since its length depends on the file's
  // version.
  if (AStream.ReadByte() != 0) {
    SkipParvolinBytes(AStream, kAbsentClassBytes);
    return;
  }
  TClassRecord record;
  ReadRecord(AStream, AContext.FVersion >= 4080, record);
}

// Codes count from 1 within each species: 4 is Corriedale for sheep and Angus for beef, and none
// for deer, whose table ends at 3. Dairy has no table and gives none. The position in a table is
// the code, so entries cannot be moved or inserted.
std::optional<TBreedType> ParvolinBreed(TSpecies ASpecies, int ACode) {
  static constexpr TBreedType kSheep[] = {brRomney,     brCoopworth, brPerendale,  brCorriedale, brMerino,
                                          brTexel,      brOxford,    brDorsetDown, brSuffolk,    brPollDorset,
                                          brSouthdown,  brBorderL,   brCheviot};
  static constexpr TBreedType kBeef[] = {brBeefType,   brDairyCross, brFriesian, brAngus,     brHereford,
                                         brSimmental,  brCharolais,  brSouthDevon, brLimousin, brBlonde,
                                         brMaineAnjou, brChianina,   brJersey};
  static constexpr TBreedType kDeer[] = {brRedDeer, brRedxWap, brWapiti};
  if (ACode < 1) return std::nullopt;
  const size_t i = static_cast<size_t>(ACode - 1);
  switch (ASpecies) {
    case spSheep:
      if (i < std::size(kSheep)) return kSheep[i];
      break;
    case spBeef:
      if (i < std::size(kBeef)) return kBeef[i];
      break;
    case spDeer:
      if (i < std::size(kDeer)) return kDeer[i];
      break;
    default:
      break;
  }
  return std::nullopt;
}

TParvolinShearing ReadParvolinShearing(TMemoryStream& AStream, int ARecord) {
  const int count = ReadParvolinInt16(AStream);
  const int day1 = ReadParvolinInt16(AStream);
  const int day2 = ReadParvolinInt16(AStream);
  // Read and dropped, so that the stream stands behind the whole shearing record.
  ReadParvolinInt16(AStream);
  TParvolinShearing result;
  // The mature classes (ewes, rams, wethers) are shorn at the first day whatever the count says.
  const bool mature = ARecord == 3 || ARecord == 6 || ARecord == 9;
  // A count of 2 gives a mature class both shearings and the others only the first; a count of 1
  // gives a mature class the first and the others none.
  if (mature || count >= 2) result.FFirst = ParvolinDayHalfMonth(day1);
  if (count >= (mature ? 2 : 3)) result.FSecond = ParvolinDayHalfMonth(day2);
  // 0 means no shearing, the value that ReadParvolinClass passes by.
  if (result.FFirst < 0) result.FFirst = 0;
  if (result.FSecond < 0) result.FSecond = 0;
  return result;
}

// Returns the class's own mob, or null when the record holds no class; a "New" mob made on the way
// is not returned. ACarriedDeaths goes both ways: it brings in the previous class's N[4] and
// leaves with this one's.
TMob* ReadParvolinClass(TMemoryStream& AStream, const TParvolinContext& AContext, TEnterprise& AEnterprise,
                        const TParvolinClassInput& AInput, int32_t& ACarriedDeaths, TParvolinDeathNumbers& ADeaths) {
  const TStockClass stockClass(AInput.FClass);
  const bool shortTerm = AContext.FShortTerm;
  TClassState state = stockClass.CanWean() ? csYoung : IsMature(AInput.FClass) ? csMature : csGrowing;
  if (shortTerm) state = csOpening;
  TMob* predecessor = AInput.FPredecessor;
  // Deaths carry over only between linked classes of a short-term farm; elsewhere the count starts
  // again from 0.
  if (!predecessor || !shortTerm) ACarriedDeaths = 0;

  if (AStream.ReadByte() != 0) {
    SkipParvolinBytes(AStream, kAbsentClassBytes);
    return nullptr;
  }
  TClassRecord record;
  ReadRecord(AStream, AContext.FVersion >= 4080, record);
  const int32_t n8 = (!shortTerm || AContext.FStartMonth == 7) ? 0 : record.N[8];
  const bool sheep = stockClass.Species() == spSheep;
  const float divisor = sheep ? 10.0f : 1.0f;
  const TMonthRange& run = AContext.FFarm->GetCalendar().GetRun();
  const int startMonth = AContext.FStartMonth;

  // Such a class gets two mobs. This one opens with N[2] animals at the weaning weight and becomes
  // the predecessor of the class's own mob, even in place of one the caller passed in.
  if (shortTerm && stockClass.CanWean() && !AInput.FYoungStock) {
    TMob& mob = AddMob(AEnterprise, AContext, AInput, "New " + AInput.FCaption);
    mob.SetMixedAge(false);
    Opening(mob).SetNumber(record.N[2]);
    Opening(mob).SetLiveWt(AInput.FWeaningWt);
    SetBreeds(mob, AContext.FDamBreed, AContext.FSireBreed);
    // The wool is estimated from the weaning weight: 25 gives 2.65 - 1.4 = 1.25.
    if (sheep) Opening(mob).SetWoolWt(AInput.FWeaningWt * 0.106f - 1.4f);
    predecessor = &mob;
  }
  // Other short-term classes without a predecessor get an empty one, so that the records of the
  // months before the start position have a mob to go to.
  if (shortTerm && !predecessor) {
    TMob& mob = AddMob(AEnterprise, AContext, AInput, "New " + AInput.FCaption);
    mob.SetMixedAge(false);
    int age = stockClass.DefaultAge();
    // Ages are in months. A start in month 9 takes 10 off the default age and one in month 3 takes
    // 4 off; for the class's own mob below, the same starts add 2 and 8, which puts the two mobs
    // twelve months apart.
    if (startMonth > 7) age += startMonth - 19;
    if (startMonth < 7) age += startMonth - 7;
    mob.SetStartAge(age);
    Opening(mob).SetNumber(0);
    Opening(mob).SetLiveWt(DefaultLwt(mob, AContext));
    SetBreeds(mob, AContext.FDamBreed, AContext.FSireBreed);
    if (sheep) Opening(mob).SetWoolWt(static_cast<float>(record.W2) / 10.0f);
    predecessor = &mob;
  }

  TMob& mob = AddMob(AEnterprise, AContext, AInput, AInput.FCaption);
  mob.SetMixedAge(!stockClass.CanAge());
  {
    int age = stockClass.DefaultAge();
    if (startMonth > 7) age += startMonth - 7;
    if (startMonth < 7) age += startMonth + 5;
    mob.SetStartAge(age);
  }
  // This changes the state only for young stock of a short-term farm, which opens at the weaning
  // weight and not at the record's stored one.
  if (stockClass.CanWean() && (AInput.FYoungStock || !shortTerm)) state = csYoung;

  for (const int half : {AInput.FShear1, AInput.FShear2}) {
    if (half <= 0) continue;
    TMobEvent* shear = mob.GetEvents().AddEvent(&TShear::ClassInfo());
    // Half-months count from 1: 5 is the 1st of March and 6 the 16th of March.
    if (half % 2 == 1)
      shear->SetDayAndMonth(1, (half + 1) / 2);
    else
      shear->SetDayAndMonth(16, half / 2);
  }
  if (AInput.FVelvet > 0 && AInput.FVelvet <= 24) {
    // Moved on by half a year and wrapped into 1 to 24: 20 becomes 32, then 8, which lands on the
    // 1st of April. The year stays the one the new event came with.
    int half = AInput.FVelvet + 12;
    if (half > 24) half -= 24;
    TMobEvent* velvet = mob.GetEvents().AddEvent(&TVelvet::ClassInfo());
    int year = 0, month = 0, day = 0;
    DecodeDate(velvet->GetEventDate(), year, month, day);
    velvet->SetEventDate(EncodeDate(year, (half + 1) / 2, 1));
  }

  TAcquireAge& opening = Opening(mob);
  switch (state) {
    case csYoung:
      opening.SetNumber(record.N[2]);
      opening.SetLiveWt(AInput.FWeaningWt);
      if (sheep) opening.SetWoolWt(AInput.FWeaningWt * 0.106f - 1.4f);
      break;
    case csGrowing:
      opening.SetNumber(record.N[1]);
      if (predecessor) {
        // The waiting deaths go in before the end weights are read below, since the weights would
        // otherwise come from a mob without them.
        ADeaths.ApplyTo(*predecessor);
        const TMobPeriodSet& end = WholeFarm(*predecessor);
        opening.SetLiveWt(end.EndLiveWt());
        if (sheep) opening.SetWoolWt(end.EndFleeceWt());
      } else {
        opening.SetLiveWt(DefaultLwt(mob, AContext));
      }
      break;
    case csOpening:
      opening.SetNumber(record.N[1]);
      // W1 is in whole units and W2 in tenths, so a W2 of 35 is 3.5.
      opening.SetLiveWt(static_cast<float>(record.W1));
      if (sheep) opening.SetWoolWt(static_cast<float>(record.W2) / 10.0f);
      break;
    case csMature:
      opening.SetNumber(record.N[1]);
      // The average of the first and last positions: 550 and 570 for sheep give 1120 / 20 = 56.
      // Fleece and pregnancy weight are added after the month loop.
      opening.SetLiveWt(static_cast<float>(record.G[1] + record.G[12]) / (2.0f * divisor));
      break;
  }

  // A mixed-age female mob carries the dam breed on both sides, a mixed-age male or neutered one the sire breed.
  const bool female = IsFemaleSex(stockClass.Sex());
  SetBreeds(mob, (mob.GetMixedAge() && !female) ? AContext.FSireBreed : AContext.FDamBreed,
            (mob.GetMixedAge() && female) ? AContext.FDamBreed : AContext.FSireBreed);

  const bool curve = IsMatureWeightCurve(AInput.FClass);
  const int startPosition = AContext.StartPosition();
  for (int p = 1; p <= 12; ++p) {
    const int month = ParvolinPositionMonth(p);
    // In a short-term farm the positions before the start belong to the earlier mob, unless the
    // class's own mob is of mixed age and takes the whole year itself.
    TMob& target = (shortTerm && p < startPosition && !mob.GetMixedAge() && predecessor) ? *predecessor : mob;
    // A weight curve gives the change to the next position spread over 30.4 days, position 12
    // wrapping round to 1: sheep weights of 550 and 580 give 30 / 304, about 0.099 a day.
    // Otherwise the value is in thousandths, so 120 is 0.12.
    const float gain = curve ? static_cast<float>(record.G[p == 12 ? 1 : p + 1] - record.G[p]) / (divisor * 30.4f)
                             : static_cast<float>(record.G[p]) / 1000.0f;
    // Written into the gain series as stored: TMob::SetBwg would run the mob's model after every month, and the
    // records that need a modelled weight run it once, when they read it.
    if (const TMonth* runMonth = run.GetCalMonth(month)) target.GetBWG().SetDailyByMonth(runMonth->GetCode(), 0, gain);
    if (record.Purchases[p] > 0) {
      auto* purchase = static_cast<TPurchase*>(target.GetEvents().AddEvent(&TPurchase::ClassInfo()));
      purchase->SetDayAndMonth(16, month);
      purchase->GetAdult().SetLiveCV(0.1f);
      purchase->GetAdult().SetNumber(record.Purchases[p]);
      float weight = 0;
      // Curve classes take the month's own weight. For other sheep only the low ten bits of the
      // stored number are the weight, in tenths: 1324 is 1024 + 300 and gives 30. A result of 0
      // leaves the new purchase's weight alone.
      if (curve)
        weight = static_cast<float>(record.G[p]) / divisor;
      else if (sheep)
        weight = static_cast<float>(static_cast<uint16_t>(record.PurchaseWt[p]) & 0x3FF) / 10.0f;
      else
        weight = static_cast<float>(record.PurchaseWt[p]) / 10.0f;
      if (weight > 0) purchase->GetAdult().SetLiveWt(weight);
      // Each flags byte packs three two-bit codes: the purchase source on top of the Sales2 and
      // Sales1 destinations. 38 gives source 2, a transfer, and destination codes 1 and 2.
      const int source = (record.Flags[p] >> 4) & 3;
      purchase->SetSource1(source >= 2 ? psTransfer : psStore);
    }
    const auto addSale = [&](int32_t ANumber, TSaleRuleType ARule, int ADestCode) {
      auto* sale = static_cast<TSale*>(target.GetEvents().AddEvent(&TSale::ClassInfo()));
      sale->SetDayAndMonth(16, month);
      sale->SetRuleType(ARule);
      sale->GetSell().SetVerb(svNumber);
      sale->GetSell().SetNumber(ANumber);
      // Destination codes count from 1; 0 leaves the destination the new sale came with.
      if (ADestCode >= 1) sale->SetDest(static_cast<TSaleDest>(ADestCode - 1));
    };
    if (record.Sales2[p] > 0) addSale(record.Sales2[p], rtAboveWt, (record.Flags[p] >> 2) & 3);
    if (record.Sales1[p] > 0) addSale(record.Sales1[p], curve ? rtRandom : rtBelowWt, record.Flags[p] & 3);
  }

  // Runs after the month loop, because the figures come from the mob's model with its gains and
  // events in place. The opening wool becomes the fleece modelled for the end, and the live weight
  // is raised by that fleece and, for females, by the pregnancy weight at the start.
  if (state == csMature && !shortTerm) {
    const TMobPeriodSet& whole = WholeFarm(mob);
    float live = opening.GetLiveWt();
    if (female) live += whole.StartPregWt();
    if (sheep) {
      const float fleece = whole.EndFleeceWt();
      opening.SetWoolWt(fleece);
      live += fleece;
    }
    opening.SetLiveWt(live);
  }

  // With 6 deaths carried in and an N[8] of 2, the predecessor is left waiting with 8, in place of
  // any number it had waiting.
  if (predecessor) {
    const int32_t carried = n8 + ACarriedDeaths;
    ADeaths.Set(*predecessor, carried > 0 ? carried : 0);
  }
  const int32_t own = mob.GetMixedAge() ? record.N[4] + n8 : record.N[4];
  ADeaths.Set(mob, own < 1 ? 0 : own);
  // Handed on, so that the next class can add it to its own N[8] for its predecessor.
  ACarriedDeaths = record.N[4];
  return &mob;
}
