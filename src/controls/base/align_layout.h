#pragma once

#include <QLayout>

#include <vector>

class QWidget;

// How a child is placed by its parent's TAlignLayout: docked to an edge (keeping its height for alTop and alBottom,
// its width for alLeft and alRight), filling what is left (alClient), or left where it is (alNone).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A layout that places its children as docked panels are placed: first every alTop child, then alBottom, alLeft,
// alRight and alClient, each group in the order the children were added, each taking its strip off the room that is
// left; invisible children take no room. The contents margins inset everything (a panel's border). A child's
// alignment is kept on the widget (SetAlign), so it can change after the child was added.
class TAlignLayout : public QLayout {
public:
  explicit TAlignLayout(QWidget* AParent = nullptr);
  ~TAlignLayout() override;

  static void SetAlign(QWidget& AWidget, TAlign AAlign);
  static TAlign AlignOf(const QWidget& AWidget);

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
