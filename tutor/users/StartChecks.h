// The checks the tutor makes on every start, before anybody signs in: the configuration, the
// class list, the emergency class "XXX", the reachability of both trees and the files of an
// older version left in the statistics root.
#pragma once

#include <QString>
#include <QStringList>

namespace fd {

class Prompter;
class TutorSession;

inline constexpr char kEmergencyClass[] = "XXX";

// Runs the checks in their fixed order. With a configuration file: reads it (one that cannot be
// read, or whose STATISTIK= or HIGHSCORE= line is no usable root, ends the program with a
// message naming the file and the line, before anything is written), fills the class
// list (making "XXX" when there are no classes and pupils may not create them), and offers to
// create a missing statistics folder or top-20 tree; "Nej" ends the program (ProgramEnd), so
// does a missing game list. The search for old pupil files runs in any case: in the statistics
// root as read, or in the program folder on the first run.
void runStartChecks(TutorSession& session, Prompter& prompter);

// The "*.fjl" entries directly in `folder` (files, and folders whose own name matches).
QStringList oldVersionEntries(const QString& folder);

}  // namespace fd
