// The main window: layout, commands, mouse handling on the picture, and the routing variables.
#include "ui/mainwindow/Unit1.h"

#include "routing/ShortestPaths.h"
#include "routing/StrToInt.h"
#include "routing/Stroke.h"
#include "ui/mainwindow/BoardFile.h"
#include "ui/mainwindow/CtrlWheel.h"
#include "ui/mainwindow/Export.h"
#include "ui/mainwindow/Image.h"
#include "ui/mainwindow/Unit2.h"
#include "ui/mainwindow/Worksheet.h"
#include "ui/mainwindow/teaching/Exercise.h"
#include "ui/mainwindow/teaching/TraceExplain.h"
#include "ui/services/Dialogs.h"
#include "ui/services/DisplaySettings.h"
#include "ui/services/HelpMenu.h"
#include "ui/services/Language.h"
#include "ui/services/RecentFiles.h"
#include "ui/services/StatusLabel.h"
#include "ui/services/Unsaved.h"
#include "ui/services/WindowHabits.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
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
#include <any>
#include <optional>
#include <string>

// The pictures of the tool buttons live in the library's resources, which a static library must
// load.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace lee {

// The board in use, shared with the rest of the program. A null Plata means there is no board, and
// the commands that need one test it first. MakeBoard replaces both objects together and FormClose
// clears them together.
std::unique_ptr<TPlata> Plata;
std::unique_ptr<TSetka> Setka;
// True from the press that begins an obstacle stroke until EndStroke. While it is set, a history
// step is open.
bool Painting = false;
TMainForm *MainForm = nullptr;

namespace {

constexpr int BoardMargin = 25; // the picture's place inside the scroll box
constexpr int ToolBarHeight = 29;
// Only marked for translation here; each use passes it through tr, so it appears in the language
// of that moment.
constexpr char NoBoard[] = QT_TRANSLATE_NOOP("lee::TMainForm", "Не задан размер печатной платы!");
constexpr char PngFilter[] = QT_TRANSLATE_NOOP("lee::TMainForm", "Изображения PNG (*.png)");

} // namespace

// The order matters. Replay exists before CreateActions connects to it, the actions exist before
// the menus and buttons that show them, and Image1 exists before the exercise panel, the hover
// helper and the history that take it. NameParts comes near the end, when each part it names has
// been made.
TMainForm::TMainForm(QWidget *Parent) : QMainWindow(Parent) {
  InitResources();
  Texts = new TTexts(this);
  Texts->Bind([this] { setWindowTitle(ShownTitle()); });
  setFont(TimesNewRoman(16));
  PlaceWindow(this, QRect(1034, 101, 645, 431));

  Replay = new TWaveReplay(this);
  // The lambda reads Image1 only when it is called, so it can be set before CreateBoardView has
  // made the control.
  Replay->SetView([this](int Frame) {
    const TWaveModel *Wave = Replay->Held<TWaveModel>();
    // A negative frame hides the wave; max keeps the frame number passed along with it at 0 or
    // above.
    Image1->ShowWave(Frame >= 0 ? Wave : nullptr, std::max(Frame, 0));
  });
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateBoardView();
  // While the exercise runs, its panel takes the board's clicks (Image1MouseDown).
  Exercise = new TExercisePanel(this, Image1, [this] { return BoardCodes(); });
  // Connected here and not in CreateActions, because the panel does not exist there yet. An open
  // stroke is ended first, since the panel takes the presses from then on.
  connect(ExerciseItem, &QAction::toggled, this, [this](bool On) {
    EndStroke();
    Exercise->SetOn(On);
  });
  // The way back, for when the panel switches itself. The pair does not loop, as setChecked emits
  // nothing when the state is already the same.
  connect(Exercise, &TExercisePanel::Switched, ExerciseItem, &QAction::setChecked);

  StatusBar1 = statusBar();
  StatusBar1->setSizeGripEnabled(true);
  // A permanent widget keeps its place at the right while hints come and go on the left.
  StatsLabel = new TStatusLabel(StatusBar1);
  StatusBar1->addPermanentWidget(StatsLabel);
  new TWaveHover(Image1, StatusBar1);
  // The figures are composed text, so they have to be built again in the new language.
  Texts->OnChange([this] { ShowFigures(); });
  // While a replay is shown the status bar says which front it shows and where the numbers start.
  const auto ShowReplayed = [this] {
    // Also called on a language change, when there may be no wave or no replay running; the status
    // bar is then left alone.
    if (const TWaveModel *Wave = Replay->Held<TWaveModel>(); Wave && Replay->Active())
      StatusBar1->showMessage(ReplayReportText(*Wave, Replay->Frame(), Replay->Paused()));
  };
  connect(Replay, &TWaveReplay::FrameShown, this, ShowReplayed);
  connect(Replay, &TWaveReplay::PauseSwitched, this, ShowReplayed);
  connect(Replay, &TWaveReplay::Ended, StatusBar1, &QStatusBar::clearMessage);
  Texts->OnChange(ShowReplayed);

  History = std::make_unique<TPictureHistory>(Image1->Picture());
  // Keeps the two items enabled only while there is something to undo or redo.
  History->SetStateObserver([this](bool CanUndo, bool CanRedo) {
    UndoItem->setEnabled(CanUndo);
    RedoItem->setEnabled(CanRedo);
  });
  // Opened, saved or drawn on a first board: the history's clean picture is the saved one.
  new TUnsavedWork(
      this,
      [this] {
        // An unfinished stroke is closed first, so that it is a step of the history by the time
        // IsClean is asked.
        EndStroke();
        return Plata && !History->IsClean();
      },
      [this] { return SaveFileClick(); },
      [] { return tr("Плата изменена. Сохранить изменения?"); });
  NameParts();
  FormCreate();
}

