#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frames/warning/warning.h"

class QMenu;
class TQtCanvas;

// The warning strip along the top of a display frame: one 20-pixel row per warning it owns, in order, on a pale
// yellow band, urgent captions in red, each with a "learn more..." link while its help file exists. Its height is
// 20 per warning (0 when empty) after Warn and Clear; Add leaves it. A click on a row fires OnClick with that row's
// warning; with the diagnostic feature on, a right click shows the row's help page name instead.
class TWarningPanel : public QWidget {
public:
  explicit TWarningPanel(QWidget* AParent = nullptr);
  ~TWarningPanel() override;

  static constexpr int kRowHeight = 20;  // pixels

  int Count() const { return static_cast<int>(FList.size()); }
  TWarning& GetWarning(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // Appends a warning and sizes the strip to it; false, and nothing added, for an empty caption or one already listed.
  bool Warn(const std::string& ACaption, const std::string& AHelpPage, bool AUrgent);
  // Appends an empty warning and returns it; the height stays.
  TWarning& Add();
  // Frees every warning, last first; height 0.
  void Clear();
  // The row of a point AY pixels down the strip: Trunc(Count × AY / height), within the rows.
  int RowAt(int AY) const;

  std::function<void(TWarning& AWarning)> OnClick;
  // The diagnostic popup of the last right click; null until one was shown.
  QMenu* HelpMenu() const { return FHelpMenu.get(); }

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;

private:
  void Paint(TQtCanvas& ACanvas);
  void SetRowsHeight();

  std::vector<std::unique_ptr<TWarning>> FList;
  std::unique_ptr<QMenu> FHelpMenu;
};
