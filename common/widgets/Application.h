// What every Fingerdans program does first: the title, Qt's Danish dialog texts.
#pragma once

class QApplication;

namespace fd {

// Sets the application name and loads Qt's Danish catalogue, so standard dialogs and message
// box buttons say Ja, Nej, Annuller. Safe to call once per program.
void setUpApplication(QApplication& app, const char* applicationName);

}  // namespace fd
