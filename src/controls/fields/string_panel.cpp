/*
 * Wraps a line edit as a text field whose suggestions sit in a popup made on first use. Typed text
 * and text set by the program both arrive in EditChange, which applies the capitals and calls
 * Change, so SetText with a new text reports a change too. A chosen suggestion goes through
 * SetText and then Validate, like an entry that was typed and confirmed.
 */
#include "controls/fields/string_panel.h"

#include "common/text/field_text.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/popup_list_form.h"

TStringPanel::TStringPanel(QWidget* AParent) : TEditPanel(AParent), FEdit(std::make_unique<TFieldEdit>(this)) {
  FEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  RouteFieldEdit(*this, *FEdit, [](char32_t& AChar) {
    if (AChar == 13) AChar = 0;
  });
  QObject::connect(FEdit.get(), &QLineEdit::textChanged, this, [this] { EditChange(); });
  ButtonDown().SetOnClick([this](QWidget&) { DropDown(); });
  PlaceFieldEdit(*this, *FEdit);
}

TStringPanel::~TStringPanel() {
  BeginDestroy();
  // Signal and callback are cut first, so that neither the dying edit nor the closing popup can
  // call back into this panel.
  FEdit->disconnect(this);
  if (FListForm) {
    FListForm->OnSelect = nullptr;
    FListForm->Hide();
  }
}

std::vector<std::string> TStringPanel::GetItems() const {
  // Reading does not create the popup; until there is one, there are no items.
  return FListForm ? FListForm->Items() : std::vector<std::string>{};
}

void TStringPanel::SetItems(const std::vector<std::string>& AItems) { ListForm().SetItems(AItems); }

TPopupListForm& TStringPanel::ListForm() {
  if (!FListForm) {
    FListForm = std::make_unique<TPopupListForm>();
    FListForm->OnSelect = [this](TPopupListForm& AList) {
      // Choosing the text already in the field changes nothing here, and only Validate runs.
      SetText(AList.Text());
      Validate();
    };
  }
  return *FListForm;
}

void TStringPanel::DropDown() {
  if (GetReadOnly() || !GetEnabled()) return;
  DropListFrom(*this, ListForm());
}

void TStringPanel::SetAutoCapital(bool AValue) {
  if (AValue == FAutoCapital) return;
  FAutoCapital = AValue;
  // Applies the capitals to the present text. Change is called even if the text stays the same,
  // also when the option is switched off.
  EditChange();
}

void TStringPanel::SetIsPassword(bool AValue) {
  if (AValue == FIsPassword) return;
  FIsPassword = AValue;
  FEdit->SetPassword(AValue);
  EditChange();
}

void TStringPanel::SetMaxLength(int ALength) {
  FMaxLength = std::max(ALength, 0);
  // Zero or less means no limit of its own: -5 is stored as 0 and the edit gets 32767, the usual
  // QLineEdit maximum.
  FEdit->setMaxLength(FMaxLength == 0 ? 32767 : FMaxLength);
}

void TStringPanel::SetFocus() {
  if (!CanEdit()) return;
  PlaceFieldEdit(*this, *FEdit);
  FEdit->selectAll();
  if (FEdit->isEnabled() && FEdit->isVisibleTo(this)) FEdit->setFocus();
}

bool TStringPanel::GetFocused() const { return FEdit->hasFocus(); }

std::string TStringPanel::GetText() const { return FEdit->text().toStdString(); }

void TStringPanel::SetText(const std::string& AText) {
  // Returning early leaves the caret and selection alone.
  if (AText == GetText()) return;
  FEdit->setText(QString::fromStdString(AText));
  update();
}

void TStringPanel::PanelClick() {
  if (CanEdit() && FEdit->isEnabled()) FEdit->setFocus();
}

void TStringPanel::Validate() {
  TEditPanel::Validate();
  // Selected after the base's validation, so the selection covers whatever text that leaves
  // behind.
  FEdit->setSelection(0, static_cast<int>(FEdit->text().size()));
}

void TStringPanel::Paint(TQtCanvas& ACanvas) {
  TEditPanel::Paint(ACanvas);
  PlaceFieldEdit(*this, *FEdit);
}

void TStringPanel::resizeEvent(QResizeEvent* AEvent) {
  TEditPanel::resizeEvent(AEvent);
  PlaceFieldEdit(*this, *FEdit);
}

void TStringPanel::EditChange() {
  FollowPrompt(*this, *FEdit);
  if (FAutoCapital) {
    const std::string text = GetText();
    const std::string capitalised = Capitalise(text);
    if (capitalised != text) {
      // Writing the edit comes back here with nothing left to change, and that pass reports the change.
      const int caret = FEdit->cursorPosition();
      FEdit->setText(QString::fromStdString(capitalised));
      // setText puts the caret at the end; without this, typing at position 2 of a longer text
      // would continue behind its last letter.
      FEdit->setCursorPosition(caret);
      return;
    }
  }
  update();
  Change();
}
