/*
 * Each builder call appends one PrintOp and returns the stream for chaining; plainLines keeps only
 * text and ends of line.
 */
#include "common/print/PrintStream.h"

namespace fd {

PrintStream& PrintStream::font(const QString& family) {
  ops_.append(PrintOp{PrintOp::Font, family, 0, false});
  return *this;
}

PrintStream& PrintStream::size(int points) {
  ops_.append(PrintOp{PrintOp::Size, {}, points, false});
  return *this;
}

PrintStream& PrintStream::bold(bool on) {
  ops_.append(PrintOp{PrintOp::Bold, {}, 0, on});
  return *this;
}

PrintStream& PrintStream::text(const QString& text) {
  ops_.append(PrintOp{PrintOp::Text, text, 0, false});
  return *this;
}

PrintStream& PrintStream::endLine() {
  ops_.append(PrintOp{PrintOp::EndLine, {}, 0, false});
  return *this;
}

QStringList plainLines(const PrintStream& stream) {
  QStringList lines;
  QString current;
  // open turns true on non-empty text: text("a").endLine().text("b") gives "a" and "b", while
  // text("a").endLine().text("") gives only "a". Two ends of line in a row give an empty entry.
  bool open = false;
  for (const PrintOp& op : stream.ops()) {
    if (op.kind == PrintOp::Text) {
      current += op.text;
      open = open || !op.text.isEmpty();
    } else if (op.kind == PrintOp::EndLine) {
      lines.append(current);
      current.clear();
      open = false;
    }
  }
  if (open) {
    lines.append(current);
  }
  return lines;
}

}  // namespace fd
