// The main window: layout, commands, mouse handling on the picture, and the routing variables.
#include "ui/Unit1.h"

#include "routing/StrToInt.h"
#include "routing/Stroke.h"
#include "ui/BoardFile.h"
#include "ui/Dialogs.h"
#include "ui/HelpMenu.h"
#include "ui/Image.h"
#include "ui/RecentFiles.h"
#include "ui/Unit2.h"
#include "ui/WindowHabits.h"
#include "ui/lab/BoardImport.h"
#include "ui/lab/LabWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <string>

// The pictures of the tool buttons live in the library's resources, which a static library must
// load.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace lee {

// Ties the board picture, its undo history, the wave replay and the routing together behind the
// main window's commands. A command that changes the picture forgets the held wave, opens a
// history step, draws, and closes the step with EndStep. A new or opened board goes through
// StartBoard, which replaces the board objects and resizes the picture. An obstacle stroke spans
// several mouse events, so its step stays open until EndStroke, which other commands call before
// they begin their own work.
std::unique_ptr<TPlata> Plata;
std::unique_ptr<TSetka> Setka;
bool Painting = false;
TMainForm *MainForm = nullptr;

namespace {

constexpr int BoardMargin = 25; // the picture's place inside the scroll box
constexpr int ToolBarHeight = 29;
const QString NoBoard = QStringLiteral("Не задан размер печатной платы!");
const QString PngFilter = QStringLiteral("Изображения PNG (*.png)");

} // namespace

// The order of creation matters: the actions and the speed slider connect to Replay, the menus and
// tool bar use the actions, and History needs both the picture of Image1 and the undo and redo
// items.
TMainForm::TMainForm(QWidget *Parent) : QMainWindow(Parent) {
  InitResources();
  setWindowTitle(ApplicationTitle);
  setFont(TimesNewRoman(16));
  PlaceWindow(this, QRect(1034, 101, 645, 431));

  Replay = new TWaveReplay(this);
  Replay->SetView([this](int Frame) {
    const TWaveModel *Wave = Replay->Held<TWaveModel>();
    // A negative frame means no wave view: the wave is hidden and the frame number kept at 0.
    // Image1 is created further down, so no frame may be shown before CreateBoardView has run.
    Image1->ShowWave(Frame >= 0 ? Wave : nullptr, std::max(Frame, 0));
  });
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateBoardView();

  StatusBar1 = statusBar();
  StatusBar1->setSizeGripEnabled(true);
  // A permanent widget keeps its place at the right while hints come and go on the left.
  StatsLabel = new QLabel(StatusBar1);
  StatusBar1->addPermanentWidget(StatsLabel);

  History = std::make_unique<TPictureHistory>(Image1->Picture());
  History->SetStateObserver([this](bool CanUndo, bool CanRedo) {
    UndoItem->setEnabled(CanUndo);
    RedoItem->setEnabled(CanRedo);
  });
  FormCreate();
}

void TMainForm::CreateActions() {
  NewFile = new QAction(QStringLiteral("Новый"), this);
  NewFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewFile, &QAction::triggered, this, &TMainForm::NewFileClick);
  OpenFile = new QAction(QStringLiteral("Открыть..."), this);
  OpenFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(OpenFile, &QAction::triggered, this, &TMainForm::OpenFileClick);
  SaveFile = new QAction(QStringLiteral("Сохранить как..."), this);
  SaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(SaveFile, &QAction::triggered, this, &TMainForm::SaveFileClick);
  LabItem = new QAction(QStringLiteral("Лаборатория трассировки..."), this);
  LabItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // The lab gets a function rather than the codes, so each call reads the board as it is at that
  // moment.
  connect(LabItem, &QAction::triggered, this,
          [this] { lab::ShowLabWindow(this, [this] { return BoardCodes(); }); });

  UndoItem = new QAction(QStringLiteral("Отменить"), this);
  UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(UndoItem, &QAction::triggered, this, &TMainForm::UndoClick);
  RedoItem = new QAction(QStringLiteral("Повторить"), this);
  RedoItem->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(RedoItem, &QAction::triggered, this, &TMainForm::RedoClick);
  ObstaclesItem = new QAction(QStringLiteral("Препятствия"), this);
  ObstaclesItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  ObstaclesItem->setCheckable(true);

  ShowWaveItem = new QAction(QStringLiteral("Показать волну"), this);
  ShowWaveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ShowWaveItem->setCheckable(true);
  // The item and the replay's view follow each other. The circle ends because an action emits
  // toggled only when its state really changes.
  connect(ShowWaveItem, &QAction::toggled, Replay, &TWaveReplay::SetViewOn);
  connect(Replay, &TWaveReplay::ViewSwitched, ShowWaveItem, &QAction::setChecked);
  ReplayItem = new QAction(QStringLiteral("Воспроизвести волну"), this);
  ReplayItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(ReplayItem, &QAction::triggered, this, &TMainForm::ReplayClick);
}

