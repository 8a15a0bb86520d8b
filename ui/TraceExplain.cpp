// The trace-back's choice at a track cell in Russian words, and the hover that shows it.
#include "ui/TraceExplain.h"

#include "ui/Image.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStringList>

namespace lee {

// Puts into words what the wave and the trace-back did at a cell, and shows it in the status bar
// while the mouse is over the picture. The hover filter turns a mouse position into a cell,
// WaveCellText picks the text for it, and TraceChoiceText builds the longer explanation for track
// cells. Say remembers the last text so that messages of others are not cleared.
QString NeighbourWord(TStep Step) {
  switch (Step) {
  case TStep::Right:
    return QStringLiteral("справа");
  case TStep::Left:
    return QStringLiteral("слева");
  case TStep::Down:
    return QStringLiteral("снизу");
  case TStep::Up:
    break;
  }
  return QStringLiteral("сверху");
}

// Gives the direction of a move, where NeighbourWord gives the place of a neighbour.
QString StepWord(TStep Step) {
  switch (Step) {
  case TStep::Right:
    return QStringLiteral("вправо");
  case TStep::Left:
    return QStringLiteral("влево");
  case TStep::Down:
    return QStringLiteral("вниз");
  case TStep::Up:
    break;
  }
  return QStringLiteral("вверх");
}

// Built from NeighbourOrder itself, so the words follow any change of that order.
QString TraceOrderWords() {
  QStringList Words;
  for (const TNeighbour &n : NeighbourOrder)
    Words << StepWord(n.Step);
  return Words.join(QStringLiteral(", "));
}

namespace {

QString CellWords(int x, int y) { return QStringLiteral("Клетка (%1, %2)").arg(x).arg(y); }

} // namespace

QString TraceChoiceText(const TTraceChoice &Choice) {
  QString Text = CellWords(Choice.At.X, Choice.At.Y);
  if (Choice.IsStart)
    Text += QStringLiteral(", начальная точка");
  else if (Choice.IsEnd)
    Text += QStringLiteral(", конечная точка");
  Text += QStringLiteral(": волна %1.").arg(Choice.Number);
  // At the end cell the text stops here, with no neighbours listed.
  if (Choice.IsEnd)
    return Text + QStringLiteral(" Здесь трассировка закончилась.");
  QStringList Where;
  for (const TStep s : Choice.Candidates)
    Where << NeighbourWord(s);
  // With number 5 and two candidates it reads "Соседи с числом 4: ...", as the trace-back steps to
  // a number one lower.
  Text += (Choice.Candidates.size() == 1 ? QStringLiteral(" Сосед с числом %1: %2.")
                                         : QStringLiteral(" Соседи с числом %1: %2."))
              .arg(Choice.Number - 1)
              .arg(Where.join(QStringLiteral(", ")));
  if (!Choice.Taken)
    return Text;
  Text += QStringLiteral(" Трассировка пошла %1: ").arg(StepWord(*Choice.Taken));
  if (Choice.Candidates.size() == 1)
    return Text + QStringLiteral("другого такого соседа нет.");
  return Text + QStringLiteral("первый из них по порядку обхода (%1).").arg(TraceOrderWords());
}

QString WaveCellText(const TWaveModel &Wave, int Frame, int x, int y) {
  if (x < 0 || y < 0 || x >= Wave.Cols() || y >= Wave.Rows())
    return {};
  const int Index = Wave.TrackIndex(x, y);
  // Only the part of the track drawn by this frame is explained: with three cells shown, indexes 0
  // to 2. Other cells fall through to the plain wave number.
  if (Index != TWaveModel::NotOnTrack && Index < Wave.TrackShown(Frame))
    if (const std::optional<TTraceChoice> Choice = TraceChoiceAt(Wave, x, y))
      return TraceChoiceText(*Choice);
  const TCellLook Look = Wave.Look(Frame, x, y);
  if (Look == TCellLook::Number || Look == TCellLook::Track ||
      (Look == TCellLook::End && Wave.Shows(Frame, x, y)))
    return CellWords(x, y) + QStringLiteral(": волна %1.").arg(Wave.Number(x, y));
  return {};
}

TWaveHover::TWaveHover(TImage *Image, QStatusBar *Bar) : QObject(Image), Image_(Image), Bar_(Bar) {
  // Without tracking, Qt reports moves only while a button is held.
  Image->setMouseTracking(true);
  Image->installEventFilter(this);
}

bool TWaveHover::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == Image_) {
    if (Event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent *>(Event)->position().toPoint();
      const TWaveModel *Wave = Image_->Wave();
      const TPoint Cell = CellAt(p.x(), p.y());
      // Positions left of or above the picture are ruled out here by pixel; WaveCellText checks
      // the cell against all the board's bounds.
      Say(Wave && p.x() >= 0 && p.y() >= 0
              ? WaveCellText(*Wave, Image_->WaveFrame(), Cell.X, Cell.Y)
              : QString());
    } else if (Event->type() == QEvent::Leave) {
      Say(QString());
    }
  }
  // The event is only watched, so the image still gets it.
  return QObject::eventFilter(Watched, Event);
}

void TWaveHover::Say(const QString &Text) {
  if (Text.isEmpty()) {
    // The bar is cleared only if it still shows the hover's own text.
    if (!Said_.isEmpty() && Bar_->currentMessage() == Said_)
      Bar_->clearMessage();
  } else if (Text != Said_ || Bar_->currentMessage() != Text) {
    Bar_->showMessage(Text);
  }
  Said_ = Text;
}

} // namespace lee
