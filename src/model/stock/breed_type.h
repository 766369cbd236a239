#pragma once

#include <cstdint>

// Every breed the stock model knows, sheep, beef, deer and dairy, followed by the UK live-weight bands. Stored as one
// byte holding the ordinal, so the order never changes.
enum TBreedType : uint8_t {
  brRomney = 0,
  brCoopworth = 1,
  brPerendale = 2,
  brCorriedale = 3,
  brMerino = 4,
  brOxford = 5,
  brTexel = 6,
  brDorsetDown = 7,
  brSuffolk = 8,
  brPollDorset = 9,
  brSouthdown = 10,
  brBorderL = 11,
  brCheviot = 12,
  brBeefType = 13,
  brDairyCross = 14,
  brFriesian = 15,
  brAngus = 16,
  brHereford = 17,
  brSimmental = 18,
  brCharolais = 19,
  brSouthDevon = 20,
  brLimousin = 21,
  brBlonde = 22,
  brMaineAnjou = 23,
  brChianina = 24,
  brJersey = 25,
  brRedDeer = 26,
  brRedxWap = 27,
  brWapiti = 28,
  brFriesian1 = 29,  // the dairy Friesian; brFriesian is the beef one
  brJersey1 = 30,    // the dairy Jersey
  brKiwiX = 31,
  brFriesianX = 32,
  brJerseyX = 33,
  brAyrshire = 34,
  brOtherDairy = 35,
  brUKSheep1 = 36,
  brUKSheep2 = 37,
  brUKSheep3 = 38,
  brUKBeef1 = 39,
  brUKBeef2 = 40,
  brUKBeef3 = 41,
  brUKBeef4 = 42,
  brUKBeef5 = 43,
  brUKBeef6 = 44,
  brUKBeef7 = 45,
};

constexpr int kBreedCount = 46;
