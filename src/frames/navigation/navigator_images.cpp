/*
 * Paints small pictures with QPainter calls and collects them into four image lists. Helpers each
 * draw one motif at fixed pixel positions; the Make functions wrap them in lambdas, which
 * DrawnPicture turns into bitmaps. A picture is known by its place in the list, so the order of
 * the Add calls and the case numbers must stay as they are. Helpers leave their pen and brush set
 * on the painter, so the order of calls within one picture matters too.
 */
#include "frames/navigation/navigator_images.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "frames/base/drawn_picture.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

// The shared colours; a picture that needs another tone builds its own QColor on the spot.
const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kLime(0, 200, 0);
const QColor kRed(200, 0, 0);
const QColor kOrange(255, 140, 0);
const QColor kBlue(40, 80, 200);
const QColor kYellow(240, 200, 60);
const QColor kBrown(130, 80, 40);

// The frame is drawn one pixel smaller than the fill, because a one pixel pen adds a pixel to the
// width and height. drawRect also fills with the painter's current brush, so AFill shows only
// while no brush is set.
void Box(QPainter& APainter, int AX, int AY, int AW, int AH, const QColor& AFill, const QColor& AFrame) {
  APainter.fillRect(AX, AY, AW, AH, AFill);
  APainter.setPen(AFrame);
  APainter.drawRect(AX, AY, AW - 1, AH - 1);
}

void FarmStack(QPainter& APainter, const QColor& AFrame) {
  // Counts down to paint from back to front: the cards land at (5, 1), (3, 3) and (1, 5), and the
  // last one lies on top.
  for (int i = 2; i >= 0; --i) {
    const int x = 1 + 2 * i;
    const int y = 1 + 2 * (2 - i);
    Box(APainter, x, y, 10, 9, kWhite, AFrame);
    APainter.fillRect(x + 1, y + 5, 8, 3, kLime);
    APainter.fillRect(x + 1, y + 1, 8, 2, QColor(0, 220, 255));
  }
}

// An irregular shape of six corners, spanning 1 to 14 both ways. Callers vary only the fill, so
// blocks of different kinds share one outline.
void BlockOutline(QPainter& APainter, const QColor& AFill) {
  const QPolygon outline({QPoint(2, 4), QPoint(9, 1), QPoint(14, 6), QPoint(12, 13), QPoint(4, 14), QPoint(1, 9)});
  APainter.setBrush(AFill);
  APainter.setPen(kBlack);
  APainter.drawPolygon(outline);
}

// Fills rows 1 and 2 only, which keeps it clear of the animals drawn below it.
void Bar(QPainter& APainter) { APainter.fillRect(1, 1, 14, 2, kBlue); }

// ABar chooses between two forms of the same animal, with and without the blue strip. The head
// comes after the body because the two overlap at the body's right edge.
void Sheep(QPainter& APainter, bool ABar = true) {
  if (ABar) Bar(APainter);
  APainter.setBrush(kWhite);
  APainter.setPen(kGrey);
  APainter.drawEllipse(2, 5, 10, 7);
  APainter.fillRect(11, 5, 4, 4, kBlack);
  APainter.fillRect(4, 12, 1, 3, kBlack);
  APainter.fillRect(9, 12, 1, 3, kBlack);
}

// Made of filled rectangles only, so unlike the sheep and the deer it leaves the painter's pen and
// brush untouched.
void Cattle(QPainter& APainter, bool ABar = true) {
  if (ABar) Bar(APainter);
  APainter.fillRect(2, 6, 10, 6, kBrown);
  APainter.fillRect(11, 5, 4, 4, kBrown);
  APainter.fillRect(3, 12, 2, 3, kBrown);
  APainter.fillRect(9, 12, 2, 3, kBrown);
  APainter.fillRect(5, 7, 3, 2, kWhite);
}

