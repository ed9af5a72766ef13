/*
 * The About dialog: the emblem scaled to 320 x 200, a short description, the version text and an
 * OK button in one column. The dialog is meant to be run with exec(). LbVersion and OKButton are
 * public and carry object names, so other code can reach them by pointer or by name.
 */
#include "tutor/mainwindow/TAboutBox.h"

#include <QVBoxLayout>

#include "common/widgets/Artwork.h"
#include "tutor/mainwindow/MainWindowRules.h"

namespace fd {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Fingerdans"));
  setToolTip(QStringLiteral("Oplysninger om Fingerdans"));
  auto* picture = new QLabel(this);
  picture->setPixmap(emblem(QSize(320, 200)));
  auto* about = new QLabel(QStringLiteral("Fingerdans lærer dig at skrive med alle ti fingre.\n"
                                          "Et program til skolens elever og lærere."),
                           this);
  about->setAlignment(Qt::AlignCenter);
  // The same version text is shown by the main window's dot-matrix label.
  LbVersion = new QLabel(QString::fromUtf16(mainwindow::kVersionText), this);
  LbVersion->setObjectName(QStringLiteral("LbVersion"));
  LbVersion->setToolTip(QStringLiteral("Aktuelle version"));
  LbVersion->setAlignment(Qt::AlignCenter);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // As the default button, OK is pressed by Enter, which accepts and closes the dialog.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture, 0, Qt::AlignCenter);
  layout->addWidget(about);
  layout->addWidget(LbVersion);
  layout->addWidget(OKButton, 0, Qt::AlignCenter);
}

}  // namespace fd
