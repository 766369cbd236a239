#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "frames/base/frame_report.h"
#include "support/qt/widget_grab.h"

// A report page's lines as exported after one paint (grabbed at 1000 × 900 into "<AName>.png") at a size that shows
// every row.
inline std::vector<std::string> ExportedLines(TFrameReport& AFrame, const std::string& AName) {
  GrabWidget(AFrame, 1000, 900, AName);
  std::ostringstream text;
  AFrame.ExportToFile(text, false);
  std::vector<std::string> lines;
  std::istringstream in(text.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines are found in this order, each whole; with AAdjacent each straight after the one before.
inline void ExpectLinesInOrder(const std::vector<std::string>& ALines, const std::vector<std::string>& AWanted,
                               bool AAdjacent = false) {
  size_t at = 0;
  for (const std::string& wanted : AWanted) {
    size_t i = at;
    while (i < ALines.size() && ALines[i] != wanted && !(AAdjacent && at > 0)) ++i;
    EXPECT_LT(i, ALines.size()) << "missing after line " << at << ": " << wanted;
    if (i < ALines.size()) {
      EXPECT_EQ(ALines[i], wanted);
      at = i + 1;
    }
  }
}

inline bool HasLine(const std::vector<std::string>& ALines, const std::string& AWanted) {
  return std::find(ALines.begin(), ALines.end(), AWanted) != ALines.end();
}

// Where a cell of the report's first group lies in a grab of the frame.
inline QRect CellInGrab(TFrameReport& AFrame, TBandType ABand, int ACol, int ARow) {
  const TRect rect = AFrame.QuorReport->GetBand(0, ABand)->GetCellRect(ACol, ARow, true);
  const QPoint topLeft = AFrame.QuorReport->PaintPanel().mapTo(&AFrame, QPoint(rect.Left, rect.Top));
  return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
}

// Where a cell of a report's group lies in a grab of ARoot (the frame itself, or a page or dialog holding it).
inline QRect CellInGroup(QWidget& ARoot, TFrameReport& AFrame, int AGroup, TBandType ABand, int ACol, int ARow) {
  const TRect rect = AFrame.QuorReport->GetBand(AGroup, ABand)->GetCellRect(ACol, ARow, true);
  const QPoint topLeft = AFrame.QuorReport->PaintPanel().mapTo(&ARoot, QPoint(rect.Left, rect.Top));
  return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
}

// The colour well inside a cell, away from its text (the cell's top left corner area).
inline QColor CellFill(const QImage& AImage, const QRect& ACell) {
  return PixelAt(AImage, ACell.left() + 3, ACell.top() + 3);
}
