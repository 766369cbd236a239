/*
 * Drives the application log against a fake clock and fake folders, then reads back both the day's
 * file and the short list of recent lines held in memory. A line carries the time, user number,
 * session number and text, and goes to a file chosen by the clock's date. Undo entries reach the
 * log through a ratify callback, and exceptions go on to the error display after being logged.
 * When a file can't be written, the line is missing from memory too.
 */
#include "common/app/app_log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/app/product_info.h"
#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "platform/error_display/error_display.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/fake_folders.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

double At(int AYear, int AMonth, int ADay, int AHour, int AMinute, int ASecond) {
  return EncodeDate(AYear, AMonth, ADay) + EncodeTime(AHour, AMinute, ASecond);
}

class AppLogTest : public ::testing::Test {
protected:
  std::string LogFile(const std::string& AYear, const std::string& ADate) const {
    return FFolders.LocalAppData() + "/Tovrel/Logs/" + AYear + "/" + ADate + "S.txt";
  }

  // The log is given neither the folders nor the clock, so both fakes are declared first: they are
  // in place before it is built and outlive it.
  TFakeFolders FFolders;
  TFakeClock FClock{At(2021, 3, 5, 14, 3, 20)};
  TAppLog FLog;
};

}  // namespace

// The leading blank is part of the id, which is why the expected lines below join the user number
// and the id without a separator.
TEST_F(AppLogTest, SessionIdIsABlankAndFourDigits) {
  const std::string id = FLog.SessionID();
  ASSERT_EQ(id.size(), 5u);
  EXPECT_EQ(id[0], ' ');
  EXPECT_EQ(id.find_first_not_of("0123456789", 1), std::string::npos);
}

TEST_F(AppLogTest, ARatifiedUndoEntryIsLoggedWithUserAndOfflineMarker) {
  TFakeCloudStatus cloud;
  cloud.SetUserID(1234);
  cloud.SetOffline(true);
  FLog.SetCloud(&cloud);
  TUndoLog undo;
  undo.SetOnRatify([this](TUndoLog& ASender, const std::string& AText) { FLog.LogUndoItem(ASender, AText); });

  undo.Add("New", "Mob", "Ewes");
  undo.Ratify();
  // User and offline state are taken when a line is written, so the second entry loses the marker
  // although the log still holds the same cloud object.
  cloud.SetOffline(false);
  FClock.AdvanceSeconds(60);
  // An empty action is worded as "Edit".
  undo.Add("", "Paddocks", "Home");
  undo.Ratify();

  const std::string prefix = " 1234" + FLog.SessionID() + " ";
  EXPECT_EQ(ReadText(LogFile("2021", "20210305")), "05 Mar 21 14:03" + prefix + "[Offline] New Mob for Ewes\r\n" +
                                                       "05 Mar 21 14:04" + prefix + "Edit Paddocks for Home\r\n");
  // The remembered line has no CR LF, unlike the one in the file.
  EXPECT_EQ(FLog.GetRecentLogItem(1), "05 Mar 21 14:04" + prefix + "Edit Paddocks for Home");
}

TEST_F(AppLogTest, WithoutCloudDataTheUserIsZeroAndNeverOffline) {
  FLog.LogToFile("New File");
  EXPECT_EQ(ReadText(LogFile("2021", "20210305")), "05 Mar 21 14:03 0" + FLog.SessionID() + " New File\r\n");
}

TEST_F(AppLogTest, LinesEitherSideOfMidnightGoToTwoFiles) {
  FClock.Set(At(2021, 12, 31, 23, 59, 59));
  FLog.LogToFile("before");
  // Two seconds after 23:59:59 is 00:00:01 on 1 January, so both the year folder and the file name
  // change.
  FClock.AdvanceSeconds(2);
  FLog.LogToFile("after");
  EXPECT_EQ(ReadText(LogFile("2021", "20211231")), "31 Dec 21 23:59 0" + FLog.SessionID() + " before\r\n");
  EXPECT_EQ(ReadText(LogFile("2022", "20220101")), "01 Jan 22 00:00 0" + FLog.SessionID() + " after\r\n");
}

