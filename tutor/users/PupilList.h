// The pupils of a class as the pupil list shows them, and the administrator's list of
// passwords.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace fd {

// Between name and class in a line of the pupil list.
inline constexpr char kPupilListSeparator[] = "  ---->  ";

struct PupilListEntry {
  QString name;
  QString className;
  QString line() const;  // name + "  ---->  " + class
};

// One entry per "*.fjl" file of the folder whose name holds "£", sorted by file name.
QList<PupilListEntry> pupilList(const QString& classFolder);

// The name and class of a line of the list.
PupilListEntry parsePupilListLine(const QString& line);

// "name class --> password" for every "*.fjl" entry holding "£" directly in `folder`; the
// password is read from the pupil's settings file beside it ("-->" ends the line without one).
QStringList passwordListLines(const QString& folder);

}  // namespace fd
