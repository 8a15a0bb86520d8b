// The wave exercise's panel: asks, checks and scores through routing/Exercise, shows the marks
// through Image1, and keeps out of the board's picture.
#include "ui/mainwindow/teaching/Exercise.h"

#include "ui/mainwindow/Image.h"
#include "ui/services/Dialogs.h"
#include "ui/services/Language.h"
#include "ui/services/WindowHabits.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lee {

namespace {

// Wave numbers go no higher than the wave's last pass writes.
constexpr int MaxTypedNumber = LastWavePass;

// Each refusal returns from its own case. None alone falls out of the switch to the empty string,
// and SetOn asks for a text only after ruling None out.
QString RefusalText(TExerciseRefusal Refusal) {
  switch (Refusal) {
  case TExerciseRefusal::None:
    break;
  case TExerciseRefusal::NoStart:
    return QCoreApplication::translate("lee::TExercisePanel",
                                       "Для упражнения нужна начальная точка: поставьте красный "
                                       "кружок левой кнопкой мыши.");
  case TExerciseRefusal::NoEnd:
    return QCoreApplication::translate("lee::TExercisePanel",
                                       "Для упражнения нужна конечная точка: поставьте зелёный "
                                       "кружок правой кнопкой мыши.");
  case TExerciseRefusal::NoWave:
    return QCoreApplication::translate("lee::TExercisePanel",
                                       "Волна не пометила ни одной клетки: начальная точка стоит "
                                       "вплотную к конечной, или конечная точка окружена "
                                       "препятствиями.");
  }
  return QString();
}

QLabel *WrappedLabel(QWidget *Parent) {
  auto *Label = new QLabel(Parent);
  Label->setWordWrap(true);
  return Label;
}

} // namespace

// Seeds_ is seeded once here and then hands each new exercise its next value, so a fixed seed
// given through SetSeed repeats the whole series of exercises, not just the first. Codes is kept
// and called at every start.
TExercisePanel::TExercisePanel(QMainWindow *Window, TImage *Board,
                               std::function<std::optional<TArray>()> Codes)
    : QDockWidget(Window), Board_(Board), Codes_(std::move(Codes)), Seeds_(std::random_device{}()) {
  auto *Texts = new TTexts(this);
  setFeatures(QDockWidget::DockWidgetMovable);
  // SetOn alone shows and hides the panel. With the dock's own toggle action visible, or a close
  // button among the features, the panel could be open without an exercise or closed while one
  // runs.
  toggleViewAction()->setVisible(false);
  auto *Contents = new QWidget(this);
  auto *Layout = new QVBoxLayout(Contents);
  QuestionLabel = WrappedLabel(Contents);
  QFont Bold = QuestionLabel->font();
  Bold.setBold(true);
  QuestionLabel->setFont(Bold);
  HintLabel = WrappedLabel(Contents);
  AnswerEdit = new QLineEdit(Contents);
  // With a validator set, QLineEdit emits returnPressed only for acceptable text, so Enter on an
  // empty field does nothing. The check button has no such filter, which is why CheckClick tests
  // the text itself.
  AnswerEdit->setValidator(new QIntValidator(0, MaxTypedNumber, AnswerEdit));
  CheckButton = new QPushButton(Contents);
  RevealButton = new QPushButton(Contents);
  NextButton = new QPushButton(Contents);
  EndButton = new QPushButton(Contents);
  Texts->Bind([this] {
    setWindowTitle(tr("Упражнение"));
    CheckButton->setText(tr("Проверить"));
    RevealButton->setText(tr("Показать ответ"));
    NextButton->setText(tr("Следующее"));
    EndButton->setText(tr("Закончить"));
  });
  RenameDockButtons(this, Texts);
  // The question and the last verdict are said again in the new language.
  Texts->OnChange([this] {
    if (Active())
      ShowState();
    if (Verdict_)
      VerdictLabel->setText(Verdict_());
  });
  VerdictLabel = WrappedLabel(Contents);
  ScoreLabel = WrappedLabel(Contents);
  auto *Buttons = new QGridLayout;
  Buttons->addWidget(CheckButton, 0, 0);
  Buttons->addWidget(RevealButton, 0, 1);
  Buttons->addWidget(NextButton, 1, 0);
  Buttons->addWidget(EndButton, 1, 1);
  Layout->addWidget(QuestionLabel);
  Layout->addWidget(HintLabel);
  Layout->addWidget(AnswerEdit);
  Layout->addLayout(Buttons);
  Layout->addWidget(VerdictLabel);
  Layout->addWidget(ScoreLabel);
  Layout->addStretch();
  setWidget(Contents);
  Window->addDockWidget(Qt::RightDockWidgetArea, this);
  hide();

  connect(CheckButton, &QPushButton::clicked, this, &TExercisePanel::CheckClick);
  connect(AnswerEdit, &QLineEdit::returnPressed, this, &TExercisePanel::CheckClick);
  connect(RevealButton, &QPushButton::clicked, this, &TExercisePanel::RevealClick);
  connect(NextButton, &QPushButton::clicked, this, &TExercisePanel::NextClick);
  connect(EndButton, &QPushButton::clicked, this, [this] { SetOn(false); });
  connect(Board_, &TImage::PictureChanged, this, [this] {
    if (Active())
      SetOn(false);
  });
  SetObjectNames({{QuestionLabel, "QuestionLabel"},
                  {HintLabel, "HintLabel"},
                  {AnswerEdit, "AnswerEdit"},
                  {CheckButton, "CheckButton"},
                  {RevealButton, "RevealButton"},
                  {NextButton, "NextButton"},
                  {EndButton, "EndButton"},
                  {VerdictLabel, "VerdictLabel"},
                  {ScoreLabel, "ScoreLabel"}});
}

