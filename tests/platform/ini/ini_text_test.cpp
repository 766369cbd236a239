/*
 * Checks TIniText, which holds an INI file's text in memory and does no file access. Lookups
 * ignore case and use the first section and the first key of a name. Changes touch only the lines
 * they concern, so comments, blank lines and odd lines come back from Text() as they were. Byte
 * order marks and stray carriage returns are the exception: they are removed so that written text
 * reads the same again.
 */
#include "platform/ini/ini_text.h"

#include <gtest/gtest.h>

TEST(IniText, FindsSectionsAndKeysWithoutRegardToCaseAndBlanks) {
  const TIniText ini("; a comment\n[General]\n  ScreenText = 10  \nkg=0.49\n[RECENT]\ncount=0\n");
  EXPECT_TRUE(ini.SectionExists("GENERAL"));
  EXPECT_TRUE(ini.SectionExists("recent"));
  EXPECT_FALSE(ini.SectionExists("Main"));
  // A head with no key line below it does not count as an existing section; a comment is not
  // enough.
  EXPECT_FALSE(TIniText("[MAIN]\n; only a comment\n[GENERAL]\nk=1\n").SectionExists("MAIN"));
  EXPECT_EQ(ini.Find("general", "SCREENTEXT"), "10");
  EXPECT_EQ(ini.Find("GENERAL", "kg"), "0.49");
  EXPECT_EQ(ini.Find("GENERAL", "count"), std::nullopt);  // a key of another section
  EXPECT_EQ(ini.Find("MAIN", "kg"), std::nullopt);
}

TEST(IniText, PresentEmptyValueIsEmptyNotMissing) {
  const TIniText ini("[GENERAL]\ndatadir=\n");
  // Callers can tell an empty value from a missing key, which gives nullopt.
  EXPECT_EQ(ini.Find("GENERAL", "datadir"), "");
}

TEST(IniText, FirstSectionAndFirstKeyOfANameCount) {
  const TIniText ini("[A]\nk=1\nk=2\n[a]\nk=3\nj=4\n");
  EXPECT_EQ(ini.Find("A", "k"), "1");
  // [a] is the same name as [A], so the second block is never looked into, even for a key the
  // first one lacks.
  EXPECT_EQ(ini.Find("A", "j"), std::nullopt);
}

TEST(IniText, LinesThatAreNotKeysAreNeverRead) {
  const TIniText ini("k=0\n[S]\n;k=1\nnoequals\n=novalue\n[unclosed\nk=2\n");
  EXPECT_EQ(ini.Find("S", "k"), std::nullopt);  // keys before any section belong to none
  // A head without its closing bracket still starts a section, so k=2 belongs to "unclosed" and
  // not to S.
  EXPECT_EQ(ini.Find("unclosed", "k"), "2");
}

TEST(IniText, KeyCountCountsTheKeyLinesOfTheFirstSectionOfTheName) {
  const TIniText ini("[Farms]\nFarm0=a\n\n; a comment\nnoequals\n=novalue\nFarm2=\nFarm2=c\n[Other]\nk=1\n[farms]\nFarm1=b\n");
  // Farm0, Farm2 and Farm2 again make 3. Farm1 stands under a later head of the same name and is
  // left out.
  EXPECT_EQ(ini.KeyCount("FARMS"), 3);  // two names of Farm2, a value left empty
  EXPECT_EQ(ini.KeyCount("Other"), 1);
  EXPECT_EQ(ini.KeyCount("Missing"), 0);
  EXPECT_EQ(TIniText("[Empty]\n\n").KeyCount("Empty"), 0);
}

TEST(IniText, SetReplacesOnlyThatKeyAndKeepsEverythingElse) {
  TIniText ini("; keep me\n[GENERAL]\nA=1\nB=2\n\n[OTHER]\nA=9\n");
  ini.Set("general", "b", "3");
  // The whole line is rewritten with the name as given, so B becomes b, while the A of the other
  // section is untouched.
  EXPECT_EQ(ini.Text(), "; keep me\n[GENERAL]\nA=1\nb=3\n\n[OTHER]\nA=9\n");
}

TEST(IniText, SetAddsAKeyAtTheEndOfItsSectionBeforeBlankLines) {
  TIniText ini("[GENERAL]\nA=1\n\n[OTHER]\nA=9\n");
  // The new line goes above the blank one, which goes on separating the two sections.
  ini.Set("GENERAL", "c", "x");
  EXPECT_EQ(ini.Text(), "[GENERAL]\nA=1\nc=x\n\n[OTHER]\nA=9\n");
}

