// File and folder names are matched without regard to letter case, as on the school's Windows
// shares; new entries keep the spelling the program gives them.
#pragma once

#include <QString>
#include <QStringList>

namespace fd {

// `folder` ends with a separator. The existing entry of `folder` whose name equals `name` without
// regard to case (the exact spelling wins when both exist), else folder + name as given.
QString resolveEntry(const QString& folder, const QString& name);

// True when `folder` has a file (not a folder) of that name in any letter case.
bool fileExistsAnyCase(const QString& folder, const QString& name);
// The path of that file, found as above; empty when there is none. One look when the file has
// the exact spelling.
QString existingFile(const QString& folder, const QString& name);
bool folderExistsAnyCase(const QString& folder, const QString& name);

// The name a folder listing gave, as the programs write it. Some share clients list characters of
// a name escaped, "%40" for "@" ("Anna%407A.Fjl"); a pupil's and a class's names never hold "%",
// so in the name of a pupil's file (or of its temporary file) a "%" with two hex digits after it
// is such an escape and is undone. Every other name stays as listed.
QString listedName(const QString& entry);

// Names of the files in `folder` whose extension is `suffix` (e.g. "fjl") in any case, sorted.
QStringList filesWithSuffix(const QString& folder, const QString& suffix);

}  // namespace fd
