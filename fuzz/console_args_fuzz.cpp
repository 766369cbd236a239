// The command-line parser over arbitrary arguments: the input is split at line feeds into the parameters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/console/console_params.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(console_args)(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  if (size > 0) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      args.push_back(text.substr(start, end - start));
    args.push_back(text.substr(start));
  }
  for (const bool consoleApp : {false, true}) {
    TConsoleParams params(consoleApp);
    params.Fill(args);
    if (params.Output() < csNone || params.Output() > csKPI) std::abort();
    // An action that needs the input file never stands without one.
    if (params.ConsoleAction() && params.InFile().Inactive() && params.Output() != csVersion &&
        params.Output() != csHelp && params.Output() != csColHelp)
      std::abort();
    for (const TParamNote& note : params.Notes())
      if (note.Text().empty()) std::abort();
  }
  return 0;
}
