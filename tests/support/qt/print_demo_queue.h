#pragma once

#include <QColor>
#include <QPainter>
#include <QPicture>

#include <initializer_list>
#include <memory>
#include <string>

#include "common/number_format.h"
#include "frames/printing/print_info.h"

// Blocks for print-queue tests and benchmarks: plain coloured rectangles 1000 wide with their aspect ratio written on
// them, in the shape of what the frames queue.
inline printing::TPrintBlock& AddDemoBlock(printing::TPrintItem& AItem, float ARatio, QColor AColor,
                                           const std::string& AFarmFile = "Hill Farm.tvx") {
  printing::TPrintBlock& block = AItem.Add();
  block.AspectRatio = ARatio;
  block.TovrelFile = AFarmFile;
  const int width = 1000;
  const int height = static_cast<int>(static_cast<float>(width) * ARatio);
  auto picture = std::make_shared<QPicture>();
  QPainter painter(picture.get());
  painter.fillRect(0, 0, width, height, AColor);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, width - 1, height - 1);
  QFont font("Arial");
  font.setPixelSize(80);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, width, std::min(height, 400)), Qt::AlignCenter,
                   QString::fromStdString(FormatGeneral(ARatio)));
  painter.end();
  block.SetPicture(std::move(picture), width, height);
  return block;
}

// An item of blocks of the given ratios, in a round of colours.
inline printing::TPrintItem& AddDemoItem(printing::TPrintInfo& AQueue, std::initializer_list<float> ARatios,
                                         printing::TPrintPosition APosition = printing::ppDefault,
                                         const std::string& AHeading = "Item") {
  static const QColor kColors[] = {QColor(250, 200, 200), QColor(200, 240, 200), QColor(200, 210, 250),
                                   QColor(250, 240, 180)};
  printing::TPrintItem& item = AQueue.Items().Add();
  item.Heading1 = AHeading;
  item.Position = APosition;
  int i = AQueue.Items().Count();
  for (float ratio : ARatios) AddDemoBlock(item, ratio, kColors[i++ % 4]);
  return item;
}
