/*
 * Shows a modal question asking whether the program should switch the screen to 1024 x 768 at
 * start. ask() fills in the recorded resolution, fits the height to the wrapped text at the fixed
 * width of 560, and centres the window on the primary screen. It then waits in exec(): "Ja"
 * accepts, while "Nej" and closing the window reject. A mouse release on the status bar or on its
 * label shows a hint through the Prompter that help is on F1.
 */
#include "tutor/settings/TFormOploesning.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/prompts/Prompter.h"

namespace fd {
namespace {

// Word wrap gives the labels a height that depends on width, which ask() relies on to size the
// dialog.
QLabel* textLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TFormOploesning::TFormOploesning(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("TFormOploesning"));
  setWindowTitle(QStringLiteral("Skærmopløsning ved start af programmet"));
  // A fixed-size dialog with a title, a system menu and a close button, and no minimise or
  // maximise.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setProperty("helpTopic", kHelpTopic);

  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * 1.15);
  setFont(big);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(24, 20, 24, 16);
  body->setSpacing(12);
  layout->addLayout(body);

  auto* design =
      textLabel(QStringLiteral("Fingerdans er designet til skærmopløsningen 1024 x 768 pixels"),
                QStringLiteral("Label1"), this);
  QFont bold = design->font();
  bold.setBold(true);
  design->setFont(bold);
  body->addWidget(design);
  body->addWidget(textLabel(QStringLiteral("Dermed vil programmet fylde hele skærmen ud."),
                            QStringLiteral("Label2"), this));
  // Left empty here; ask() writes the resolution each time, because the recorded size can differ
  // between calls.
  LbNuvaerendeOploesning = textLabel(QString(), QStringLiteral("LbNuvaerendeOploesning"), this);
  body->addWidget(LbNuvaerendeOploesning);
  body->addSpacing(6);
  auto* question = textLabel(
      QStringLiteral(
          "Ønsker du, at programmet automatisk skal starte i skærmopløsningen 1024 x 768?"),
      QStringLiteral("Label3"), this);
  question->setFont(bold);
  body->addWidget(question);
  body->addWidget(
      textLabel(QStringLiteral("Når programmet afsluttes, sættes opløsningen automatisk "
                               "tilbage til det oprindelige."),
                QStringLiteral("Label4"), this));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BitBtnJa = new QPushButton(QStringLiteral("&Ja"), this);
  BitBtnJa->setObjectName(QStringLiteral("BitBtnJa"));
  BitBtnNej = new QPushButton(QStringLiteral("&Nej"), this);
  BitBtnNej->setObjectName(QStringLiteral("BitBtnNej"));
  for (QPushButton* b : {BitBtnJa, BitBtnNej}) {
    b->setMinimumSize(110, 34);
    buttons->addWidget(b);
  }
  // Enter declines, so a hurried key press never switches the screen.
  BitBtnNej->setDefault(true);
  buttons->addStretch(1);
  body->addSpacing(6);
  body->addLayout(buttons);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setStyleSheet(
      QStringLiteral("QStatusBar { border-top: 1px solid palette(mid); }"
                     "QStatusBar QLabel { padding: 2px 8px; }"));
  auto* help = new QLabel(QStringLiteral("F1 = Hjælp"), StatusBar1);
  StatusBar1->addWidget(help);
  StatusBar1->setAccessibleName(QStringLiteral("F1 = Hjælp"));
  // The filter is installed on both the bar and its label, so a click on either reaches
  // eventFilter().
  StatusBar1->installEventFilter(this);
  help->installEventFilter(this);
  layout->addWidget(StatusBar1);

  connect(BitBtnJa, &QPushButton::clicked, this, &TFormOploesning::BitBtnJaClick);
  connect(BitBtnNej, &QPushButton::clicked, this, &TFormOploesning::BitBtnNejClick);
  setFixedWidth(560);
}

bool TFormOploesning::ask(QSize recordedScreen) {
  LbNuvaerendeOploesning->setText(QStringLiteral("Nuværende skærmopløsning: %1 x %2")
                                      .arg(recordedScreen.width())
                                      .arg(recordedScreen.height()));
  // Recomputed on every call because the resolution text may wrap differently; the height comes
  // from the layout at the fixed width.
  setFixedHeight(layout()->totalHeightForWidth(width()));
  // With no primary screen the dialog keeps its position.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // Blocks until an answer arrives; closing the window counts as rejected and gives false.
  return exec() == QDialog::Accepted;
}

void TFormOploesning::BitBtnJaClick() {
  accept();
}

void TFormOploesning::BitBtnNejClick() {
  reject();
}

void TFormOploesning::StatusBar1Click() {
  prompter_.message(QStringLiteral("Tast på funktionstasten F1"),
                    QString::fromLatin1(kProgramTitle), PromptIcon::Information);
}

bool TFormOploesning::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    StatusBar1Click();
    // Consumes the release, so only the two filtered status-bar objects can end up here.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace fd
