#pragma once

#include <string>

// Functions that reach into the desktop and the file system.

// Makes the program the handler of links of the scheme AKey ("tvxx"): a desktop entry named "URL:<key>
// (<description>)" in the user's applications folder (LocalAppData()/applications) that runs AProgramPath with the
// link as its one argument, set as the scheme's default handler in the user's mimeapps.list (RoamingAppData()).
// Throws std::invalid_argument for a key that is not a URL scheme name (a letter, then letters, digits, "+", "-",
// "."), std::runtime_error naming the file when a file cannot be written.
void RegisterURLProtocol(const std::string& AKey, const std::string& ADescription, const std::string& AProgramPath);

// Deletes the folder with everything in it, never reporting: a missing folder or one that cannot be deleted is left
// as it is. Symbolic links inside are removed, not followed, and a path that is itself a link is left alone. An empty
// path, the root, the home folder and any folder holding the home folder are refused.
void DeleteFolderTree(const std::string& APath);

// Whether DeleteFolderTree would go ahead with APath (false for the refused paths above).
bool MayDeleteFolderTree(const std::string& APath);

// The program is only built for 64-bit systems.
bool IsWindows64();
