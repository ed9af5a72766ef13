/*
 * Shows one class's top-20 list from the file at listPath_ in a fixed-size dialog. refreshList
 * reads the file and refills the list box; it runs at construction, on every showing and from the
 * hidden "Opdater" button, so the view follows the file each time it appears. offerInternet
 * reveals the "Internet" button, whose click only emits internetRequested for the owner to act on.
 * "Ok" and a left click on the dialog's bare area close it with accept().
 */
#include "game/TFormTop20.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

#include "common/top20/Top20File.h"
#include "common/top20/Top20Lines.h"
#include "common/top20/Top20Score.h"
#include "game/GameWidgets.h"

namespace fd::game {
namespace {

// Alone, the 80-pixel Ok button sits at 135; moved to 90 it spans 90 to 170, leaving a 10-pixel
// gap before the Internet button at 180.
constexpr int kOkX = 135;
constexpr int kOkXWithInternet = 90;
// Every row gets this fixed height in pixels, just above the list's 13-pixel font, so rows sit
// closely packed.
constexpr int kLineHeight = 14;

}  // namespace

TFormTop20::TFormTop20(QString listPath, QString className, bool fallbackFont, QWidget* parent)
    : QDialog(parent), listPath_(std::move(listPath)), className_(std::move(className)) {
  setObjectName(QStringLiteral("TFormTop20"));
  setWindowTitle(QStringLiteral(" Bogstavregn - Top 20 "));
  setToolTip(QStringLiteral("Her ses en liste over brugere med flest points"));
  setFixedSize(350, 420);
  setFont(designFont(fallbackFont, 13));

  GrBoxTop20 = new QGroupBox(QStringLiteral(" HITLISTE "), this);
  GrBoxTop20->setObjectName(QStringLiteral("GrBoxTop20"));
  GrBoxTop20->setGeometry(10, 8, 330, 350);
  QFont groupFont = designFont(fallbackFont, 13, true);
  GrBoxTop20->setFont(groupFont);

  ListBoxTop20 = new QListWidget(GrBoxTop20);
  ListBoxTop20->setObjectName(QStringLiteral("ListBoxTop20"));
  ListBoxTop20->setAccessibleName(QStringLiteral("Top 20"));
  ListBoxTop20->setGeometry(10, 24, 310, 316);
  ListBoxTop20->setFocusPolicy(Qt::NoFocus);
  ListBoxTop20->setSelectionMode(QAbstractItemView::NoSelection);
  ListBoxTop20->setUniformItemSizes(true);
  ListBoxTop20->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The TypeWriter hint lets a system without this family still pick a monospaced font, so
  // characters line up in columns from row to row.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPixelSize(13);
  fixed.setBold(false);
  ListBoxTop20->setFont(fixed);

  BtOK = new QPushButton(QStringLiteral("&Ok"), this);
  BtOK->setObjectName(QStringLiteral("BtOK"));
  BtOK->setToolTip(QStringLiteral("Luk dette vindue "));
  BtOK->setGeometry(kOkX, 372, 80, 30);
  BtOK->setDefault(true);

  BitBtnInternet = new QPushButton(QStringLiteral("&Internet"), this);
  BitBtnInternet->setObjectName(QStringLiteral("BitBtnInternet"));
  BitBtnInternet->setToolTip(QStringLiteral("Check om du kan få dit resultat gemt på Internettet"));
  BitBtnInternet->setGeometry(180, 372, 80, 30);
  // With auto-default off, focusing these buttons does not make them the default, so Enter stays
  // with Ok.
  BitBtnInternet->setAutoDefault(false);
  BitBtnInternet->hide();

  BitBtnOpdater = new QPushButton(QStringLiteral("&Opdater"), this);
  BitBtnOpdater->setObjectName(QStringLiteral("BitBtnOpdater"));
  BitBtnOpdater->setToolTip(QStringLiteral("Opdater Hitlisten"));
  BitBtnOpdater->setGeometry(270, 372, 70, 30);
  BitBtnOpdater->setAutoDefault(false);
  BitBtnOpdater->hide();

  connect(BtOK, &QPushButton::clicked, this, &TFormTop20::BtOKClick);
  connect(BitBtnInternet, &QPushButton::clicked, this, &TFormTop20::BitBtnInternetClick);
  connect(BitBtnOpdater, &QPushButton::clicked, this, &TFormTop20::BitBtnOpdaterClick);
  // The first read needs the list box, so it comes only after every widget exists.
  refreshList();
}

void TFormTop20::refreshList() {
  // The title is rebuilt on every refresh and replaces the one set at the top of the constructor.
  setWindowTitle(QStringLiteral("Bogstavregn - Top 20 for klassen ") + className_);
  const Top20ReadOutcome read = readList(listPath_);
  ListBoxTop20->clear();
  // A list that cannot be read shows as an empty list; the game says so at its start and the
  // entry at the end again.
  ListBoxTop20->addItems(top20Lines(read.status == Top20FileStatus::Ok ? read.list : Top20List{}));
  for (int i = 0; i < ListBoxTop20->count(); ++i) {
    // Only the height of the hint matters; the width of 0 leaves the row as wide as the list.
    ListBoxTop20->item(i)->setSizeHint(QSize(0, kLineHeight));
  }
}

void TFormTop20::offerInternet() {
  BitBtnInternet->show();
  // Only x changes: from 135 to 90, so Ok and Internet stand side by side at the same height.
  BtOK->move(kOkXWithInternet, BtOK->y());
}

void TFormTop20::BtOKClick() {
  accept();
}

void TFormTop20::BitBtnInternetClick() {
  Q_EMIT internetRequested();
}

void TFormTop20::BitBtnOpdaterClick() {
  refreshList();
}

// Focus goes to Ok after the refresh, so Enter closes the freshly read list.
void TFormTop20::showEvent(QShowEvent* event) {
  // The list is read each time it comes into view, so it shows the other pupils' latest entries.
  refreshList();
  BtOK->setFocus();
  QDialog::showEvent(event);
}

void TFormTop20::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    accept();
  }
}

}  // namespace fd::game