void TMainForm::CreateMenus() {
  File1 = menuBar()->addMenu(QStringLiteral("Файл"));
  File1->addActions({NewFile, OpenFile, SaveFile});
  AddRecentMenu(File1, SaveFile, RecentBoards, [this](const QString &File) { OpenBoard(File); });
  File1->addSeparator();
  File1->addAction(LabItem);
  EditMenu1 = menuBar()->addMenu(QStringLiteral("Правка"));
  EditMenu1->addActions({UndoItem, RedoItem});
  EditMenu1->addSeparator();
  EditMenu1->addAction(ObstaclesItem);
  ViewMenu1 = menuBar()->addMenu(QStringLiteral("Вид"));
  ViewMenu1->addActions({ShowWaveItem, ReplayItem});
  AddHelpMenu(this, HelpWave);
}

void TMainForm::CreateToolBar() {
  ToolBar1 = addToolBar(QString());
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(ToolBarHeight);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Takes the bar out of the main window's context menu, where the user could otherwise hide it.
  ToolBar1->toggleViewAction()->setVisible(false);
  // A picture-only tool button whose hint goes to the status bar, with no pop-up tip; with a
  // Switch, the button and that menu item are one switch.
  const auto AddButton = [this](const char *Picture, const QString &Hint, QAction *Switch) {
    auto *Button = new QToolButton(ToolBar1);
    Button->setIcon(QIcon(QString::fromLatin1(Picture)));
    Button->setAutoRaise(true);
    // Qt sends this text as a StatusTip event, which event() passes to DisplayHint.
    Button->setStatusTip(Hint);
    ToolBar1->addWidget(Button);
    if (Switch) {
      Button->setCheckable(true);
      // Linked both ways; setChecked with the state already set emits nothing, so the two do not
      // call each other endlessly.
      connect(Button, &QToolButton::toggled, Switch, &QAction::setChecked);
      connect(Switch, &QAction::toggled, Button, &QToolButton::setChecked);
    }
    return Button;
  };
  ButtonRun = AddButton(":/run.xpm", QStringLiteral("Запустить трасировку"), nullptr);
  connect(ButtonRun, &QToolButton::clicked, this, &TMainForm::ButtonRunClick);
  AddButtonKey(this, ButtonRun, QKeySequence(Qt::Key_F5));
  ButtonObstacles = AddButton(":/wall.xpm", QStringLiteral("Рисовать препятствия"), ObstaclesItem);
  ButtonWave = AddButton(":/wave.xpm", QStringLiteral("Показать волну"), ShowWaveItem);
  SpeedSlider = Replay->MakeSpeedSlider(
      ToolBar1, QStringLiteral("Скорость воспроизведения волны: проходов в секунду"));
  ToolBar1->addWidget(SpeedSlider);
  NameToolButtons(this);
}