void Deer(QPainter& APainter, bool ABar = true) {
  if (ABar) Bar(APainter);
  APainter.fillRect(2, 8, 9, 4, QColor(170, 110, 60));
  APainter.fillRect(10, 6, 3, 4, QColor(170, 110, 60));
  // The pen serves the two antler lines; the legs are fills and carry their own colour.
  APainter.setPen(kBrown);
  APainter.drawLine(11, 5, 10, 4);
  APainter.drawLine(12, 5, 14, 4);
  APainter.fillRect(3, 12, 1, 3, kBrown);
  APainter.fillRect(9, 12, 1, 3, kBrown);
}

// The trunk is painted first, so that the base of the crown covers its top. The outline is the
// fill with its brightness divided by 1.5: a green of 128 gets an edge of about 85.
void Tree(QPainter& APainter, const QColor& AFill) {
  APainter.fillRect(7, 11, 2, 4, kBrown);
  APainter.setBrush(AFill);
  APainter.setPen(AFill.darker(150));
  APainter.drawPolygon(QPolygon({QPoint(8, 1), QPoint(14, 11), QPoint(2, 11)}));
}

void Folder(QPainter& APainter, bool AOpen) {
  Box(APainter, 1, 3, 6, 3, kYellow, kBrown);
  // Starts at row 5, the last row of the tab, so that the body's frame closes the tab from below.
  Box(APainter, 1, 5, 14, 9, kYellow, kBrown);
  // The open form adds a lighter, slanted front flap over the body, from row 8 to row 13.
  if (AOpen) {
    APainter.setBrush(QColor(250, 225, 120));
    APainter.setPen(kBrown);
    APainter.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(13, 13), QPoint(1, 13)}));
  }
}

void Sheet(QPainter& APainter, const QColor& ALines) {
  Box(APainter, 2, 1, 12, 14, kWhite, kGrey);
  APainter.setPen(ALines);
  // Gives four lines, at rows 4, 6, 8 and 10.
  for (int y = 4; y <= 11; y += 2) APainter.drawLine(4, y, 11, y);
}

void Grid(QPainter& APainter, const QColor& AFill) {
  Box(APainter, 1, 2, 14, 12, kWhite, kGrey);
  APainter.fillRect(2, 3, 12, 2, AFill);
  APainter.setPen(kSilver);
  // Column lines fall at 5, 9 and 13 and row lines at 7 and 10, all inside the frame and below the
  // coloured heading band.
  for (int x = 5; x < 14; x += 4) APainter.drawLine(x, 5, x, 12);
  for (int y = 7; y < 13; y += 3) APainter.drawLine(2, y, 13, y);
}

// The digits are built from line strokes and not from text, so they do not depend on a font.
void Numbers(QPainter& APainter) {
  Box(APainter, 1, 2, 14, 12, kWhite, kGrey);
  APainter.setPen(kBlue);
  APainter.drawLine(4, 5, 4, 10);    // 1
  APainter.drawLine(7, 5, 10, 5);    // 2
  APainter.drawLine(10, 5, 10, 7);
  APainter.drawLine(10, 7, 7, 7);
  APainter.drawLine(7, 7, 7, 10);
  APainter.drawLine(7, 10, 11, 10);
}

void Properties(QPainter& APainter) {
  Box(APainter, 2, 1, 12, 14, kWhite, kGrey);
  // Three rows, at 3, 7 and 11, each a blue name mark beside a silver value mark.
  for (int y = 3; y <= 11; y += 4) {
    APainter.fillRect(4, y, 3, 2, kBlue);
    APainter.fillRect(8, y, 4, 2, kSilver);
  }
}

// A filled disc with an edge darkened from its own fill, so callers pass a single colour. The
// white strokes must come last to lie on top of the disc.
void Money(QPainter& APainter, const QColor& AFill) {
  APainter.setBrush(AFill);
  APainter.setPen(AFill.darker(160));
  APainter.drawEllipse(2, 2, 11, 11);
  APainter.setPen(kWhite);
  APainter.drawLine(7, 4, 7, 11);
  APainter.drawLine(5, 6, 9, 6);
  APainter.drawLine(5, 9, 9, 9);
}

