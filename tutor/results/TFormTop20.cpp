/*
 * Shows the class's top-20 list in a modal dialog. The constructor builds the widgets and fills
 * the list once. Each showing then posts a zero-delay call of the hidden update button's slot,
 * which runs the save callback and reads the list file again. Each entry keeps its whole line as
 * item text and also carries place, points, name and rank in item roles, which ColumnDelegate uses
 * to draw aligned columns with medals. A ProgramEnd thrown by the save is stored and the dialog
 * closed; run() throws it again after exec() returns.
 */
#include "tutor/results/TFormTop20.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "common/fs/PathRules.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20Lines.h"
#include "common/top20/Top20Score.h"
#include "common/widgets/DialogSupport.h"
#include "tutor/results/ResultMeters.h"
#include "tutor/results/ResultSave.h"

namespace fd {

QString top20WindowCaption(const QString& className) {
  return QStringLiteral("Øvelser - Top20 for klasse ") + className;
}
namespace {

// The parts of a line, for the columns the list is drawn in.
constexpr int kPlaceRole = Qt::UserRole;
constexpr int kPointsRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kRankRole = Qt::UserRole + 3;  // 0 for the heading
// Room left of the place column for the medal circle drawn in paint().
constexpr int kMedalWidth = 26;
// The heading plus twenty places.
constexpr int kVisibleLines = 21;
// Space above and below the text of a line: the heading and a full list of 20 fit without
// scrolling, and the whole window with its title bar fits a 1024 x 768 screen.
constexpr int kLinePadding = 6;
constexpr int kHelpTopic = 310;
// A name has at most 20 characters (sign-in); its column has room for 20 wide capitals in bold.
constexpr int kNameLength = 20;

// Columns measured in the bold font, so bold and plain rows line up.
struct Columns {
  int place;
  int points;
  int gap;
  // The name starts after the medal, the place, one gap, the points and two more gaps; paint()
  // starts the points column at the place column's right edge plus one gap.
  int nameLeft() const { return kMedalWidth + place + gap + points + 2 * gap; }
};

// Widths come from the widest text of each column, "20. " and "123.456", each plus 4 pixels, and
// the gap is two spaces wide. The font is taken by value, so bolding it leaves the caller's font
// unchanged.
Columns columnsFor(QFont font) {
  font.setBold(true);
  const QFontMetrics fm(font);
  return {fm.horizontalAdvance(QStringLiteral("20. ")) + 4,
          fm.horizontalAdvance(QStringLiteral("123.456")) + 4,
          fm.horizontalAdvance(QStringLiteral("  "))};
}

// The heading and the first three places are bold.
QFont lineFont(QFont font, int rank) {
  font.setBold(rank <= 3);
  return font;
}

// The list font is proportional, where a space is narrower than a digit: the lines keep their
// text, but are drawn in three aligned columns.
class ColumnDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The width a line needs to be drawn whole.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Every row's height is the line height plus kLinePadding. Only rows with place data (the
    // heading and the entries) are widened to fit the columns and the whole name in its own font.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + kLinePadding);
    if (index.data(kPlaceRole).isValid()) {
      const QFontMetrics name(lineFont(option.font, index.data(kRankRole).toInt()));
      size.setWidth(columnsFor(option.font).nameLeft() +
                    name.horizontalAdvance(index.data(kNameRole).toString()) + 2);
    }
    return size;
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Rows without place data, such as the missing-file or malformed-list message, are drawn as
    // plain text.
    if (!index.data(kPlaceRole).isValid()) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const int rank = index.data(kRankRole).toInt();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QRect r = option.rect;
    // The heading gets a dark band and even ranks a light stripe; odd ranks keep the view's own
    // background.
    if (rank == 0) {
      p->fillRect(r, QColor(40, 70, 140));
    } else if (rank % 2 == 0) {
      p->fillRect(r, QColor(236, 242, 252));
    }
    if (rank >= 1 && rank <= 3) {
      static const QColor kMedals[] = {QColor(255, 200, 0), QColor(200, 205, 215),
                                       QColor(215, 140, 70)};
      // Diameter is the row height less 8, at most 18: a 28-pixel row gives 18, a 22-pixel row
      // gives 14.
      const int d = std::min(r.height() - 8, 18);
      // Ranks 1 to 3 pick their colour as kMedals[rank - 1], outlined in a darker shade of the
      // same colour.
      p->setPen(QPen(kMedals[rank - 1].darker(150), 1.5));
      p->setBrush(kMedals[rank - 1]);
      p->drawEllipse(QRectF(r.left() + 5, r.center().y() - d / 2.0, d, d));
    }

