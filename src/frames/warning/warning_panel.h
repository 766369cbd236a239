#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frames/warning/warning.h"

class QMenu;
class TQtCanvas;

// The warning strip along the top of a display frame: one row per warning it owns, in order, on a pale yellow band,
// urgent captions in red, each with a "learn more..." link while its help file exists. A row is one 20-pixel line;
// a caption wider than the strip wraps at its spaces onto further 20-pixel lines of its row (the link follows the
// caption's last line, or takes a line of its own), so a narrow page still shows every word. Its height is the sum
// of its rows' lines × 20 (0 when empty) after Warn, Clear, showing and a change of width; Add leaves it; a strip not
// shown keeps one line per warning. A click on a row
// fires OnClick with that row's warning; with the diagnostic feature on, a right click shows the row's help page
// name instead.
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
  // The row of a point AY pixels down the strip, within the rows.
  int RowAt(int AY) const;
  // The lines a warning's row takes at the strip's width: its caption's lines, and the link's place.
  struct TRowLines {
    std::vector<std::string> Lines;  // the caption, wrapped
    bool LinkOnOwnLine = false;      // "learn more..." did not fit after the last line
    int Count() const { return static_cast<int>(Lines.size()) + (LinkOnOwnLine ? 1 : 0); }
  };
  TRowLines LinesOf(const TWarning& AWarning) const;

  std::function<void(TWarning& AWarning)> OnClick;
  // The diagnostic popup of the last right click; null until one was shown.
  QMenu* HelpMenu() const { return FHelpMenu.get(); }

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  void Paint(TQtCanvas& ACanvas);
  void SetRowsHeight();

  std::vector<std::unique_ptr<TWarning>> FList;
  std::unique_ptr<QMenu> FHelpMenu;
};
