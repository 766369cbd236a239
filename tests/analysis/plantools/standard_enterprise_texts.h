/*
 * Holds the expected descriptions as raw string constants, for a test to compare against text
 * built from the real enterprises. The kinds run from 0 to 14, and each has a whole text except
 * kind 1, which has only its Mixed Lambs section; the rest of its text is that of kKind0 under
 * another name. Each constant starts directly after the opening parenthesis and ends with a line
 * break, so sections can be cut and joined at line starts without adding separators. Mobs refer to
 * each other by name within a text, so renaming one means changing its links, transfers and
 * matings as well.
 */
#pragma once

// The standard enterprises of 2026 at their base counts as the description of the generator test reads them, one
// text per kind, written from the enterprises' tables: mobs in order with their class, breeds (sire x dam), opening
// and links; then each mob's gains of July 2026 to June 2027, its events in the order they were added (the transfers
// in that resolving the transfers out adds come last) and its matings. What the tables leave open reads as a new
// object has it: a new stock-out event given a Sell number takes random animals by number, one selling all takes them
// by weight (a mixed-age mob's at random); a new sheep mob grows wool at 1.5; a new beef mob is of the beef type; a
// mob that a mating weans young into takes the mating's breeds.
namespace standard_enterprise_texts {

// The numbers close on themselves over the year, which is a quick check after an edit. Ewe Lambs
// are cut to 300 in May, the number Ewe Hoggets open with. The hoggets lose 15 to deaths and are
// sold down to 260, which move to Ewes. Ewes lose 50 to deaths and 210 to sales, so 1000 - 260 +
// 260 is 1000 again. Each transfer out that names a mob has its own transfer in there, so the two
// must be added or removed together. Mixed Lambs stand between Ewe Lambs and Rams, where the kind
// 1 section belongs.
inline const char* const kKind0 = R"(Breeding Ewes - Lambs Store, sheep
Ewes: mixed, Ewe, Romney x Romney, open 1000 at 65 kg, wool 1.1
  gains -0.025 -0.045 -0.01 0.025 0.05 0.05 0.01 0.01 0.025 0.015 -0.01 -0.027
  shear 20/12/2026
  shear 5/6/2027
  sale 31/12/2026: random, sell number 180, works
  sale 30/6/2027: random, sell number 30, works
  death 16/7/2026: sell number 4
  death 16/8/2026: sell number 3
  death 16/9/2026: sell number 4
  death 16/10/2026: sell number 4
  death 16/11/2026: sell number 4
  death 16/12/2026: sell number 3
  death 16/1/2027: sell number 4
  death 16/2/2027: sell number 5
  death 16/3/2027: sell number 5
  death 16/4/2027: sell number 4
  death 16/5/2027: sell number 5
  death 16/6/2027: sell number 5
  transfer in 31/1/2027 from Ewe Hoggets
  transfer in 31/1/2027 from Ewe Hoggets
  mating 16/3/2027: lact 100, sire Romney, tail loss 20, males Mixed Lambs, females Ewe Lambs
Ewe Hoggets: age 10, Ewe, Romney x Romney, open 300, wool 1.5, aged from Ewe Lambs
  gains 0.03 0.08 0.1 0.1 0.07 0.035 0.01 0 0 0 0 0
  transfer out 31/1/2027: above, sell all, to Ewes
  sale 30/1/2027: below, sell all, keep 260, works
  transfer out 31/1/2027: above, sell all, to Ewes
  death 16/7/2026: sell number 2
  death 16/8/2026: sell number 2
  death 16/9/2026: sell number 2
  death 16/10/2026: sell number 2
  death 16/11/2026: sell number 2
  death 16/12/2026: sell number 2
  death 16/1/2027: sell number 3
Ewe Lambs: age -2, Ewe, Romney x Romney, wool 1.5
  gains 0 0 0 0 0 0.1 0.08 0.08 0.08 0.08 0.08 0.045
  shear 20/12/2026
  shear 1/6/2027
  transfer out 13/12/2026: random, sell all, keep 400, to Mixed Lambs
  transfer out 13/12/2026: above, sell all, keep 400, to Mixed Lambs
  sale 29/5/2027: above, sell all, keep 300, works
  death 16/12/2026: sell number 2
  death 16/1/2027: sell number 2
  death 16/2/2027: sell number 2
  death 16/3/2027: sell number 2
  death 16/4/2027: sell number 2
  death 16/5/2027: sell number 2
Mixed Lambs: age -2, Mixed, Romney x Romney, wool 1.5
  gains 0 0 0 0 0 0.08 0.12 0.12 0.1 0.1 0.1 0
  sale 31/12/2026: random, sell all, store
  transfer in 13/12/2026 from Ewe Lambs
  transfer in 13/12/2026 from Ewe Lambs
Rams: mixed, Ram, Romney x Romney, open 10 at 72 kg, wool 1.5
  gains 0.02 0.02 0.02 0.06 0.06 0.06 0.06 0.06 -0.15 -0.15 -0.05 0.055
  shear 20/12/2026
  shear 5/6/2027
  purchase 15/12/2026: 4 at 72 kg
  death 16/8/2026: sell number 1
  death 16/12/2026: sell number 1
  death 16/3/2027: sell number 1
  death 16/6/2027: sell number 1
)";