void Grass(QPainter& APainter, const QColor& AFill) {
  APainter.setPen(AFill);
  for (int x = 2; x < 15; x += 3) {
    // The remainder varies the height of the left blades: for x of 2, 5, 8, 11 and 14 the tips are
    // at rows 8, 7, 6, 9 and 8. On the next line x % 3 is 2 at each of these steps, so the right
    // blades all end at row 10.
    APainter.drawLine(x, 14, x - 1, 6 + x % 4);
    APainter.drawLine(x + 1, 14, x + 2, 8 + x % 3);
  }
  // Painted last to cover the feet of the blades at row 14.
  APainter.fillRect(1, 14, 14, 1, kBrown);
}

void Bag(QPainter& APainter, const QColor& AFill) {
  APainter.setBrush(AFill);
  APainter.setPen(AFill.darker(170));
  APainter.drawPolygon(QPolygon({QPoint(5, 2), QPoint(10, 2), QPoint(13, 7), QPoint(13, 14), QPoint(2, 14),
                                 QPoint(2, 7)}));
}

// AMark colours the one marked day, a square of three pixels below the red heading.
void Calendar(QPainter& APainter, const QColor& AMark) {
  Box(APainter, 1, 2, 14, 13, kWhite, kGrey);
  APainter.fillRect(2, 3, 12, 3, kRed);
  APainter.fillRect(5, 8, 3, 3, AMark);
}

void Container(QPainter& APainter) {
  Box(APainter, 1, 3, 10, 12, kWhite, kGrey);
  // The front sheet overlaps the back one, so it has to be drawn second; only the front one gets
  // text lines.
  Box(APainter, 4, 1, 11, 12, kWhite, kBlue);
  APainter.setPen(kBlue);
  for (int y = 4; y <= 10; y += 2) APainter.drawLine(6, y, 13, y);
}

// A floppy disk; two of them overlapping for "save all".
void Disk(QPainter& APainter, int AX, int AY) {
  // Eleven pixels wide and high from the given corner: a disk at (4, 4) ends at 14, and one at (1,
  // 1) shows three pixels above and to the left of it.
  Box(APainter, AX, AY, 11, 11, kBlue, kBlack);
  APainter.fillRect(AX + 2, AY + 1, 7, 4, kWhite);
  APainter.fillRect(AX + 3, AY + 7, 5, 3, kSilver);
}

// A red cross; two of them for "close all".
void Cross(QPainter& APainter, int AX, int AY, int ASize) {
  QPen pen(kRed);
  pen.setWidth(2);
  APainter.setPen(pen);
  // ASize is the distance between the ends of a stroke, so a size of 8 from (4, 4) reaches (12,
  // 12).
  APainter.drawLine(AX, AY, AX + ASize, AY + ASize);
  APainter.drawLine(AX + ASize, AY, AX, AY + ASize);
}

// A single card with the same measures as those in FarmStack, but with free sky and grass colours
// and a fixed black frame.
void FarmPicture(QPainter& APainter, int AX, int AY, const QColor& ASky, const QColor& AGrass) {
  Box(APainter, AX, AY, 10, 9, kWhite, kBlack);
  APainter.fillRect(AX + 1, AY + 5, 8, 3, AGrass);
  APainter.fillRect(AX + 1, AY + 1, 8, 2, ASky);
}

// Crossed blades with two round handles.
void Shears(QPainter& APainter) {
  APainter.setPen(kGrey);
  APainter.drawLine(3, 13, 12, 2);
  APainter.drawLine(3, 2, 12, 13);
  APainter.setBrush(kSilver);
  // The handles follow the blades, so that they cover the lower ends of the lines.
  APainter.drawEllipse(1, 10, 4, 4);
  APainter.drawEllipse(10, 10, 4, 4);
}

