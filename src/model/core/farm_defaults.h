#pragma once

class TFarm;

// The defaults a farm is filled with where no file says otherwise.

// A new farm's defaults, in this order: the default feeds, the default pasture types, the default local prices,
// AddDefaultSchedule, AddDefaultUtilisations and the default expense plans.
void FillFarmDefaults(TFarm& AFarm);

// Empties the farm's utilisation profiles and appends the two built-in ones: "100%" (100 in every month) and "Dairy
// Default" (100 January-April, 95 May, 90 June-August, 95 September, 100 October-December), both System profiles.
void AddDefaultUtilisations(TFarm& AFarm);

// Empties the farm's price sets and appends one new set named by the schedule label and " 1" ("Schedule 1", or
// "Beef & Lamb Price 1" on a farm in the United Kingdom).
void AddDefaultSchedule(TFarm& AFarm);