// Kind 1 differs from kind 0 in its name and in the events of Mixed Lambs.
inline const char* const kKind1MixedLambs = R"(Mixed Lambs: age -2, Mixed, Romney x Romney, wool 1.5
  gains 0 0 0 0 0 0.08 0.12 0.12 0.1 0.1 0.1 0
  death 16/12/2026: sell number 2
  death 16/1/2027: sell number 2
  death 16/2/2027: sell number 2
  death 16/3/2027: sell number 2
  death 16/4/2027: sell number 2
  sale 9/12/2026: above, sell cut-off 32, works
  sale 31/1/2027: above, sell cut-off 36, works
  sale 28/2/2027: above, sell cut-off 36, works
  sale 31/3/2027: above, sell cut-off 36, works
  sale 30/4/2027: above, sell cut-off 36, works
  sale 31/5/2027: random, sell all, works
  transfer in 13/12/2026 from Ewe Lambs
  transfer in 13/12/2026 from Ewe Lambs
)";

// Replacements pass through three mobs. Heifer Calves are kept to 40, the opening of 1-Year
// Heifers; one death and a sale of 20 percent of 39, about 8, leave the 31 that 2-Year Heifers
// open with. One death and two sales there leave 28, fewer than the 30 the transfer asks for, and
// 28 is what Cows need: 100 - 2 - 26 + 28 = 100. Two matings wean into the same calf mobs, and the
// calves show the breeds of the later one listed, Angus x Angus.
inline const char* const kKind2 = R"(Breeding Cows - Breed Replacements, beef
Cows: mixed, Cow/Heifer, Hereford x Angus, open 100 at 500 kg
  gains -0.5 -0.5 0 0.8 0.8 0.531 0.193 -0.11 -0.265 -0.27 -0.3 -0.15
  death 16/9/2026: sell number 1
  death 16/3/2027: sell number 1
  sale 30/4/2027: random, sell number 26, works
  transfer in 30/4/2027 from 2-Year Heifers
  mating 20/11/2026: lact 200, sire Hereford, tail loss 10, males Steer Calves, females Heifer Calves
2-Year Heifers: age 22, Cow/Heifer, Angus x Angus, open 31, aged from 1-Year Heifers
  gains 0.3 0.3 0.1 0.5 0.5 0.5 0.232 -0.075 -0.095 -0.034 0 0
  death 16/12/2026: sell number 1
  sale 30/4/2027: random, sell number 2, works
  transfer out 30/4/2027: above, sell number 30, to Cows