    const QFont font = lineFont(option.font, rank);
    p->setFont(font);
    p->setPen(rank == 0 ? Qt::white : Qt::black);
    // Measured from option.font rather than the line font; columnsFor() bolds it itself, so every
    // row gets the same column positions.
    const Columns columns = columnsFor(option.font);
    const QRect place(r.left() + kMedalWidth, r.top(), columns.place, r.height());
    const QRect points(place.right() + 1 + columns.gap, r.top(), columns.points, r.height());
    const QRect name(r.left() + columns.nameLeft(), r.top(), r.width() - columns.nameLeft(),
                     r.height());
    p->drawText(place, Qt::AlignRight | Qt::AlignVCenter, index.data(kPlaceRole).toString());
    p->drawText(points, Qt::AlignRight | Qt::AlignVCenter, index.data(kPointsRole).toString());
    // A name wider than the rest of the row is cut off with an ellipsis at the right.
    p->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(index.data(kNameRole).toString(), Qt::ElideRight,
                                              name.width()));
    p->restore();
  }
};

}  // namespace

TFormTop20::TFormTop20(QString top20Folder, QString className, std::function<void()> saveStatistics,
                       bool fallbackFont, QWidget* parent)
    : QDialog(parent), folder_(std::move(top20Folder)), saveStatistics_(std::move(saveStatistics)) {
  setObjectName(QStringLiteral("TFormTop20"));
  setWindowTitle(top20WindowCaption(className));
  setToolTip(QStringLiteral("Her ses en liste over brugere med flest points i øvelserne"));
  setHelpContext(this, kHelpTopic);
  useResultDialogLook(this, fallbackFont);

  GrBoxTop20 = new QGroupBox(QStringLiteral(" HITLISTE "), this);
  GrBoxTop20->setObjectName(QStringLiteral("GrBoxTop20"));
  QFont groupFont = GrBoxTop20->font();
  groupFont.setBold(true);
  groupFont.setPointSize(14);
  GrBoxTop20->setFont(groupFont);

  ListBoxTop20 = new QListWidget(GrBoxTop20);
  ListBoxTop20->setObjectName(QStringLiteral("ListBoxTop20"));
  ListBoxTop20->setAccessibleName(QStringLiteral("HITLISTE"));
  // The list takes neither focus nor selection, so keyboard focus stays on the buttons.
  ListBoxTop20->setFocusPolicy(Qt::NoFocus);
  ListBoxTop20->setSelectionMode(QAbstractItemView::NoSelection);
  ListBoxTop20->setItemDelegate(new ColumnDelegate(ListBoxTop20));
  QFont listFont(fallbackFont ? QStringLiteral("MS Sans Serif")
                              : QStringLiteral("Microsoft Sans Serif"));
  listFont.setPointSize(13);
  ListBoxTop20->setFont(listFont);
  const int rowHeight = QFontMetrics(listFont).height() + kLinePadding;
  // Minimum width: the columns up to the name, 20 bold "M" widths and 8 pixels. Minimum height: 21
  // rows plus 6, so the heading and twenty places fit.
  const int nameRoom = QFontMetrics(lineFont(listFont, 1)).horizontalAdvance(u'M') * kNameLength;
  ListBoxTop20->setMinimumSize(columnsFor(listFont).nameLeft() + nameRoom + 8,
                               kVisibleLines * rowHeight + 6);

  BtOK = new QPushButton(QStringLiteral("&Ok"), this);
  BtOK->setObjectName(QStringLiteral("BtOK"));
  BtOK->setToolTip(QStringLiteral("Luk dette vindue "));
  BtOK->setDefault(true);
  BtOK->setMinimumSize(130, 44);
  QFont okFont = listFont;
  okFont.setBold(true);
  BtOK->setFont(okFont);
  connect(BtOK, &QPushButton::clicked, this, &TFormTop20::BtOKClick);

  BitBtnOpdater = new QPushButton(QStringLiteral("&Opdater"), this);
  BitBtnOpdater->setObjectName(QStringLiteral("BitBtnOpdater"));
  BitBtnOpdater->setToolTip(QStringLiteral("Opdater Hitlisten"));
  BitBtnOpdater->setAutoDefault(false);
  // The hidden button is never clicked by the pupil; its slot is called from showEvent().
  BitBtnOpdater->hide();
  connect(BitBtnOpdater, &QPushButton::clicked, this, &TFormTop20::BitBtnOpdaterClick);

  auto* groupLayout = new QVBoxLayout(GrBoxTop20);
  groupLayout->setContentsMargins(10, 14, 10, 10);
  groupLayout->addWidget(ListBoxTop20);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtOK);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 14);
  layout->setSpacing(12);
  layout->addWidget(GrBoxTop20);
  layout->addLayout(buttons);

  // The list is filled before the first showing, so lines() has content even if the dialog is
  // never shown.
  readAndShow();
}

