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
  // The black popup frames the list 1 pixel wide at the left and top and 2 at the right and bottom. The list is then
  // a pixel shorter than its rows: a scroll bar shows only for the long lists that were sized for one.
  QListWidget& list = ListBox();
  list.setVerticalScrollBarPolicy(list.count() > 12 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  list.setGeometry(1, 1, width() - 3, height() - 3);
}

void TPopupListForm::SetItemIndex(int AIndex) {
  FItemIndex = AIndex >= 0 && AIndex < ListBox().count() ? AIndex : -1;
  TQuorListForm::SetItemIndex(FItemIndex);
}

std::string TPopupListForm::SelText() const {
  if (FItemIndex < 0 || FItemIndex >= ListBox().count()) return {};
  return ListBox().item(FItemIndex)->text().toStdString();
}
