#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/popup/ce_popup_panel.h"

class QListWidget;
class QKeyEvent;
class TQuorReport;
class TQuorListBox;

// The list popup of the report's list cells: the choices of a cell under it in a black one-pixel frame, 16 pixels a
// row and 3 for a "-" separator, at most 13 rows high with a scroll bar beyond, never narrower than the width the
// report gives it (the cell's). The entry under the pointer is selected; a press or Return chooses it (never a
// separator), Escape hides without choosing. Choosing hides the popup and fires OnSelect; the popup never writes the
// cell. The report is not owned.
class TQuorListForm : public TcePopupPanel {
public:
  explicit TQuorListForm(QWidget* AOwner = nullptr);
  ~TQuorListForm() override;

  // The popup panel's Show, then the list sized and the popup kept on the virtual screen.
  void Show() override;

  int ItemIndex() const;
  void SetItemIndex(int AIndex);
  // The entries (replacing the list's).
  void SetItems(const std::vector<std::string>& AItems);
  std::vector<std::string> Items() const;
  // The entry chosen last.
  const std::string& Text() const { return FText; }
  TQuorReport* Report() const { return FReport; }
  void SetReport(TQuorReport* AReport) { FReport = AReport; }
  QListWidget& ListBox() const;

  std::function<void(TQuorListForm& ASender)> OnSelect;

  // Choosing: the selected entry (or, with none, the previous choice) unless it is a separator.
  void Choose();
  // The list's key handling, also for keys the report hands on while the list shows: Return chooses, Escape hides.
  void ListKeyDown(int AKey);

private:
  TQuorListBox* FListBox;  // owned by the widget tree
  TQuorReport* FReport = nullptr;
  std::string FText;
};
