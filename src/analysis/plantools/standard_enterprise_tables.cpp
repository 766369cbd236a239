/*
 * Holds the contents of the standard enterprises as constant rows for mobs, monthly gains, dated
 * events and matings, and hands out the set for a kind number. Rows refer to mobs by name, so a
 * mob's name must be spelled alike in every row that uses it. Several kinds share row tables, and
 * kTables at the end lists which tables make up each kind; changing a shared table changes each
 * kind that lists it. Quantities are written for the kind's base count, and the yearly inflow and
 * outflow of a mob are often balanced against each other across tables.
 */
#include "analysis/plantools/standard_enterprise_tables.h"

#include "model/events/mob_event_type.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/stock/breed_type.h"
#include "model/stock/sex_type.h"

namespace standard_tables {

// Calendar numbers for the Month fields. The twelve-value lists run from July instead, so a
// month's place in them is (month + 5) % 12: Jan (1) is at 6, Jul (7) at 0 and Jun (6) at 11.
enum TMonthName { Jan = 1, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };
// Short so that the gain columns stay aligned. It fills months for which a mob is given no rate,
// mostly when it holds no stock; a rate of nothing is written as 0, as for Cows in September.
constexpr float x = kNoGain;

// Kinds 0 and 1: breeding ewes. The variants differ only in the events of "Mixed Lambs".

const TStandardMobRow kEweMobs[] = {
    {.Name = "Ewes", .MixedAge = true, .Sex = sxEwe, .Number = 1000, .LiveWt = 65, .AdjustWool = 1.1f},
    {.Name = "Ewe Hoggets", .StartAge = 10, .Sex = sxEwe, .Number = 300, .AgedFrom = "Ewe Lambs"},
    {.Name = "Ewe Lambs", .StartAge = -2, .Sex = sxEwe},
    {.Name = "Mixed Lambs", .StartAge = -2, .Sex = sxMixedSheep},
    {.Name = "Rams", .MixedAge = true, .Sex = sxRam, .Number = 10, .LiveWt = 72},
};

// The filled months follow each mob's stay. Hoggets stop after January because they join the ewes
// on the 31st, and both lamb mobs begin in December. The mixed lambs' rates from January on matter
// to kind 1, as kind 0 sells them all on 31 December.
const TStandardGainRow kEweGains[] = {
    //                Jul     Aug     Sep    Oct    Nov    Dec    Jan    Feb    Mar    Apr    May    Jun
    {"Ewes", {-0.025f, -0.045f, -0.01f, 0.025f, 0.05f, 0.05f, 0.01f, 0.01f, 0.025f, 0.015f, -0.01f, -0.027f}},
    {"Ewe Hoggets", {0.03f, 0.08f, 0.1f, 0.1f, 0.07f, 0.035f, 0.01f, x, x, x, x, x}},
    {"Ewe Lambs", {x, x, x, x, x, 0.1f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.045f}},
    {"Mixed Lambs", {x, x, x, x, x, 0.08f, 0.12f, 0.12f, 0.1f, 0.1f, 0.1f, x}},
    {"Rams", {0.02f, 0.02f, 0.02f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, -0.15f, -0.15f, -0.05f, 0.055f}},
};

// Keeps the flock level at 1000 ewes: 180 + 30 sold and 50 deaths make 260 lost, and the hoggets
// are sold down to 260 on 30 January, a day before they move to the ewes. The ewe lambs are cut to
// 300 on 29 May, the number Ewe Hoggets opens with. Change one of these figures and the others
// need to follow. Rows are grouped by mob, not sorted by date.
const TStandardEventRow kEweEvents[] = {
    {.Mob = "Ewes", .Type = etShear, .Day = 20, .Month = Dec},
    {.Mob = "Ewes", .Type = etShear, .Day = 5, .Month = Jun},
    {.Mob = "Ewes", .Type = etSale, .Day = 31, .Month = Dec, .Sell = 180, .Dest = sdWorks},
    {.Mob = "Ewes", .Type = etSale, .Day = 30, .Month = Jun, .Sell = 30, .Dest = sdWorks},
    {.Mob = "Ewes", .Type = kMonthlyDeaths, .Monthly = {4, 3, 4, 4, 4, 3, 4, 5, 5, 4, 5, 5}},

    {.Mob = "Ewe Hoggets", .Type = etTransferOut, .Day = 31, .Month = Jan, .SellVerb = svAll, .ToMob = "Ewes"},
    {.Mob = "Ewe Hoggets", .Type = etSale, .Day = 30, .Month = Jan, .RuleType = rtBelowWt, .SellVerb = svAll,
     .Keep = 260, .Dest = sdWorks},
    {.Mob = "Ewe Hoggets", .Type = etTransferOut, .Day = 31, .Month = Jan, .SellVerb = svAll, .ToMob = "Ewes"},
    {.Mob = "Ewe Hoggets", .Type = kMonthlyDeaths, .Monthly = {2, 2, 2, 2, 2, 2, 3, 0, 0, 0, 0, 0}},

    {.Mob = "Ewe Lambs", .Type = etShear, .Day = 20, .Month = Dec},
    {.Mob = "Ewe Lambs", .Type = etShear, .Day = 1, .Month = Jun},
    {.Mob = "Ewe Lambs", .Type = etTransferOut, .Day = 13, .Month = Dec, .RuleType = rtRandom, .SellVerb = svAll,
     .Keep = 400, .ToMob = "Mixed Lambs"},
    {.Mob = "Ewe Lambs", .Type = etTransferOut, .Day = 13, .Month = Dec, .SellVerb = svAll, .Keep = 400,
     .ToMob = "Mixed Lambs"},
    {.Mob = "Ewe Lambs", .Type = etSale, .Day = 29, .Month = May, .RuleType = rtAboveWt, .SellVerb = svAll,
     .Keep = 300, .Dest = sdWorks},
    {.Mob = "Ewe Lambs", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0}},
};

