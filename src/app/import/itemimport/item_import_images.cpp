/*
 * Assembles the icon list of the item import, mostly by borrowing pictures from the Modify
 * dialog's list and the view menu's, and drawing the rest. A picture's position in the result is
 * the icon index an entry carries, so the order of the Add calls is the contract; the kModify and
 * kMenu constants depend in the same way on the order of the lists they index.
 */
#include "app/import/itemimport/item_import_images.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include "app/plantools/modify_images.h"
#include "frames/base/drawn_picture.h"
#include "frames/navigation/navigator_images.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace item_import_images {

// The pictures taken from the Modify dialog's list and the view menu's, by their place there.
constexpr int kModifyBlock = 3;
constexpr int kModifySheepEnterprise = 4;
constexpr int kModifyCattleEnterprise = 5;
constexpr int kModifyDeerEnterprise = 6;
constexpr int kModifyBale = 7;
constexpr int kModifyFeedBag = 8;
constexpr int kModifyCoins = 9;
constexpr int kModifyCrop = 10;
constexpr int kMenuPlainSheet = 1;
constexpr int kMenuSchedules = 5;
constexpr int kMenuContracts = 6;
constexpr int kMenuPastureTypes = 8;
constexpr int kMenuTaxValues = 19;
constexpr int kMenuExpenses = 25;

TBitmap GrainEar() {
  return DrawnPicture([](QPainter& p) {
    p.setPen(QColor(130, 80, 40));
    p.drawLine(8, 6, 8, 15);
    p.setBrush(QColor(240, 200, 60));
    // y takes the values 1, 4 and 7, which gives three pairs of grains, one on each side of the
    // stalk.
    for (int y = 1; y <= 7; y += 3) {
      p.drawEllipse(4, y, 4, 3);
      p.drawEllipse(8, y, 4, 3);
    }
  });
}

// The schedule's picture with a blue corner: its prices come from the service.
TBitmap AutoSchedule(const TBitmap& ASchedule) {
  QImage image = ToQImage(ASchedule);
  {
    // The inner block destroys the painter, and so finishes the drawing, before the image is
    // converted.
    QPainter p(&image);
    p.fillRect(9, 9, 6, 6, QColor(40, 80, 200));
    p.fillRect(11, 11, 2, 2, QColor(255, 255, 255));
  }
  return ToBitmap(image);
}

}  // namespace item_import_images

using namespace item_import_images;

TBitmapImageList MakeItemImportImages() {
  const TBitmapImageList modify = MakeModifyImages();
  const TBitmapImageList menu = MakeMenuImages();
  const TBitmap plain = menu.GetBitmap(kMenuPlainSheet);
  TBitmapImageList list;
  list.Add(modify.GetBitmap(kModifyCattleEnterprise));
  list.Add(modify.GetBitmap(kModifyDeerEnterprise));
  list.Add(modify.GetBitmap(kModifyBale));
  list.Add(GrainEar());
  list.Add(modify.GetBitmap(kModifyFeedBag));
  list.Add(modify.GetBitmap(kModifyCoins));
  list.Add(modify.GetBitmap(kModifyBlock));
  list.Add(modify.GetBitmap(kModifySheepEnterprise));
  list.Add(menu.GetBitmap(kMenuSchedules));
  list.Add(AutoSchedule(menu.GetBitmap(kMenuSchedules)));
  list.Add(menu.GetBitmap(kMenuContracts));
  list.Add(menu.GetBitmap(kMenuPastureTypes));
  list.Add(menu.GetBitmap(kMenuTaxValues));
  // Fills indices 13 to 15 with the plain sheet so that the crop below lands on 16. Leaving out or
  // adding a placeholder would shift each later icon.
  for (int i = 13; i <= 15; ++i) list.Add(plain);
  list.Add(modify.GetBitmap(kModifyCrop));
  list.Add(plain);
  list.Add(menu.GetBitmap(kMenuExpenses));
  return list;
}

TBitmap MakeItemImportNotePicture() {
  return DrawnPicture([](QPainter& p) {
    p.setPen(QColor(40, 80, 200));
    p.setBrush(QColor(40, 80, 200));
    p.drawEllipse(1, 1, 13, 13);
    // The dot covers rows 3 and 4 and the stem rows 6 to 11, both in columns 7 and 8.
    p.fillRect(7, 3, 2, 2, QColor(255, 255, 255));
    p.fillRect(7, 6, 2, 6, QColor(255, 255, 255));
  });
}
