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

}  // namespace fd