1-Year Heifers: age 10, Cow/Heifer, Angus x Angus, open 40, aged from Heifer Calves
  gains 0.3 0.3 0.5 0.7 0.7 0.6 0.5 0.5 0.4 0.4 0.4 0.2
  death 16/12/2026: sell number 1
  sale 28/2/2027: random, sell percent 20, store
  mating 13/11/2026: lact 180, sire Angus, preg 100, males Steer Calves, females Heifer Calves
Heifer Calves: age -2, Cow/Heifer, Angus x Angus
  gains 0 0 0 0 0 0 0 0 0.3 0.3 0.3 0.5
  sale 15/5/2027: above, sell all, keep 40, store
Steer Calves: age -2, Steer, Angus x Angus
  gains 0 0 0 0 0 0 0 0 0.4 0.4 0.4 0.5
  sale 16/5/2027: above, sell all, store
Bulls: mixed, Bull, Angus x Angus, open 4 at 650 kg
  gains 0 0.2 0.5 -0.5 -0.5 -0.5 0.1 0.2 0.2 0.2 0.1 0
  purchase 1/7/2026: 1 at 600 kg, $4000 a head
  sale 31/12/2026: random, sell number 1, works
)";

// Here the 28 replacements are bought two days after the 26 cows are sold, so Cows still end at
// 100 without any heifer mobs. Heifer Calves therefore have a second sale on 31 May that clears
// the 40 kept back on the 15th. With the Cows' mating as the only one, both calf mobs read
// Hereford x Angus, unlike those of kind 2.
inline const char* const kKind3 = R"(Breeding Cows - Buy Replacements, beef
Cows: mixed, Cow/Heifer, Hereford x Angus, open 100 at 500 kg
  gains -0.5 -0.5 0 0.8 0.8 0.531 0.193 -0.003 -0.265 -0.27 -0.3 -0.366
  death 16/9/2026: sell number 1
  death 16/3/2027: sell number 1
  purchase 30/4/2027: 28 at 511 kg
  sale 28/4/2027: random, sell number 26, works
  mating 20/11/2026: lact 200, sire Hereford, tail loss 10, males Steer Calves, females Heifer Calves
Heifer Calves: age -2, Cow/Heifer, Hereford x Angus
  gains 0 0 0 0 0 0 0 0 0.3 0.3 0.3 0.5
  sale 15/5/2027: above, sell all, keep 40, store
  sale 31/5/2027: above, sell all, store
Steer Calves: age -2, Steer, Hereford x Angus
  gains 0 0 0 0 0 0 0 0 0.4 0.4 0.4 0.5
  sale 16/5/2027: above, sell all, store
Bulls: mixed, Bull, Angus x Angus, open 2 at 650 kg
  gains 0 0.2 0.5 -0.5 -0.5 -0.5 0.1 0.2 0.2 0.2 0.1 0
  purchase 1/7/2026: 1 at 600 kg, $4000 a head
  sale 31/12/2026: random, sell number 1, works
)";

// Buying 101 and losing one leaves 100 calves to age into 1-Year Bulls. From 100, one death and
// two sales of 32 leave 35 for the sale that takes all. The older mob has no opening number of its
// own, only the link to Bull Calves, and it does not take their Friesian breeds. The last sale is
// in April, yet a gain for May is still listed.
inline const char* const kKind4 = R"(Bulls - 100 kg Calves to 18 mths, beef
Bull Calves: age -2, Bull, Friesian x Friesian
  gains 0 0 0 0 0 0.8 0.8 0.8 0.8 0.8 0.62 0.5
  purchase 1/12/2026: 101 at 100 kg
  death 16/4/2027: sell number 1
1-Year Bulls: age 10, Bull, Beef Type x Beef Type, aged from Bull Calves
  gains 0.5 0.6 0.8 1.3 1.5 1.41 1 0.8 0.7 0.7 0.7 0
  death 16/12/2026: sell number 1
  sale 28/2/2027: above, sell number 32, works
  sale 31/3/2027: above, sell number 32, works
  sale 30/4/2027: above, sell all, works
)";

