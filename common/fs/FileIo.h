// Whole-file reads and atomic whole-file writes: a save leaves the old file or the new one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace fd {

// The whole file in one read; std::nullopt when it does not exist or cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);

// Writes through a temporary file in the same folder and renames it over `path`.
// On failure the old file is untouched and `error` (when given) says why.
bool writeFileAtomically(const QString& path, QByteArrayView data, QString* error = nullptr);

// Creates folder + name with `data` unless a file of that name exists in any letter case: it is
// written beside the target and renamed into place, so it appears whole or not at all, and an
// existing file is never replaced (a rename does not overwrite). True when the file exists
// afterwards, made by this call or by someone else at the same moment.
bool createFileExclusively(const QString& folder, const QString& name, QByteArrayView data);

}  // namespace fd
