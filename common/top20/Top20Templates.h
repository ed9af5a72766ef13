// The six list files of a top-20 folder, their ".tom" templates in the program folder, and the
// creation of missing lists.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace fd {

inline constexpr QStringView kTutorListName = u"Top20.dat";
inline constexpr QStringView kGameListName = u"Tumle20.dat";

inline constexpr std::array<QStringView, 6> kTop20ListNames = {kTutorListName,  u"Bane20-0.dat",
                                                               u"Bane20-1.dat", u"Bane20-2.dat",
                                                               u"Bane20-3.dat", kGameListName};

// "Top20.dat" -> "Top20.tom".
QString top20TemplateName(QStringView listName);

// Creates an empty list (the header alone) at `path` unless a file of that name exists in any
// letter case. The file appears whole or not at all and an existing one is never overwritten.
// False only when the file was missing and could not be made.
bool createEmptyListFile(const QString& path);

// For each of the six lists that `targetFolder` lacks (in any letter case), copies its template
// from `programFolder`. Existing files are never overwritten; a copy that fails is skipped.
void copyListTemplates(const QString& programFolder, const QString& targetFolder);

}  // namespace fd