// Shares its gains and breeds with kind 4 but buys heavier calves five months later, and each of
// the three sales falls one month later, from March to May. The link joins ages twelve apart, -2
// and 10, as do the other "aged from" links in these texts.
inline const char* const kKind5 = R"(Bulls - 200 kg Weaners to 18 mths, beef
Bull Calves: age -2, Bull, Friesian x Friesian
  gains 0 0 0 0 0 0.8 0.8 0.8 0.8 0.8 0.62 0.5
  purchase 1/5/2027: 100 at 200 kg
  death 16/4/2027: sell number 1
1-Year Bulls: age 10, Bull, Beef Type x Beef Type, aged from Bull Calves
  gains 0.5 0.6 0.8 1.3 1.5 1.41 1 0.8 0.7 0.7 0.7 0
  death 16/12/2026: sell number 1
  sale 31/3/2027: above, sell number 32, works
  sale 30/4/2027: above, sell number 32, works
  sale 31/5/2027: above, sell all, works
)";

// Events stand in the order they were added, not by date: the December death comes before the
// September and October purchases. Sorting them would break the match. The purchases of 50 and 51
// less one death give 100 bulls. The cut-off falls from 620 to 600 to 590, so lighter bulls
// qualify each month, and the last sale empties 2-Year Bulls in February, after which their gains
// are 0.
inline const char* const kKind6 = R"(Bulls - Yearlings to 2 year old, beef
1-Year Bulls: age 10, Bull, Beef Type x Beef Type
  gains 0 0 0.6 1.1 1.2 1 0.8 0.5 0.5 0.5 0.4 0.198
  death 16/12/2026: sell number 1
  purchase 1/9/2026: 50 at 230 kg
  purchase 1/10/2026: 51 at 250 kg
2-Year Bulls: age 22, Bull, Beef Type x Beef Type, aged from 1-Year Bulls
  gains 0.1 0.1 0.5 1.2 1.83 1.347 1.282 1.274 0 0 0 0
  death 16/1/2027: sell number 1
  sale 30/11/2026: above, sell cut-off 620, works
  sale 31/12/2026: above, sell cut-off 600, works
  sale 31/1/2027: above, sell cut-off 590, works
  sale 28/2/2027: above, sell all, works
)";

// Gains and sales are those of kind 6. What differs is the buying, two lots of 50 at 400 kg in May
// and June, and the death among 2-Year Bulls, which falls in December here and in January there. A
// change to the shared tables has to be made in both texts.
inline const char* const kKind7 = R"(Bulls - 18 mth to 2 year old, beef
1-Year Bulls: age 10, Bull, Beef Type x Beef Type
  gains 0 0 0.6 1.1 1.2 1 0.8 0.5 0.5 0.5 0.4 0.198
  death 16/12/2026: sell number 1
  purchase 1/5/2027: 50 at 400 kg
  purchase 1/6/2027: 50 at 400 kg
2-Year Bulls: age 22, Bull, Beef Type x Beef Type, aged from 1-Year Bulls
  gains 0.1 0.1 0.5 1.2 1.83 1.347 1.282 1.274 0 0 0 0
  death 16/12/2026: sell number 1
  sale 30/11/2026: above, sell cut-off 620, works
  sale 31/12/2026: above, sell cut-off 600, works
  sale 31/1/2027: above, sell cut-off 590, works
  sale 28/2/2027: above, sell all, works
)";

// Gains are read by position from July, so the first 0.5 of Heifer Calves, the tenth value, is
// April, the month of purchase. Of 100 heifers one dies and two sales take 30 each, which leaves
// 39 for the sale on 31 May; the 0 for June follows from that. The bought calves are Angus x
// Hereford while the mob they age into keeps the beef type.
inline const char* const kKind8 = R"(Heifers - Weaners to 18 mths, beef
Heifer Calves: age -2, Cow/Heifer, Angus x Hereford
  gains 0 0 0 0 0 0 0 0 0 0.5 0.5 0.4
  purchase 15/4/2027: 100 at 180 kg
