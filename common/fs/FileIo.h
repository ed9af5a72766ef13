// Whole-file reads and atomic whole-file writes of the data files on a share every pupil may
// write to. A read takes only a regular file of a plausible size, so a pipe, a device, a folder
// or a huge file in a data file's place is refused at once instead of hanging the program or
// exhausting its memory. A save leaves the old file or the new one, replaces a link in the
// file's place instead of writing through it, and makes the file readable by its owner and
// group only.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace fd {

// The most each kind of file may hold to be read at all. Real files are far smaller; a file
// beyond its cap is not one of ours, whatever its name.
// A pupil's result tables, key tally and confusion counts (2904, 296 and 5480 bytes). A file of
// a slightly wrong size is still read, so its reader can call it damaged.
inline constexpr qint64 kMaxRecordFileBytes = 64 * 1024;
// A pupil's settings file: a few hundred bytes of text.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;
// A top-20 list or its template: 21 records of 72 bytes as we write them; room for the longer
// lists other programs may leave.
inline constexpr qint64 kMaxListFileBytes = 1024 * 1024;
// TASTO.INI, TastoTools.ini (a section per class) and Proeve.ini.
inline constexpr qint64 kMaxIniFileBytes = 1024 * 1024;
// The exercise texts and the game's word list, tens of kilobytes as installed.
inline constexpr qint64 kMaxTextFileBytes = 4 * 1024 * 1024;
// Any other file.
inline constexpr qint64 kDefaultMaxFileBytes = 16 * 1024 * 1024;

// The whole file, read at once and closed; std::nullopt when it does not exist, is not a regular
// file (a folder, a pipe, a device, also behind a link), holds more than `maxBytes` or cannot be
// read. Then `problem` (when given) says which in Danish, naming the file. A file that another
// program is replacing at that moment (and that a share client shows as missing meanwhile) is
// waited for.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes = kDefaultMaxFileBytes,
                                        QString* problem = nullptr);

// As readWholeFile, but while `whole` says the bytes are not a whole file of their kind, they are
// read again after a short pause (a little over a second in all) before they are handed out as they
// are: a share client that keeps a file's size for a moment can give the new contents cut at the
// old size just after another PC replaced the file.
std::optional<QByteArray> readWholeFileSettled(const QString& path, qint64 maxBytes,
                                               const std::function<bool(const QByteArray&)>& whole,
                                               QString* problem = nullptr);

// Who may read a file the programs write: the owner and the group (data files), or every account
// (the configuration file, which holds no secret and which every pupil's program reads).
enum class FileAccess { Group, Everyone };

// Writes a temporary file beside `path` (synced to the disk) and renames it over `path`; a link
// in that place is replaced, its target left alone. On failure the old file is untouched and
// `error` (when given) says why. A replace that a share refuses for a moment (another PC has the
// file open) is tried again. Temporary files that killed writers left in the folder over a
// minute ago are removed first.
bool writeFileAtomically(const QString& path, QByteArrayView data, QString* error = nullptr,
                         FileAccess access = FileAccess::Group);

// Writes `data` as the new file `path`, whole, unless something of that name exists (a link that
// leads to no file is replaced). False when it exists or cannot be written.
bool writeNewFile(const QString& path, QByteArrayView data);

// Creates folder + name with `data` unless a file of that name exists in any letter case: it is
// written beside the target and renamed into place without replacing anything, so it appears
// whole or not at all, and an existing file is never replaced. A link in the name's place that
// leads to no file is replaced, never followed. True when the file exists afterwards, made by this
// call or by someone else at the same moment.
bool createFileExclusively(const QString& folder, const QString& name, QByteArrayView data);

// Removes a file; a removal that a share refuses for a moment (another PC has the file open) is
// tried again. True when the file is gone.
bool removeFile(const QString& path);

// Renames a file or folder unless something of the new name exists; a refusal of the moment is
// tried again. False with errno EEXIST (or ENOTEMPTY) when the new name is taken.
bool renameWithoutReplacing(const QString& from, const QString& to);

// Removes what killed programs left in `folder` over a minute ago: temporary files, and lock
// folders made ready or moved aside. Once per folder and run (the first save in a folder does it
// too).
void clearAbandonedTemporaries(const QString& folder);

// Writes all of `data` to the open file descriptor `fd`, going on after an interrupted write.
// False on the first failure.
bool writeAll(int fd, QByteArrayView data);

// Creates one folder (its parent must exist) for the owner and group only, as the data files,
// keeping the set-group-ID bit it takes from its parent. True when it exists afterwards.
bool createDataFolder(const QString& path);

}  // namespace fd
