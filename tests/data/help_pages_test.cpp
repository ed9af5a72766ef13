// The help pages hang together: every link leads to a page (and to a place on it) that exists,
// every picture they show is installed with them, every page can be found from the contents, and
// every topic a program opens with F1 has its page.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "common/widgets/HelpWindow.h"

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

// The href and src references of a page: the whole attribute and its value.
QList<std::pair<QString, QUrl>> referencesOf(const QString& page) {
  static const QRegularExpression reference(
      QStringLiteral("\\b(href|src)\\s*=\\s*[\"']([^\"']*)[\"']"),
      QRegularExpression::CaseInsensitiveOption);
  QList<std::pair<QString, QUrl>> references;
  for (auto match = reference.globalMatch(page); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    references.append({m.captured(0), QUrl(m.captured(2))});
  }
  return references;
}

TEST(HelpPages, LinksAndPicturesResolve) {
  QStringList pages;
  QDirIterator it(kHelpRoot, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    pages << it.next();
  }
  ASSERT_FALSE(pages.isEmpty()) << "no help pages under " << kHelpRoot.toStdString();

  for (const QString& path : pages) {
    const QString page = readPage(path);
    const QDir folder = QFileInfo(path).dir();
    const std::string where = QDir(kHelpRoot).relativeFilePath(path).toStdString();
    ASSERT_FALSE(page.isEmpty()) << where;
    for (const auto& [attribute, url] : referencesOf(page)) {
      const std::string link = attribute.toStdString();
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

// Each folder under data/help is one program's help, opened at its index.html: a page that no
// chain of links reaches from there is lost to the reader.
TEST(HelpPages, EveryPageIsReachableFromTheContents) {
  const QStringList books = QDir(kHelpRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_FALSE(books.isEmpty()) << "no help folders under " << kHelpRoot.toStdString();
  for (const QString& book : books) {
    SCOPED_TRACE(book.toStdString());
    const QDir folder(kHelpRoot + u'/' + book);
    ASSERT_TRUE(folder.exists(QStringLiteral("index.html")));
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toRead{QStringLiteral("index.html")};
    while (!toRead.isEmpty()) {
      for (const auto& [attribute, url] :
           referencesOf(readPage(folder.filePath(toRead.takeFirst())))) {
        const QString target = QDir::cleanPath(url.path());
        if (url.scheme().isEmpty() && target.endsWith(QStringLiteral(".html")) &&
            !reached.contains(target)) {
          reached.insert(target);
          toRead << target;
        }
      }
    }
    for (const QString& page : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
      EXPECT_TRUE(reached.contains(page)) << book.toStdString() << "/" << page.toStdString()
                                          << " cannot be reached from index.html";
    }
  }
}

// F1 in TastoTools opens the page of the tab, dialog or window in hand by these numbers.
TEST(HelpPages, EveryTopicOfTheAdministrationToolHasAPage) {
  struct Topic {
    int number;
    const char* what;
  };
  const Topic topics[] = {
      {900, "main window"},
      {910, "tab Se passwords"},
      {500, "tab Oversigt"},
      {920, "tab Se resultater"},
      {930, "tab Opret brugere"},
      {940, "tab Slet brugere"},
      {950, "tab Flyt brugere"},
      {960, "tab Omdøb"},
      {925, "threshold dialog"},
      {928, "threshold list"},
      {1000, "repair of misplaced data"},
  };
  for (const Topic& topic : topics) {
    const QString path =
        kHelpRoot + QStringLiteral("/tastotools/") + HelpWindow::pageName(topic.number);
    EXPECT_FALSE(readPage(path).isEmpty())
        << "topic " << topic.number << " (" << topic.what << ") has no page " << path.toStdString();
  }
}

}  // namespace
}  // namespace fd::datatest
