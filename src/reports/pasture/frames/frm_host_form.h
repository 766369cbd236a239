#pragma once

#include <memory>

#include "controls/small/modal_form.h"

class QPushButton;
class TCustomPanel;
class TTovrelPalette;

// The modal dialog that hosts one page: the page fills the client area above a 40-pixel button panel with "OK" and,
// when AllowCancel, "Cancel"; a 24-pixel header (hidden unless the host shows it) carries a close glyph, white on a
// dark header and black on a light one, which closes as Cancel. The dialog keeps its own copy of the palette it was
// made with and takes its colours from it. OK tells whether the dialog closed through "OK".
class TfrmHostForm : public TModalForm {
public:
  TfrmHostForm(QWidget* AOwner, const TTovrelPalette& APalette);
  ~TfrmHostForm() override;

  bool GetOK() const { return FOK; }
  bool GetAllowCancel() const { return FAllowCancel; }
  void SetAllowCancel(bool AValue) { FAllowCancel = AValue; }
  const TTovrelPalette& Palette() const { return *FPalette; }
  // Where the hosted page goes.
  QWidget& Client() const { return *pnlClient; }

  void btnOKClick();
  void btnCancelClick();
  // Shows Cancel when allowed and sets the buttons from the right edge: OK 120 pixels alone, or OK 220 and Cancel
  // 120.
  void PlaceButtons();

  TCustomPanel* pnlHeader;
  QWidget* pnlClient;
  TCustomPanel* pnlBottom;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QWidget* imgClose;   // white: for a dark header
  QWidget* imgClose1;  // black: for a light header

protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  std::unique_ptr<TTovrelPalette> FPalette;
  bool FOK = false;
  bool FAllowCancel = false;
};
