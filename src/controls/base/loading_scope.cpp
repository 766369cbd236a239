/*
 * Marks a widget as loading for as long as a scope lives, by a count in a widget property so that
 * scopes can nest; a widget also counts as loading while an ancestor does.
 */
#include "controls/base/loading_scope.h"

#include <QVariant>
#include <QWidget>

namespace {

// The count of open scopes, kept on the widget itself.
constexpr const char* kLoadingProperty = "tovrelLoading";

int LoadingCount(const QWidget& AWidget) { return AWidget.property(kLoadingProperty).toInt(); }

}  // namespace

TLoadingScope::TLoadingScope(QWidget& AWidget) : FWidget(AWidget) {
  FWidget.setProperty(kLoadingProperty, LoadingCount(FWidget) + 1);
}

TLoadingScope::~TLoadingScope() {
  const int count = LoadingCount(FWidget) - 1;
  // Setting an invalid QVariant removes the property once the last scope closes.
  FWidget.setProperty(kLoadingProperty, count > 0 ? QVariant(count) : QVariant());
}

bool IsLoading(const QWidget& AWidget) {
  for (const QWidget* widget = &AWidget; widget; widget = widget->parentWidget())
    if (LoadingCount(*widget) > 0) return true;
  return false;
}