void TFormTop20::run() {
  // Clears an ending left over from an earlier showing.
  ending_.reset();
  exec();
  if (ending_) {
    // Copied out and cleared before throwing, so the member is empty when the exception leaves.
    const ProgramEnd ending = *ending_;
    ending_.reset();
    throw ending;
  }
}

QStringList TFormTop20::lines() const {
  QStringList out;
  for (int i = 0; i < ListBoxTop20->count(); ++i) {
    out << ListBoxTop20->item(i)->text();
  }
  return out;
}

void TFormTop20::BtOKClick() {
  accept();
}

void TFormTop20::BitBtnOpdaterClick() {
  try {
    // Without a callback only the list is read again.
    if (saveStatistics_) {
      saveStatistics_();
    }
  } catch (const ProgramEnd& ending) {
    // Instead of letting the exception pass through the event loop, it is stored and the dialog
    // ends as Rejected, so exec() in run() returns. The list is not read again.
    ending_ = ending;
    done(QDialog::Rejected);
    return;
  }
  readAndShow();
}

void TFormTop20::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  BtOK->setFocus();
  // Once the window's own event loop runs, so that a save which ends the program can close it.
  QTimer::singleShot(0, this, &TFormTop20::BitBtnOpdaterClick);
}

void TFormTop20::readAndShow() {
  // The list is rebuilt from scratch. The heading comes first with rank 0, which paint() draws as
  // the dark band.
  ListBoxTop20->clear();
  auto* heading = new QListWidgetItem(QString::fromLatin1(kTop20Heading));
  heading->setData(kPlaceRole, QStringLiteral("Nr."));
  heading->setData(kPointsRole, QStringLiteral("Points"));
  heading->setData(kNameRole, QStringLiteral("Navn"));
  heading->setData(kRankRole, 0);
  ListBoxTop20->addItem(heading);

  // The file name is appended to the folder with exactly one separator between them.
  const Top20ReadOutcome read =
      readList(withTrailingSeparator(folder_) + QString::fromLatin1(kTutorListFile));
  switch (read.status) {
    // These statuses add no message; whatever entries the read returned are still listed below.
    case Top20FileStatus::Ok:
    case Top20FileStatus::WriteFailed:
    case Top20FileStatus::LockTimedOut:
      break;
    case Top20FileStatus::Missing:
      ListBoxTop20->addItem(missingStatisticsMessage(read.path));
      break;
    case Top20FileStatus::Malformed:
      ListBoxTop20->addItem(malformedListMessage(read.path));
      break;
  }
  // Entry k - 1 is shown as place k, so the first entry gets rank 1 and a medal.
  for (int k = 1; k <= read.list.entries.size(); ++k) {
    const Top20Record& entry = read.list.entries[k - 1];
    auto* item = new QListWidgetItem(top20Line(k, entry));
    // Place and points are trimmed because the delegate aligns them itself; the item text keeps
    // the full line that lines() returns.
    item->setData(kPlaceRole, top20PlaceText(k).trimmed());
    item->setData(kPointsRole, PointsText(entry.points).trimmed());
    item->setData(kNameRole, entry.name);
    item->setData(kRankRole, k);
    ListBoxTop20->addItem(item);
  }
  ListBoxTop20->viewport()->update();
}

}  // namespace fd