// Kind 0's ending for the lambs: the whole mob goes to the store market at the end of December, so
// no deaths or later sales are listed.
const TStandardEventRow kStoreLambEvents[] = {
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = Dec, .RuleType = rtRandom, .SellVerb = svAll,
     .Dest = sdStore},
};

// Kind 1's ending: lambs go to the works as they pass a cut-off weight, 32 on 9 December and 36 at
// each month end from January to April. The sale of all on 31 May takes the light ones left over;
// without it they would stay into June, for which the mob has no gain rate. Deaths of 2 a month,
// December to April, come to 10.
const TStandardEventRow kPrimeLambEvents[] = {
    {.Mob = "Mixed Lambs", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0}},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 9, .Month = Dec, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 32, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = Jan, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 36, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 28, .Month = Feb, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 36, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = Mar, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 36, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 30, .Month = Apr, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 36, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = May, .RuleType = rtRandom, .SellVerb = svAll,
     .Dest = sdWorks},
};

// The 4 rams bought in December replace the year's 4 deaths (August, December, March and June), so
// the mob ends at the 10 it opened with.
const TStandardEventRow kRamEvents[] = {
    {.Mob = "Rams", .Type = etShear, .Day = 20, .Month = Dec},
    {.Mob = "Rams", .Type = etShear, .Day = 5, .Month = Jun},
    {.Mob = "Rams", .Type = etPurchase, .Day = 15, .Month = Dec, .Number = 4, .LiveWt = 72},
    {.Mob = "Rams", .Type = kMonthlyDeaths, .Monthly = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1}},
};

// Male lambs go straight to Mixed Lambs and females to Ewe Lambs. The females beyond 400 follow on
// 13 December by the transfers in kEweEvents, which is how the mixed mob comes to hold both sexes.
const TStandardMatingRow kEweMatings[] = {
    {.Dam = "Ewes", .Day = 16, .Month = Mar, .LactDays = 100, .TailLoss = 20, .MalesTo = "Mixed Lambs",
     .FemalesTo = "Ewe Lambs"},
};

// Kinds 2 and 3: breeding cows, breeding their replacements (with the heifer mobs) or buying them.

const TStandardMobRow kCowMobs[] = {
    {.Name = "Cows", .MixedAge = true, .Sex = sxHeifer, .Sire = brHereford, .Dam = brAngus, .Number = 100,
     .LiveWt = 500},
};

// Kind 2's replacement line: Heifer Calves age into 1-Year Heifers, those into 2-Year Heifers, and
// these move to Cows. Start ages along such a chain step by 12 (-2, 10, 22), so a mob ends the
// year at the age where the next one starts. The opening 40 and 31 are what the sales and deaths
// of the younger mob leave, as traced at kBreedCowEvents.
const TStandardMobRow kReplacementHeiferMobs[] = {
    {.Name = "2-Year Heifers", .StartAge = 22, .Sex = sxHeifer, .Sire = brAngus, .Dam = brAngus, .Number = 31,
     .AgedFrom = "1-Year Heifers"},
    {.Name = "1-Year Heifers", .StartAge = 10, .Sex = sxHeifer, .Sire = brAngus, .Dam = brAngus, .Number = 40,
     .AgedFrom = "Heifer Calves"},
};

// No opening number: these mobs are filled by the matings, whose MalesTo and FemalesTo name them.
// Kinds 2 and 3 share them, but in kind 3 no mob ages from the heifer calves, so they have to be
// sold within the year.
const TStandardMobRow kCalfMobs[] = {
    {.Name = "Heifer Calves", .StartAge = -2, .Sex = sxHeifer, .Sire = brAngus, .Dam = brAngus},
    {.Name = "Steer Calves", .StartAge = -2, .Sex = sxSteer, .Sire = brAngus, .Dam = brAngus},
};

// Bulls for kind 2, which also mates its yearling heifers. Kept apart from the cow and calf rows
// because the opening number is all that differs between the two bull tables.
const TStandardMobRow kFourBullMobs[] = {
    {.Name = "Bulls", .MixedAge = true, .Sex = sxBull, .Sire = brAngus, .Dam = brAngus, .Number = 4, .LiveWt = 650},
};

// Bulls for kind 3. The purchase and sale of one bull a year in kCowHerdEvents serve both herds,
// so the number holds at 2 here and at 4 in kind 2.
const TStandardMobRow kTwoBullMobs[] = {
    {.Name = "Bulls", .MixedAge = true, .Sex = sxBull, .Sire = brAngus, .Dam = brAngus, .Number = 2, .LiveWt = 650},
};