// Gives the picture for one place in the menu list. Numbers without a case, such as 1 and 2, get a
// plain sheet, which fills the gaps and keeps the later pictures at their own numbers.
TBitmap MenuPicture(int AIndex) {
  switch (AIndex) {
    case 0: return DrawnPicture([](QPainter& p) { Numbers(p); });
    case 3: return DrawnPicture([](QPainter& p) { Properties(p); });
    case 4: return DrawnPicture([](QPainter& p) {
        Box(p, 2, 1, 12, 14, QColor(255, 250, 180), kBrown);
        p.setPen(kGrey);
        for (int y = 4; y <= 11; y += 2) p.drawLine(4, y, 11, y);
      });
    case 5: return DrawnPicture([](QPainter& p) { Grid(p, kGreen); });
    case 6: return DrawnPicture([](QPainter& p) {
        Sheet(p, kSilver);
        p.setPen(kBlue);
        p.drawLine(4, 12, 7, 10);
        p.drawLine(7, 10, 11, 12);
      });
    case 7: return DrawnPicture([](QPainter& p) { Bag(p, kYellow); });
    case 8: return DrawnPicture([](QPainter& p) { Grass(p, kGreen); });
    case 9: return DrawnPicture([](QPainter& p) {
        Box(p, 2, 4, 12, 8, QColor(230, 120, 120), kRed);
        p.fillRect(5, 6, 6, 4, kWhite);
      });
    case 10: return DrawnPicture([](QPainter& p) {
        Grass(p, kLime);
        p.setPen(kBlue);
        p.drawLine(1, 5, 14, 1);
      });
    case 11: return DrawnPicture([](QPainter& p) {
        Grass(p, kGreen);
        p.fillRect(6, 2, 4, 4, kOrange);
      });
    case 12: return DrawnPicture([](QPainter& p) {
        p.setBrush(kWhite);
        p.setPen(kBlue);
        p.drawEllipse(2, 2, 11, 11);
        // Three joined strokes form the letter N inside the circle.
        p.drawLine(5, 11, 5, 4);
        p.drawLine(5, 4, 10, 11);
        p.drawLine(10, 11, 10, 4);
      });
    case 14: return DrawnPicture([](QPainter& p) {
        Box(p, 1, 9, 14, 5, kSilver, kGrey);
        p.fillRect(6, 3, 4, 6, kBlue);
      });
    case 15: return DrawnPicture([](QPainter& p) {
        p.setBrush(QColor(240, 120, 160));
        p.setPen(kRed);
        p.drawEllipse(1, 4, 7, 7);
        p.drawEllipse(8, 4, 7, 7);
      });
    case 16: return DrawnPicture([](QPainter& p) { Calendar(p, kBlue); });
    case 17: return DrawnPicture([](QPainter& p) { Grid(p, kOrange); });
    case 19: return DrawnPicture([](QPainter& p) { Money(p, QColor(120, 120, 200)); });
    case 25: return DrawnPicture([](QPainter& p) { Money(p, kRed); });
    case 26: return DrawnPicture([](QPainter& p) {
        Box(p, 1, 1, 14, 14, QColor(180, 230, 150), kGreen);
        p.setPen(kGreen);
        p.drawLine(7, 1, 7, 14);
        p.drawLine(1, 7, 14, 7);
      });
    case 31: return DrawnPicture([](QPainter& p) {
        Sheet(p, kSilver);
        p.setPen(kGreen);
        // A short stroke down and a long one up make a tick over the sheet.
        p.drawLine(4, 9, 6, 12);
        p.drawLine(6, 12, 12, 4);
      });
    case 38: return DrawnPicture([](QPainter& p) { Sheet(p, kBlue); });
    case 40: return DrawnPicture([](QPainter& p) {
        p.setBrush(QColor(120, 200, 230));
        p.setPen(kBlue);
        p.drawEllipse(2, 2, 11, 11);
        p.fillRect(5, 6, 6, 3, kGreen);
      });
    case 41: return DrawnPicture([](QPainter& p) {
        Grass(p, kGreen);
        p.setPen(kRed);
        p.drawLine(1, 3, 14, 3);
      });
    case 42: return DrawnPicture([](QPainter& p) { Shears(p); });
    case 44: return DrawnPicture([](QPainter& p) {
        p.setBrush(kWhite);
        p.setPen(kGrey);
        p.drawEllipse(1, 3, 9, 9);
        Money(p, kGreen);
      });
    case 45: return DrawnPicture([](QPainter& p) {
        p.setBrush(kRed);
        p.setPen(kBrown);
        p.drawPolygon(QPolygon({QPoint(1, 7), QPoint(8, 1), QPoint(14, 7)}));
        Box(p, 3, 7, 10, 8, kSilver, kBrown);
      });
    case 47: return DrawnPicture([](QPainter& p) { Container(p); });
    default: return DrawnPicture([](QPainter& p) { Sheet(p, kSilver); });
  }
}

}  // namespace

