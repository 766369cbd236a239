/*
 * Checks the text the console program shows its user: the help page, the line made from an
 * exception, and the usage errors of a bad command line. The first two come from static functions,
 * while the last runs a console on parsed parameters and reads the stream passed to its
 * constructor.
 */
#include "export/console/tovrel_console.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/persist/read_error.h"
#include "common/persist/write_error.h"
#include "platform/console/output_error.h"
#include "platform/hash/md5.h"
#include "platform/zip/zip_error.h"

TEST(TovrelConsole, HelpLinesAreThePage) {
  // Binary mode keeps the "\r\n" of the stored page as it is; HelpLines returns lines without
  // endings, so the loop below adds them before the comparison.
  std::ifstream in(std::filesystem::path(TOVREL_TEST_DATA) / "export" / "help.txt", std::ios::binary);
  const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string page;
  for (const std::string& line : TTovrelConsole::HelpLines(false)) page += line + "\r\n";
  EXPECT_EQ(page, golden);

  const std::vector<std::string> consoleOnly = TTovrelConsole::HelpLines(true);
  ASSERT_EQ(consoleOnly.size(), 72u);
  EXPECT_EQ(consoleOnly[4].substr(0, 17), "TvxCS sourcefile ");
  EXPECT_EQ(consoleOnly[68], "  /V           Report the version of TvxCS.");
}

TEST(TovrelConsole, ErrorLinesNameTheProgramsOwnClasses) {
  const struct {
    std::exception_ptr error;
    const char* want;
  } kCases[] = {
      {std::make_exception_ptr(TReadError("farm.json", "Bad.")), "TReadError: "},
      {std::make_exception_ptr(TConvertError("Not a number.")), "TConvertError: Not a number."},
      {std::make_exception_ptr(TWriteError("Full.")), "TWriteError: Full."},
      {std::make_exception_ptr(TOutputError("Cannot write \"o\": No space left on device.")),
       "TOutputError: Cannot write \"o\": No space left on device."},
      {std::make_exception_ptr(TZipError::Damaged()), "TZipError: "},
      {std::make_exception_ptr(THashError("Broken.")), "THashError: Broken."},
      {std::make_exception_ptr(std::out_of_range("index 3")), "Error: index 3"},
  };
  for (const auto& c : kCases) {
    try {
      // Rethrowing keeps the exception's real type, and catching by reference passes it on to
      // ErrorLine unsliced.
      std::rethrow_exception(c.error);
    } catch (const std::exception& e) {
      SCOPED_TRACE(e.what());
      const std::string line = TTovrelConsole::ErrorLine(e);
      EXPECT_EQ(line.substr(0, std::string(c.want).size()), c.want);
      // The first ": " ends the class name; a later one, as in the TOutputError message, belongs
      // to the message.
      EXPECT_EQ(line.substr(line.find(": ") + 2), e.what());
    }
  }
}

TEST(TovrelConsole, ExecuteWritesUsageToItsErrorStream) {
  std::ostringstream errors;
  TTovrelConsole console(false, errors);
  TConsoleParams params(false);
  // Both mistakes are reported in argument order, followed by one hint, so parsing goes on after
  // the first error.
  params.Fill({"farm.json", "/Y", "/CM"});
  EXPECT_EQ(console.Execute(params), ceUsage);
  EXPECT_EQ(errors.str(), "Unknown switch \"/Y\".\n\"/CM\" needs a column list.\nRun with /? for help.\n");
}
