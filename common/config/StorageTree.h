// Creating the folders of the statistics and top-20 trees.
#pragma once

#include <QString>

namespace fd {

class Prompter;

inline constexpr char kFolderNotCreated[] = "Mappen kunne ikke laves";

// One folder level: a doubled trailing separator is reduced, an existing folder is left alone.
// Returns whether the folder exists afterwards; callers that ignore failure may drop it.
bool createFolderLevel(const QString& path);

// Every missing level of `path`, at most six below the drive root or the network server; a
// deeper path gets the information "Der kan maksimalt laves 6 niveauer" and is made six deep.
void createFolderPath(const QString& path, Prompter& prompter);

// The class folder in a root, with the spelling of an existing folder of that name in any case.
QString classFolder(const QString& root, const QString& className);

// The class statistics folder and the class top-20 folder, one level each, then the list
// templates copied into the top-20 folder. False when a folder could not be made.
bool createClassFolders(const QString& statisticsRoot, const QString& top20Root,
                        const QString& className, const QString& programFolder);

}  // namespace fd
