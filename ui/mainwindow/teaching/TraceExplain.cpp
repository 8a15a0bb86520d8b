// The trace-back's choice at a track cell in words of the windows' language, and the hover that
// shows it.
#include "ui/mainwindow/teaching/TraceExplain.h"

#include "ui/mainwindow/Image.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStringList>

namespace lee {

// Turns a trace-back decision into a translated sentence and shows it in the status bar as the
// pointer moves over the board image. WaveCellText decides what a cell says, and TraceChoiceText
// builds the longer sentence out of the word helpers above it. TWaveHover supplies the cell under
// the pointer and the image's current frame. It keeps its last text in Said_, and by comparing
// that with the bar's message it tells its own text from another's.
QString NeighbourWord(TStep Step) {
  switch (Step) {
  case TStep::Right:
    return QCoreApplication::translate("lee::TraceExplain", "справа");
  case TStep::Left:
    return QCoreApplication::translate("lee::TraceExplain", "слева");
  case TStep::Down:
    return QCoreApplication::translate("lee::TraceExplain", "снизу");
  // Up leaves the switch for the final return, so every path yields a word; without a default, a
  // compiler can warn when TStep gains a value.
  case TStep::Up:
    break;
  }
  return QCoreApplication::translate("lee::TraceExplain", "сверху");
}

QString StepWord(TStep Step) {
  switch (Step) {
  case TStep::Right:
    return QCoreApplication::translate("lee::TraceExplain", "вправо");
  case TStep::Left:
    return QCoreApplication::translate("lee::TraceExplain", "влево");
  case TStep::Down:
    return QCoreApplication::translate("lee::TraceExplain", "вниз");
  case TStep::Up:
    break;
  }
  return QCoreApplication::translate("lee::TraceExplain", "вверх");
}

// Read from the table instead of written out, so the words follow a change of NeighbourOrder.
QString TraceOrderWords() {
  QStringList Words;
  for (const TNeighbour &n : NeighbourOrder)
    Words << StepWord(n.Step);
  return Words.join(QStringLiteral(", "));
}

namespace {

QString CellWords(int x, int y) {
  return QCoreApplication::translate("lee::TraceExplain", "Клетка (%1, %2)").arg(x).arg(y);
}

// The wave number of a cell, after its words.
constexpr char WaveWords[] = QT_TRANSLATE_NOOP("lee::TraceExplain", ": волна %1.");

} // namespace

QString TraceChoiceText(const TTraceChoice &Choice) {
  QString Text = CellWords(Choice.At.X, Choice.At.Y);
  if (Choice.IsStart)
    Text += QCoreApplication::translate("lee::TraceExplain", ", начальная точка");
  else if (Choice.IsEnd)
    Text += QCoreApplication::translate("lee::TraceExplain", ", конечная точка");
  Text += QCoreApplication::translate("lee::TraceExplain", WaveWords).arg(Choice.Number);
  // The end cell has no step to explain, so its sentence stops before the neighbours.
  if (Choice.IsEnd)
    return Text +
           QCoreApplication::translate("lee::TraceExplain", " Здесь трассировка закончилась.");
  QStringList Where;
  for (const TStep s : Choice.Candidates)
    Where << NeighbourWord(s);
  // The arguments fill only this new piece, not the text gathered so far. Number 6 with candidates
  // Left and Up gives " Соседи с числом 5: слева, сверху."
  Text += (Choice.Candidates.size() == 1
               ? QCoreApplication::translate("lee::TraceExplain", " Сосед с числом %1: %2.")
               : QCoreApplication::translate("lee::TraceExplain", " Соседи с числом %1: %2."))
              .arg(Choice.Number - 1)
              .arg(Where.join(QStringLiteral(", ")));
  // Without a step taken, the sentence ends with the neighbours.
  if (!Choice.Taken)
    return Text;
  Text += QCoreApplication::translate("lee::TraceExplain", " Трассировка пошла %1: ")
              .arg(StepWord(*Choice.Taken));
  if (Choice.Candidates.size() == 1)
    return Text + QCoreApplication::translate("lee::TraceExplain", "другого такого соседа нет.");
  return Text +
         QCoreApplication::translate("lee::TraceExplain", "первый из них по порядку обхода (%1).")
             .arg(TraceOrderWords());
}

QString WaveCellText(const TWaveModel &Wave, int Frame, int x, int y) {
  // Hovering can yield cells beyond the board, so the bounds are checked before the model is asked
  // about the cell.
  if (x < 0 || y < 0 || x >= Wave.Cols() || y >= Wave.Rows())
    return {};
  const int Index = Wave.TrackIndex(x, y);
  // Track indexes count from zero: when the frame shows 3 track cells, those with index 0, 1 and 2
  // are explained. A later one falls through to the plain wave number.
  if (Index != TWaveModel::NotOnTrack && Index < Wave.TrackShown(Frame))
    if (const std::optional<TTraceChoice> Choice = TraceChoiceAt(Wave, x, y))
      return TraceChoiceText(*Choice);
  const TCellLook Look = Wave.Look(Frame, x, y);
  // The End look alone is not enough for a number: the frame must also show the cell.
  if (Look == TCellLook::Number || Look == TCellLook::Track ||
      (Look == TCellLook::End && Wave.Shows(Frame, x, y)))
    return CellWords(x, y) +
           QCoreApplication::translate("lee::TraceExplain", WaveWords).arg(Wave.Number(x, y));
  return {};
}

// As a child of Image, the hover is destroyed with it.
TWaveHover::TWaveHover(TImage *Image, QStatusBar *Bar) : QObject(Image), Image_(Image), Bar_(Bar) {
  // Without tracking, Qt reports moves only while a mouse button is held.
  Image->setMouseTracking(true);
  Image->installEventFilter(this);
}

bool TWaveHover::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == Image_) {
    if (Event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent *>(Event)->position().toPoint();
      const TWaveModel *Wave = Image_->Wave();
      // A drag can leave the image and give negative positions, which are dropped before CellAt.
      Over_ = p.x() >= 0 && p.y() >= 0 ? std::optional<TPoint>(CellAt(p.x(), p.y())) : std::nullopt;
      Say(Wave && Over_ ? WaveCellText(*Wave, Image_->WaveFrame(), Over_->X, Over_->Y) : QString());
    } else if (Event->type() == QEvent::Leave) {
      // With the cell forgotten, a later change of language has nothing to say again.
      Over_.reset();
      Say(QString());
    }
  }
  return QObject::eventFilter(Watched, Event);
}

bool TWaveHover::event(QEvent *Event) {
  // The image passes a change of language on to its children: the sentence shown is said again.
  if (Event->type() == QEvent::LanguageChange) {
    // Another's message in the bar is left alone. The sentence is built anew from Over_, because
    // Said_ holds it in the old language.
    if (!Said_.isEmpty() && Bar_->currentMessage() == Said_) {
      const TWaveModel *Wave = Image_->Wave();
      Say(Wave && Over_ ? WaveCellText(*Wave, Image_->WaveFrame(), Over_->X, Over_->Y) : QString());
    }
    return true;
  }
  return QObject::event(Event);
}

// Called with an empty text when there is nothing to say. An unchanged text is not sent again
// while the bar still shows it, but it is put back on the next move if another message has
// replaced it.
void TWaveHover::Say(const QString &Text) {
  if (Text.isEmpty()) {
    if (!Said_.isEmpty() && Bar_->currentMessage() == Said_)
      Bar_->clearMessage();
  } else if (Text != Said_ || Bar_->currentMessage() != Text) {
    Bar_->showMessage(Text);
  }
  // Stored last, since the comparisons above need the previous text.
  Said_ = Text;
}

} // namespace lee
