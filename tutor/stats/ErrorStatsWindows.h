// The error-statistics windows of the tutor, created once and wired together: the overview of
// the exercise just written, the totals per key with the key details, the percentages and the
// graph. They read the signed-in pupil's tables afresh at every showing.
#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>

#include "tutor/stats/ErrorGraph.h"
#include "tutor/stats/TFormFejlDetaljer.h"
#include "tutor/stats/TFormFejlOversigt.h"
#include "tutor/stats/TFormFejlProcent.h"
#include "tutor/stats/TFormFejlTyperSum.h"
#include "tutor/stats/TFormGraf.h"

class QWidget;

namespace fd {

class ErrorTypeFlags;
class Prompter;
struct PupilTables;

// The main window keeps one of these for the whole run:
//   errorStats = std::make_unique<ErrorStatsWindows>(tables_, prompter_, fallbackFont_, this);
//   result dialogs' detailsRequested -> errorStats->showOverview(engine.errorTypeFlags());
//   "&Fejltyper" and zIconColBtn1 (a pupil signed in) -> errorStats->showTotals();
// From the totals window the pupil reaches the rest: a typed letter, ",", "-" or "." and the
// "Space" and "Enter" labels open the key details, "Vis fejlprocent" the percentages, and
// "Vis graf..." (totals, details) or "Vis graf" (percentages) the graph in the matching mode.
// Closing the details (OK or Esc), the percentages with OK, or the graph in any way puts the
// focus back on the totals window's OK button; after the graph, the details or percentages it
// was opened from have the focus on their OK button too.
class ErrorStatsWindows : public QObject {
  Q_OBJECT

 public:
  // `tables` are the main window's live tables; they must outlive this object. The windows
  // are dialogs of `parent` and are deleted with this object. With `fallbackFont` the overview,
  // details, totals and percentage windows use "MS Sans Serif".
  ErrorStatsWindows(const PupilTables& tables, Prompter& prompter, bool fallbackFont,
                    QWidget* parent = nullptr);
  ~ErrorStatsWindows() override;

  // Modal: the overview of one exercise's errors.
  void showOverview(const ErrorTypeFlags& flags);
  // Modal: the totals per key; from there the other windows.
  void showTotals();
  // Modal: how often each key was typed in place of `key` (a small letter, "æ", "ø", "å", ",",
  // "-", ".", space or kEnterKey). Any other key gives the message "Ingen Detaljer til dette
  // bogstav." (" Hov ") and no window.
  void showDetails(QChar key);
  // Modal: the error percentage per key.
  void showPercentages();
  // Modal: the graph in `mode`; "Detalje" shows the details key. A details key without details
  // gives the message above and no window.
  void showGraph(GraphMode mode);

  // The last key typed in the totals window or whose details were opened.
  QChar detailsKey() const { return detailsKey_; }
  // The mode the graph was last opened in.
  GraphMode graphMode() const { return graphMode_; }

  TFormFejlOversigt* FormFejlOversigt;
  TFormFejlDetaljer* FormFejlDetaljer;
  TFormFejlTyperSum* FormFejlTyperSum;
  TFormFejlProcent* FormFejlProcent;
  TFormGraf* FormGraf;

 private:
  void backToTotals();

  const PupilTables& tables_;
  Prompter& prompter_;
  QList<QPointer<QWidget>> windows_;
  QChar detailsKey_;
  GraphMode graphMode_ = GraphMode::Sum;
};

}  // namespace fd
