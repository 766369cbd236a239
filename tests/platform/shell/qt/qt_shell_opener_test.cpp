/*
 * Checks how a target becomes a QUrl: an address keeps its text, an absolute path gains the file
 * scheme.
 */
#include "platform/shell/qt/qt_shell_opener.h"

#include <gtest/gtest.h>

TEST(QtShellOpener, AddressesStayAndPathsBecomeFileUrls) {
  EXPECT_EQ(TQtShellOpener::UrlOf("https://example.org/a b").toString().toStdString(), "https://example.org/a b");
  EXPECT_EQ(TQtShellOpener::UrlOf("/farms/north farm.tvx").toString().toStdString(), "file:///farms/north farm.tvx");
}
