/*
 * Shows a class's pupils so that one can be picked. OK, a double-click, Enter, Return or space
 * report the pupil through userChosen. Esc, "Luk" and reject hide the dialog and emit cancelled,
 * while closing the window emits closedOtherwise. The session holds the last entry taken from the
 * list, and userChosen reports that entry, so a choice without a marked row still names a pupil.
 * Typing "?" in the list, or clicking the grey "?" label, emits the two admin signals.
 */
#include "tutor/users/TFormBrugere.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"
#include "tutor/users/TutorSession.h"

namespace fd {

TFormBrugere::TFormBrugere(TutorSession& session, const QList<PupilListEntry>& pupils,
                           QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TFormBrugere"));
  setWindowTitle(QStringLiteral("Oversigt over brugere"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setHint(this, QStringLiteral("Marker en bruger ..."));
  setHelpContext(this, 160);
  useReadableFont(this);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  setHint(ListBox1, QStringLiteral("Marker en bruger og tast på OK"),
          QStringLiteral("Brugere i klassen"));
  ListBox1->setMinimumSize(380, 300);
  useFieldFont(ListBox1, 14);
  // Each pupil added is also stored as the session's last entry, so after the loop the session
  // holds the final pupil. That pupil is reported when OK is pressed with no row marked. An empty
  // list leaves the session as it was.
  for (const PupilListEntry& pupil : pupils) {
    ListBox1->addItem(pupil.line());
    session_.setLastListEntry(pupil.name, pupil.className);
  }

  BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  setHint(BitBtnOK, QStringLiteral("Vælg den markerede bruger..."));
  BitBtnLuk = new QPushButton(QStringLiteral("&Luk"), this);
  BitBtnLuk->setObjectName(QStringLiteral("BitBtnLuk"));
  setHint(BitBtnLuk, QStringLiteral("Luk denne dialogboks ..."));
  LbPassword = new QLabel(QStringLiteral("?"), this);
  LbPassword->setObjectName(QStringLiteral("LbPassword"));
  LbPassword->setAccessibleName(QStringLiteral("?"));
  LbPassword->setStyleSheet(QStringLiteral("color: grey;"));
  QFont small = LbPassword->font();
  small.setPointSize(8);
  LbPassword->setFont(small);
  // The filter turns a mouse release on this label into adminToolRequested.
  LbPassword->installEventFilter(this);

  makeRoomyButton(BitBtnOK);
  makeRoomyButton(BitBtnLuk);

  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(LbPassword);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnLuk);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ListBox1);
  layout->addLayout(buttons);

  // Keys are filtered before the list handles them, so Enter, space and Esc act on the dialog.
  ListBox1->installEventFilter(this);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormBrugere::BitBtnOKClick);
  connect(BitBtnOK, &QPushButton::clicked, this, &TFormBrugere::BitBtnOKClick);
  connect(BitBtnLuk, &QPushButton::clicked, this, &TFormBrugere::BitBtnLukClick);
  ListBox1->setFocus();
}

void TFormBrugere::BitBtnOKClick() {
  const QList<QListWidgetItem*> marked = ListBox1->selectedItems();
  if (!marked.isEmpty()) {
    // The row's text is parsed back into name and class, then stored in the session.
    const PupilListEntry pupil = parsePupilListLine(marked.first()->text());
    session_.setLastListEntry(pupil.name, pupil.className);
  }
  // The dialog is hidden before the signal, so a receiver can show the sign-in dialog at once.
  // hide() sends no close event, so closedOtherwise is not emitted as well.
  hide();
  Q_EMIT userChosen(session_.lastListName(), session_.lastListClass());
}

void TFormBrugere::BitBtnLukClick() {
  hide();
  Q_EMIT cancelled();
}

// Routed to "Luk", so that QDialog's own Esc handling and any reject() emit cancelled.
void TFormBrugere::reject() {
  BitBtnLukClick();
}

void TFormBrugere::closeEvent(QCloseEvent* event) {
  // Accepted, so the window closes. closedOtherwise tells the receiver that neither OK nor "Luk"
  // was used.
  event->accept();
  Q_EMIT closedOtherwise();
}

bool TFormBrugere::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LbPassword && event->type() == QEvent::MouseButtonRelease) {
    Q_EMIT adminToolRequested();
    return true;
  }
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      // Space is consumed here, so it chooses the pupil instead of only changing the marked row.
      case Qt::Key_Space:
        BitBtnOKClick();
        return true;
      case Qt::Key_Escape:
        BitBtnLukClick();
        return true;
      default:
        // Only "?" is caught. Other keys, such as the arrows, go on to the list.
        if (key->text() == u"?") {
          Q_EMIT adminRequested();
          return true;
        }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace fd
