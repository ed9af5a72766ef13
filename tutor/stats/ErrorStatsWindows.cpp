#include "tutor/stats/ErrorStatsWindows.h"

#include <QPushButton>

#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "tutor/stats/ErrorGrids.h"

namespace fd {

ErrorStatsWindows::ErrorStatsWindows(const PupilTables& tables, Prompter& prompter,
                                     bool fallbackFont, QWidget* parent)
    : tables_(tables), prompter_(prompter) {
  FormFejlOversigt = new TFormFejlOversigt(fallbackFont, parent);
  FormFejlDetaljer = new TFormFejlDetaljer(fallbackFont, parent);
  FormFejlTyperSum = new TFormFejlTyperSum(fallbackFont, parent);
  FormFejlProcent = new TFormFejlProcent(fallbackFont, parent);
  FormGraf = new TFormGraf(parent);
  windows_ = {FormFejlOversigt, FormFejlDetaljer, FormFejlTyperSum, FormFejlProcent, FormGraf};

  connect(FormFejlTyperSum, &TFormFejlTyperSum::keyTyped, this,
          [this](QChar key) { detailsKey_ = key; });
  connect(FormFejlTyperSum, &TFormFejlTyperSum::detailsRequested, this,
          &ErrorStatsWindows::showDetails);
  connect(FormFejlTyperSum, &TFormFejlTyperSum::graphRequested, this,
          [this] { showGraph(GraphMode::Sum); });
  connect(FormFejlTyperSum, &TFormFejlTyperSum::percentagesRequested, this,
          &ErrorStatsWindows::showPercentages);
  connect(FormFejlDetaljer, &TFormFejlDetaljer::graphRequested, this,
          [this] { showGraph(GraphMode::Detalje); });
  connect(FormFejlProcent, &TFormFejlProcent::graphRequested, this,
          [this] { showGraph(GraphMode::Procent); });
  // The details go back to the totals' OK button however they close, the percentages through
  // their own OK; the graph in showGraph().
  connect(FormFejlDetaljer, &QDialog::finished, this, &ErrorStatsWindows::backToTotals);
  connect(FormFejlProcent->BitBtnOK, &QPushButton::clicked, this, &ErrorStatsWindows::backToTotals);
}

ErrorStatsWindows::~ErrorStatsWindows() {
  for (const QPointer<QWidget>& window : windows_) {
    delete window.data();
  }
}

void ErrorStatsWindows::showOverview(const ErrorTypeFlags& flags) {
  FormFejlOversigt->fill(errorOverview(flags));
  FormFejlOversigt->exec();
}

void ErrorStatsWindows::showTotals() {
  FormFejlTyperSum->fill(errorTotals(tables_.keyTally));
  FormFejlTyperSum->exec();
}

void ErrorStatsWindows::showDetails(QChar key) {
  detailsKey_ = key;
  const std::optional<KeyDetailsTexts> texts = keyDetailsTexts(key);
  const std::optional<GridTexts> counts = keyDetails(tables_.confusion, key);
  if (!texts || !counts) {
    prompter_.message(noDetailsMessage(), noDetailsCaption(), PromptIcon::None);
    return;
  }
  FormFejlDetaljer->fill(*texts, *counts);
  FormFejlDetaljer->exec();
}

void ErrorStatsWindows::showPercentages() {
  FormFejlProcent->fill(errorPercentages(tables_.keyTally));
  FormFejlProcent->exec();
}

void ErrorStatsWindows::showGraph(GraphMode mode) {
  graphMode_ = mode;
  std::optional<ErrorGraphPicture> picture;
  switch (mode) {
    case GraphMode::Sum:
      picture = sumGraph(tables_.keyTally);
      break;
    case GraphMode::Procent:
      picture = percentGraph(tables_.keyTally);
      break;
    case GraphMode::Detalje:
      picture = detailGraph(tables_.confusion, detailsKey_);
      break;
  }
  if (!picture) {
    prompter_.message(noDetailsMessage(), noDetailsCaption(), PromptIcon::None);
    return;
  }
  FormGraf->fill(*picture);
  FormGraf->exec();
  // However the graph was closed (a click on OK, any key on it), the keyboard must not stay on
  // the link that opened it, where Enter opens the graph again and a letter opens no details:
  // the totals' OK takes the focus, and so does the OK of the window the graph came from.
  backToTotals();
  switch (mode) {
    case GraphMode::Sum:
      break;
    case GraphMode::Procent:
      FormFejlProcent->BitBtnOK->setFocus();
      break;
    case GraphMode::Detalje:
      FormFejlDetaljer->BitBtnOK->setFocus();
      break;
  }
}

void ErrorStatsWindows::backToTotals() {
  FormFejlTyperSum->BitBtnOK->setFocus();
}

}  // namespace fd
