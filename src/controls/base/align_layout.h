#pragma once

#include <QLayout>

#include <vector>

class QWidget;

// How a child is placed by its parent's TAlignLayout: docked to an edge (keeping its height for alTop and alBottom,
// its width for alLeft and alRight), filling what is left (alClient), or left where it is (alNone).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A layout that places its children as docked panels are placed: first every alTop child, then alBottom, alLeft,
// alRight and alClient, each group in the order the children were added, each taking its strip off the room that is
// left; invisible children take no room. MoveInGroup changes a child's place within its group. The contents margins inset everything (a panel's border). A child's
// alignment is kept on the widget (SetAlign), so it can change after the child was added.
class TAlignLayout : public QLayout {
public:
  explicit TAlignLayout(QWidget* AParent = nullptr);
  ~TAlignLayout() override;

  static void SetAlign(QWidget& AWidget, TAlign AAlign);
  static TAlign AlignOf(const QWidget& AWidget);

  // The place of AWidget among the children of its alignment group, in layout order (0 the first); -1 when it is
  // not in this layout.
  int PlaceInGroup(const QWidget& AWidget) const;
  // Moves AWidget to place APlace among the children of its alignment group, the others keeping their order; a place
  // at or past the group's end puts it last. Nothing when it is not in this layout.
  void MoveInGroup(QWidget& AWidget, int APlace);

  void addItem(QLayoutItem* AItem) override;
  int count() const override { return static_cast<int>(FItems.size()); }
  QLayoutItem* itemAt(int AIndex) const override;
  QLayoutItem* takeAt(int AIndex) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& ARect) override;

private:
  std::vector<QLayoutItem*> FItems;  // owned
};