// Does nothing when the state asked for already holds. A start that fails still emits
// Switched(false), though Active() never changed, so that a listener already showing the exercise
// as on can go back to off.
void TExercisePanel::SetOn(bool On) {
  if (On == Active())
    return;
  if (!On) {
    // The board was handed a bare pointer to the exercise, so it is told to let go before reset
    // destroys the object.
    Board_->ShowExercise(nullptr);
    Exercise_.reset();
    hide();
    emit Switched(false);
    return;
  }
  const std::optional<TArray> Codes = Codes_();
  if (!Codes) {
    ShowTranslatedWarning(
        tr("Для упражнения нужна плата: создайте её командой «Новый» или откройте из "
           "файла."));
    emit Switched(false);
    return;
  }
  // Built in a local first: a refused exercise never reaches Exercise_ or the board, and Active()
  // stays false. A refused start still uses up one value of Seeds_, while a start without a board
  // uses none.
  auto Exercise = std::make_unique<TExercise>(*Codes, Seeds_());
  if (Exercise->Refusal() != TExerciseRefusal::None) {
    ShowTranslatedWarning(RefusalText(Exercise->Refusal()));
    emit Switched(false);
    return;
  }
  Exercise_ = std::move(Exercise);
  Board_->ShowExercise(Exercise_.get());
  // Ending an exercise only hides the panel, so the previous answer and verdict are cleared here.
  // ShowState reads Exercise_, which must be set by this point.
  AnswerEdit->clear();
  ShowVerdict({});
  ShowState();
  show();
  emit Switched(true);
}

void TExercisePanel::BoardPressed(Qt::MouseButton Button, int X, int Y) {
  if (!Exercise_ || Button != Qt::LeftButton)
    return;
  const TPoint Cell = CellAt(X, Y);
  // A press may fall outside the cells, hence HasCell before Toggle. Once the question is no
  // longer open the chosen cells stay as they were checked.
  if (Exercise_->Kind() != TQuestionKind::Front || !Exercise_->Open() || !Exercise_->HasCell(Cell))
    return;
  Change([Cell](TExercise &e) { e.Toggle(Cell); });
}