void TMainForm::CreateBoardView() {
  ScrollBox1 = new QScrollArea(this);
  ScrollContents = new QWidget;
  Image1 = new TImage(ScrollContents);
  // The scroll area takes ownership of ScrollContents, which was made without a parent.
  ScrollBox1->setWidget(ScrollContents);
  // The contents stretch to fill the visible area, and their minimum size, set by FitScrollRange,
  // is what makes scroll bars appear.
  ScrollBox1->setWidgetResizable(true);
  setCentralWidget(ScrollBox1);
  FitScrollRange();
  connect(Image1, &TImage::MouseDown, this, &TMainForm::Image1MouseDown);
  connect(Image1, &TImage::MouseMove, this, &TMainForm::Image1MouseMove);
  connect(Image1, &TImage::MouseUp, this, &TMainForm::Image1MouseUp);
}

void TMainForm::FormCreate() {
  // Files dragged onto the window are accepted; a dropped PNG opens as a board (dropEvent).
  setAcceptDrops(true);
}

void TMainForm::FormShow() { HintHandler = true; }

// An empty hint, such as Qt sends when the pointer leaves a button, clears the bar.
void TMainForm::DisplayHint(const QString &Hint) {
  if (Hint.isEmpty())
    StatusBar1->clearMessage();
  else
    StatusBar1->showMessage(Hint);
}

void TMainForm::FitScrollRange() {
  const QRect r = Image1->geometry();
  // QRect::right() is left + width - 1, hence the 1 added: a picture at x = 25 and 100 wide has
  // right() = 124 and needs a width of 125.
  ScrollContents->setMinimumSize(r.right() + 1, r.bottom() + 1);
}

void TMainForm::NewFileClick() {
  if (NewForm->ShowModal() != mrOk)
    return;
  int WidthCm = 0, LengthCm = 0;
  // Both sizes are converted before StartBoard touches anything, so a bad number leaves the board
  // and its history as they were.
  try {
    NewForm->CheckSize();
    WidthCm = StrToInt(NewForm->Edit1->text().toStdString());
    LengthCm = StrToInt(NewForm->Edit2->text().toStdString());
  } catch (const EConvertError &e) {
    // The command ends here; the earlier board, if any, stays.
    ShowException(QString::fromStdString(e.what()));
    return;
  }
  StartBoard(WidthCm, LengthCm);
  TBoardSurface &Picture = Image1->Picture();
  Picture.SetBrushColor(clWhite);
  Picture.FillRect(BoardRect(Plata->CellsX, Plata->CellsY));
  Plata->Draw(Plata->CellsX, Plata->CellsY);
  // Closes the step that StartBoard opens when it replaces an earlier board.
  EndStep();
}

// Shared by New and Open. Leaves a blank picture of the new size; the caller draws the board on it
// and then calls EndStep.
void TMainForm::StartBoard(int WidthCm, int LengthCm) {
  // An unfinished stroke is closed as a step of the old board before the new step begins.
  EndStroke();
  Replay->Forget();
  StatsLabel->clear();
  // Replacing a board is a step that can be undone. The first board clears the history instead, so
  // undo does not lead back to the picture from before any board. Either way this comes before
  // SetBounds wipes the picture.
  if (Plata)
    History->BeginStep();
  else
    History->Clear();
  // Must come before BoardRect below, which reads the cell counts of the new Plata.
  MakeBoard(WidthCm, LengthCm);
  const TRect r = BoardRect(Plata->CellsX, Plata->CellsY);
  Image1->SetBounds(BoardMargin, BoardMargin, r.Width(), r.Height());
  FitScrollRange();
}

// Both objects are replaced together, from the same sizes. They take the sizes as text, hence the
// conversion back from numbers.
void TMainForm::MakeBoard(int WidthCm, int LengthCm) {
  const std::string Width = std::to_string(WidthCm), Length = std::to_string(LengthCm);
  Setka = std::make_unique<TSetka>(Image1->Picture(), Width, Length);
  Plata = std::make_unique<TPlata>(Image1->Picture(), Width, Length);
}

