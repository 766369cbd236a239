/*
 * Docks child widgets to the edges of the parent by cutting strips off a shrinking rectangle. The
 * alignment lives in a property of the widget while FItems holds the order, so SetAlign works
 * without a layout and MoveInGroup only reorders the list. Qt fills the list through addItem and
 * calls setGeometry, which takes a strip's depth from the child's current size and writes back the
 * placed rectangle.
 */
#include "controls/base/align_layout.h"

#include <QVariant>
#include <algorithm>
#include <QWidget>

namespace {

constexpr const char* kAlignProperty = "tovrelAlign";

}  // namespace

TAlignLayout::TAlignLayout(QWidget* AParent) : QLayout(AParent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

// Deletes the layout items only; the widgets belong to their parent widget.
TAlignLayout::~TAlignLayout() {
  for (QLayoutItem* item : FItems) delete item;
}

void TAlignLayout::SetAlign(QWidget& AWidget, TAlign AAlign) {
  AWidget.setProperty(kAlignProperty, static_cast<int>(AAlign));
  if (QWidget* parent = AWidget.parentWidget())
    if (QLayout* layout = parent->layout()) layout->invalidate();
}

TAlign TAlignLayout::AlignOf(const QWidget& AWidget) {
  const QVariant value = AWidget.property(kAlignProperty);
  return value.isValid() ? static_cast<TAlign>(value.toInt()) : alNone;
}

void TAlignLayout::addItem(QLayoutItem* AItem) { FItems.push_back(AItem); }

QLayoutItem* TAlignLayout::itemAt(int AIndex) const {
  return AIndex >= 0 && AIndex < count() ? FItems[static_cast<size_t>(AIndex)] : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int AIndex) {
  if (AIndex < 0 || AIndex >= count()) return nullptr;
  QLayoutItem* item = FItems[static_cast<size_t>(AIndex)];
  FItems.erase(FItems.begin() + AIndex);
  return item;
}

int TAlignLayout::PlaceInGroup(const QWidget& AWidget) const {
  const TAlign align = AlignOf(AWidget);
  int place = 0;
  for (QLayoutItem* item : FItems) {
    if (item->widget() == &AWidget) return place;
    if (item->widget() && AlignOf(*item->widget()) == align) ++place;
  }
  return -1;
}

// The widget is taken out first, so APlace counts the others of its group. With T0, L0, T1, T2 in
// the list, moving T0 to place 1 finds T2 there and gives L0, T1, T0, T2. A negative place matches
// nothing and puts the widget last.
void TAlignLayout::MoveInGroup(QWidget& AWidget, int APlace) {
  const auto own = std::find_if(FItems.begin(), FItems.end(), [&](QLayoutItem* AItem) { return AItem->widget() == &AWidget; });
  if (own == FItems.end()) return;
  QLayoutItem* moving = *own;
  FItems.erase(own);
  const TAlign align = AlignOf(AWidget);
  // Before the group's child now at APlace; past the group's end, just after its last child (or at the end).
  auto at = FItems.end();
  auto afterLast = FItems.end();
  int place = 0;
  for (auto it = FItems.begin(); it != FItems.end(); ++it) {
    if (!(*it)->widget() || AlignOf(*(*it)->widget()) != align) continue;
    if (place++ == APlace) {
      at = it;
      break;
    }
    afterLast = it + 1;
  }
  FItems.insert(at != FItems.end() ? at : afterLast, moving);
  invalidate();
}

QSize TAlignLayout::sizeHint() const { return minimumSize(); }

// The children's sizes are left out, so they do not stop the parent from shrinking.
QSize TAlignLayout::minimumSize() const {
  const QMargins m = contentsMargins();
  return QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TAlignLayout::setGeometry(const QRect& ARect) {
  QLayout::setGeometry(ARect);
  QRect room = ARect.marginsRemoved(contentsMargins());
  for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (QLayoutItem* item : FItems) {
      QWidget* widget = item->widget();
      // isHidden looks at the child's own state, so children are placed even while the parent is
      // not yet shown.
      if (!widget || widget->isHidden() || AlignOf(*widget) != align) continue;
      const QRect now = widget->geometry();
      QRect place;
      switch (align) {
        case alTop:
          place = QRect(room.left(), room.top(), room.width(), now.height());
          room.setTop(room.top() + now.height());
          break;
        case alBottom:
          // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 99 and a height
          // of 20 the strip starts at 80, and the room then ends at 79.
          place = QRect(room.left(), room.bottom() + 1 - now.height(), room.width(), now.height());
          room.setBottom(room.bottom() - now.height());
          break;
        case alLeft:
          place = QRect(room.left(), room.top(), now.width(), room.height());
          room.setLeft(room.left() + now.width());
          break;
        case alRight:
          place = QRect(room.right() + 1 - now.width(), room.top(), now.width(), room.height());
          room.setRight(room.right() - now.width());
          break;
        case alClient:
          // The room is not reduced, so several alClient children get the same rectangle.
          place = room;
          break;
        case alNone:
          break;
      }
      // A strip wider than the room left gets no negative size.
      place.setWidth(std::max(place.width(), 0));
      place.setHeight(std::max(place.height(), 0));
      widget->setGeometry(place);
    }
  }
}
