// Creating the folders of the statistics and top-20 trees.
#pragma once

#include <QString>

namespace fd {

class Prompter;

inline constexpr char kFolderNotCreated[] = "Mappen kunne ikke laves";

// One folder level: a doubled trailing separator is reduced, an existing folder is left alone.
// A folder made here is open to its owner and group only (rwxrwx---): the pupils' settings hold
// their passwords, and a school gives the pupils' group its access.
// Returns whether the folder exists afterwards; callers that ignore failure may drop it.
bool createFolderLevel(const QString& path);

// Every missing level of `path`, at most six at once. The levels that exist, however deep, do
// not count; when more than six are missing, the information "Der kan maksimalt laves 6
// niveauer" is shown and the six below the existing part are made.
void createFolderPath(const QString& path, Prompter& prompter);

// The class folder in a root, with the spelling of an existing folder of that name in any case.
QString classFolder(const QString& root, const QString& className);

// The class statistics folder and the class top-20 folder, one level each, then the list
// templates copied into the top-20 folder. False when a folder could not be made.
bool createClassFolders(const QString& statisticsRoot, const QString& top20Root,
                        const QString& className, const QString& programFolder);

}  // namespace fd
