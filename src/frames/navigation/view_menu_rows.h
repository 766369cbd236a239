#pragma once

#include <string>
#include <vector>

class TSelection;

// Row kinds of the view menu.
enum TViewMenuKind : int {
  vkView = 0,        // a view
  vkNew = 1,         // a view with a "NEW" tag
  vkHeader = 2,      // a group header
  vkDivider = 3,     // a divider, blank when it has no caption
  vkDiagnostic = 4,  // a diagnostic view, only with "Diagnostic Reports"
  vkScience = 5,     // a science view, only with "Science"
};

// Colour groups of the view menu's rows: the faces of the palette's menu-panel-inputs, menu-panel and
// menu-panel-compare pairs.
enum TViewMenuColour : int { vcInput = 0, vcReport = 1, vcCompare = 2 };

// One row of the view menu as AddMenuItem makes it: the caption (the view's page name, trailing spaces and all, with
// " (n)" appended for a count above 0), colour group, kind, picture of the menu's image list (-1 none) and enabled
// state; a collapsible group header also carries its expansion, and a row that opens a container its arrow.
struct TViewMenuRow {
  std::string Caption;
  int ColourGroup = vcReport;
  int Kind = vkView;
  int Image = -1;
  bool Enabled = true;
  bool Expandable = false;
  bool Expanded = false;
  bool Arrow = false;

  bool CanSelect() const { return Enabled && Kind != vkHeader && Kind != vkDivider; }
};

// What decides the rows besides the selection: the Boolean settings "ReportContainers", "ShowExclusions" and
// "careports", the feature switches "Diagnostic Reports" and "Science", and the open state of the farm menu's three
// collapsible groups ("Data Input", "Reports", "Compare Farmlets").
struct TViewMenuSwitches {
  bool ReportContainers = false;
  bool ShowExclusions = false;
  bool CaReports = false;
  bool DgnReports = false;
  bool Science = false;
  bool InputExpanded = true;
  bool ReportsExpanded = true;
  bool CompareExpanded = true;
};

// The rows of the view menu for a selection, in order, and the menu's rules on captions. Plain C++: the menu frame
// puts the rows into its panel.
class TViewMenuRows {
public:
  // The rows for the selection's code letter; none for "?" and any code without a menu. The caller checks that some
  // farm is open.
  static std::vector<TViewMenuRow> Build(const TSelection& ASel, const TViewMenuSwitches& ASwitches);
  // The page name of a caption: up to the first " (", every "/" and ":" removed; trailing spaces stay.
  static std::string SanitiseName(const std::string& ACaption);
  // The row to select after a rebuild: the first selectable row whose page name is the last view, else the first
  // selectable row; -1 when no row can be selected.
  static int ReselectIndex(const std::vector<TViewMenuRow>& ARows, const std::string& ALastView);
  // The bare word, followed by " (n)" when n is above 0.
  static std::string CountCaption(const std::string& AWord, int ACount);
  // The caption of a counted row ("Notes", "Crops", "Nitrogen", "Paddocks") with its count brought up to date for the
  // selection; any other caption, or a counted row whose object is not selected, comes back as it was.
  static std::string UpdateCount(const std::string& ACaption, const TSelection& ASel);
};
