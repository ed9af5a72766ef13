// What a network share refuses for a moment, and the short, bounded back-off with which every
// file operation of the programs tries again before it reports a failure. On a share a file that
// another PC has open cannot be removed or replaced, and some clients replace a file by removing
// the old one first, so a reader can find it missing for a moment.
#pragma once

#include <QString>

namespace fd {

// An error a share gives while another program holds the file or replaces it, or while the
// client has lost its server for a moment.
bool isTransientRefusal(int error);

// The pauses between tries: a few milliseconds at first, doubling, about three and a half
// seconds in all.
class ShareBackoff {
 public:
  ShareBackoff() = default;
  // Only the first `pauses` pauses: 8 make a little over a second.
  explicit ShareBackoff(int pauses) : limit_(pauses) {}

  // Sleeps before the next try; false (without sleeping) once the pauses are used up.
  bool pause();

 private:
  int tries_ = 0;
  int limit_ = 1 << 30;
};

// The file permissions every program gives what it makes, whatever the umask: owner and group
// read and write (a school gives its pupils and teachers one group; nobody else reads the pupils'
// passwords), folders likewise and searchable. A new folder keeps the set-group-ID bit it got from
// its parent, so the files made in it take the folder's group.
inline constexpr unsigned kDataFileMode = 0660;
inline constexpr unsigned kDataFolderMode = 0770;
// Files every account must read and that hold no secret (the configuration file).
inline constexpr unsigned kPublicFileMode = 0644;

// Gives the file just made on `fd` the mode `mode`, unless the umask already left it so.
void applyFileMode(int fd, unsigned mode);
// Gives the folder just made at `path` the group's rights, keeping its set-group-ID bit.
void applyFolderMode(const QString& path);

// ".<name>.<16 hex digits>.tmp": the name of a file or folder made beside `name` and renamed into
// place when it is whole; hidden, and recognisable when a killed writer left it.
QString temporaryName(const QString& name);
// True for any such name, and for one made beside `name` when `name` is given.
bool isTemporaryName(const QString& entry, const QString& name = {});

}  // namespace fd
