#pragma once

#include <string>

class TAcquire;
class TDisposeEvent;
class TUndoObject;

// One count of the mob numbers reconciliation, in single precision as the events' head is summed.
struct TWRAge {
  float TotNumber = 0;
};

// The head of one column, adults and young at foot apart.
struct TWREvent {
  TWRAge Adult;
  TWRAge Offspring;

  bool Any() const { return Adult.TotNumber != 0 || Offspring.TotNumber != 0; }
  void IncFromAcquire(const TAcquire& AEvent);
  void DecFromAcquire(const TAcquire& AEvent);
  void IncFromDispose(const TDisposeEvent& AEvent);
};

// One row of the mob numbers reconciliation: a mob's (or the total's) head over the display range by column.
struct TWRRow {
  std::string Name;
  TUndoObject* Owner = nullptr;  // the row's mob; the enterprise or plan of the total row; not owned
  TWREvent Open;
  TWREvent Close;
  TWREvent Bought;
  TWREvent TransferIn;
  TWREvent WeanIn;
  TWREvent Sold;
  TWREvent TransferOut;  // other than weaned young
  TWREvent Died;         // deaths and losses less finds
  TWREvent WeanOut;      // transfers out of weaned young

  bool Empty() const {
    return !(Open.Any() || Close.Any() || Bought.Any() || TransferIn.Any() || WeanIn.Any() || Sold.Any() ||
             TransferOut.Any() || Died.Any() || WeanOut.Any());
  }
  void Clear() { *this = TWRRow(); }
};