// Gives the parts fixed object names that don't depend on the interface language. A part added to
// the window needs its own entry here.
void TMainForm::NameParts() {
  SetObjectNames({{File1, "File1"},
                  {NewFile, "NewFile"},
                  {OpenFile, "OpenFile"},
                  {SaveFile, "SaveFile"},
                  {ExportItem, "ExportItem"},
                  {WorksheetItem, "WorksheetItem"},
                  {LabItem, "LabItem"},
                  {QuitItem, "QuitItem"},
                  {EditMenu1, "EditMenu1"},
                  {UndoItem, "UndoItem"},
                  {RedoItem, "RedoItem"},
                  {ObstaclesItem, "ObstaclesItem"},
                  {ViewMenu1, "ViewMenu1"},
                  {ShowWaveItem, "ShowWaveItem"},
                  {ReplayItem, "ReplayItem"},
                  {ExerciseItem, "ExerciseItem"},
                  {ZoomInItem, "ZoomInItem"},
                  {ZoomOutItem, "ZoomOutItem"},
                  {ActualSizeItem, "ActualSizeItem"},
                  {FitItem, "FitItem"},
                  {PaletteItem, "PaletteItem"},
                  {ShortestItem, "ShortestItem"},
                  {ToolBar1, "ToolBar1"},
                  {ButtonRun, "ButtonRun"},
                  {ButtonObstacles, "ButtonObstacles"},
                  {ButtonWave, "ButtonWave"},
                  {SpeedSlider, "SpeedSlider"},
                  {StatsLabel, "StatsLabel"},
                  {ScrollBox1, "ScrollBox1"},
                  {Image1, "Image1"},
                  {StatusBar1, "StatusBar1"},
                  {Exercise, "Exercise"}});
}

