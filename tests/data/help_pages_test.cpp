// The help pages hang together: every link leads to a page (and to a place on it) that exists,
// and every picture they show is installed with them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace fd::datatest {
namespace {

const QString kHelpRoot = QStringLiteral(FINGERDANS_SOURCE_DIR "/data/help");

QString readPage(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The places a page can be opened at: id="..." on any element, and the old <a name="...">.
bool hasAnchor(const QString& page, const QString& anchor) {
  const QRegularExpression target(
      QStringLiteral("\\b(id|name)\\s*=\\s*[\"']%1[\"']").arg(QRegularExpression::escape(anchor)));
  return target.match(page).hasMatch();
}

TEST(HelpPages, LinksAndPicturesResolve) {
  QStringList pages;
  QDirIterator it(kHelpRoot, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    pages << it.next();
  }
  ASSERT_FALSE(pages.isEmpty()) << "no help pages under " << kHelpRoot.toStdString();

  const QRegularExpression reference(QStringLiteral("\\b(href|src)\\s*=\\s*[\"']([^\"']*)[\"']"),
                                     QRegularExpression::CaseInsensitiveOption);
  for (const QString& path : pages) {
    const QString page = readPage(path);
    const QDir folder = QFileInfo(path).dir();
    const std::string where = QDir(kHelpRoot).relativeFilePath(path).toStdString();
    ASSERT_FALSE(page.isEmpty()) << where;
    for (auto match = reference.globalMatch(page); match.hasNext();) {
      const QRegularExpressionMatch m = match.next();
      const QUrl url(m.captured(2));
      const std::string link = m.captured(0).toStdString();
      // The help window shows pages of the program folder and opens nothing outside it.
      if (!url.scheme().isEmpty() || url.isEmpty()) {
        ADD_FAILURE() << where << ": " << link << " does not lead to an installed file";
        continue;
      }
      const QString targetPath = url.path().isEmpty() ? path : folder.absoluteFilePath(url.path());
      if (!QFileInfo::exists(targetPath)) {
        ADD_FAILURE() << where << ": " << link << " leads to a missing file";
        continue;
      }
      if (url.hasFragment()) {
        EXPECT_TRUE(hasAnchor(readPage(targetPath), url.fragment()))
            << where << ": " << link << " names a place the page does not have";
      }
    }
  }
}

}  // namespace
}  // namespace fd::datatest
