#pragma once

#include <memory>
#include <vector>

#include "frames/printing/print_frame.h"

namespace printing {

class TPrintInfo;

// The placements of the last pagination, in page order, owned.
class TPrintFrameList {
public:
  explicit TPrintFrameList(TPrintInfo* AParent) : FParent(AParent) {}

  TPrintInfo* GetParent() const { return FParent; }
  int Count() const { return static_cast<int>(FFrames.size()); }
  TPrintFrame& GetFrame(int AIndex) const { return *FFrames.at(static_cast<size_t>(AIndex)); }
  TPrintFrame& Add();
  void Clear() { FFrames.clear(); }
  // The page of the last frame; 0 when there is none.
  int MaxPageNum() const { return FFrames.empty() ? 0 : FFrames.back()->PageNum; }
  bool GetAnySplitOnPage(int APageNum) const;

private:
  TPrintInfo* FParent;
  std::vector<std::unique_ptr<TPrintFrame>> FFrames;
};

}  // namespace printing
