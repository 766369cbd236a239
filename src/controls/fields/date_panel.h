#pragma once

#include <memory>
#include <string>

#include "controls/fields/edit_panel.h"

class TPopupDateForm;

// The date field: a TEditPanel showing its date in Format ("dd mmm yy"; empty for date 0) with a down button; a click
// on the field or the button opens the month calendar below the field box, and choosing a day fires OnChange and then
// OnValidate. The date and its bounds live in the calendar. Hosts set Min and Max before Date: writing Date raises it
// to Min and lowers it to Max as they stand, so a date written while Max is 0 becomes 0. The program never gives the
// field the focus and a click does not take it; Tab reaches it, and then it shows a dotted mark and F4 or Alt+Down
// opens the calendar (Escape closes it). A read-only field shows its down button disabled, a disabled one hides it;
// neither opens.
class TDatePanel : public TEditPanel {
public:
  explicit TDatePanel(QWidget* AParent = nullptr);
  ~TDatePanel() override;

  // Day numbers (days since 30 December 1899).
  double GetDate() const;
  void SetDate(double ADate);
  // Date truncated; written as that whole day.
  int GetDateInt() const;
  void SetDateInt(int ADate) { SetDate(ADate); }
  // Stored as they are: the date does not move and nothing repaints.
  double GetMin() const;
  void SetMin(double ADate);
  double GetMax() const;
  void SetMax(double ADate);
  const std::string& GetFormat() const { return FFormat; }
  void SetFormat(const std::string& AFormat) { FFormat = AFormat; }
  TPopupDateForm& DateForm() const { return *FDateForm; }
  // Opens the calendar, or closes it when open; nothing for a read-only or disabled field.
  void DropDown();
  // The program never gives the date field the focus.
  void SetFocus() {}
  void Repaint() { repaint(); }

  bool GetFocused() const override { return false; }
  std::string GetText() const override;
  // While the calendar shows, keys go to it, and it acts on none but those that close it.
  void DoKeyDown(int& AKey, TShiftState AShift) override;
  void PanelClick() override { DropDown(); }

protected:
  void Paint(TQtCanvas& ACanvas) override;

private:
  void DateSelect();

  std::unique_ptr<TPopupDateForm> FDateForm;
  std::string FFormat = "dd mmm yy";
};
