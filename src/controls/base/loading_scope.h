#pragma once

class QWidget;

// Marks a widget and everything placed on it as "loading" while a frame builds it: controls fire no change or
// validation events then, so setting up their values does not write back into the model. Scopes may nest; the mark
// goes when the last scope on the widget closes. The widget must outlive the scope.
class TLoadingScope {
public:
  explicit TLoadingScope(QWidget& AWidget);
  ~TLoadingScope();
  TLoadingScope(const TLoadingScope&) = delete;
  TLoadingScope& operator=(const TLoadingScope&) = delete;

private:
  QWidget& FWidget;
};

// True while a loading scope is open on the widget or on any widget it sits on.
bool IsLoading(const QWidget& AWidget);
