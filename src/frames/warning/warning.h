#pragma once

#include <string>

// One line of a warning strip: its text, the name of its help page (without folder or extension) and whether it is
// urgent (drawn in red). The page's file lies in the local help folder of the set of open farms' cloud layer.
class TWarning {
public:
  std::string Caption;
  std::string HelpPage;
  bool Urgent = false;

  // The help folder joined with the page's name and ".htm"; empty while no help folder is known.
  std::string GetHelpPath() const;
  // A help page is named and its file exists.
  bool GetHelpExists() const;
};

// The local help folder: the cloud layer's, reached through the pasture library of the set of open farms; empty
// while there is no set or no cloud layer.
std::string LocalHelpFolder();