// Kind 2 only. The 2-year heifers have no rate for May and June, since they leave the mob on 30
// April and join the cows.
const TStandardGainRow kBreedCowGains[] = {
    //          Jul    Aug    Sep  Oct   Nov   Dec     Jan     Feb     Mar     Apr    May    Jun
    {"Cows", {-0.5f, -0.5f, 0, 0.8f, 0.8f, 0.531f, 0.193f, -0.11f, -0.265f, -0.27f, -0.3f, -0.15f}},
    {"2-Year Heifers", {0.3f, 0.3f, 0.1f, 0.5f, 0.5f, 0.5f, 0.232f, -0.075f, -0.095f, -0.034f, x, x}},
    {"1-Year Heifers", {0.3f, 0.3f, 0.5f, 0.7f, 0.7f, 0.6f, 0.5f, 0.5f, 0.4f, 0.4f, 0.4f, 0.2f}},
};

// The cows' rates of kind 3. They equal those in kBreedCowGains except in February (-0.003 for
// -0.11) and June (-0.366 for -0.15), so a change to the other months probably belongs in both.
const TStandardGainRow kBuyCowGains[] = {
    {"Cows", {-0.5f, -0.5f, 0, 0.8f, 0.8f, 0.531f, 0.193f, -0.003f, -0.265f, -0.27f, -0.3f, -0.366f}},
};

// Shared by kinds 2 and 3. Calf rates begin in March, and the months before are left without one.
// The June rate reaches only calves kept past May: kind 2's 40 heifers. The bulls' losses from
// October to December are made up by their gains in the other months.
const TStandardGainRow kCowHerdGains[] = {
    {"Heifer Calves", {x, x, x, x, x, x, x, x, 0.3f, 0.3f, 0.3f, 0.5f}},
    {"Steer Calves", {x, x, x, x, x, x, x, x, 0.4f, 0.4f, 0.4f, 0.5f}},
    {"Bulls", {0, 0.2f, 0.5f, -0.5f, -0.5f, -0.5f, 0.1f, 0.2f, 0.2f, 0.2f, 0.1f, 0}},
};