1-Year Heifers: age 10, Cow/Heifer, Beef Type x Beef Type, aged from Heifer Calves
  gains 0.4 0.5 0.8 1 1 0.9 0.8 0.7 0.7 0.7 0.7 0
  death 16/12/2026: sell number 1
  sale 31/3/2027: above, sell number 30, works
  sale 30/4/2027: above, sell number 30, works
  sale 31/5/2027: above, sell all, works
)";

// The name line ends in "2 year olds", whereas the long caption of kind 9 says "2 year old", so
// neither string can stand in for the other. In 2-Year Steers the January death comes after the
// February sale because it was added last.
inline const char* const kKind9 = R"(Steers - Weaners to 2 year olds, beef
Steer Calves: age -2, Steer, Beef Type x Beef Type
  gains 0 0 0 0 0 0 0 0 0 0.5 0.5 0.4
  purchase 15/4/2027: 100 at 220 kg
1-Year Steers: age 10, Steer, Beef Type x Beef Type, aged from Steer Calves
  gains 0.4 0.5 0.7 1 1.2 1.01 0.94 0.6 0.6 0.5 0.5 0.4
  death 16/12/2026: sell number 1
2-Year Steers: age 22, Steer, Beef Type x Beef Type, aged from 1-Year Steers
  gains 0.1 0.1 0.5 1.09 0.99 0.6 0.6 0.6 0 0 0 0
  sale 30/9/2026: above, sell cut-off 620, works
  sale 31/10/2026: above, sell cut-off 620, works
  sale 30/11/2026: above, sell cut-off 620, works
  sale 31/12/2026: above, sell cut-off 600, works
  sale 31/1/2027: above, sell cut-off 590, works
  sale 28/2/2027: above, sell all, works
  death 16/1/2027: sell number 1
)";

inline const char* const kKind10 = R"(Trading Lambs - Summer, sheep
Mixed Lambs: age -2, Mixed, Romney x Romney, wool 1.5
  gains 0 0 0 0 0 0 0.15 0.15 0.15 0.14 0.12 0.08
  purchase 15/1/2027: 1000 at 28 kg, wool 0.8
  death 16/1/2027: sell number 4
  death 16/2/2027: sell number 3
  death 16/3/2027: sell number 4
  death 16/4/2027: sell number 1
  sale 16/1/2027: above, sell cut-off 38, works
  sale 31/1/2027: above, sell cut-off 38, works
  sale 16/2/2027: above, sell cut-off 38, works
  sale 28/2/2027: above, sell cut-off 38, works
  sale 16/3/2027: above, sell cut-off 38, works
  sale 31/3/2027: above, sell cut-off 38, works
  sale 16/4/2027: above, sell cut-off 38, works
  sale 30/4/2027: above, sell cut-off 38, works
  sale 16/5/2027: above, sell cut-off 38, works
  sale 31/5/2027: above, sell all, works
  shear 30/1/2027
)";

// The trade crosses the year end: lambs bought in May and June 2027 are still on hand in June,
// while the sales from July to November 2026 are those of Mixed Hoggets, the mob such lambs age
// into. The sale of 31 July alone has a cut-off of 40; the others with a cut-off use 42.
inline const char* const kKind11 = R"(Trading Lambs - Winter, sheep
Mixed Lambs: age -2, Mixed, Romney x Romney, wool 1.5
  gains 0 0 0 0 0 0 0.15 0.15 0.15 0.14 0.1 0.08
  purchase 15/5/2027: 500 at 30 kg, wool 0.8
  purchase 15/6/2027: 500 at 32 kg, wool 0.8
  death 16/5/2027: sell number 2
  death 16/6/2027: sell number 4
