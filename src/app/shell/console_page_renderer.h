#pragma once

#include <memory>

// The console's page dump in the window's program: while it lives, the console renders report pages through the
// frame controller. The views are frames, which need a QApplication: the first page a class answers for creates one
// on the "offscreen" platform, whatever the environment names, with the palette, screen and printer the frames use;
// a page no class answers never starts Qt. Without an existing QApplication it owns the one it makes.
class TConsolePageRenderer {
public:
  TConsolePageRenderer();
  ~TConsolePageRenderer();
  TConsolePageRenderer(const TConsolePageRenderer&) = delete;
  TConsolePageRenderer& operator=(const TConsolePageRenderer&) = delete;

  // Whether the renderer has made Qt ready (a page was rendered through a frame).
  bool Started() const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
