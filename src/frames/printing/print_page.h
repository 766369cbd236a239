#pragma once

#include <memory>

class QPicture;

namespace printing {

// One rendered page: a vector picture in the printer's device pixels, (0, 0) to the page width and height.
class TPrintPage {
public:
  TPrintPage();
  ~TPrintPage();
  TPrintPage(const TPrintPage&) = delete;
  TPrintPage& operator=(const TPrintPage&) = delete;

  QPicture& Metafile() const { return *FMetafile; }

private:
  std::unique_ptr<QPicture> FMetafile;
};

}  // namespace printing
