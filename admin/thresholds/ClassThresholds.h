// The threshold values of a class: four whole numbers kept per class in TastoTools.ini in the
// program folder, read with defaults, written, erased and renamed with the class; and the colour
// a result gets against them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace fd::admin {

// Speeds in characters per minute; error limits in tenths of a percent as the file keeps them
// (30 is 3.0 %).
struct ClassThresholds {
  int hastRod = 40;
  int hastGul = 60;
  int fejlRod = 30;
  int fejlGul = 20;

  double fejlRodPercent() const { return fejlRod / 10.0; }
  double fejlGulPercent() const { return fejlGul / 10.0; }
  friend bool operator==(const ClassThresholds&, const ClassThresholds&) = default;
};

enum class ResultColour { Red, Yellow, Green };

// Below `hastRod` red, below `hastGul` yellow, else green.
ResultColour speedColour(double speed, const ClassThresholds& limits);
// `errorPercent` in percent: above fejlRod / 10 red, above fejlGul / 10 yellow, else green.
ResultColour errorColour(double errorPercent, const ClassThresholds& limits);

struct ClassThresholdsRead {
  ClassThresholds values;  // the defaults for whatever is missing or not a number
  bool hasSection = false;
};

// TastoTools.ini of one program folder, found in any letter case. Every write keeps the other
// sections (the administrator code among them) as they are and replaces the file atomically;
// a file that exists but cannot be read is never written over. A write that creates the file
// also stores the default administrator code, which would otherwise stop applying.
class ThresholdsFile {
 public:
  // `programFolder` may end with a separator or not.
  explicit ThresholdsFile(QString programFolder);

  QString path() const;
  bool exists() const;

  // Never fails: a missing or unreadable file, section or key gives the default.
  ClassThresholdsRead read(const QString& className) const;

  // False with a Danish reason naming the file when the file cannot be read or written.
  bool write(const QString& className, const ClassThresholds& values,
             QString* error = nullptr) const;
  // Nothing to do (and true) when the file or the section does not exist.
  bool erase(const QString& className, QString* error = nullptr) const;
  // The old section's values (defaults where missing) move to a section named by the new class
  // in upper case; the old section goes.
  bool rename(const QString& oldClass, const QString& newClass, QString* error = nullptr) const;

  // The file's lines as they stand; std::nullopt when it does not exist or cannot be read.
  std::optional<QStringList> lines() const;

 private:
  QString folder_;
};

}  // namespace fd::admin