// Makes the commands before any menu or button shows them. Each text is set inside a lambda handed
// to Texts, so it can be set again when the language changes.
void TMainForm::CreateActions() {
  NewFile = new QAction(this);
  Texts->Bind([this] { NewFile->setText(tr("Новый")); });
  NewFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewFile, &QAction::triggered, this, &TMainForm::NewFileClick);
  OpenFile = new QAction(this);
  Texts->Bind([this] { OpenFile->setText(tr("Открыть...")); });
  OpenFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(OpenFile, &QAction::triggered, this, &TMainForm::OpenFileClick);
  SaveFile = new QAction(this);
  Texts->Bind([this] { SaveFile->setText(tr("Сохранить как...")); });
  SaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(SaveFile, &QAction::triggered, this, &TMainForm::SaveFileClick);
  ExportItem = new QAction(this);
  Texts->Bind([this] { ExportItem->setText(tr("Экспорт...")); });
  ExportItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  connect(ExportItem, &QAction::triggered, this,
          [this] { Plata ? ExportClick(this, *Image1, StatusSay()) : ShowError(tr(NoBoard)); });
  WorksheetItem = new QAction(this);
  Texts->Bind([this] { WorksheetItem->setText(tr("Рабочий лист...")); });
  WorksheetItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  connect(WorksheetItem, &QAction::triggered, this, [this] {
    // The last Run's board reading is handed over by pointer, or null when no wave is held, and
    // the board itself comes from the picture.
    Plata ? WorksheetClick(this, Image1->Picture(), Plata->CellsX, Plata->CellsY,
                           LastWave() ? &LastWave()->Read() : nullptr, StatusSay())
          : ShowError(tr(NoBoard));
  });
  LabItem = new QAction(this);
  Texts->Bind([this] { LabItem->setText(tr("Лаборатория трассировки...")); });
  LabItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(LabItem, &QAction::triggered, this, &TMainForm::LabAsked);

  UndoItem = new QAction(this);
  Texts->Bind([this] { UndoItem->setText(tr("Отменить")); });
  UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(UndoItem, &QAction::triggered, this, &TMainForm::UndoClick);
  RedoItem = new QAction(this);
  Texts->Bind([this] { RedoItem->setText(tr("Повторить")); });
  RedoItem->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(RedoItem, &QAction::triggered, this, &TMainForm::RedoClick);
  ObstaclesItem = new QAction(this);
  Texts->Bind([this] { ObstaclesItem->setText(tr("Препятствия")); });
  ObstaclesItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  // No handler is connected: Image1MouseDown reads the check mark at each press. Switching it
  // during a stroke therefore does not change the colour being painted.
  ObstaclesItem->setCheckable(true);

  ShowWaveItem = new QAction(this);
  Texts->Bind([this] { ShowWaveItem->setText(tr("Показать волну")); });
  ShowWaveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ShowWaveItem->setCheckable(true);
  // These two connections keep the check mark and the replay's view in step, whichever side
  // changes first.
  connect(ShowWaveItem, &QAction::toggled, Replay, &TWaveReplay::SetViewOn);
  connect(Replay, &TWaveReplay::ViewSwitched, ShowWaveItem, &QAction::setChecked);
  ReplayItem = new QAction(this);
  Texts->Bind([this] { ReplayItem->setText(tr("Воспроизвести волну")); });
  ReplayItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(ReplayItem, &QAction::triggered, this, &TMainForm::ReplayClick);
  ExerciseItem = new QAction(this);
  Texts->Bind([this] { ExerciseItem->setText(tr("Упражнение")); });
  ExerciseItem->setShortcut(QKeySequence(Qt::Key_F8));
  ExerciseItem->setCheckable(true);
  ShortestItem = new QAction(this);
  Texts->Bind([this] { ShortestItem->setText(tr("Все кратчайшие пути")); });
  ShortestItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  ShortestItem->setCheckable(true);
  // ShowShortest takes no argument, so the signal's bool is dropped and the check mark is read
  // there.
  connect(ShortestItem, &QAction::toggled, this, &TMainForm::ShowShortest);
  CreateViewActions();
}

