/*
 * Keeps one process-wide page renderer, created empty on first use and replaced by each
 * installation.
 */
#include "export/console/page_renderer.h"

#include <utility>

namespace {

TPageRenderer& Renderer() {
  static TPageRenderer renderer;
  return renderer;
}

}  // namespace

void SetPageRenderer(TPageRenderer ARenderer) { Renderer() = std::move(ARenderer); }

const TPageRenderer& GetPageRenderer() { return Renderer(); }
