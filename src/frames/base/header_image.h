#pragma once

#include <QWidget>

#include <functional>

// One of the two pictures of a view frame's header: 17 × 17 pixels, transparent around its drawing, drawn by the
// program. OnMouseUp follows a left-button release over the picture, with the Ctrl key's state at that moment.
class THeaderImage : public QWidget {
public:
  enum TPicture { hiPopout, hiClose };

  THeaderImage(TPicture APicture, QWidget* AParent);

  static constexpr int kSize = 17;  // pixels

  std::function<void(bool ACtrl)> OnMouseUp;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  TPicture FPicture;
};
