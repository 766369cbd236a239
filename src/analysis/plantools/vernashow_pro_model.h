#pragma once

#include <array>
#include <string>

class TFarm;

// One enterprise row of the show-day model: the kind of standard enterprise (0 to 14, -1 none), the number the farm is
// built with and the number the margin is compared at (a negative one stands for the base number).
struct TVernashowSlot {
  int Kind = -1;
  int Base = 0;
  int Modified = -1;
};

// What the visitor chose on the show-day stand. Area is the farm's, ha; Region 0 to 26; Name, Email and Phone are the
// visitor's details, "-1" or blank meaning none.
struct TVernashowInput {
  static constexpr int kSlotCount = 5;
  std::array<TVernashowSlot, kSlotCount> Slots;
  double Area = 100;
  int Region = 0;
  std::string Name;
  std::string Email;
  std::string Phone;
};

// The show-day quick farm model: a standard farm of this year with the chosen standard enterprises, its pasture
// growth shaped by the region and brought to the stock's demand, its margin before and after the modified numbers.
// A plain object without state; it holds the region and enterprise captions.
class TVernashowProModel {
public:
  static constexpr int kRegionCount = 27;

  // Replaces the farm's content with the model (the year is the clock's), stores the change of margin in the farm's
  // VernashowDollars and returns the reply: a JSON object of the pasture growth (12 months), the covers (13 numbers),
  // one member per listed enterprise and the dollars, carriage returns its only line breaks. When the visitor's
  // details count, two notes are added: the reply, then the description. The farm is left with no undo history.
  // Errors of the model pass to the caller.
  std::string RunModel(TFarm& AFarm, const TVernashowInput& AInput) const;

  // The lines of the description of a run that has visitor details, each ended by a carriage return.
  static std::string Description(const TVernashowInput& AInput);
  // Whether any of Name, Email and Phone, blanks trimmed, is neither empty nor "-1".
  static bool VisitorDetailsCount(const TVernashowInput& AInput);

  // Region names and growth texts (twelve three-digit daily rates, July first, kg DM/ha/day, separated by commas);
  // empty outside 0 to 26.
  static std::string RegionName(int ARegion);
  static std::string RegionGrowthText(int ARegion);
  // The number, a blank and the name; the number, a blank and "?" outside 0 to 26.
  static std::string RegionCaption(int ARegion);
};
