#pragma once

#include <memory>
#include <string>

class QPicture;

namespace printing {

class TPrintItem;

// One picture of a queued view: a vector picture shared with whoever drew it, the size it was drawn at, and its
// aspect ratio (height over width, single precision as pagination multiplies with it). The farm file name (or
// several joined by ", ") goes into the page footer.
class TPrintBlock {
public:
  explicit TPrintBlock(TPrintItem* AParent) : FParent(AParent) {}

  TPrintItem* GetParent() const { return FParent; }
  const std::shared_ptr<const QPicture>& GetPicture() const { return FPicture; }
  int GetPictureWidth() const { return FPictureWidth; }
  int GetPictureHeight() const { return FPictureHeight; }
  // The picture as drawn into the rectangle (0, 0, AWidth, AHeight).
  void SetPicture(std::shared_ptr<const QPicture> APicture, int AWidth, int AHeight);

  float AspectRatio = 0;
  bool HasHeader = true;
  std::string TovrelFile;

private:
  TPrintItem* FParent;
  std::shared_ptr<const QPicture> FPicture;
  int FPictureWidth = 0;
  int FPictureHeight = 0;
};

}  // namespace printing
