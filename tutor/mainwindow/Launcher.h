// Starting the companion programs: their command lines, built exactly, and a detached start in
// the program folder without a shell.
#pragma once

#include <QString>
#include <QStringList>

#include "common/pupil/SettingsFile.h"

namespace fd::launcher {

// The caption the tutor hands to the games and the top-20 viewer.
inline constexpr char16_t kCaptionText[] = u"Fingerdans";
// The exam program's third argument: who starts it.
inline constexpr char16_t kExamCaller[] = u"Fingerdans";

// With "&&" in the text every "&" is removed and the character after it kept unexamined
// ("A&&B&C" -> "A&BC"); without "&&" the text is unchanged.
QString ampersandStrip(const QString& text);

// "2" for the wave sound, "1" for the system beep, "0" for none.
QString soundDigit(SoundChoice sound);

// "\"caption\" 2 \"name\" \"class\" TASTO.INI"
QString gameLine(const QString& caption, SoundChoice sound, const QString& name,
                 const QString& className, const QString& configFileName);
// "\"name\" \"class\" \"third\" \"folder\""
QString examLine(const QString& name, const QString& className, const QString& third,
                 const QString& statisticsFolder);
// "\"name\" \"score\" \"MainProgram\" \"caption\""
QString viewerLine(const QString& name, qint32 score, const QString& caption);

// "X.exe" is the program file X in the program folder, with this platform's suffix.
QString programFile(const QString& programFolder, const QString& exeName);

// Splits the parameter text by the Windows quoting rules and starts the program detached, in
// the program folder. A failed start is not reported (returns false for tests).
bool start(const QString& programFolder, const QString& exeName, const QString& parameters);

}  // namespace fd::launcher
