/*
 * Assembles the picture list of the Modify dialogs from two navigator lists, adding a bale that is
 * painted here.
 */
#include "app/plantools/modify_images.h"

#include "analysis/modify/modify_object.h"
#include "frames/base/drawn_picture.h"
#include "frames/navigation/navigator_images.h"

namespace modify_images {

// The pictures taken from the navigator's lists, by their place there.
constexpr int kTreeMenuSheep = 10;
constexpr int kTreeMenuCattle = 11;
constexpr int kTreeMenuDeer = 12;
constexpr int kTreeMenuBlock = 7;
constexpr int kTreeMenuSheepEnterprise = 8;
constexpr int kTreeMenuCattleEnterprise = 9;
constexpr int kTreeMenuDeerEnterprise = 18;
// These three are places in the menu list, not the tree list: this 7 and kTreeMenuBlock's 7 are
// not interchangeable.
constexpr int kMenuFeeds = 7;
constexpr int kMenuExpenses = 25;
constexpr int kMenuCrops = 11;

// The ellipse goes over the rectangle's right end, so the order of the calls matters. The shapes
// reach x = 15 and y = 13, inside a 16 × 16 picture.
TBitmap Bale() {
  return DrawnPicture([](QPainter& p) {
    p.setPen(QColor(130, 80, 40));
    p.setBrush(QColor(230, 190, 90));
    p.drawRect(1, 4, 13, 9);
    p.drawEllipse(10, 4, 5, 9);
    p.drawLine(5, 4, 5, 13);
  });
}

}  // namespace modify_images

using namespace modify_images;

TBitmapImageList MakeModifyImages() {
  const TBitmapImageList tree = MakeTreeMenuImages();
  const TBitmapImageList menu = MakeMenuImages();
  TBitmapImageList list;
  // A picture's index is its place among these calls: the bale, added eighth, gets index 7.
  list.Add(tree.GetBitmap(kTreeMenuSheep));
  list.Add(tree.GetBitmap(kTreeMenuCattle));
  list.Add(tree.GetBitmap(kTreeMenuDeer));
  list.Add(tree.GetBitmap(kTreeMenuBlock));
  list.Add(tree.GetBitmap(kTreeMenuSheepEnterprise));
  list.Add(tree.GetBitmap(kTreeMenuCattleEnterprise));
  list.Add(tree.GetBitmap(kTreeMenuDeerEnterprise));
  list.Add(Bale());
  list.Add(menu.GetBitmap(kMenuFeeds));
  list.Add(menu.GetBitmap(kMenuExpenses));
  list.Add(menu.GetBitmap(kMenuCrops));
  // Eleven calls give indexes 0 to 10. This checks the enumeration, not the calls, so a new
  // picture needs its Add in the matching place as well.
  static_assert(miForage == 10, "the list holds one picture per TModifyImage");
  return list;
}
