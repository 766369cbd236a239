#pragma once

#include <functional>
#include <string>

class TFarm;
class TMemoryStream;
class TPlan;

// What the converter of the predecessor product's files (Parvolin 4, file versions 4000-4999) hands back after it
// has read the rest of such a stream into a farm and its one plan.
struct TPredecessorResult {
  std::string Description;  // becomes the farm description of the general settings
  int StartMonth = 7;       // 1-12: the first month of the run
  bool LongTerm = false;
};

// The converter reads from the stream position after the farm head into AFarm and APlan and throws TReadError on a
// stream it cannot read.
using TPredecessorConverter = std::function<TPredecessorResult(TMemoryStream& AStream, TFarm& AFarm, TPlan& APlan)>;

// The import layer installs the converter at start-up; with none installed (an empty function), such a file is
// refused. SetPredecessorConverter({}) uninstalls it.
const TPredecessorConverter& GetPredecessorConverter();
void SetPredecessorConverter(TPredecessorConverter AConverter);
