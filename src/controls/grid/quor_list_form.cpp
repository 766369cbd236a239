/*
 * Shows a cell's choices in a popup that sizes itself to its entries and reports the one chosen.
 * The caller loads the entries, sets the current one and the least width, then calls Show. The
 * list box inside turns mouse moves into the current row and sends left presses, Return and Escape
 * to the form, where Choose stores the text, hides the popup and calls OnSelect. The row heights
 * are shared by the delegate, which draws the rows, and Show, which adds them up.
 */
#include "controls/grid/quor_list_form.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "controls/base/key_codes.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

constexpr int kListRowHeight = 16;
constexpr int kListSeparatorHeight = 3;
// Entries past this count add neither height nor width to the popup; they are reached by
// scrolling.
constexpr int kListMaxMeasured = 13;
constexpr int kListMinWidth = 100;

bool IsListSeparator(const QString& AText) { return AText == QStringLiteral("-"); }

// Rows of their own height; a separator is a button-face line 2 pixels below its top, any other entry its text 2
// pixels in from the top-left on the list's colour or, selected, on the selection colour.
class TQuorListDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& AIndex) const override {
    // These heights must agree with the sum in Show, or the popup would cut off rows or leave a
    // gap. The width of 10 is nominal, as Show measures the texts itself.
    return QSize(10, IsListSeparator(AIndex.data().toString()) ? kListSeparatorHeight : kListRowHeight);
  }

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    TQtCanvas canvas(*APainter, 96);
    const QRect r = AOption.rect;
    // QRect's right and bottom are the last pixels inside, while TRect's lie one past them, hence
    // the added 1.
    const TRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    const bool selected = AOption.state & QStyle::State_Selected;
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetBrushColour(selected ? clHighlight : clWhite);
    canvas.FillRect(rect);
    const QString text = AIndex.data().toString();
    if (IsListSeparator(text)) {
      canvas.SetPenColour(clBtnFace);
      canvas.SetPenWidth(1);
      canvas.MoveTo(rect.Left, rect.Top + 2);
      canvas.LineTo(rect.Right, rect.Top + 2);
      return;
    }
    TFont font{"Arial", 8};
    font.Color = selected ? clHighlightText : clWindowText;
    canvas.SetFont(font);
    canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    canvas.TextOut(rect.Left + 2, rect.Top + 2, text.toStdString());
  }
};

}  // namespace

// The list inside the popup: the entry under the pointer follows the mouse, a press chooses, and its keys go to the
// popup's key handling before the list's own.
class TQuorListBox : public QListWidget {
public:
  explicit TQuorListBox(TQuorListForm& AForm) : QListWidget(&AForm), FForm(AForm) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the report keeps the focus and hands the list its keys
    // Without tracking, moves would arrive only while a button is held, and the selection could
    // not follow the pointer.
    setMouseTracking(true);
    // Separators are lower than other rows, so the view must ask for each row's own height.
    setUniformItemSizes(false);
    setItemDelegate(new TQuorListDelegate(this));
    setFont(MakeQFont(TFont{"Arial", 8}, 96));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
  }

protected:
  void mouseMoveEvent(QMouseEvent* AEvent) override {
    const QModelIndex index = indexAt(AEvent->position().toPoint());
    // Off the rows the last selection stays, so leaving the entries does not lose it.
    if (index.isValid()) setCurrentRow(index.row());
  }
  void mousePressEvent(QMouseEvent* AEvent) override {
    const QModelIndex index = indexAt(AEvent->position().toPoint());
    // Any button moves the selection, but only the left one chooses. A left press below the last
    // row chooses the entry that is current.
    if (index.isValid()) setCurrentRow(index.row());
    if (AEvent->button() == Qt::LeftButton) FForm.Choose();
  }
  void keyPressEvent(QKeyEvent* AEvent) override {
    const int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
    if (key == 13 || key == 27) {
      FForm.ListKeyDown(key);
      return;
    }
    QListWidget::keyPressEvent(AEvent);
  }

private:
  TQuorListForm& FForm;
};

TQuorListForm::TQuorListForm(QWidget* AOwner) : TcePopupPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetColor(clBlack);  // the frame round the list
  SetFont(TFont{"Arial", 8});
  resize(138, 97);
  FListBox = new TQuorListBox(*this);
  // Set in by one pixel on each side, so the form's black shows as the frame.
  FListBox->setGeometry(1, 1, width() - 2, height() - 2);
}

TQuorListForm::~TQuorListForm() = default;

QListWidget& TQuorListForm::ListBox() const { return *FListBox; }

int TQuorListForm::ItemIndex() const { return FListBox->currentRow(); }

// An index out of range means no selection rather than an error. Call this after SetItems, which
// clears the list and its current row with it.
void TQuorListForm::SetItemIndex(int AIndex) {
  if (AIndex < 0 || AIndex >= FListBox->count()) {
    FListBox->setCurrentRow(-1);
    FListBox->clearSelection();
    return;
  }
  FListBox->setCurrentRow(AIndex);
}

void TQuorListForm::SetItems(const std::vector<std::string>& AItems) {
  FListBox->clear();
  for (const std::string& item : AItems) FListBox->addItem(QString::fromStdString(item));
}

std::vector<std::string> TQuorListForm::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < FListBox->count(); ++i) items.push_back(FListBox->item(i)->text().toStdString());
  return items;
}

// Sizes the popup from its entries: four texts and a separator give 4 × 16 + 3 = 67 pixels, 69
// with the frame.
void TQuorListForm::Show() {
  TcePopupPanel::Show();
  int h = 0;
  int w = kListMinWidth;
  const TQtTextMeasurer measurer(TFont{"Arial", 8}, 96);
  for (int i = 0; i < std::min(FListBox->count(), kListMaxMeasured); ++i) {
    const QString text = FListBox->item(i)->text();
    h += IsListSeparator(text) ? kListSeparatorHeight : kListRowHeight;
    // The two added spaces leave room for the text's inset and a margin at the right.
    w = std::max(w, measurer.TextWidth(text.toStdString() + "  "));
  }
  if (FListBox->count() > 12) w += GetScreen().ScrollBarWidth();
  // The present width is a lower bound, so a popup once wide stays wide until the caller sets a
  // smaller width before Show.
  resize(std::max(w + 2, width()), h + 2);
  FListBox->setGeometry(1, 1, width() - 2, height() - 2);
  MoveOntoVirtualScreen();
  // Done last, since what is visible depends on the final height.
  if (FListBox->currentItem()) FListBox->scrollToItem(FListBox->currentItem());
}

void TQuorListForm::Choose() {
  const int index = ItemIndex();
  if (index >= 0) {
    const std::string entry = FListBox->item(index)->text().toStdString();
    // Returning before Hide keeps the popup open when a separator is pressed.
    if (entry == "-") return;
    FText = entry;
  }
  // With no row selected this is still reached: FText keeps its former value and OnSelect is
  // called as well.
  Hide();
  if (OnSelect) OnSelect(*this);
}

void TQuorListForm::ListKeyDown(int AKey) {
  if (AKey == 13) Choose();
  if (AKey == 27) Hide();
}
