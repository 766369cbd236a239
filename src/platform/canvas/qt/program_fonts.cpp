/*
 * Registers the substitutions first, then sets an application font that itself names one of the
 * substituted faces.
 */
#include "platform/canvas/qt/program_fonts.h"

#include <QApplication>
#include <QFont>

#include "platform/canvas/font.h"
#include "platform/canvas/qt/qt_text_measurer.h"

void BindProgramFonts() {
  for (const char* name : {"Arial", "Tahoma"}) QFont::insertSubstitution(name, kBoundFontFamily);
  QApplication::setFont(MakeQFont(TFont{"Arial", 8}, 96));
}
