/*
 * Collects a few facts about a farm as caption and value rows, then prints them as a boxed table
 * or a JSON array. Build replaces the rows and must run before WriteTo for there to be anything to
 * print. Building is not a pure read: its last step, the hash, clears the farm's metadata.
 * Printing changes nothing, so the same rows can be written again in the other format.
 */
#include "export/dumps/meta_data_dump.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <string>

#include "common/code_page.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stored_size.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "platform/console/text_output.h"
#include "platform/hash/md5.h"

namespace {

// NextCodePoint moves pos past one character at a time, so the number of calls is the number of
// characters; the loop ends because pos reaches the byte length.
size_t Characters(const std::string& AText) {
  size_t count = 0;
  for (size_t pos = 0; pos < AText.size(); ++count) NextCodePoint(AText, pos);
  return count;
}

// Padding "Name" to a width of 12 adds 8 blanks. A text already that wide is returned as it is,
// which also keeps the unsigned subtraction from wrapping round.
std::string PadRight(const std::string& AText, size_t AWidth) {
  const size_t length = Characters(AText);
  return length >= AWidth ? AText : AText + std::string(AWidth - length, ' ');
}

}  // namespace

void TMetaDataDump::Build(TFarm& AFarm) {
  FRows.Clear();
  const int first = AFarm.GetRunCode1();
  const int last = AFarm.GetRunCode2();
  int current = AFarm.GetCalendar().GetCurrent1Code();
  // Both ends of the run count as inside it.
  if (current < first || current > last) current = 0;
  // The name first: the hash forgets it.
  Add("Name", AFarm.GetName(), true);
  Add("StartMonth", std::to_string(first), false);
  Add("EndMonth", std::to_string(last), false);
  Add("CurrentMonth", std::to_string(current), false);
  Add("FarmClass", std::to_string(AFarm.GetFarmClass()), false);
  Add("FileHash", FileHash(AFarm), true);
}

// A standard exception at any step becomes "?", so Build still ends with a full set of rows. The
// metadata is cleared before streaming starts, so a failure while streaming or hashing does not
// bring it back.
std::string TMetaDataDump::FileHash(TFarm& AFarm) {
  try {
    AFarm.ClearMetadata();
    // The stream is written whole, each object once where it goes, into room that never moves, then digested.
    TMemoryStream stream;
    ReserveStoredForm(stream);
    AFarm.WriteStream2(stream);
    const std::unique_ptr<TMD5> digest = CreateMD5();
    digest->Update(std::span<const uint8_t>(stream.Bytes()));
    return DigestToHex(digest->Finish());
  } catch (const std::exception&) {
    return "?";
  }
}

void TMetaDataDump::Add(std::string ACaption, std::string AValue, bool AIsString) {
  TMetaDataRow& row = FRows.Add();
  row.SetCaption(std::move(ACaption));
  row.SetValue(std::move(AValue));
  row.SetIsString(AIsString);
}

void TMetaDataDump::WriteTo(TTextOutput& AOutput) const {
  if (FFormat == mfJSON)
    WriteJSON(AOutput);
  else
    WriteText(AOutput);
}

void TMetaDataDump::WriteText(TTextOutput& AOutput) const {
  size_t captionWidth = 0, valueWidth = 0;
  for (int i = 0; i < FRows.Count(); ++i) {
    captionWidth = std::max(captionWidth, Characters(FRows.GetRow(i).GetCaption()));
    valueWidth = std::max(valueWidth, Characters(FRows.GetRow(i).GetValue()));
  }
  // The rule repeats the layout of a row, with "+" where the row has "|". Widths of 12 and 6 make
  // both 2 + 12 + 3 + 6 + 2 = 25 characters long, so a change to the separators must be made in
  // both places.
  const std::string rule = "+-" + std::string(captionWidth, '-') + "-+-" + std::string(valueWidth, '-') + "-+";
  AOutput.WriteLine(rule);
  for (int i = 0; i < FRows.Count(); ++i) {
    const TMetaDataRow& row = FRows.GetRow(i);
    AOutput.WriteLine("| " + PadRight(row.GetCaption(), captionWidth) + " | " + PadRight(row.GetValue(), valueWidth) +
                      " |");
  }
  AOutput.WriteLine(rule);
}

void TMetaDataDump::WriteJSON(TTextOutput& AOutput) const {
  AOutput.WriteLine("[");
  for (int i = 0; i < FRows.Count(); ++i) {
    const TMetaDataRow& row = FRows.GetRow(i);
    // Each row becomes an object of its own, which keeps the order of the rows. The caption is
    // written unescaped, so it must be plain text like the ones Build uses.
    AOutput.WriteLine("  { \"" + row.GetCaption() + "\": " + row.GetJSONValue() + "}" +
                      (i + 1 < FRows.Count() ? "," : ""));
  }
  AOutput.WriteLine("]");
}
