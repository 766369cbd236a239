#pragma once

#include <cstdint>

// Choices of the intake and production reports, each stored as its ordinal in one byte.
enum TIntakeFactor : uint8_t { ifAll, ifMaint };  // all intake, or maintenance only
enum TIntakeLocation : uint8_t { ilAll, ilOnFarm, ilOffFarm };  // ilAll includes stock off the farm
enum TIntakeHousing : uint8_t { ihAll, ihShed, ihField };
enum TIntakeMilking : uint8_t { imAll, imLact, imDry };
enum TIntakeDenom : uint8_t { idTotal, idHead, idArea, idGraze, idIntake, idGrazeUW };
enum TProductionCode : uint8_t { pcPwt, pcLwt, pcCwt, pcFwt, pcVwt };  // product, live, carcass, fleece, velvet