TEST_F(AppLogTest, RemembersTheLastThreeLinesNewestFirst) {
  EXPECT_EQ(FLog.GetRecentLogItem(1), "");
  for (const char* text : {"one", "two", "three", "four"}) FLog.LogToFile(text);
  const std::string prefix = "05 Mar 21 14:03 0" + FLog.SessionID() + " ";
  EXPECT_EQ(FLog.GetRecentLogItem(1), prefix + "four");
  EXPECT_EQ(FLog.GetRecentLogItem(2), prefix + "three");
  EXPECT_EQ(FLog.GetRecentLogItem(3), prefix + "two");
  // Positions count from 1; 0 and anything past the third give an empty string.
  EXPECT_EQ(FLog.GetRecentLogItem(0), "");
  EXPECT_EQ(FLog.GetRecentLogItem(4), "");
}

TEST_F(AppLogTest, LineBreaksInTheTextBecomeBlanks) {
  FLog.LogToFile("Open\r\nfarm\rname\n");
  // CR and LF are replaced one for one, so the pair after "Open" leaves two blanks, and the entry
  // stays on a single line of the file.
  const std::string line = "05 Mar 21 14:03 0" + FLog.SessionID() + " Open  farm name ";
  EXPECT_EQ(ReadText(LogFile("2021", "20210305")), line + "\r\n");
  EXPECT_EQ(FLog.GetRecentLogItem(1), line);
}

TEST_F(AppLogTest, ALogFolderThatCannotBeMadeLosesTheLineQuietly) {
  // This first line also creates the parent folder, without which the plain file below could not
  // be put in place.
  FLog.LogToFile("first");
  const std::string remembered = FLog.GetRecentLogItem(1);
  fs::remove_all(FFolders.LocalAppData() + "/Tovrel/Logs");
  std::ofstream(FFolders.LocalAppData() + "/Tovrel/Logs") << "a plain file where the folder should be";
  EXPECT_NO_THROW(FLog.LogToFile("lost"));
  EXPECT_EQ(FLog.GetRecentLogItem(1), remembered);
  EXPECT_EQ(FLog.GetRecentLogItem(2), "");
}

TEST_F(AppLogTest, ADayFileThatCannotBeOpenedLosesTheLineQuietly) {
  fs::create_directories(LogFile("2021", "20210305"));  // a folder in the file's place
  EXPECT_NO_THROW(FLog.LogToFile("lost"));
  EXPECT_EQ(FLog.GetRecentLogItem(1), "");
}

namespace {

// Shows an error and notes what the day's log held at that moment.
class TRecordingDisplay : public TErrorDisplay {
public:
  // Installs itself for its own lifetime; the destructor clears the display and does not put back
  // an earlier one.
  explicit TRecordingDisplay(std::string ALogFile) : FLogFile(std::move(ALogFile)) { SetErrorDisplay(this); }
  ~TRecordingDisplay() override { SetErrorDisplay(nullptr); }
  void ShowError(const std::string& AMessage) override {
    FShown.push_back(AMessage);
    // Reading the file here, inside the call, is what proves the order: a check after LogException
    // returned would pass even if the message were shown first.
    FLogAtShow = ReadText(FLogFile);
  }
  std::vector<std::string> FShown;
  std::string FLogAtShow;

private:
  std::string FLogFile;
};

}  // namespace

TEST_F(AppLogTest, LogExceptionLogsTheMessageAndThenShowsIt) {
  TRecordingDisplay display(LogFile("2021", "20210305"));
  FLog.LogException(std::runtime_error("Unable to write to /x/settings.ini"));
  EXPECT_EQ(display.FShown, std::vector<std::string>{"Unable to write to /x/settings.ini"});
  EXPECT_EQ(display.FLogAtShow, "05 Mar 21 14:03 0" + FLog.SessionID() + " Unable to write to /x/settings.ini\r\n");
}
