/*
 * Checks the top-20 list codec and the template files against records built by hand from the
 * layout table in top20_test_support.h, never by the codec itself. encodeTop20List and
 * decodeTop20List are compared with those bytes, and with hand-altered or malformed files.
 * createEmptyListFile and copyListTemplates run in temporary folders, where names differ from the
 * expected spelling only in case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/top20/Top20List.h"
#include "common/top20/Top20Templates.h"
#include "top20_test_support.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

using test::entry;
using test::fileBytes;
using test::headerBytes;
using test::recordBytes;
using test::writeBytes;

// Thirty characters fill the whole name field, bytes 5 to 34; one more is refused below.
const QString kThirtyChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");

TEST(Top20Format, RecordsFollowTheLayoutTableByteForByte) {
  const Top20List list =
      test::listOf({entry(3, u"ÆBLEGRØD"_s, u"7A"_s, 123456), entry(1, kThirtyChars, QString(), -5),
                    entry(2, u"Q"_s, u"ZZZZZ"_s, 0x01020304)});
  // The literal is split so that \xC6 and \xD8 do not take the following B and D as more hex
  // digits; Æ and Ø are the single Latin-1 bytes.
  const QByteArray expected = headerBytes(3) +
                              recordBytes(3,
                                          "\xC6"
                                          "BLEGR\xD8"
                                          "D",
                                          "7A", 123456) +
                              recordBytes(1, kThirtyChars.toLatin1(), "", -5) +
                              recordBytes(2, "Q", "ZZZZZ", 0x01020304);
  // Records are written in list order (3, 1, 2), not sorted, and -5 is written as its
  // two's-complement bytes.
  EXPECT_EQ(encodeTop20List(list), expected);
  const auto decoded = decodeTop20List(expected);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->entries, list.entries);
  // The decoded header equals the header that was read.
  EXPECT_EQ(decoded->header, headerBytes(3));
}

TEST(Top20Format, HeaderIsKeptAsReadAndEntryTextTailsAreCleared) {
  // Another program left bytes beyond the text lengths and in the fillers.
  QByteArray header = headerBytes(2);
  // Byte 30 lies past "Tom plads til" inside the header's name field; bytes 66 and 67 are the
  // filler before the count.
  header[30] = 'x';
  header[66] = '\x12';
  header[67] = '\x34';
  QByteArray first = recordBytes(1, "OLE", "7A", 50);
  first[20] = 'y';
  first[66] = '\x56';
  // A ninth record past the header's count of 2 is not read as an entry.
  const QByteArray beyondCount = recordBytes(9, "GONE", "7A", 1);
  const auto list = decodeTop20List(header + first + recordBytes(2, "ANN", "7A", 40) + beyondCount);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), 2);
  EXPECT_EQ(list->entries[0].name, u"OLE"_s);
  EXPECT_EQ(list->header, header);

  Top20List shorter = *list;
  shorter.entries.removeLast();
  QByteArray expectedHeader = header;
  // Byte 68 is the low byte of the count, which drops from 2 to 1 here.
  expectedHeader[68] = 1;
  // The stray name byte at 20 is cleared on writing, but the filler byte at 66 is kept.
  QByteArray expectedFirst = recordBytes(1, "OLE", "7A", 50);
  expectedFirst[66] = '\x56';
  EXPECT_EQ(encodeTop20List(shorter), expectedHeader + expectedFirst);
}

TEST(Top20Format, CountAboveTwentyIsReadWhenTheRecordsAreThere) {
  QByteArray bytes = headerBytes(25);
  for (int k = 1; k <= 25; ++k) {
    // Points run 299 down to 275, so the last entry shows that all 25 records were read.
    bytes += recordBytes(k, "E", "7A", 300 - k);
  }
  const auto list = decodeTop20List(bytes);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->entries.size(), 25);
  EXPECT_EQ(list->entries.last().points, 275);
}

TEST(Top20Format, MalformedListsAreRefused) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // Each case must decode to nothing: fewer than 72 bytes, fewer records than the count, a
  // negative count, or a length byte of 31.
  const Case cases[] = {
      {"empty file", QByteArray()},
      {"71 bytes", headerBytes(0).left(71)},
      {"count 25, two records",
       headerBytes(25) + recordBytes(1, "A", "7A", 9) + recordBytes(2, "B", "7A", 8)},
      {"count -3", headerBytes(-3) + recordBytes(1, "A", "7A", 9)},
      {"name length 31", headerBytes(1) + recordBytes(1, kThirtyChars.toLatin1() + "X", "", 9)},
      {"class length 31 in the header", recordBytes(0, "Tom plads til", "", 0, -1, 31)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(decodeTop20List(c.bytes)) << c.what;
  }
}

TEST(Top20Templates, ShippedTemplatesAreTheEmptyList) {
  const QByteArray empty = headerBytes(0);
  EXPECT_EQ(encodeTop20List(Top20List{}), empty);
  const QDir data(QStringLiteral(FINGERDANS_SOURCE_DIR "/data"));
  for (const QStringView name : kTop20ListNames) {
    EXPECT_EQ(fileBytes(data.filePath(top20TemplateName(name))), empty)
        << qPrintable(name.toString());
  }
}

// The second call finds tumle20.DAT, which differs from its name only in case, and leaves that
// file unchanged.
TEST(Top20Templates, EmptyListFileIsCreatedOnlyWhenMissing) {
  QTemporaryDir dir;
  const QString made = dir.filePath(QStringLiteral("Top20.dat"));
  EXPECT_TRUE(createEmptyListFile(made));
  EXPECT_EQ(fileBytes(made), headerBytes(0));

  const QByteArray kept = headerBytes(1) + recordBytes(1, "OLE", "7A", 5);
  writeBytes(dir.filePath(QStringLiteral("tumle20.DAT")), kept);
  EXPECT_TRUE(createEmptyListFile(dir.filePath(QStringLiteral("Tumle20.dat"))));
  EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("tumle20.DAT"))), kept);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{u"Top20.dat"_s, u"tumle20.DAT"_s}));
}

TEST(Top20Templates, CopiesOnlyMissingListsAndSkipsMissingTemplates) {
  QTemporaryDir program;
  QTemporaryDir target;
  const QByteArray kept = headerBytes(1) + recordBytes(1, "OLE", "7A", 5);
  // The program folder lacks "Bane20-3.tom"; one template is spelled in another case.
  for (const QStringView name : kTop20ListNames) {
    // Bane20-3's template is left out, and every other template is written in upper case.
    if (name != u"Bane20-3.dat") {
      writeBytes(program.filePath(top20TemplateName(name).toUpper()), "T:" + name.toLatin1());
    }
  }
  writeBytes(target.filePath(QStringLiteral("TOP20.DAT")), kept);

  // The paths end in a slash here but not in the next test; both forms are used.
  copyListTemplates(program.path() + u'/', target.path() + u'/');

  // TOP20.DAT already exists, so no Top20.dat is added, and Bane20-3.dat is not made without its
  // template.
  EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{u"Bane20-0.dat"_s, u"Bane20-1.dat"_s, u"Bane20-2.dat"_s, u"TOP20.DAT"_s,
                         u"Tumle20.dat"_s}));
  EXPECT_EQ(fileBytes(target.filePath(QStringLiteral("TOP20.DAT"))), kept);
  // A copy holds its template's bytes unchanged under the list's own spelling.
  EXPECT_EQ(fileBytes(target.filePath(QStringLiteral("Bane20-1.dat"))), "T:Bane20-1.dat");
}

TEST(Top20Templates, InstalledTemplatesMakeEmptyLists) {
  QTemporaryDir target;
  copyListTemplates(QStringLiteral(FINGERDANS_PROGRAM_DIR), target.path());
  for (const QStringView name : kTop20ListNames) {
    EXPECT_EQ(fileBytes(target.filePath(name.toString())), headerBytes(0))
        << qPrintable(name.toString());
  }
}

}  // namespace
}  // namespace fd
