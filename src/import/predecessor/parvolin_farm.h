#pragma once

#include "model/core/predecessor_converter.h"

class TFarm;
class TMemoryStream;
class TPlan;

// Converts the rest of a Parvolin 4 farm file (versions 4000-4999; the stream stands after the version word) into
// AFarm and APlan, the plan the farm loader has just added: enterprises and their mobs and events, blocks with
// crops and nitrogen, prices, dressing-out, feeds and supplements. Returns the description, start month and term the
// loader sets on the farm. A file that ends early or refers to a pasture type or feed it lacks raises TReadError;
// what was added stays owned by the farm, which the caller frees.
TPredecessorResult ReadParvolinFarm(TMemoryStream& AStream, TFarm& AFarm, TPlan& APlan);

// Installs ReadParvolinFarm as the farm loader's converter of Parvolin 4 files, and uninstalls it when freed.
class TParvolinConverterInstall {
public:
  TParvolinConverterInstall();
  ~TParvolinConverterInstall();
  TParvolinConverterInstall(const TParvolinConverterInstall&) = delete;
  TParvolinConverterInstall& operator=(const TParvolinConverterInstall&) = delete;
};
