#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/events/dispose_event.h"
#include "model/events/sale_rule.h"

// The rules of the transfer and farmlet-move editors that need no widget.

// Transfer out: the internal-price block shows only for a valued destination (one that counts the transfer as a
// sale); its heading only when the transfer moves adults; the actual column's heading always.
struct TTransferPriceShown {
  bool Prices = false;   // the six price fields and the divider
  bool Heading = false;  // "Internal Price:"
  bool Override = true;  // the actual column's heading
};
TTransferPriceShown TransferPriceShown(bool AValued, bool AOffspring);

// Transfer out: "Transfer", or "Wean" for offspring.
const char* TransferCarcassCaption(bool AOffspring);

// Transfer out: which fields are read-only. Locked is the frame's state; a system-made offspring transfer is locked
// by the disposal base but keeps its actual fields (the three prices, weight and number) open unless the farm itself
// is read-only.
struct TTransferOutAccess {
  bool Locked = false;
  bool FarmIQ = false;           // imported from FarmIQ
  TSaleVerb Verb = svNone;       // the Move rule's verb
  bool SystemOffspring = false;  // a temporary transfer of offspring
  bool FarmReadOnly = false;
};
struct TTransferOutReadOnly {
  bool Draft = false;
  bool Rule = false;
  bool Amount = false;
  bool ActualPrices = false;
  bool ActualNumWt = false;
};
TTransferOutReadOnly TransferOutReadOnly(const TTransferOutAccess& AAccess);

// Transfer in: open = not locked and from off the farm (an in-farm transfer in takes its date and reproductive
// state from its transfer out); linked = not locked and from off the farm or from a source event that resolves (its
// comment and actual prices are shared with the transfer out).
struct TTransferInAccess {
  bool DateEditable = false;
  bool ReproEditable = false;
  bool CommentAndPricesEditable = false;
};
TTransferInAccess TransferInAccess(bool ALocked, bool AOffFarm, bool ASourceResolves);

// The final wean numbers (female, male) an actual offspring number of a mating's transfer sets: a female-offspring
// transfer gives (number, tallied males), a male-offspring one (tallied females, number). None for another source.
struct TWeanNums {
  int Female = 0;
  int Male = 0;
};
std::optional<TWeanNums> FinalWeanNums(TSaleSource ASource, int ANumber, int ATalliedFemales, int ATalliedMales);

// Farmlet move: the "To" list, in farmlet order, without the source farmlet unless it is the destination.
std::vector<std::string> UnitMoveDestItems(const std::vector<std::string>& AFarmlets, int ASource, int ADest);
// The farmlet a "To" choice names: the last of that name; −1 when none has it.
int UnitMoveDestIndex(const std::vector<std::string>& AFarmlets, const std::string& AName);
