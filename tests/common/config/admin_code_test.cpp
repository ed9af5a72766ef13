/*
 * Tests for checking and setting the administrator code kept in TastoTools.ini in a program
 * folder. While that file is absent, the default code is accepted in any letter case. Once the
 * file exists, only a usable salted hash under its Adgang key counts, and a missing or malformed
 * value refuses every entry. A right code checked against an old unsalted value upgrades the file.
 * Setting a code replaces that one value and nothing else. The fixture gives each test a fresh
 * temporary folder, and check() runs every check against it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/config/AdminCode.h"
#include "common/fs/FileIo.h"

namespace fd {
namespace {

class AdminCodeTest : public ::testing::Test {
 protected:
  QTemporaryDir program;
  // Members initialise in declaration order, so the temporary folder exists before its path is
  // read here; folder ends in a slash, which settings and every check rely on.
  QString folder = program.path() + u'/';
  QString settings = folder + QStringLiteral("TastoTools.ini");

  AdminCodeCheck check(const QString& entry) const { return checkAdminCode(entry, folder); }
  void writeSettings(const QByteArray& bytes) const {
    // The ASSERT only leaves this helper, so after a failed write the test runs on.
    ASSERT_TRUE(writeFileAtomically(settings, bytes));
  }
};

TEST_F(AdminCodeTest, DefaultCodeInAnyLetterCaseOnlyWithoutTheSettingsFile) {
  for (const char* entry : {"TASTEBORDSKUNST", "tastebordskunst", "TasteBordsKunst"}) {
    EXPECT_EQ(check(QString::fromLatin1(entry)), AdminCodeCheck::Accepted) << entry;
  }
  // Nothing is trimmed: a leading space, a missing last letter or an empty entry is refused.
  for (const char* entry : {"TASTEBORDSKUNS", "", " TASTEBORDSKUNST"}) {
    EXPECT_EQ(check(QString::fromLatin1(entry)), AdminCodeCheck::Refused) << entry;
  }
  EXPECT_FALSE(QFileInfo::exists(settings));  // checking writes nothing
}

TEST_F(AdminCodeTest, ASetCodeIsAcceptedInAnyLetterCaseAndTheDefaultNoLonger) {
  QString error;
  // A code may hold letters beyond ASCII and a space; error carries the reason if setting fails.
  ASSERT_TRUE(setAdminCode(folder, QStringLiteral("Ærø 7"), &error)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(settings).isFile());
  EXPECT_EQ(check(QStringLiteral("ærø 7")), AdminCodeCheck::Accepted);
  EXPECT_EQ(check(QStringLiteral("ÆRØ 7")), AdminCodeCheck::Accepted);
  // The space is part of the code, so an entry without it is refused.
  EXPECT_EQ(check(QStringLiteral("ærø7")), AdminCodeCheck::Refused);
  // Once a settings file exists, the default no longer opens.
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNST")), AdminCodeCheck::Refused);

  // A file written by hand is found in any letter case of its name, section and key.
  ASSERT_TRUE(QFile::remove(settings));
  // The hand-written line has spaces around "=" and a hash made with 1000 rounds.
  ASSERT_TRUE(writeFileAtomically(
      folder + QStringLiteral("tastotools.INI"),
      "[ADGANG]\r\nkode = " + makeAdminCodeHash(QStringLiteral("Lærer"), 1000).toLatin1() +
          "\r\n"));
  EXPECT_EQ(check(QStringLiteral("LÆRER")), AdminCodeCheck::Accepted);
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNST")), AdminCodeCheck::Refused);
}

// A settings file that is there but holds no usable code must not fall back to the default,
// which everybody at the school knows.
TEST_F(AdminCodeTest, SettingsWithoutAUsableCodeRefuseEvenTheDefault) {
  // 64 hex digits is the length of a bare SHA-256 value; the rows below miss a usable value by one
  // character too few or too many, one wrong digit, or one bad field of the salted form.
  const QByteArray key(64, 'a');
  // The rows hold an empty file, a file without the section, a section without the key, an empty
  // value, a plain-text code, and salted forms with a short or non-hex hash, a bad or empty salt,
  // too few or too many rounds, or another algorithm; 999 rounds is refused while the 1000 above
  // is taken.
  const QByteArray rows[] = {
      "",
      "[7A]\r\nHastRod=50\r\n",
      "[Adgang]\r\nAndet=1\r\n",
      "[Adgang]\r\nKode=\r\n",
      "[Adgang]\r\nKode=TASTEBORDSKUNST\r\n",
      "[Adgang]\r\nKode=" + key.left(63) + "\r\n",
      "[Adgang]\r\nKode=" + key + "0\r\n",
      "[Adgang]\r\nKode=" + key.left(63) + "g\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha256$60000$00112233$" + key.left(62) + "\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha256$60000$00112233$" + key.left(62) + "zz\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha256$60000$0011223x$" + key + "\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha256$60000$$" + key + "\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha256$999$00112233$" + key + "\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha256$99999999999$00112233$" + key + "\r\n",
      "[Adgang]\r\nKode=pbkdf2-sha1$60000$00112233$" + key + "\r\n",
  };
  for (const QByteArray& bytes : rows) {
    SCOPED_TRACE(bytes.toStdString());
    // Each row overwrites the whole file before the default is tried.
    writeSettings(bytes);
    EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNST")), AdminCodeCheck::SettingsUnusable);
  }
  // The message names the file by its native path.
  EXPECT_TRUE(adminSettingsUnusableMessage(folder).contains(QDir::toNativeSeparators(settings)));
}

// An older version kept a bare SHA-256 of the upper-case code. It still opens with the right code,
// and from then on the file holds the salted form; a wrong code changes nothing.
TEST_F(AdminCodeTest, TheOlderUnsaltedFormOpensOnceAndIsRewrittenSalted) {
  const QByteArray old =
      "[7A]\r\nHastRod=50\r\n\r\n[Adgang]\r\n"
      "Kode=b72e5d1855d76da9cd883872dc35a1b5338a76cb504c84b7d6460a8fa9df3766\r\n";
  writeSettings(old);
  // A wrong code leaves the old file unchanged byte for byte.
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNS")), AdminCodeCheck::Refused);
  EXPECT_EQ(readWholeFile(settings).value(), old);

  // The entry in lower case still opens, because the old value was taken over the code in upper
  // case.
  EXPECT_EQ(check(QStringLiteral("tastebordskunst")), AdminCodeCheck::Accepted);
  const QByteArray rewritten = readWholeFile(settings).value();
  EXPECT_TRUE(rewritten.contains("Kode=pbkdf2-sha256$")) << rewritten.toStdString();
  // The other class section survives the rewrite, and the old value is gone.
  EXPECT_TRUE(rewritten.contains("[7A]\r\nHastRod=50\r\n")) << rewritten.toStdString();
  EXPECT_FALSE(rewritten.contains("b72e5d18"));
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNST")), AdminCodeCheck::Accepted);
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNS")), AdminCodeCheck::Refused);
}

TEST_F(AdminCodeTest, SomethingElseInTheFilesPlaceRefusesEvenTheDefault) {
  // A folder at the settings path makes both checking and setting fail.
  ASSERT_TRUE(QDir().mkpath(settings));
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNST")), AdminCodeCheck::SettingsUnusable);
  EXPECT_FALSE(setAdminCode(folder, QStringLiteral("ny")));
  ASSERT_TRUE(QDir().rmdir(settings));

  // A link to a file that is gone is no proof that the file was never there.
  ASSERT_TRUE(QFile::link(folder + QStringLiteral("gone.ini"), settings));
  EXPECT_EQ(check(QStringLiteral("TASTEBORDSKUNST")), AdminCodeCheck::SettingsUnusable);
}

TEST_F(AdminCodeTest, SettingTheCodeKeepsTheRestOfTheFile) {
  // A comment line, a section name in upper case with a second key, and a section named in
  // Windows-1252 bytes surround the old code.
  writeSettings(
      "; Klassernes gr\xe6nser\r\n[7A]\r\nHastRod=50\r\n\r\n[ADGANG]\r\nKode=gammel\r\n"
      "Note=behold\r\n\r\n[\xc6\xd8]\r\nFejlGul=15\r\n");
  QString error;
  ASSERT_TRUE(setAdminCode(folder, QStringLiteral("Ny kode"), &error)) << error.toStdString();

  const QByteArray bytes = readWholeFile(settings).value();
  for (const QByteArray& kept :
       {QByteArray("; Klassernes gr\xe6nser\r\n"), QByteArray("[7A]\r\nHastRod=50\r\n"),
        QByteArray("[ADGANG]\r\nKode=pbkdf2-sha256$"), QByteArray("\r\nNote=behold\r\n"),
        QByteArray("[\xc6\xd8]\r\nFejlGul=15\r\n")}) {
    EXPECT_TRUE(bytes.contains(kept)) << kept.toStdString() << "\n" << bytes.toStdString();
  }
  // The value is replaced where it stood, so exactly one Kode line remains.
  EXPECT_EQ(bytes.count("Kode="), 1);
  EXPECT_FALSE(bytes.contains("gammel"));
  EXPECT_EQ(check(QStringLiteral("ny KODE")), AdminCodeCheck::Accepted);
}

TEST_F(AdminCodeTest, CodesTheProgramsCannotTakeAreNotSet) {
  // Each row pairs a code with the message that both adminCodeProblem and setAdminCode give for
  // it; a refused code writes no file.
  const struct {
    QString code;
    QString problem;
  } rows[] = {
      {QString(), QStringLiteral("Administratorkoden må ikke være blank")},
      {QStringLiteral("   "), QStringLiteral("Administratorkoden må ikke være blank")},
      {QStringLiteral("kodeŁ"), QStringLiteral("Administratorkoden må ikke indeholde tegnet "
                                               "\"Ł\" (U+0141) - vælg et andet tegn")},
      {QString(21, u'x'), QStringLiteral("Administratorkoden må højst være på 20 tegn")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code.toStdString());
    EXPECT_EQ(adminCodeProblem(row.code), row.problem);
    QString error;
    EXPECT_FALSE(setAdminCode(folder, row.code, &error));
    EXPECT_EQ(error, row.problem);
    EXPECT_FALSE(QFileInfo::exists(settings));
  }
  // The limit counts characters, not bytes, so twenty æ pass.
  EXPECT_EQ(adminCodeProblem(QString(20, u'æ')), std::nullopt);
}

TEST(AdminCodeHash, EverySaltIsNewAndEveryHashMatchesItsCode) {
  const QString first = makeAdminCodeHash(QStringLiteral("Skole"), 1000);
  const QString second = makeAdminCodeHash(QStringLiteral("Skole"), 1000);
  // Two hashes of the same code differ, so each carries a new salt; both still match the code in
  // lower case and refuse a longer one.
  EXPECT_NE(first, second);
  for (const QString& hash : {first, second}) {
    EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$1000$"))) << hash.toStdString();
    EXPECT_TRUE(matchesAdminCodeHash(QStringLiteral("skole"), hash));
    EXPECT_FALSE(matchesAdminCodeHash(QStringLiteral("skoler"), hash));
  }
}

TEST(AdminCodeHash, Pbkdf2Sha256KnownAnswers) {
  // RFC 7914, section 11 (its first 32 bytes); the 4096-round value as Python's
  // hashlib.pbkdf2_hmac gives it.
  EXPECT_EQ(pbkdf2Sha256("passwd", "salt", 1).toHex(),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
  EXPECT_EQ(pbkdf2Sha256("password", "salt", 4096).toHex(),
            "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

}  // namespace
}  // namespace fd
