/*
 * Shows the game's rules in a fixed-size dialog: rulesLines supplies the text, which the
 * constructor joins with newlines into a read-only, non-wrapping text box, with a close button
 * underneath. The dialog closes through accept(), either from the button's slot or from a left
 * click on the dialog's own area outside its child widgets.
 */
#include "game/TFormHelp.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "game/GameWidgets.h"

namespace fd::game {

// Each string is one shown line; trailing spaces stay in the text because the lines are joined as
// they are, never trimmed.
QStringList rulesLines() {
  return {QStringLiteral("Du skal i det hvide felt skrive de ord, som kommer "),
          QStringLiteral("dumpende ned fra toppen af skærmen."),
          QStringLiteral("Ordene skal skrives, før de rammer skrivekassen."),
          QStringLiteral("Du får kun points for de ord, som er skrevet "),
          QStringLiteral("korrekt."),
          QStringLiteral("Du får 1 point for hvert bogstav i ordet + 1 point"),
          QStringLiteral("for at skifte til det næste ord."),
          QStringLiteral("Laver du fejl, får du ingen points."),
          QStringLiteral("Når der er lavet 5 fejl, stopper spillet."),
          QStringLiteral("Spillet stopper altid, når der er gået 5 minutter."),
          QStringLiteral("Hastigheden sættes gradvist op, og der kommer "),
          QStringLiteral("flere og flere ord dumpende."),
          QStringLiteral("I bunden af skærmen kan du se de ord, der er "),
          QStringLiteral("skrevet forkert."),
          QStringLiteral("Opnår du points nok, kommer du på klassens"),
          QStringLiteral("Top20-liste."),
          QStringLiteral("Du kan også komme på Internettes Top20-liste "),
          QStringLiteral("ved at vælge menupunktet 'Top20' og "),
          QStringLiteral("dernæst 'Internettets Top20' - eller ved at"),
          QStringLiteral("taste på knappen <Internet>, hvis du har"),
          QStringLiteral("forbedret dit resultat. så snart du er"),
          QStringLiteral("blevet registreret på din klasses Top20-liste.")};
}

TFormHelp::TFormHelp(bool fallbackFont, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormHelp"));
  setWindowTitle(QStringLiteral("Bogstavregn hjælp"));
  setToolTip(QStringLiteral("Regler for Bogstavregn"));
  setFixedSize(470, 470);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setToolTip(QStringLiteral("Læs mere om reglerne ved at taste på F1 i Fingerdans"));
  Memo1->setAccessibleName(QStringLiteral("Regler for Bogstavregn"));
  Memo1->setFont(designFont(fallbackFont, 15));
  // Without wrapping, the hand-made line breaks are the only ones, and a line wider than the box
  // scrolls sideways instead of reflowing.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setPlainText(rulesLines().join(u'\n'));
  Memo1->setGeometry(12, 12, 446, 400);

  BitBtnLuk = new QPushButton(QStringLiteral("&Luk"), this);
  BitBtnLuk->setObjectName(QStringLiteral("BitBtnLuk"));
  BitBtnLuk->setToolTip(QStringLiteral("Tast for at lukke vinduet"));
  BitBtnLuk->setFont(designFont(fallbackFont, 13));
  BitBtnLuk->setGeometry(195, 426, 80, 30);
  BitBtnLuk->setDefault(true);
  connect(BitBtnLuk, &QPushButton::clicked, this, &TFormHelp::BitBtnLukClick);
  // The button comes before the text box in the tab order and starts with the focus, so Enter
  // closes at once and Tab moves into the rules.
  setTabOrder(BitBtnLuk, Memo1);
  BitBtnLuk->setFocus();
}

void TFormHelp::BitBtnLukClick() {
  accept();
}

// Presses on the text box or the button are taken by those widgets, so only a press on the
// dialog's bare area arrives here; any button other than the left one does nothing.
void TFormHelp::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    accept();
  }
}

}  // namespace fd::game
