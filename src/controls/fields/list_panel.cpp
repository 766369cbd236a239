/*
 * Leaves the chosen item in the popup list and reads index and text back from there, so the panel
 * keeps no second copy to hold in step. The button, a click on the panel and the opening keys all
 * meet in DropDown, which leaves the placing to DropListFrom. A choice returns through the popup's
 * OnSelect to ListSelect, the one place here that calls Change and Validate; the setters just
 * store and repaint.
 */
#include "controls/fields/list_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "controls/fields/mini_button.h"
#include "controls/fields/popup_list_form.h"

void DropListFrom(TEditPanel& APanel, TPopupListForm& AList) {
  if (AList.isVisible()) {
    AList.Hide();
    return;
  }
  const TRect field = APanel.FieldRect();
  const QPoint at = APanel.mapToGlobal(QPoint(field.Left, field.Bottom - field.Top - 1));
  AList.SetLeft(at.x());
  AList.SetTop(at.y());
  // Set before Show, which lays the list out from the popup's width.
  AList.resize(field.Right - field.Left, AList.height());
  AList.Show();
}

TListPanel::TListPanel(QWidget* AParent) : TEditPanel(AParent), FListForm(std::make_unique<TPopupListForm>()) {
  setFocusPolicy(Qt::StrongFocus);
  FListForm->OnSelect = [this](TPopupListForm&) { ListSelect(); };
  ButtonDown().SetOnClick([this](QWidget&) { DropDown(); });
  ButtonDown().SetVisible(true);
}

TListPanel::~TListPanel() {
  BeginDestroy();
  // Cleared before hiding, so that closing an open list cannot call back into a panel that is
  // being destroyed.
  FListForm->OnSelect = nullptr;
  FListForm->Hide();
}

int TListPanel::GetItemIndex() const { return FListForm->GetItemIndex(); }

void TListPanel::SetItemIndex(int AIndex) {
  FListForm->SetItemIndex(AIndex);
  update();
}

std::vector<std::string> TListPanel::GetItems() const { return FListForm->Items(); }

void TListPanel::SetItems(const std::vector<std::string>& AItems) {
  // The choice is kept by position, not by text: index 4 stays 4 in a longer list, but becomes -1
  // when only three items are left.
  const int index = FListForm->GetItemIndex();
  FListForm->SetItems(AItems);
  FListForm->SetItemIndex(index);
  update();
}

int TListPanel::GetTopIndex() const {
  const QListWidget& list = FListForm->ListBox();
  return list.count() == 0 ? -1 : list.row(list.itemAt(0, 0));
}

void TListPanel::SetTopIndex(int AIndex) {
  QListWidget& list = FListForm->ListBox();
  // An index outside the rows is ignored, as there is no item to scroll to.
  if (AIndex >= 0 && AIndex < list.count()) list.scrollToItem(list.item(AIndex), QAbstractItemView::PositionAtTop);
}

void TListPanel::DropDown() {
  if (GetReadOnly() || !GetEnabled()) return;
  if (focusPolicy() != Qt::NoFocus) setFocus();
  DropListFrom(*this, *FListForm);
}

std::string TListPanel::GetText() const { return FListForm->SelText(); }

void TListPanel::SetText(const std::string& AText) {
  // When the chosen item already has this text the choice stays put, even if a later item is
  // equal. Otherwise the loop runs to the end and the last match wins: "A" in A, B, A gives 2.
  if (AText != FListForm->SelText()) {
    int found = -1;
    const std::vector<std::string> items = FListForm->Items();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == AText) found = static_cast<int>(i);
    FListForm->SetItemIndex(found);
  }
  update();
}

void TListPanel::DoKeyDown(int& AKey, TShiftState AShift) {
  // F4 or Alt+Down opens the list and closes it again.
  if (AKey == 115 || (AKey == 40 && (AShift & ssAlt))) {
    DropDown();
    AKey = 0;
    return;
  }
  if (!FListForm->isVisible()) {
    TEditPanel::DoKeyDown(AKey, AShift);
    return;
  }
  // While the list is open these four keys are translated for it; other keys reach neither the
  // list nor the base class.
  const struct {
    int virtualKey;
    Qt::Key qtKey;
  } kListKeys[] = {{13, Qt::Key_Return}, {27, Qt::Key_Escape}, {38, Qt::Key_Up}, {40, Qt::Key_Down}};
  for (const auto& k : kListKeys) {
    if (k.virtualKey != AKey) continue;
    QKeyEvent press(QEvent::KeyPress, k.qtKey, Qt::NoModifier);
    QApplication::sendEvent(&FListForm->ListBox(), &press);
    AKey = 0;
    return;
  }
}

void TListPanel::Paint(TQtCanvas& ACanvas) {
  // Derived from the field at each paint, so the button follows a change of state with the next
  // one.
  ButtonDown().SetVisible(GetEnabled());
  ButtonDown().SetEnabled(!GetReadOnly());
  TEditPanel::Paint(ACanvas);
}

void TListPanel::ListSelect() {
  Change();
  Validate();
  update();
}
