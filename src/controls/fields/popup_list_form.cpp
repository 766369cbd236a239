#include "controls/fields/popup_list_form.h"

#include <QListWidget>

TPopupListForm::TPopupListForm(QWidget* AOwner) : TQuorListForm(AOwner) {
  TQuorListForm::OnSelect = [this](TQuorListForm&) {
    FItemIndex = ListBox().currentRow();
    if (OnSelect) OnSelect(*this);
  };
}

void TPopupListForm::Show() {
  TQuorListForm::SetItemIndex(FItemIndex);
  TQuorListForm::Show();
}

void TPopupListForm::SetItemIndex(int AIndex) {
  FItemIndex = AIndex >= 0 && AIndex < ListBox().count() ? AIndex : -1;
  TQuorListForm::SetItemIndex(FItemIndex);
}

std::string TPopupListForm::SelText() const {
  if (FItemIndex < 0 || FItemIndex >= ListBox().count()) return {};
  return ListBox().item(FItemIndex)->text().toStdString();
}