// Twelve pictures, at places 0 to 11. The three animals with the blue bar stand at 4 to 6, and the
// closed and open folder end the list at 10 and 11. Insert a new picture only at the end, or the
// places after it shift.
TBitmapImageList MakeTreeImages() {
  TBitmapImageList list;
  list.Add(DrawnPicture([](QPainter& p) { FarmStack(p, kBlack); }));
  list.Add(DrawnPicture([](QPainter& p) { FarmStack(p, kRed); }));
  list.Add(DrawnPicture([](QPainter& p) { BlockOutline(p, QColor(128, 160, 128)); }));
  list.Add(DrawnPicture([](QPainter& p) { BlockOutline(p, kSilver); }));
  list.Add(DrawnPicture([](QPainter& p) { Sheep(p); }));
  list.Add(DrawnPicture([](QPainter& p) { Cattle(p); }));
  list.Add(DrawnPicture([](QPainter& p) { Deer(p); }));
  list.Add(DrawnPicture([](QPainter& p) { BlockOutline(p, kOrange); }));
  list.Add(DrawnPicture([](QPainter& p) { Tree(p, kGreen); }));
  list.Add(DrawnPicture([](QPainter& p) { Tree(p, kGrey); }));
  list.Add(DrawnPicture([](QPainter& p) { Folder(p, false); }));
  list.Add(DrawnPicture([](QPainter& p) { Folder(p, true); }));
  return list;
}