// Zoom commands all go through ZoomTo, so the scroll range follows each of them. Make holds what
// the four have in common; the palette action comes from the shared display settings instead.
void TMainForm::CreateViewActions() {
  const auto Make = [this](const char *Text, QList<QKeySequence> Keys, auto Handler) {
    auto *A = new QAction(this);
    Texts->Bind([A, Text] { A->setText(tr(Text)); });
    A->setShortcuts(Keys);
    connect(A, &QAction::triggered, this, Handler);
    return A;
  };
  // Two keys, because plus shares its key with the equals sign on many keyboards and would
  // otherwise need Shift.
  ZoomInItem = Make(QT_TR_NOOP("Увеличить"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                    [this] { ZoomTo(TBoardDisplay::Stepped(Image1->Zoom(), 1)); });
  // Stepped works out the neighbouring zoom from the current one, so the keys and Ctrl+wheel move
  // through the same steps.
  ZoomOutItem = Make(QT_TR_NOOP("Уменьшить"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                     [this] { ZoomTo(TBoardDisplay::Stepped(Image1->Zoom(), -1)); });
  ActualSizeItem = Make(QT_TR_NOOP("Исходный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                        [this] { ZoomTo(1); });
  FitItem = Make(QT_TR_NOOP("По размеру окна"), {QKeySequence(Qt::CTRL | Qt::Key_9)}, [this] {
    // maximumViewportSize is the room there would be with the scroll bars hidden, so the result
    // doesn't depend on whether they are showing now. The control's position goes in as well,
    // since the margin before the picture takes up room.
    ZoomTo(TBoardDisplay::FitZoom(Image1->Picture().Image().size(),
                                  ScrollBox1->maximumViewportSize(), Image1->pos()));
  });
  PaletteItem = TDisplaySettings::Instance().MakePaletteAction(this);
}

void TMainForm::CreateMenus() {
  // The menu starts without a title; the binding on the next line supplies it in the current
  // language.
  File1 = menuBar()->addMenu(QString());
  Texts->Bind([this] { File1->setTitle(tr("Файл")); });
  File1->addActions({NewFile, OpenFile, SaveFile});
  AddRecentMenu(File1, SaveFile, RecentBoards, [this](const QString &File) { OpenBoard(File); });
  File1->addSeparator();
  File1->addActions({ExportItem, WorksheetItem});
  File1->addSeparator();
  File1->addAction(LabItem);
  QuitItem = AddQuitItem(File1, this, Texts);
  EditMenu1 = menuBar()->addMenu(QString());
  Texts->Bind([this] { EditMenu1->setTitle(tr("Правка")); });
  EditMenu1->addActions({UndoItem, RedoItem});
  EditMenu1->addSeparator();
  EditMenu1->addAction(ObstaclesItem);
  ViewMenu1 = menuBar()->addMenu(QString());
  Texts->Bind([this] { ViewMenu1->setTitle(tr("Вид")); });
  ViewMenu1->addActions({ShowWaveItem, ReplayItem, ShortestItem});
  ViewMenu1->addSeparator();
  ViewMenu1->addAction(ExerciseItem);
  ViewMenu1->addSeparator();
  ViewMenu1->addActions({ZoomInItem, ZoomOutItem, ActualSizeItem, FitItem});
  ViewMenu1->addSeparator();
  ViewMenu1->addAction(PaletteItem);
  ViewMenu1->addSeparator();
  AddLanguageMenu(ViewMenu1, Texts);
  AddHelpMenu(this, HelpWave);
}

void TMainForm::CreateToolBar() {
  ToolBar1 = addToolBar(QString());
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(ToolBarHeight);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Qt lists this action in the window's context menu, where it would let the user hide the tool
  // bar.
  ToolBar1->toggleViewAction()->setVisible(false);
  // A picture-only tool button whose hint goes to the status bar, with no pop-up tip; with a
  // Switch, the button and that menu item are one switch.
  const auto AddButton = [this](const char *Picture, const char *Hint, QAction *Switch) {
    auto *Button = new QToolButton(ToolBar1);
    Button->setIcon(QIcon(QString::fromLatin1(Picture)));
    Button->setAutoRaise(true);
    Texts->Bind([Button, Hint] { Button->setStatusTip(tr(Hint)); });
    ToolBar1->addWidget(Button);
    // Button and action set each other. The exchange stops by itself, because setting a state that
    // is already there emits no signal.
    if (Switch) {
      Button->setCheckable(true);
      connect(Button, &QToolButton::toggled, Switch, &QAction::setChecked);
      connect(Switch, &QAction::toggled, Button, &QToolButton::setChecked);
    }
    return Button;
  };
  ButtonRun = AddButton(":/run.xpm", QT_TR_NOOP("Запустить трасировку"), nullptr);
  connect(ButtonRun, &QToolButton::clicked, this, &TMainForm::ButtonRunClick);
  // The key is tied to the button and not to a menu item, as this command has none.
  AddButtonKey(this, ButtonRun, QKeySequence(Qt::Key_F5));
  ButtonObstacles = AddButton(":/wall.xpm", QT_TR_NOOP("Рисовать препятствия"), ObstaclesItem);
  ButtonWave = AddButton(":/wave.xpm", QT_TR_NOOP("Показать волну"), ShowWaveItem);
  SpeedSlider = Replay->MakeSpeedSlider(ToolBar1, QString());
  Texts->Bind([this] {
    SpeedSlider->setStatusTip(tr("Скорость воспроизведения волны: проходов в секунду"));
  });
  ToolBar1->addWidget(SpeedSlider);
  // Called last, when all the buttons are on the bar.
  NameToolButtons(this);
}

void TMainForm::CreateBoardView() {
  ScrollBox1 = new QScrollArea(this);
  ScrollContents = new QWidget;
  Image1 = new TImage(ScrollContents);
  // The scroll area takes ownership of ScrollContents, which was made without a parent for that
  // reason.
  ScrollBox1->setWidget(ScrollContents);
  // The contents stretch to fill the viewport but never shrink below the minimum size that
  // FitScrollRange sets; scroll bars appear once the viewport is smaller than that.
  ScrollBox1->setWidgetResizable(true);
  setCentralWidget(ScrollBox1);
  FitScrollRange();
  ZoomOnCtrlWheel(ScrollBox1->viewport(),
                  [this](int Notches) { ZoomTo(TBoardDisplay::Stepped(Image1->Zoom(), Notches)); });
  connect(Image1, &TImage::MouseDown, this, &TMainForm::Image1MouseDown);
  connect(Image1, &TImage::MouseMove, this, &TMainForm::Image1MouseMove);
  connect(Image1, &TImage::MouseUp, this, &TMainForm::Image1MouseUp);
}

void TMainForm::FormCreate() {
  // Files dragged onto the window are accepted; a dropped PNG opens as a board (dropEvent).
  setAcceptDrops(true);
}

// Until the window has been shown once, event swallows status tips without displaying them.
void TMainForm::FormShow() { HintHandler = true; }

void TMainForm::DisplayHint(const QString &Hint) {
  // Qt sends an empty tip when the pointer leaves an item, which takes the hint away again.
  if (Hint.isEmpty())
    StatusBar1->clearMessage();
  else
    StatusBar1->showMessage(Hint);
}

void TMainForm::ZoomTo(double Factor) {
  // SetZoom resizes the control, and FitScrollRange then measures it; the other way round the
  // range would lag one zoom behind.
  Image1->SetZoom(Factor);
  FitScrollRange();
}

// Must be called after each change of Image1's size or place. QRect's right and bottom are the
// last pixels inside, hence the + 1: a control at 25 that is 400 wide ends at 424 and needs 425.
void TMainForm::FitScrollRange() {
  const QRect r = Image1->geometry();
  ScrollContents->setMinimumSize(r.right() + 1, r.bottom() + 1);
}

void TMainForm::NewFileClick() {
  if (NewForm->ShowModal() != mrOk)
    return;
  int WidthCm = 0, LengthCm = 0;
  try {
    // Checked before the old board is touched, so that a bad entry leaves board, history and
    // replay as they were.
    NewForm->CheckSize();
    WidthCm = NewForm->WidthCm();
    LengthCm = NewForm->LengthCm();
  } catch (const EConvertError &e) {
    // The command ends here; the earlier board, if any, stays.
    ShowException(QString::fromStdString(e.what()));
    return;
  }
  // Over an earlier board this opens a history step that EndStep closes below, so the new board
  // with its drawing is undone in one go.
  StartBoard(WidthCm, LengthCm);
  TBoardSurface &Picture = Image1->Picture();
  Picture.SetBrushColor(clWhite);
  // The background is filled before Plata draws, or it would cover the drawing.
  Picture.FillRect(BoardRect(Plata->CellsX, Plata->CellsY));
  Plata->Draw(Plata->CellsX, Plata->CellsY);
  EndStep();
}

// Prepares an empty board of the given size for NewFileClick and OpenBoard. It may leave a history
// step open, so the caller must draw the contents and then call EndStep.
void TMainForm::StartBoard(int WidthCm, int LengthCm) {
  // Closes a stroke still in progress, which would otherwise run into the step begun below.
  EndStroke();
  Replay->Forget();
  if (Plata) {
    History->BeginStep();
    // A new board has no Run's figures; undone, the board's come back.
    History->SetTag(std::optional<TRunReport>());
  } else {
    // The first board has nothing before it to go back to, so the history starts empty instead of
    // gaining a step.
    History->Clear();
  }
  ShowFigures();
  // Made before the bounds are computed, because the cell counts come from the new Plata.
  MakeBoard(WidthCm, LengthCm);
  const TRect r = BoardRect(Plata->CellsX, Plata->CellsY);
  // SetBounds also starts the picture afresh in white, which is why it stands after BeginStep.
  Image1->SetBounds(BoardMargin, BoardMargin, r.Width(), r.Height());
  FitScrollRange();
}

// Builds the grid and board objects for a size without drawing anything, so FollowPictureSize can
// use it on a picture that already has its contents. The earlier pair is destroyed by the
// assignments.
void TMainForm::MakeBoard(int WidthCm, int LengthCm) {
  const std::string Width = std::to_string(WidthCm), Length = std::to_string(LengthCm);
  Setka = std::make_unique<TSetka>(Image1->Picture(), Width, Length);
  Plata = std::make_unique<TPlata>(Image1->Picture(), Width, Length);
}

// Undo and redo can bring back a picture of another size, when the step was a new board. The
// control still has its old size then, and that difference is what shows the board objects need
// rebuilding.
void TMainForm::FollowPictureSize() {
  const TBoardSurface &Picture = Image1->Picture();
  if (!Plata || Image1->size() == Image1->ShownSize())
    return;
  // The size in centimetres is recovered from the picture: its pixels divided by CmPitch, the
  // pixels of one centimetre.
  MakeBoard(Picture.Width() / CmPitch, Picture.Height() / CmPitch);
  Image1->Place(BoardMargin, BoardMargin);
  FitScrollRange();
  // The cell array has to match the new board before the next Run hands it to the wave model.
  SetLength(Cells, Plata->CellsX, Plata->CellsY);
}

void TMainForm::OpenFileClick() {
  const QString Name = QFileDialog::getOpenFileName(this, tr("Открыть"), QString(), tr(PngFilter));
  // An empty name means the dialog was cancelled.
  if (!Name.isEmpty())
    OpenBoard(Name);
}

// Returns true only once the file is written. The question about unsaved work uses this result, so
// no board, a cancelled dialog and a failed write must all give false.
bool TMainForm::SaveFileClick() {
  if (!Plata) {
    ShowError(tr(NoBoard));
    return false;
  }
  QString Name =
      QFileDialog::getSaveFileName(this, tr("Сохранить как"), tr("плата.png"), tr(PngFilter));
  if (Name.isEmpty())
    return false;
  // A bare name gets the extension: "board" becomes "board.png", while "board.bmp" is left as
  // typed.
  if (QFileInfo(Name).suffix().isEmpty())
    Name += QStringLiteral(".png");
  return SaveBoard(Name);
}

bool TMainForm::SaveBoard(const QString &FileName) {
  const QString Error = WriteBoardFile(FileName, Image1->Picture().Image());
  if (Error.isEmpty()) {
    // Only a successful write moves the clean mark; after an error the board still counts as
    // changed.
    History->SetClean();
    AddRecentFile(RecentBoards, FileName);
    return true;
  }
  ShowError(Error);
  return false;
}

bool TMainForm::OpenBoard(const QString &FileName) {
  // The file is read in full before StartBoard, so one that can't be used leaves the current board
  // alone.
  const TBoardFile File = ReadBoardFile(FileName);
  if (!File.Ok()) {
    ShowError(File.Error);
    return false;
  }
  StartBoard(File.WidthCm, File.LengthCm);
  // Must follow StartBoard, which gives the picture its new size and wipes it white.
  Image1->Picture().DrawImage(BoardRect(Plata->CellsX, Plata->CellsY), File.Picture);
  SetLength(Cells, Plata->CellsX, Plata->CellsY);
  EndStep();
  // Set after the step is closed, so the mark falls on the loaded picture and not on the one
  // before it.
  History->SetClean();
  AddRecentFile(RecentBoards, FileName);
  return true;
}

bool TMainForm::ExportViewTo(const QString &FileName) {
  if (!Plata) {
    ShowError(tr(NoBoard));
    return false;
  }
  return ExportView(*Image1, FileName, StatusSay());
}

bool TMainForm::SaveWorksheetTo(const QString &FileName) {
  if (!Plata) {
    ShowError(tr(NoBoard));
    return false;
  }
  return SaveWorksheet(Image1->Picture(), Plata->CellsX, Plata->CellsY,
                       LastWave() ? &LastWave()->Read() : nullptr, FileName, StatusSay());
}

// The returned function holds this window's pointer, so it must not be called after the window is
// gone.
std::function<void(const QString &)> TMainForm::StatusSay() {
  return [this](const QString &Text) { StatusBar1->showMessage(Text); };
}

// A press either goes to the exercise, starts an obstacle stroke, or places one point. Left gives
// black or red, right gives white or green, depending on the obstacle switch.
void TMainForm::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  if (Exercise->Active()) {
    Exercise->BoardPressed(Button, X, Y);
    return;
  }
  // Done before the button is looked at, so even a press of the middle button drops the replay.
  Replay->Forget();
  TBoardSurface &Picture = Image1->Picture();
  const bool Obstacles = ObstaclesItem->isChecked();
  if (Button == Qt::LeftButton)
    Picture.SetBrushColor(Obstacles ? clBlack : clRed);
  else if (Button == Qt::RightButton)
    Picture.SetBrushColor(Obstacles ? clWhite : clGreen);
  else
    return;
  // A second button pressed during a stroke ends that stroke here, so each press gets a history
  // step of its own.
  EndStroke();
  History->BeginStep();
  if (Obstacles) {
    // A stroke, from here to the release of the button, paints obstacles (or erases them).
    Painting = true;
    LastPaint = QPoint(X, Y);
    // Paints the cell under the press at once: with LastPaint on the same spot the stroke has zero
    // length, so a click without movement still leaves its mark.
    Image1MouseMove(Qt::NoModifier, X, Y);
    return;
  }
  const TPoint Cell = CellAt(X, Y);
  // A point is a disc in the cell under the mouse and is complete with the press, so its step
  // closes right away.
  Picture.Ellipse(DiscRect(Cell.X, Cell.Y));
  EndStep();
}

void TMainForm::Image1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (!Painting)
    return;
  TBoardSurface &Picture = Image1->Picture();
  // Mouse events arrive with gaps when the pointer moves fast, so the cells are taken along the
  // whole way from the last position. The picture's size is passed too, as the pointer may leave
  // the board during a drag.
  for (const TPoint Cell :
       StrokeCells({LastPaint.x(), LastPaint.y()}, {X, Y}, Picture.Width(), Picture.Height()))
    Picture.FillRect(CellFillRect(Cell.X, Cell.Y));
  LastPaint = QPoint(X, Y);
}

void TMainForm::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { EndStroke(); }

// May be called at any time: without an open stroke it does nothing, so callers need not check.
// The flag is cleared before the step is closed.
void TMainForm::EndStroke() {
  if (!Painting)
    return;
  Painting = false;
  EndStep();
}

void TMainForm::EndStep() { History->EndStep(); }

void TMainForm::UndoClick() {
  // The stroke in progress becomes a step first, and that step is then the one undone.
  EndStroke();
  Replay->Forget();
  History->Undo();
  // The picture may have changed size, so the board objects are matched to it before anything else
  // uses them. The figures come from the history's tag and so are read after the move.
  FollowPictureSize();
  ShowFigures();
}

void TMainForm::RedoClick() {
  EndStroke();
  Replay->Forget();
  History->Redo();
  FollowPictureSize();
  ShowFigures();
}

// Runs the router on the board and shows the result. Routed or not, all the changes it makes to
// the picture lie between BeginStep and EndStep, so one undo takes them back.
void TMainForm::ButtonRunClick() {
  if (!Plata) {
    ShowError(tr(NoBoard));
    return;
  }
  // The Run, its track or its erased points, is one step of the history.
  Replay->Forget();
  History->BeginStep();
  const TRunOutcome Outcome = RunRouting(*Plata);
  // Shown before the points are erased, so a failed Run also leaves its figures and its wave to
  // look at.
  ShowRun(Outcome);
  if (!Outcome.Routed) {
    ShowError(tr("Ошибка! Данные точки не соеденить."));
    ErasePoints(*Plata, Outcome);
  }
  EndStep();
}

void TMainForm::ShowRun(const TRunOutcome &Outcome) {
  // Combines the board as the Run read it, the wave numbers in Cells and the track into a model
  // that the replay takes over below.
  TWaveModel Wave(Outcome.Read, Cells, Plata->Track);
  // Needs the step that ButtonRunClick has opened. The value is wrapped in an optional because
  // ShowFigures asks for exactly that type.
  History->SetTag(
      std::optional<TRunReport>(ReportRun(Outcome.Read, Wave, Outcome.WaveNo, Outcome.Found.Starts,
                                          Outcome.Found.Ends, Outcome.Milliseconds)));
  ShowFigures();
  // A failed Run has no path to frame, so the list is emptied and the previous Run's cells don't
  // stay on the board.
  Shortest = Outcome.Routed
                 ? ShortestPathCells(Outcome.Read, Plata->Track.front(), Plata->Track.back())
                 : std::vector<TPoint>();
  ShowShortest();
  // Read into a variable first: inside the call below, Wave might already have been moved from
  // when its last frame is asked for.
  const int LastFrame = Wave.LastFrame();
  Replay->Hold(std::move(Wave), LastFrame);
}

void TMainForm::ShowFigures() {
  const std::any *Tag = History->LastTag();
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The label is
  // cleared in three cases: no tag, a tag of another type, or the empty optional that StartBoard
  // sets.
  const auto *Report = Tag ? std::any_cast<std::optional<TRunReport>>(Tag) : nullptr;
  if (Report && *Report)
    StatsLabel->setText(RunReportText(**Report));
  else
    StatsLabel->clear();
}

void TMainForm::ShowShortest() {
  // Also called when the switch is turned off; the empty list then removes the frames while
  // Shortest keeps the cells for the next time.
  Image1->FrameCells(ShortestItem->isChecked() ? Shortest : std::vector<TPoint>());
}

// Reads the board back from the picture's pixels, starting from an array with each cell free. The
// result is empty when there is no board, so the exercise panel must allow for that.
std::optional<TArray> TMainForm::BoardCodes() const {
  if (!Plata)
    return std::nullopt;
  TArray Free(Plata->CellsX, std::vector<std::uint8_t>(Plata->CellsY, ccFree));
  return ReadPicture(Image1->Picture(), std::move(Free)).Codes;
}

void TMainForm::ReplayClick() { Replay->Replay(); }

bool TMainForm::event(QEvent *Event) {
  // The board loses the mouse when a dialog opens over the window or the window is left: a
  // stroke then ends there, or it would go on with the next press.
  if (Event->type() == QEvent::WindowBlocked || Event->type() == QEvent::WindowDeactivate)
    EndStroke();
  if (Event->type() == QEvent::StatusTip) {
    // The tip counts as handled even when it is not shown, so QMainWindow does not put it in the
    // status bar itself.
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
  // Does nothing when no board was made or it has been released already.
  if (Setka) {
    Setka.reset();
    Plata.reset();
  }
}

void TMainForm::closeEvent(QCloseEvent *Event) {
  // The main window's close ends the program: every window's unsaved changes are asked first.
  if (!MayQuit(this)) {
    // Without ignore the window would close although the user chose to stay.
    Event->ignore();
    return;
  }
  // Done only after the user has agreed, and before this window lets go of its board.
  CloseOtherWindows(this);
  FormClose();
  QMainWindow::closeEvent(Event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *Event) {
  // Files of any kind are let in here; dropEvent looks at the names.
  if (Event->mimeData()->hasUrls())
    Event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *Event) {
  Event->acceptProposedAction();
  // A dropped PNG is opened as a board; other files are left alone.
  for (const QUrl &Url : Event->mimeData()->urls()) {
    // Empty for an address that is not a local file, so such an entry fails the test of the
    // extension.
    const QString Name = Url.toLocalFile();
    if (Name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
      // The window holds one board, so the first PNG in the drop is opened and the rest are
      // ignored, even if reading it fails.
      OpenBoard(Name);
      return;
    }
  }
}

} // namespace lee
