#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folders/folders.h"

// The folders of this system after the XDG base-directory rules: roaming application data is $XDG_CONFIG_HOME,
// local application data $XDG_DATA_HOME, documents the XDG documents folder named in "user-dirs.dirs" of the config
// folder, temp the system's temporary folder ($TMPDIR, else /tmp), the program folder that of /proc/self/exe.
// A variable that is unset, empty or not an absolute path is passed over for its default under the home folder
// ($HOME/.config, $HOME/.local/share, $HOME/Documents), never the file-system root. The home folder is $HOME, else
// the user's entry in the password database; when neither is known every folder under it is empty.
class TSystemFolders : public TFolders {
public:
  using TEnvironment = std::function<std::optional<std::string>(const std::string&)>;

  // AEnvironment answers variable names; the process environment when none is given.
  explicit TSystemFolders(TEnvironment AEnvironment = {});

  std::string Home() const override;
  std::string RoamingAppData() const override;
  std::string LocalAppData() const override;
  std::string Documents() const override;
  std::string Temp() const override;
  std::string ProgramFolder() const override;

private:
  std::optional<std::string> AbsoluteVariable(const std::string& AName) const;
  std::string UnderHome(const std::string& ARelative) const;

  TEnvironment FEnvironment;
};

// The documents folder that the text of a "user-dirs.dirs" file names (XDG_DOCUMENTS_DIR="$HOME/..." or an absolute
// path in double quotes), or nothing when it names none or names it in another form. Any bytes are read safely.
std::optional<std::string> DocumentsFromUserDirs(std::string_view AText, const std::string& AHome);