// Nineteen pictures, at places 0 to 18. Sheep and cattle come twice, with the bar at 8 and 9 and
// without it at 10 and 11, while the deer without the bar is at 12 and the one with it is at the
// very end, at 18.
TBitmapImageList MakeTreeMenuImages() {
  TBitmapImageList list;
  list.Add(DrawnPicture([](QPainter& p) { Disk(p, 2, 2); }));
  list.Add(DrawnPicture([](QPainter& p) {
    Disk(p, 1, 1);
    Disk(p, 4, 4);
  }));
  list.Add(DrawnPicture([](QPainter& p) { Cross(p, 4, 4, 8); }));
  // The first cross spans 2 to 9 and the second 7 to 14, so their corners overlap in the middle.
  list.Add(DrawnPicture([](QPainter& p) {
    Cross(p, 2, 2, 7);
    Cross(p, 7, 7, 7);
  }));
  list.Add(DrawnPicture([](QPainter& p) { FarmPicture(p, 3, 3, QColor(0, 220, 255), kLime); }));
  list.Add(DrawnPicture([](QPainter& p) { Box(p, 3, 3, 10, 10, QColor(80, 130, 255), kBlue); }));
  list.Add(DrawnPicture([](QPainter& p) {
    // Drawn from back to front at the same three offsets as FarmStack, here with different colours
    // for each card.
    FarmPicture(p, 5, 1, QColor(255, 200, 0), kOrange);
    FarmPicture(p, 3, 3, QColor(255, 120, 160), kRed);
    FarmPicture(p, 1, 5, QColor(0, 220, 255), kLime);
  }));
  list.Add(DrawnPicture([](QPainter& p) { BlockOutline(p, kLime); }));
  list.Add(DrawnPicture([](QPainter& p) { Sheep(p); }));
  list.Add(DrawnPicture([](QPainter& p) { Cattle(p); }));
  list.Add(DrawnPicture([](QPainter& p) { Sheep(p, false); }));
  list.Add(DrawnPicture([](QPainter& p) { Cattle(p, false); }));
  list.Add(DrawnPicture([](QPainter& p) { Deer(p, false); }));
  list.Add(DrawnPicture([](QPainter& p) {
    Box(p, 1, 1, 9, 10, kWhite, kGrey);
    Box(p, 6, 5, 9, 10, kWhite, kBlue);
  }));
  list.Add(DrawnPicture([](QPainter& p) {
    // A bin: the body first, then the lid and its handle above, and a red cross on the front.
    Box(p, 3, 4, 10, 11, kSilver, kGrey);
    p.fillRect(2, 2, 12, 2, kGrey);
    p.fillRect(6, 1, 4, 1, kGrey);
    p.setPen(kRed);
    p.drawLine(5, 6, 10, 12);
    p.drawLine(10, 6, 5, 12);
  }));
  list.Add(DrawnPicture([](QPainter& p) { Tree(p, kGreen); }));
  list.Add(DrawnPicture([](QPainter& p) { Tree(p, kGrey); }));
  list.Add(DrawnPicture([](QPainter& p) { BlockOutline(p, kOrange); }));
  list.Add(DrawnPicture([](QPainter& p) { Deer(p); }));
  return list;
}

TBitmapImageList MakeMenuImages() {
  TBitmapImageList list;
  // The bound is one more than the highest case in MenuPicture, 47; a case added beyond it also
  // needs a higher bound here.
  for (int i = 0; i < 48; ++i) list.Add(MenuPicture(i));
  return list;
}

