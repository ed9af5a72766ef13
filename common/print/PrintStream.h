// A print as a list of text-stream operations (font, size, bold, text, end of line).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace fd {

struct PrintOp {
  enum Kind { Font, Size, Bold, Text, EndLine };
  Kind kind = Text;
  QString text;  // the family for Font, the text for Text (may hold "\t")
  int size = 0;  // points, for Size
  bool bold = false;

  friend bool operator==(const PrintOp&, const PrintOp&) = default;
};

// Style changes apply to the text written after them, on the same line and the lines that follow.
class PrintStream {
 public:
  PrintStream& font(const QString& family);
  PrintStream& size(int points);
  PrintStream& bold(bool on);
  PrintStream& text(const QString& text);
  PrintStream& endLine();

  const QList<PrintOp>& ops() const { return ops_; }
  bool isEmpty() const { return ops_.isEmpty(); }

 private:
  QList<PrintOp> ops_;
};

// The printed text, one entry per end of line, tabs kept. Text written after the last end of
// line forms one more entry.
QStringList plainLines(const PrintStream& stream);

}  // namespace fd