TEST(IniText, SetAddsAMissingSectionAtTheEnd) {
  TIniText empty;
  empty.Set("MAIN", "left", "5");
  EXPECT_EQ(empty.Text(), "[MAIN]\nleft=5\n");

  TIniText ini("[A]\nx=1");  // no final line break
  ini.Set("B", "y", "2");
  // The missing break after x=1 is supplied first; otherwise the new head would become part of
  // that value.
  EXPECT_EQ(ini.Text(), "[A]\nx=1\n[B]\ny=2\n");
}

TEST(IniText, KeepsCarriageReturnLineBreaksAndDropsAByteOrderMark) {
  TIniText ini("\xEF\xBB\xBF[A]\r\nx=1\r\n");
  EXPECT_EQ(ini.Find("A", "x"), "1");
  ini.Set("A", "y", "2");
  // The added line takes the CR LF breaks the text already uses.
  EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\ny=2\r\n");
}

TEST(IniText, EveryLeadingByteOrderMarkIsDroppedSoTheTextReadsTheSameAfterWriting) {
  // With only the first mark dropped, the first line was no section head; written back without a mark, it was one.
  TIniText ini("\xEF\xBB\xBF\xEF\xBB\xBF[General]\nk=1\n");
  EXPECT_EQ(ini.Find("General", "k"), "1");
  EXPECT_EQ(ini.Text(), "[General]\nk=1\n");
}

TEST(IniText, CarriageReturnsAtALineEndAreNotPartOfItAndReadTheSameAfterWriting) {
  // A stray CR before the break, and one ending the text, once read into names and values and written back as
  // part of a CR LF: the section then read differently the second time.
  TIniText ini("[Main]\r\r\nk=v\r\r\n[GENERAL\r\r");
  EXPECT_EQ(ini.Find("Main", "k"), "v");
  // The last head has neither a closing bracket nor a line break, yet Set finds it as GENERAL and
  // adds the key there rather than appending a second section.
  ini.Set("GENERAL", "x", "1");
  EXPECT_EQ(ini.Text(), "[Main]\r\nk=v\r\n[GENERAL\r\nx=1\r\n");
  const TIniText again(ini.Text());
  EXPECT_EQ(again.Find("GENERAL", "x"), "1");
  EXPECT_EQ(again.Find("Main", "k"), "v");
}

TEST(IniText, LineBreaksInAValueCannotStartANewKey) {
  TIniText ini;
  ini.Set("RECENT", "file0", "a.tvx\r\n[GENERAL]\nautobackup=0");
  EXPECT_FALSE(ini.SectionExists("GENERAL"));
  // Each CR and each LF turns into one blank, so CR LF gives two and the lone LF one. The value
  // stays on its line and cannot form a head or a key.
  EXPECT_EQ(ini.Find("RECENT", "file0"), "a.tvx  [GENERAL] autobackup=0");
}

TEST(IniText, EraseSectionRemovesEverySectionOfTheName) {
  TIniText ini("[RECENT]\ncount=1\nfile0=a\n[GENERAL]\nk=1\n[recent]\nfile1=b\n");
  // Lookups use the first section of a name, so removing only that one would bring the old file1
  // of the later [recent] into view.
  ini.EraseSection("Recent");
  EXPECT_EQ(ini.Text(), "[GENERAL]\nk=1\n");
}

TEST(IniText, ReplaceSectionWritesExactlyTheKeysGiven) {
  TIniText ini("[RECENT]\ncount=3\nfile0=a\nfile1=b\nfile2=c\n\n[GENERAL]\nk=1\n");
  ini.ReplaceSection("RECENT", {{"count", "1"}, {"file0", "c"}});
  // Old keys that are not given disappear, but the blank line before the next section stays.
  EXPECT_EQ(ini.Text(), "[RECENT]\ncount=1\nfile0=c\n\n[GENERAL]\nk=1\n");

  TIniText empty;
  empty.ReplaceSection("RECENT", {{"count", "0"}});
  EXPECT_EQ(empty.Text(), "[RECENT]\ncount=0\n");
}

TEST(IniText, RoundTripKeepsTheText) {
  const std::string text = "; header\n\n[A]\nx = 1\n  odd line\n[B]\ny=\n";
  // Text that is only read is not tidied: the blanks around "=" and the line that is no key
  // remain.
  EXPECT_EQ(TIniText(text).Text(), text);
}