// Undo and redo can bring back a picture of another size, when the step was a change of board. The
// board objects, the control and Cells are then fitted to it; with the size unchanged nothing is
// done.
void TMainForm::FollowPictureSize() {
  const TBoardSurface &Picture = Image1->Picture();
  if (!Plata || Image1->size() == QSize(Picture.Width(), Picture.Height()))
    return;
  // The size in centimetres is derived back from the pixels, CmPitch of them to a centimetre.
  MakeBoard(Picture.Width() / CmPitch, Picture.Height() / CmPitch);
  // Not SetBounds, which would reset the picture that was just restored.
  Image1->setGeometry(BoardMargin, BoardMargin, Picture.Width(), Picture.Height());
  FitScrollRange();
  SetLength(Cells, Plata->CellsX, Plata->CellsY);
}

void TMainForm::OpenFileClick() {
  const QString Name =
      QFileDialog::getOpenFileName(this, QStringLiteral("Открыть"), QString(), PngFilter);
  if (!Name.isEmpty())
    OpenBoard(Name);
}

void TMainForm::SaveFileClick() {
  if (!Plata) {
    ShowError(NoBoard);
    return;
  }
  QString Name = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить как"),
                                              QStringLiteral("плата.png"), PngFilter);
  if (Name.isEmpty())
    return;
  // "board" becomes "board.png", while a name that has any suffix is kept as typed.
  if (QFileInfo(Name).suffix().isEmpty())
    Name += QStringLiteral(".png");
  SaveBoard(Name);
}

bool TMainForm::SaveBoard(const QString &FileName) {
  const QString Error = WriteBoardFile(FileName, Image1->Picture().Image());
  // An empty text means the file was written; only then does it enter the recent files.
  if (Error.isEmpty()) {
    AddRecentFile(RecentBoards, FileName);
    return true;
  }
  ShowError(Error);
  return false;
}

bool TMainForm::OpenBoard(const QString &FileName) {
  const TBoardFile File = ReadBoardFile(FileName);
  // The file is read and checked before StartBoard, so a refused file leaves the current board
  // alone.
  if (!File.Ok()) {
    ShowError(File.Error);
    return false;
  }
  StartBoard(File.WidthCm, File.LengthCm);
  // StartBoard has given the picture its new size and left it white, so the image can only be
  // drawn now.
  Image1->Picture().DrawImage(BoardRect(Plata->CellsX, Plata->CellsY), File.Picture);
  SetLength(Cells, Plata->CellsX, Plata->CellsY);
  EndStep();
  AddRecentFile(RecentBoards, FileName);
  return true;
}

void TMainForm::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  // The press forgets the held wave before the button is looked at.
  Replay->Forget();
  TBoardSurface &Picture = Image1->Picture();
  const bool Obstacles = ObstaclesItem->isChecked();
  // The left button draws black obstacles or red discs, the right one white (erasing) or green.
  // The brush chosen here also serves the rest of a stroke.
  if (Button == Qt::LeftButton)
    Picture.SetBrushColor(Obstacles ? clBlack : clRed);
  else if (Button == Qt::RightButton)
    Picture.SetBrushColor(Obstacles ? clWhite : clGreen);
  else
    return;
  // Pressing a second button during a stroke closes the first stroke's step, so that steps do not
  // nest.
  EndStroke();
  History->BeginStep();
  if (Obstacles) {
    // A stroke, from here to the release of the button, paints obstacles (or erases them).
    Painting = true;
    LastPaint = QPoint(X, Y);
    // A move to the same point paints the cell under the pointer, so a click without a drag also
    // leaves a mark.
    Image1MouseMove(Qt::NoModifier, X, Y);
    return;
  }
  const TPoint Cell = CellAt(X, Y);
  Picture.Ellipse(DiscRect(Cell.X, Cell.Y));
  EndStep();
}

void TMainForm::Image1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
  // Moves also arrive with no button held once mouse tracking is on for the image.
  if (!Painting)
    return;
  TBoardSurface &Picture = Image1->Picture();
  // Mouse events can lie several cells apart in a fast drag, so the cells along the way from
  // LastPaint are filled, not just the one under the pointer.
  for (const TPoint Cell :
       StrokeCells({LastPaint.x(), LastPaint.y()}, {X, Y}, Picture.Width(), Picture.Height()))
    Picture.FillRect(CellFillRect(Cell.X, Cell.Y));
  LastPaint = QPoint(X, Y);
}

