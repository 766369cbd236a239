#pragma once

#include <QScrollBar>

#include <functional>

// A scroll bar by the numbers its owners set: Min, Max, Page (the part in view), SmallChange and LargeChange, and
// Position, which is kept between Min and Max - Page. OnChange is called whenever the position changes, by the user
// or by SetPosition.
class TFlatScrollBar : public QScrollBar {
public:
  explicit TFlatScrollBar(Qt::Orientation AOrientation, QWidget* AParent = nullptr);

  int Min() const { return FMin; }
  void SetMin(int AMin);
  int Max() const { return FMax; }
  void SetMax(int AMax);
  int Page() const { return FPage; }
  void SetPage(int APage);
  int SmallChange() const { return FSmallChange; }
  void SetSmallChange(int AChange);
  int LargeChange() const { return FLargeChange; }
  void SetLargeChange(int AChange);
  int Position() const { return value(); }
  void SetPosition(int APosition);

  std::function<void()> OnChange;

private:
  void Apply();

  int FMin = 0;
  int FMax = 100;
  int FPage = 0;
  int FSmallChange = 1;
  int FLargeChange = 1;
};