// Two deaths a year, in September and March. With the 26 cows sold in April they make the 28 that
// each kind has to replace.
const TStandardEventRow kCowDeaths[] = {
    {.Mob = "Cows", .Type = kMonthlyDeaths, .Monthly = {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
};

// Traced from the 1-year heifers' opening 40: one dies, 20 % of 39 is about 8 sold in February,
// and 31 remain, the opening number of the 2-year mob. Of those, one dies and 2 are sold, leaving
// 28 to cover the 26 cows sold and the 2 cow deaths.
const TStandardEventRow kBreedCowEvents[] = {
    {.Mob = "Cows", .Type = etSale, .Day = 30, .Month = Apr, .Sell = 26},
    {.Mob = "2-Year Heifers", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "2-Year Heifers", .Type = etSale, .Day = 30, .Month = Apr, .RuleType = rtRandom, .Sell = 2,
     .Dest = sdWorks},
    {.Mob = "2-Year Heifers", .Type = etTransferOut, .Day = 30, .Month = Apr, .RuleType = rtAboveWt, .Sell = 30,
     .ToMob = "Cows"},
    {.Mob = "1-Year Heifers", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "1-Year Heifers", .Type = etSale, .Day = 28, .Month = Feb, .RuleType = rtRandom, .SellVerb = svPercent,
     .Percent = 20, .Dest = sdStore},
};

// 28 cows bought for 26 sold and 2 dead keep the herd at 100. The purchase is dated two days after
// the sale, so the new cows are not among those sold.
const TStandardEventRow kBuyCowEvents[] = {
    {.Mob = "Cows", .Type = etPurchase, .Day = 30, .Month = Apr, .Number = 28, .LiveWt = 511},
    {.Mob = "Cows", .Type = etSale, .Day = 28, .Month = Apr, .Sell = 26},
};

// Selling down to 40 leaves just the number that 1-Year Heifers opens with in kind 2. In kind 3 it
// is the first of two sales.
const TStandardEventRow kHeiferCalfKeepEvents[] = {
    {.Mob = "Heifer Calves", .Type = etSale, .Day = 15, .Month = May, .RuleType = rtAboveWt, .SellVerb = svAll,
     .Keep = 40},
};

// Kind 3 only: the 40 calves left by the 15 May sale go at the end of the month, as this kind
// rears no replacements.
const TStandardEventRow kHeiferCalfSaleEvents[] = {
    {.Mob = "Heifer Calves", .Type = etSale, .Day = 31, .Month = May, .SellVerb = svAll},
};

// Common to both herds. All steer calves leave in May, so no older steer mob is needed. One bull
// comes on the first day of the July-to-June year and one goes in December, which keeps the bull
// number level.
const TStandardEventRow kCowHerdEvents[] = {
    {.Mob = "Steer Calves", .Type = etSale, .Day = 16, .Month = May, .SellVerb = svAll},
    {.Mob = "Bulls", .Type = etPurchase, .Day = 1, .Month = Jul, .Number = 1, .LiveWt = 600, .PricePerHead = 4000},
    {.Mob = "Bulls", .Type = etSale, .Day = 31, .Month = Dec, .Sell = 1},
};

// Used by both herds. The mobs named for the calves are those of kCalfMobs, so the two tables have
// to be listed together.
const TStandardMatingRow kCowMatings[] = {
    {.Dam = "Cows", .Day = 20, .Month = Nov, .LactDays = 200, .Sire = brHereford, .TailLoss = 10,
     .MalesTo = "Steer Calves", .FemalesTo = "Heifer Calves"},
};

// Kind 2 only, since kind 3 has no heifer mobs. The heifers are mated a week before the cows. With
// a cattle pregnancy of about nine months they calve after 1 July, when they have aged into the
// 2-year mob.
const TStandardMatingRow kHeiferMatings[] = {
    {.Dam = "1-Year Heifers", .Day = 13, .Month = Nov, .LactDays = 180, .Sire = brAngus, .PregPct = 100,
     .MalesTo = "Steer Calves", .FemalesTo = "Heifer Calves"},
};

// Kinds 4 and 5: bulls to 18 months, bought as 100 kg calves or 200 kg weaners.

const TStandardMobRow kBullCalfMobs[] = {
    {.Name = "Bull Calves", .StartAge = -2, .Sex = sxBull, .Sire = brFriesian, .Dam = brFriesian},
    {.Name = "1-Year Bulls", .StartAge = 10, .Sex = sxBull, .AgedFrom = "Bull Calves"},
};

// Covers both kinds, each using part of it. Kind 4 buys on 1 December and uses the calf rates from
// there; kind 5 buys on 1 May and uses May and June. The 1-year rate for May serves kind 5, as
// kind 4 has sold out by 30 April.
const TStandardGainRow kBullCalfGains[] = {
    {"Bull Calves", {x, x, x, x, x, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.62f, 0.5f}},
    {"1-Year Bulls", {0.5f, 0.6f, 0.8f, 1.3f, 1.5f, 1.41f, 1.0f, 0.8f, 0.7f, 0.7f, 0.7f, x}},
};

// 101 are bought so that 100 are left after the April death and go on to the 1-year mob. One more
// dies in December, the two sales of the heaviest 32 leave 35 of the 99, and the last sale on 30
// April takes those.
const TStandardEventRow kCalfBullEvents[] = {
    {.Mob = "Bull Calves", .Type = etPurchase, .Day = 1, .Month = Dec, .Number = 101, .LiveWt = 100},
    {.Mob = "Bull Calves", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {.Mob = "1-Year Bulls", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "1-Year Bulls", .Type = etSale, .Day = 28, .Month = Feb, .RuleType = rtAboveWt, .SellVerb = svNumber,
     .Sell = 32, .Dest = sdWorks},
    {.Mob = "1-Year Bulls", .Type = etSale, .Day = 31, .Month = Mar, .RuleType = rtAboveWt, .SellVerb = svNumber,
     .Sell = 32, .Dest = sdWorks},
    {.Mob = "1-Year Bulls", .Type = etSale, .Day = 30, .Month = Apr, .SellVerb = svAll, .Dest = sdWorks},
};

// Sells in the same three steps as kCalfBullEvents but a month later, from 31 March to 31 May. The
// last step clears the mob before June, where its gain row has no rate.
const TStandardEventRow kWeanerBullEvents[] = {
    {.Mob = "Bull Calves", .Type = etPurchase, .Day = 1, .Month = May, .Number = 100, .LiveWt = 200},
    {.Mob = "Bull Calves", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {.Mob = "1-Year Bulls", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "1-Year Bulls", .Type = etSale, .Day = 31, .Month = Mar, .RuleType = rtAboveWt, .SellVerb = svNumber,
     .Sell = 32, .Dest = sdWorks},
    {.Mob = "1-Year Bulls", .Type = etSale, .Day = 30, .Month = Apr, .RuleType = rtAboveWt, .SellVerb = svNumber,
     .Sell = 32, .Dest = sdWorks},
    {.Mob = "1-Year Bulls", .Type = etSale, .Day = 31, .Month = May, .SellVerb = svAll, .Dest = sdWorks},
};

// Kinds 6 and 7: bulls to two years, bought as yearlings in spring or at 18 months in late autumn.

const TStandardMobRow kYearlingBullMobs[] = {
    {.Name = "1-Year Bulls", .StartAge = 10, .Sex = sxBull},
    {.Name = "2-Year Bulls", .StartAge = 22, .Sex = sxBull, .AgedFrom = "1-Year Bulls"},
};

// Taken as kg a day, the September rate ties kind 6's two purchases together: 230 kg on 1
// September plus 30 × 0.6 is 248 kg, close to the 250 kg paid for on 1 October. Kind 7 buys in May
// and June and so uses just the last two yearling rates. The 2-year rates end with the clearing
// sale in February.
const TStandardGainRow kYearlingBullGains[] = {
    {"1-Year Bulls", {x, x, 0.6f, 1.1f, 1.2f, 1.0f, 0.8f, 0.5f, 0.5f, 0.5f, 0.4f, 0.198f}},
    {"2-Year Bulls", {0.1f, 0.1f, 0.5f, 1.2f, 1.83f, 1.347f, 1.282f, 1.274f, x, x, x, x}},
};

// Kind 6 buys 50 + 51 = 101 bulls; one dies in December, so 100 age into the 2-year mob on 1 July.
// The sales of that mob are in kTwoYearBullSales.
const TStandardEventRow kSpringBullEvents[] = {
    {.Mob = "1-Year Bulls", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "1-Year Bulls", .Type = etPurchase, .Day = 1, .Month = Sep, .Number = 50, .LiveWt = 230},
    {.Mob = "1-Year Bulls", .Type = etPurchase, .Day = 1, .Month = Oct, .Number = 51, .LiveWt = 250},
    {.Mob = "2-Year Bulls", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
};

// Kind 7 buys 50 + 50 bulls in the last two months of the year, so they spend one or two months as
// yearlings before they age into the 2-year mob and are sold from November on.
const TStandardEventRow kAutumnBullEvents[] = {
    {.Mob = "1-Year Bulls", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "1-Year Bulls", .Type = etPurchase, .Day = 1, .Month = May, .Number = 50, .LiveWt = 400},
    {.Mob = "1-Year Bulls", .Type = etPurchase, .Day = 1, .Month = Jun, .Number = 50, .LiveWt = 400},
    {.Mob = "2-Year Bulls", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
};

// Shared by kinds 6 and 7. The cut-off falls from 620 to 600 to 590, so a bull of 605 kg stays in
// November but goes in December even without growing. The sale of all on 28 February takes the
// rest, which is why the mob has no gains from March.
const TStandardEventRow kTwoYearBullSales[] = {
    {.Mob = "2-Year Bulls", .Type = etSale, .Day = 30, .Month = Nov, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 620, .Dest = sdWorks},
    {.Mob = "2-Year Bulls", .Type = etSale, .Day = 31, .Month = Dec, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 600, .Dest = sdWorks},
    {.Mob = "2-Year Bulls", .Type = etSale, .Day = 31, .Month = Jan, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 590, .Dest = sdWorks},
    {.Mob = "2-Year Bulls", .Type = etSale, .Day = 28, .Month = Feb, .SellVerb = svAll, .Dest = sdWorks},
};

// Kind 8: heifers, weaners to 18 months.

const TStandardMobRow kHeiferMobs[] = {
    {.Name = "Heifer Calves", .StartAge = -2, .Sex = sxHeifer, .Sire = brAngus, .Dam = brHereford},
    {.Name = "1-Year Heifers", .StartAge = 10, .Sex = sxHeifer, .AgedFrom = "Heifer Calves"},
};

// Calf rates start in April, the month of purchase, and the 1-year rates stop after May, when the
// last heifers are sold.
const TStandardGainRow kHeiferGains[] = {
    {"Heifer Calves", {x, x, x, x, x, x, x, x, x, 0.5f, 0.5f, 0.4f}},
    {"1-Year Heifers", {0.4f, 0.5f, 0.8f, 1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.7f, 0.7f, 0.7f, x}},
};

// 100 weaners are bought and age into the 1-year mob, where one dies in December. Two sales of the
// heaviest 30 leave 39 of the 99 for the sale of all on 31 May.
const TStandardEventRow kHeiferEvents[] = {
    {.Mob = "Heifer Calves", .Type = etPurchase, .Day = 15, .Month = Apr, .Number = 100, .LiveWt = 180},
    {.Mob = "1-Year Heifers", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "1-Year Heifers", .Type = etSale, .Day = 31, .Month = Mar, .RuleType = rtAboveWt, .SellVerb = svNumber,
     .Sell = 30, .Dest = sdWorks},
    {.Mob = "1-Year Heifers", .Type = etSale, .Day = 30, .Month = Apr, .RuleType = rtAboveWt, .SellVerb = svNumber,
     .Sell = 30, .Dest = sdWorks},
    {.Mob = "1-Year Heifers", .Type = etSale, .Day = 31, .Month = May, .SellVerb = svAll, .Dest = sdWorks},
};

// Kind 9: steers, weaners to two years; no breed is set.

const TStandardMobRow kSteerMobs[] = {
    {.Name = "Steer Calves", .StartAge = -2, .Sex = sxSteer},
    {.Name = "1-Year Steers", .StartAge = 10, .Sex = sxSteer, .AgedFrom = "Steer Calves"},
    {.Name = "2-Year Steers", .StartAge = 22, .Sex = sxSteer, .AgedFrom = "1-Year Steers"},
};

// A steer passes through all three mobs: some ten weeks as a calf, a full year as a 1-year and up
// to eight months as a 2-year. In a settled year the three stand side by side, so each needs its
// own rates.
const TStandardGainRow kSteerGains[] = {
    {"Steer Calves", {x, x, x, x, x, x, x, x, x, 0.5f, 0.5f, 0.4f}},
    {"1-Year Steers", {0.4f, 0.5f, 0.7f, 1.0f, 1.2f, 1.01f, 0.94f, 0.6f, 0.6f, 0.5f, 0.5f, 0.4f}},
    {"2-Year Steers", {0.1f, 0.1f, 0.5f, 1.09f, 0.99f, 0.6f, 0.6f, 0.6f, x, x, x, x}},
};

// The one purchase feeds all three mobs through ageing: steers bought in April are sold in the
// plan year after next. Cut-off sales run monthly from September to January, at 620 kg until
// November, then 600 and 590, and the sale of all on 28 February empties the mob.
const TStandardEventRow kSteerEvents[] = {
    {.Mob = "Steer Calves", .Type = etPurchase, .Day = 15, .Month = Apr, .Number = 100, .LiveWt = 220},
    {.Mob = "1-Year Steers", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {.Mob = "2-Year Steers", .Type = etSale, .Day = 30, .Month = Sep, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 620, .Dest = sdWorks},
    {.Mob = "2-Year Steers", .Type = etSale, .Day = 31, .Month = Oct, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 620, .Dest = sdWorks},
    {.Mob = "2-Year Steers", .Type = etSale, .Day = 30, .Month = Nov, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 620, .Dest = sdWorks},
    {.Mob = "2-Year Steers", .Type = etSale, .Day = 31, .Month = Dec, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 600, .Dest = sdWorks},
    {.Mob = "2-Year Steers", .Type = etSale, .Day = 31, .Month = Jan, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 590, .Dest = sdWorks},
    {.Mob = "2-Year Steers", .Type = etSale, .Day = 28, .Month = Feb, .SellVerb = svAll, .Dest = sdWorks},
    {.Mob = "2-Year Steers", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
};

// Kinds 10 and 11: trading lambs over the summer, or over the winter as hoggets.

const TStandardMobRow kLambMobs[] = {
    {.Name = "Mixed Lambs", .StartAge = -2, .Sex = sxMixedSheep},
};

// Kind 11 only. Its lambs are bought in May and June and are still there on 1 July, so they need
// an older mob to age into. Kind 10 has sold its lambs by 31 May and does without.
const TStandardMobRow kHoggetMobs[] = {
    {.Name = "Mixed Hoggets", .StartAge = 10, .Sex = sxMixedSheep, .AgedFrom = "Mixed Lambs"},
};

// Rates begin in January, when the lambs are bought on the 15th.
const TStandardGainRow kSummerLambGains[] = {
    {"Mixed Lambs", {x, x, x, x, x, x, 0.15f, 0.15f, 0.15f, 0.14f, 0.12f, 0.08f}},
};

// The lambs are bought from 15 May, so their May and June rates are the ones that count; May is
// 0.1 here against 0.12 in the summer table. The hoggets have a rate of 0 in November, not a
// blank, because they are kept until the 10th.
const TStandardGainRow kWinterLambGains[] = {
    {"Mixed Lambs", {x, x, x, x, x, x, 0.15f, 0.15f, 0.15f, 0.14f, 0.1f, 0.08f}},
    {"Mixed Hoggets", {0.08f, 0.12f, 0.18f, 0.18f, 0, x, x, x, x, x, x, x}},
};

// Lambs are drafted about twice a month at the same 38 kg cut-off, so each sale takes those that
// have grown past it since the one before. Taken as kg a day, a 28 kg lamb gaining 0.15 needs
// about 67 days for the missing 10 kg and goes on 31 March. Deaths total 12, and the sale of all
// on 31 May takes the rest. The shearing row stands last although it is dated January.
const TStandardEventRow kSummerLambEvents[] = {
    {.Mob = "Mixed Lambs", .Type = etPurchase, .Day = 15, .Month = Jan, .Number = 1000, .LiveWt = 28, .WoolWt = 0.8f},
    {.Mob = "Mixed Lambs", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 4, 3, 4, 1, 0, 0}},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 16, .Month = Jan, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = Jan, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 16, .Month = Feb, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 28, .Month = Feb, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 16, .Month = Mar, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = Mar, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 16, .Month = Apr, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 30, .Month = Apr, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 16, .Month = May, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 38, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etSale, .Day = 31, .Month = May, .SellVerb = svAll, .Dest = sdWorks},
    {.Mob = "Mixed Lambs", .Type = etShear, .Day = 30, .Month = Jan},
};

// The 1000 lambs come in two lots of 500, the June lot 2 kg heavier, much as the first lot will
// have grown by then. Purchases go to Mixed Lambs, but sales name Mixed Hoggets, since the lambs
// change mob on 1 July. Drafting runs twice a month from July to October, and the sale of all on
// 10 November ends the mob within its last month with a rate.
const TStandardEventRow kWinterLambEvents[] = {
    {.Mob = "Mixed Lambs", .Type = etPurchase, .Day = 15, .Month = May, .Number = 500, .LiveWt = 30, .WoolWt = 0.8f},
    {.Mob = "Mixed Lambs", .Type = etPurchase, .Day = 15, .Month = Jun, .Number = 500, .LiveWt = 32, .WoolWt = 0.8f},
    {.Mob = "Mixed Lambs", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4}},
    {.Mob = "Mixed Hoggets", .Type = kMonthlyDeaths, .SellVerb = svNumber, .Monthly = {4, 4, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 16, .Month = Jul, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 31, .Month = Jul, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 40, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 16, .Month = Aug, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 31, .Month = Aug, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 16, .Month = Sep, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 30, .Month = Sep, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 16, .Month = Oct, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 31, .Month = Oct, .RuleType = rtAboveWt, .SellVerb = svCutOff,
     .CutOff = 42, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etSale, .Day = 10, .Month = Nov, .SellVerb = svAll, .Dest = sdWorks},
    {.Mob = "Mixed Hoggets", .Type = etShear, .Day = 28, .Month = Jul},
};

// Kinds 12, 13 and 14: dairy grazers, grazed on for their owners; they come and go by transfers, a transfer out
// naming no mob.

const TStandardMobRow kDairyCalfMobs[] = {
    {.Name = "Heifer Calves", .StartAge = -2, .Sex = sxHeifer, .Sire = brFriesian, .Dam = brJersey, .GrazedOn = true,
     .Contract = "Heifers by month (Calves)"},
};

// The heifers stay from May to the following April, across 1 July, and so need a calf mob and a
// 1-year mob; both rows name the same contract, so the terms do not change with the mob. The bulls
// name none.
const TStandardMobRow kDairyYearlingMobs[] = {
    {.Name = "Heifer Calves", .StartAge = -2, .Sex = sxHeifer, .Sire = brFriesian, .Dam = brJersey, .GrazedOn = true,
     .Contract = "Heifers by month (Yearlings)"},
    {.Name = "1-Year Heifers", .StartAge = 10, .Sex = sxHeifer, .AgedFrom = "Heifer Calves", .GrazedOn = true,
     .Contract = "Heifers by month (Yearlings)"},
    {.Name = "Bulls", .MixedAge = true, .Sex = sxBull, .Sire = brFriesian, .Dam = brJersey, .GrazedOn = true},
};

// The winter stay crosses 1 July, so one herd is written as two mobs: Cows for June and Cows2 for
// July, their start ages 12 apart. Cows2 opens with 100, the number that Cows takes in on 1 June;
// the two figures have to stay equal.
const TStandardMobRow kDairyCowMobs[] = {
    {.Name = "Cows", .StartAge = 46, .Sex = sxHeifer, .Sire = brFriesian, .Dam = brFriesian, .GrazedOn = true,
     .Contract = "Cows by month", .Excluded = true},
    {.Name = "Cows2", .StartAge = 58, .Sex = sxHeifer, .Sire = brFriesian, .Dam = brFriesian, .Number = 100,
     .LiveWt = 505, .AgedFrom = "Cows", .GrazedOn = true, .Contract = "Cows by month", .Excluded = true},
};

// Shared by kinds 12 and 13. Kind 12 uses the rates from its arrival in December to April, kind 13
// those for May and June, as its calves arrive on 1 May.
const TStandardGainRow kDairyHeiferCalfGains[] = {
    {"Heifer Calves", {x, x, x, x, x, 0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.5f, 0.5f}},
};

// Added to the calf rates for kind 13. The heifers' rates end with their departure on 30 April,
// and the bulls' cover their stay from September to November.
const TStandardGainRow kDairyYearlingGains[] = {
    {"1-Year Heifers", {0.5f, 0.7f, 0.8f, 1.0f, 1.0f, 0.8f, 0.7f, 0.5f, 0.2f, 0.3f, x, x}},
    {"Bulls", {x, x, 0.6f, 0.5f, 0.5f, x, x, x, x, x, x, x}},
};

// One month for each mob: June before the change of year, July after it.
const TStandardGainRow kDairyCowGains[] = {
    {"Cows", {x, x, x, x, x, x, x, x, x, x, x, 0.5f}},
    {"Cows2", {0.5f, x, x, x, x, x, x, x, x, x, x, x}},
};

// Kind 12's arrival. It has a table of its own because the rows for leaving are shared with kind
// 13.
const TStandardEventRow kDairyCalfEvents[] = {
    {.Mob = "Heifer Calves", .Type = etTransferIn, .Day = 12, .Month = Dec, .Number = 100, .LiveWt = 100},
};

// Kind 13's arrival, dated one day after the shared transfer out of 30 April. That order keeps the
// new calves on the farm, so that they age into 1-Year Heifers; an earlier date would send them
// away at once.
const TStandardEventRow kDairyYearlingArrivals[] = {
    {.Mob = "Heifer Calves", .Type = etTransferIn, .Day = 1, .Month = May, .Number = 100, .LiveWt = 200},
};

// Shared by kinds 12 and 13. In kind 12, 100 calves arrive, one dies in January and 99 leave on 30
// April.
const TStandardEventRow kDairyHeiferCalfEvents[] = {
    {.Mob = "Heifer Calves", .Type = kMonthlyDeaths, .Monthly = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {.Mob = "Heifer Calves", .Type = etTransferOut, .Day = 30, .Month = Apr, .SellVerb = svAll},
};

// The heifers leave the day before the next calves arrive, so the two groups do not overlap. The
// bulls' stay, 1 September to 30 November, spans the heifers' mating on 20 October.
const TStandardEventRow kDairyYearlingEvents[] = {
    {.Mob = "1-Year Heifers", .Type = etTransferOut, .Day = 30, .Month = Apr, .SellVerb = svAll},
    {.Mob = "Bulls", .Type = etTransferIn, .Day = 1, .Month = Sep, .Number = 4, .LiveWt = 600},
    {.Mob = "Bulls", .Type = etTransferOut, .Day = 30, .Month = Nov, .SellVerb = svAll},
};

// Arrival and departure name different mobs, because the cows that come as Cows on 1 June have
// aged into Cows2 when they leave on 26 July.
const TStandardEventRow kDairyCowEvents[] = {
    {.Mob = "Cows", .Type = etTransferIn, .Day = 1, .Month = Jun, .Number = 100, .LiveWt = 480},
    {.Mob = "Cows2", .Type = etTransferOut, .Day = 26, .Month = Jul, .SellVerb = svAll},
};

// No mobs are named for the calves. After a pregnancy of about nine months they would come in late
// July, when the heifers have been gone since 30 April.
const TStandardMatingRow kDairyYearlingMatings[] = {
    {.Dam = "1-Year Heifers", .Day = 20, .Month = Oct},
};

// The mating is dated some eight months before the cows arrive on 1 June, so it describes a
// pregnancy they bring with them. No mobs are named for calves.
const TStandardMatingRow kDairyCowMatings[] = {
    {.Dam = "Cows", .Day = 5, .Month = Oct},
};

// Each entry holds four lists in a fixed order: mobs, gains, events and matings; an empty last
// list means no matings. Entries are tied to the kinds by position alone, so they must keep the
// order of the kind records. Sharing works by listing: kinds 0 and 1 differ in one event table,
// while kind 3 drops kind 2's heifer mobs and matings and adds the sale of all heifer calves. A
// mob named in a listed gain, event or mating table should also be in the listed mob tables.
const TStandardEnterpriseTables kTables[] = {
    // 0 Breeding Ewes - Lambs Store
    {{kEweMobs}, {kEweGains}, {kEweEvents, kStoreLambEvents, kRamEvents}, {kEweMatings}},
    // 1 Breeding Ewes - Lambs Prime
    {{kEweMobs}, {kEweGains}, {kEweEvents, kPrimeLambEvents, kRamEvents}, {kEweMatings}},
    // 2 Breeding Cows - Breed Replacements
    {{kCowMobs, kReplacementHeiferMobs, kCalfMobs, kFourBullMobs},
     {kBreedCowGains, kCowHerdGains},
     {kCowDeaths, kBreedCowEvents, kHeiferCalfKeepEvents, kCowHerdEvents},
     {kCowMatings, kHeiferMatings}},
    // 3 Breeding Cows - Buy Replacements
    {{kCowMobs, kCalfMobs, kTwoBullMobs},
     {kBuyCowGains, kCowHerdGains},
     {kCowDeaths, kBuyCowEvents, kHeiferCalfKeepEvents, kHeiferCalfSaleEvents, kCowHerdEvents},
     {kCowMatings}},
    // 4 Bulls - 100 kg Calves to 18 mths
    {{kBullCalfMobs}, {kBullCalfGains}, {kCalfBullEvents}, {}},
    // 5 Bulls - 200 kg Weaners to 18 mths
    {{kBullCalfMobs}, {kBullCalfGains}, {kWeanerBullEvents}, {}},
    // 6 Bulls - Yearlings to 2 year old
    {{kYearlingBullMobs}, {kYearlingBullGains}, {kSpringBullEvents, kTwoYearBullSales}, {}},
    // 7 Bulls - 18 mth to 2 year old
    {{kYearlingBullMobs}, {kYearlingBullGains}, {kAutumnBullEvents, kTwoYearBullSales}, {}},
    // 8 Heifers - Weaners to 18 mths
    {{kHeiferMobs}, {kHeiferGains}, {kHeiferEvents}, {}},
    // 9 Steers - Weaners to 2 year olds
    {{kSteerMobs}, {kSteerGains}, {kSteerEvents}, {}},
    // 10 Trading Lambs - Summer
    {{kLambMobs}, {kSummerLambGains}, {kSummerLambEvents}, {}},
    // 11 Trading Lambs - Winter
    {{kLambMobs, kHoggetMobs}, {kWinterLambGains}, {kWinterLambEvents}, {}},
    // 12 Dairy Grazers - Calves
    {{kDairyCalfMobs}, {kDairyHeiferCalfGains}, {kDairyCalfEvents, kDairyHeiferCalfEvents}, {}},
    // 13 Dairy Grazers - Yearlings
    {{kDairyYearlingMobs},
     {kDairyHeiferCalfGains, kDairyYearlingGains},
     {kDairyYearlingArrivals, kDairyHeiferCalfEvents, kDairyYearlingEvents},
     {kDairyYearlingMatings}},
    // 14 Dairy Grazers - Winter Cows
    {{kDairyCowMobs}, {kDairyCowGains}, {kDairyCowEvents}, {kDairyCowMatings}},
};

}  // namespace standard_tables

// Returns a pointer into the static table, valid for the whole run and not owned by the caller.
// Any other number gives nullptr, which the caller has to test before use.
const TStandardEnterpriseTables* StandardEnterpriseTables(int AKind) {
  using standard_tables::kTables;
  // Taken from the table itself, so the bounds test still fits when entries are added or removed.
  // The cast makes it signed, like AKind, so that a negative number compares as negative.
  constexpr int count = static_cast<int>(std::size(kTables));
  return AKind >= 0 && AKind < count ? &kTables[AKind] : nullptr;
}