Mixed Hoggets: age 10, Mixed, Romney x Romney, wool 1.5, aged from Mixed Lambs
  gains 0.08 0.12 0.18 0.18 0 0 0 0 0 0 0 0
  death 16/7/2026: sell number 4
  death 16/8/2026: sell number 4
  death 16/9/2026: sell number 4
  death 16/10/2026: sell number 1
  sale 16/7/2026: above, sell cut-off 42, works
  sale 31/7/2026: above, sell cut-off 40, works
  sale 16/8/2026: above, sell cut-off 42, works
  sale 31/8/2026: above, sell cut-off 42, works
  sale 16/9/2026: above, sell cut-off 42, works
  sale 30/9/2026: above, sell cut-off 42, works
  sale 16/10/2026: above, sell cut-off 42, works
  sale 31/10/2026: above, sell cut-off 42, works
  sale 10/11/2026: above, sell all, works
  shear 28/7/2026
)";

// These transfers name no other mob, so the stock comes from and returns to somewhere outside the
// enterprise. Such a transfer in carries its own number and weight, unlike one with "from", whose
// animals are set by the transfer out it answers.
inline const char* const kKind12 = R"(Dairy Grazers - Calves, beef
Heifer Calves: age -2, Cow/Heifer, Friesian x Jersey, grazed on, contract Heifers by month (Calves)
  gains 0 0 0 0 0 0.7 0.7 0.7 0.8 0.8 0.5 0.5
  transfer in 12/12/2026: 100 at 100 kg
  death 16/1/2027: sell number 1
  transfer out 30/4/2027: above, sell all
)";

// The grazing year runs from 1 May to 30 April, so one July to June year shows calves arriving in
// May and yearlings leaving in April. Bulls stay from September to November, which covers the
// mating of 20 October. That mating names no mobs for males or females, as no young are kept here.
inline const char* const kKind13 = R"(Dairy Grazers - Yearlings, beef
Heifer Calves: age -2, Cow/Heifer, Friesian x Jersey, grazed on, contract Heifers by month (Yearlings)
  gains 0 0 0 0 0 0.7 0.7 0.7 0.8 0.8 0.5 0.5
  transfer in 1/5/2027: 100 at 200 kg
  death 16/1/2027: sell number 1
  transfer out 30/4/2027: above, sell all
1-Year Heifers: age 10, Cow/Heifer, Beef Type x Beef Type, aged from Heifer Calves, grazed on, contract Heifers by month (Yearlings)
  gains 0.5 0.7 0.8 1 1 0.8 0.7 0.5 0.2 0.3 0 0
  transfer out 30/4/2027: above, sell all
  mating 20/10/2026: lact 154, sire Beef Type
Bulls: mixed, Bull, Friesian x Jersey, grazed on
  gains 0 0 0.6 0.5 0.5 0 0 0 0 0 0 0
  transfer in 1/9/2026: 4 at 600 kg
  transfer out 30/11/2026: random, sell all
)";

// One winter is split between two mobs because the year turns in the middle of it. Cows arrive on
// 1 June 2027 and gain only in June; Cows2 open with 100 in July 2026, gain only in that month and
// leave on the 26th. Cows2 is the older by twelve, 58 against 46.
inline const char* const kKind14 = R"(Dairy Grazers - Winter Cows, beef
Cows: age 46, Cow/Heifer, Friesian x Friesian, grazed on, excluded
  gains 0 0 0 0 0 0 0 0 0 0 0 0.5
  transfer in 1/6/2027: 100 at 480 kg
  mating 5/10/2026: lact 154, sire Beef Type
Cows2: age 58, Cow/Heifer, Friesian x Friesian, open 100 at 505 kg, aged from Cows, grazed on, excluded
  gains 0.5 0 0 0 0 0 0 0 0 0 0 0
  transfer out 26/7/2026: above, sell all
)";

}  // namespace standard_enterprise_texts