void TMainForm::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { EndStroke(); }

// May be called at any time: without a stroke under way it does nothing, so a step is closed only
// once.
void TMainForm::EndStroke() {
  if (!Painting)
    return;
  Painting = false;
  EndStep();
}

void TMainForm::EndStep() { History->EndStep(); }

void TMainForm::UndoClick() {
  // Ending the stroke first makes it a complete step, so undo works on whole steps. The wave goes
  // too, as it belongs to the picture before the change.
  EndStroke();
  Replay->Forget();
  History->Undo();
  FollowPictureSize();
}

void TMainForm::RedoClick() {
  EndStroke();
  Replay->Forget();
  History->Redo();
  FollowPictureSize();
}

void TMainForm::ButtonRunClick() {
  if (!Plata) {
    ShowError(NoBoard);
    return;
  }
  // The Run, its track or its erased points, is one step of the history.
  Replay->Forget();
  History->BeginStep();
  const TRunOutcome Outcome = RunRouting(*Plata);
  // The report and the wave are set up before the error box, so they are already in place when the
  // user reads it.
  ShowRun(Outcome);
  if (!Outcome.Routed) {
    ShowError(QStringLiteral("Ошибка! Данные точки не соеденить."));
    // Still inside the Run's step, so a single undo brings the erased points back.
    ErasePoints(*Plata, Outcome);
  }
  EndStep();
}

// Builds the wave model from the codes the Run read, writes the report, then hands the model to
// Replay, which keeps it for the view and the replay.
void TMainForm::ShowRun(const TRunOutcome &Outcome) {
  TWaveModel Wave(Outcome.Read, Cells, Plata->Track);
  StatsLabel->setText(
      RunReportText(ReportRun(Outcome.Read, Wave, Outcome.WaveNo, Outcome.Found.Starts,
                              Outcome.Found.Ends, Outcome.Milliseconds)));
  // Read before the call below, as Wave is moved from there.
  const int LastFrame = Wave.LastFrame();
  Replay->Hold(std::move(Wave), LastFrame);
}

// Gives nothing when there is no board, which the lab must be ready for.
std::optional<TArray> TMainForm::BoardCodes() const {
  if (!Plata)
    return std::nullopt;
  return lab::ReadBoardCodes(Image1->Picture(), Plata->CellsX, Plata->CellsY);
}

void TMainForm::ReplayClick() { Replay->Replay(); }

bool TMainForm::event(QEvent *Event) {
  // The board loses the mouse when a dialog opens over the window or the window is left: a
  // stroke then ends there, or it would go on with the next press.
  if (Event->type() == QEvent::WindowBlocked || Event->type() == QEvent::WindowDeactivate)
    EndStroke();
  // Hints are handled here and not by QMainWindow. They are swallowed even before the first show,
  // when HintHandler is still false.
  if (Event->type() == QEvent::StatusTip) {
    if (HintHandler)
      DisplayHint(static_cast<QStatusTipEvent *>(Event)->tip());
    return true;
  }
  return QMainWindow::event(Event);
}

void TMainForm::showEvent(QShowEvent *Event) {
  QMainWindow::showEvent(Event);
  FormShow();
}

void TMainForm::FormClose() {
  // MakeBoard creates the two together, so testing one is enough. Commands that check Plata then
  // find no board.
  if (Setka) {
    Setka.reset();
    Plata.reset();
  }
}

void TMainForm::closeEvent(QCloseEvent *Event) {
  FormClose();
  QMainWindow::closeEvent(Event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *Event) {
  // Any dragged link or file is accepted here; dropEvent looks at the names.
  if (Event->mimeData()->hasUrls())
    Event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *Event) {
  Event->acceptProposedAction();
  // A dropped PNG is opened as a board; other files are left alone.
  for (const QUrl &Url : Event->mimeData()->urls()) {
    // Empty for an address that is not a local file, which then fails the suffix test.
    const QString Name = Url.toLocalFile();
    if (Name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
      OpenBoard(Name);
      // Only the first PNG of several is tried, whether or not it opens.
      return;
    }
  }
}

} // namespace lee
