#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/fields/edit_panel.h"
#include "controls/fields/field_edit.h"

// The one-line text field: a TEditPanel with a frameless edit in its inner rectangle. The text lives in the edit.
// Every change of it, by the user or by the program, fires OnChange and sets Changed, so a page fills its fields with
// events detached or under a loading scope; Enter always validates, leaving the field validates after a change. A
// read-only or disabled field hides the edit and shows its text through the base's painting.
class TPopupListForm;

// The host shows the down button (ButtonDown) to offer the suggestion list of Items; a choice writes Text and
// validates.
class TStringPanel : public TEditPanel {
public:
  explicit TStringPanel(QWidget* AParent = nullptr);
  ~TStringPanel() override;

  bool GetAutoCapital() const { return FAutoCapital; }
  // Switching it re-runs the text through the change handling, so capitals apply at once.
  void SetAutoCapital(bool AValue);
  TFieldEdit::TCharCase GetCharCase() const { return FEdit->GetCharCase(); }
  // Converts what is typed from now on.
  void SetCharCase(TFieldEdit::TCharCase ACase) { FEdit->SetCharCase(ACase); }
  bool GetIsPassword() const { return FIsPassword; }
  void SetIsPassword(bool AValue);
  // 0: no limit.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int ALength);
  int GetSelStart() const { return FEdit->cursorPosition(); }
  void SetSelStart(int APosition) { FEdit->setCursorPosition(APosition); }
  // When the field can be edited: shows the edit, selects the whole text and gives the edit the focus.
  void SetFocus();
  TFieldEdit& Edit() const { return *FEdit; }
  std::vector<std::string> GetItems() const;
  void SetItems(const std::vector<std::string>& AItems);
  // The suggestion list, made on first use.
  TPopupListForm& ListForm();
  // Opens the suggestion list below the field box, or closes it; nothing for a read-only or disabled field.
  void DropDown();

  bool GetFocused() const override;
  std::string GetText() const override;
  // Writes a different text into the edit (firing OnChange) and repaints.
  void SetText(const std::string& AText) override;
  void PanelClick() override;
  // The base's validation, then the whole text selected.
  void Validate() override;

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void EditChange();

  std::unique_ptr<TFieldEdit> FEdit;
  std::unique_ptr<TPopupListForm> FListForm;
  bool FAutoCapital = false;
  bool FIsPassword = false;
  int FMaxLength = 0;
};