void TExercisePanel::CheckClick() {
  if (!Exercise_ || !Exercise_->Open())
    return;
  if (Exercise_->Kind() == TQuestionKind::Front) {
    Change([](TExercise &e) { e.CheckFront(); });
    // Taken by value after CheckFront has run: the stored lambda may be called again at a change
    // of language, when the exercise may have moved on or be gone.
    const TFrontVerdict v = Exercise_->FrontVerdict();
    ShowVerdict([v] {
      return v.Correct()
                 ? tr("Верно!")
                 : tr("Неверно. Лишних клеток: %1, пропущенных: %2.").arg(v.Wrong).arg(v.Missed);
    });
    return;
  }
  bool Ok = false;
  const int Typed = AnswerEdit->text().trimmed().toInt(&Ok);
  // Text that is no number, an empty field included, returns before CheckNumber, so the exercise
  // never sees it as an answer.
  if (!Ok) {
    ShowVerdict([] { return tr("Введите число."); });
    return;
  }
  Change([Typed](TExercise &e) { e.CheckNumber(Typed); });
  ShowVerdict([Correct = Exercise_->LastCorrect(), Typed] {
    return Correct ? tr("Верно!") : tr("Неверно: в этой клетке не %1.").arg(Typed);
  });
}

void TExercisePanel::RevealClick() {
  // Tests Revealed rather than Open, so a question that is closed but not yet revealed can still
  // have its answer shown.
  if (!Exercise_ || Exercise_->Revealed())
    return;
  Change([](TExercise &e) { e.Reveal(); });
  if (Exercise_->Kind() == TQuestionKind::Front) {
    ShowVerdict([Front = Exercise_->Front()] {
      return tr("Ответ: клетки фронта %1 показаны на плате.").arg(Front);
    });
    return;
  }
  const TPoint a = Exercise_->Asked();
  ShowVerdict([Answer = Exercise_->Number(a.X, a.Y)] { return tr("Ответ: %1.").arg(Answer); });
}

void TExercisePanel::NextClick() {
  if (!Exercise_)
    return;
  Change([](TExercise &e) { e.Next(); });
  AnswerEdit->clear();
  ShowVerdict({});
  // Comes after Change, whose ShowState has made the field visible and enabled again; a hidden or
  // disabled field would not take the focus.
  if (Exercise_->Kind() == TQuestionKind::Number)
    AnswerEdit->setFocus();
}

// Needs an exercise under way. The marks are gathered both before and after the call because a
// cell that loses its mark is only in the first list and one that gains it only in the second.
void TExercisePanel::Change(const std::function<void(TExercise &)> &Change) {
  std::vector<TPoint> Cells = Exercise_->MarkedCells();
  Change(*Exercise_);
  const std::vector<TPoint> After = Exercise_->MarkedCells();
  Cells.insert(Cells.end(), After.begin(), After.end());
  // std::unique drops only neighbouring equals, so the cells are sorted first. Before (2,5), (1,3)
  // and after (2,5), (2,4) become (1,3), (2,4), (2,5).
  std::sort(Cells.begin(), Cells.end(),
            [](TPoint a, TPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
  Board_->ExerciseChanged(std::move(Cells));
  ShowState();
}

// Dereferences Exercise_ unchecked, so callers make sure that one is running.
void TExercisePanel::ShowState() {
  const TExercise &e = *Exercise_;
  const bool Front = e.Kind() == TQuestionKind::Front;
  QuestionLabel->setText(Front ? tr("Отметьте все клетки фронта %1").arg(e.Front())
                               : tr("Какое число волны в отмеченной клетке?"));
  HintLabel->setText(Front ? tr("Щёлкайте клетки левой кнопкой мыши, чтобы отметить их или снять "
                                "отметку, затем нажмите «Проверить».")
                           : tr("Клетка обведена рамкой. Введите число и нажмите «Проверить»."));
  AnswerEdit->setVisible(!Front);
  AnswerEdit->setEnabled(e.Open());
  CheckButton->setEnabled(e.Open());
  RevealButton->setEnabled(!e.Revealed());
  ScoreLabel->setText(tr("Верных ответов: %1 из %2").arg(e.Right()).arg(e.Tries()));
}

// Keeps the function, not its text, so the words can be made anew in another language. Verdict_
// outlives the question and even the exercise, so a verdict must capture plain values and never
// read Exercise_. An empty function, as from ShowVerdict({}), tests false and clears the label.
void TExercisePanel::ShowVerdict(std::function<QString()> Verdict) {
  Verdict_ = std::move(Verdict);
  if (Verdict_)
    VerdictLabel->setText(Verdict_());
  else
    VerdictLabel->clear();
}

} // namespace lee