namespace {

// An arrow across the picture, pointing right (in) or left (out).
void Arrow(QPainter& APainter, bool ARight, const QColor& AColor) {
  // Without a pen the polygon has no outline and shows in AColor alone.
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(AColor);
  if (ARight) {
    APainter.drawPolygon(QPolygon({QPoint(2, 6), QPoint(9, 6), QPoint(9, 3), QPoint(14, 8), QPoint(9, 13),
                                   QPoint(9, 10), QPoint(2, 10)}));
  } else {
    // The right arrow mirrored by taking each x from 16: 2 becomes 14, 9 becomes 7 and the tip at
    // 14 moves to 2.
    APainter.drawPolygon(QPolygon({QPoint(14, 6), QPoint(7, 6), QPoint(7, 3), QPoint(2, 8), QPoint(7, 13),
                                   QPoint(7, 10), QPoint(14, 10)}));
  }
}

// A coin with a sign: plus for money in, minus for money out.
void Coin(QPainter& APainter, const QColor& AFill, bool APlus) {
  APainter.setBrush(AFill);
  APainter.setPen(kBrown);
  APainter.drawEllipse(2, 2, 11, 11);
  // This bar alone is the minus; the upright one, of the same length and thickness, crosses it to
  // make the plus.
  APainter.fillRect(5, 7, 6, 2, kBlack);
  if (APlus) APainter.fillRect(7, 5, 2, 6, kBlack);
}

// Works as MenuPicture does: the number is the place in the event list, and numbers without a
// case, such as 0 and 9, get an empty framed box.
TBitmap EventPicture(int AIndex) {
  switch (AIndex) {
    case 1: return DrawnPicture([](QPainter& p) { Coin(p, kYellow, true); });
    case 2: return DrawnPicture([](QPainter& p) { Coin(p, kSilver, false); });
    case 3: return DrawnPicture([](QPainter& p) { Box(p, 2, 2, 12, 12, kWhite, kBlue); p.fillRect(4, 7, 8, 2, kBlue); });
    case 4: return DrawnPicture([](QPainter& p) { p.fillRect(7, 2, 2, 12, kGrey); p.fillRect(4, 5, 8, 2, kGrey); });
    case 5: return DrawnPicture([](QPainter& p) {
        p.setBrush(kWhite);
        p.setPen(kBlue);
        p.drawEllipse(2, 2, 11, 11);
        // The smaller circle is inset by three pixels on each side, which gives a ring.
        p.drawEllipse(5, 5, 5, 5);
      });
    case 6: return DrawnPicture([](QPainter& p) { Shears(p); });
    // The arrow goes over the animal, so the sheep has to be drawn first.
    case 7: return DrawnPicture([](QPainter& p) { Sheep(p, false); Arrow(p, true, kGreen); });
    case 8: return DrawnPicture([](QPainter& p) {
        p.setBrush(QColor(255, 150, 180));
        p.setPen(kRed);
        p.drawEllipse(1, 4, 8, 8);
        p.setBrush(QColor(150, 180, 255));
        p.setPen(kBlue);
        // The circles overlap between columns 7 and 9, where the blue one, drawn later, lies on
        // top.
        p.drawEllipse(7, 4, 8, 8);
      });
    case 10: return DrawnPicture([](QPainter& p) { Arrow(p, true, kGreen); });
    case 11: return DrawnPicture([](QPainter& p) { Arrow(p, false, kRed); });
    case 16: return DrawnPicture([](QPainter& p) {
        p.fillRect(2, 11, 12, 3, kGrey);
        p.fillRect(7, 4, 2, 7, kGrey);
        p.setPen(kBlack);
        p.drawLine(2, 4, 13, 4);
      });
    case 17: return DrawnPicture([](QPainter& p) {
        p.setPen(QColor(170, 110, 60));
        p.drawLine(8, 14, 8, 3);
        p.drawLine(8, 7, 4, 3);
        p.drawLine(8, 9, 12, 5);
      });
    case 18: return DrawnPicture([](QPainter& p) { Box(p, 2, 2, 12, 12, QColor(255, 250, 180), kBrown); p.fillRect(7, 4, 2, 8, kRed); });
    case 25: return DrawnPicture([](QPainter& p) {
        p.setBrush(kWhite);
        p.setPen(kGrey);
        p.drawEllipse(4, 5, 8, 6);
        p.fillRect(11, 5, 3, 3, kBlack);
      });
    case 31: return DrawnPicture([](QPainter& p) { Box(p, 2, 2, 12, 12, kWhite, kGreen); p.fillRect(4, 7, 8, 2, kGreen); p.fillRect(7, 4, 2, 8, kGreen); });
    case 32: return DrawnPicture([](QPainter& p) { Box(p, 2, 2, 12, 12, kWhite, kRed); p.fillRect(4, 7, 8, 2, kRed); });
    case 33: return DrawnPicture([](QPainter& p) {
        p.setBrush(kBrown);
        p.setPen(kBlack);
        p.drawPolygon(QPolygon({QPoint(1, 7), QPoint(8, 2), QPoint(14, 7), QPoint(14, 14), QPoint(1, 14)}));
      });
    // The strip takes rows 1 and 2, just above the arrow head, which begins at row 3.
    case 34: return DrawnPicture([](QPainter& p) { Arrow(p, true, kBlue); p.fillRect(1, 1, 14, 2, kBlue); });
    default: return DrawnPicture([](QPainter& p) { Box(p, 3, 1, 10, 14, kWhite, kGrey); });
  }
}

}  // namespace

TBitmapImageList MakeEventImages() {
  TBitmapImageList list;
  // Covers 0 to 34, the highest case in EventPicture, and must grow along with it.
  for (int i = 0; i < 35; ++i) list.Add(EventPicture(i));
  return list;
}
