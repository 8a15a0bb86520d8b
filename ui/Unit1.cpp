// The main window: layout, commands, mouse handling on the picture, and the routing variables.
#include "ui/Unit1.h"

#include "routing/StrToInt.h"
#include "ui/Dialogs.h"
#include "ui/Image.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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
#include <chrono>
#include <cstdlib>
#include <string>

// The pictures of the tool buttons live in the library's resources, which a static library must
// load.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace lee {

std::unique_ptr<TPlata> Plata;
std::unique_ptr<TSetka> Setka;
bool Painting = false;
TMainForm *MainForm = nullptr;

namespace {

constexpr int BoardMargin = 25; // the picture's place inside the scroll box
constexpr int ToolBarHeight = 29;
constexpr int CmPitch = CellPitch * CellsPerCm; // 84 pixels to the centimetre
const QString NoBoard = QStringLiteral("Не задан размер печатной платы!");
const QString PngFilter = QStringLiteral("Изображения PNG (*.png)");

constexpr int DefaultReplaySpeed = 8; // passes a second
constexpr int MaxReplaySpeed = 60;

// "клетка", "клетки" or "клеток", as the number before it wants.
QString CellCount(int n) {
  const int Last = n % 10, LastTwo = n % 100;
  const char *Word = Last == 1 && LastTwo != 11                                 ? "клетка"
                     : Last >= 2 && Last <= 4 && (LastTwo < 12 || LastTwo > 14) ? "клетки"
                                                                                : "клеток";
  return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(Word));
}

// Whether a picture of Width x Height pixels can be a board: whole centimetres, 1 to 15.
bool IsBoardSize(int Width, int Height) {
  const auto Fits = [](int Pixels) {
    return Pixels % CmPitch == 0 && Pixels >= CmPitch && Pixels <= CmPitch * MaxBoardCm;
  };
  return Fits(Width) && Fits(Height);
}

} // namespace

TMainForm::TMainForm(QWidget *Parent) : QMainWindow(Parent) {
  InitResources();
  setWindowTitle(ApplicationTitle);
  setFont(TimesNewRoman(16));
  PlaceWindow(this, QRect(1034, 101, 645, 431));

  File1 = menuBar()->addMenu(QStringLiteral("Файл"));
  NewFile = File1->addAction(QStringLiteral("Новый"));
  NewFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewFile, &QAction::triggered, this, &TMainForm::NewFileClick);
  OpenFile = File1->addAction(QStringLiteral("Открыть..."));
  OpenFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(OpenFile, &QAction::triggered, this, &TMainForm::OpenFileClick);
  SaveFile = File1->addAction(QStringLiteral("Сохранить как..."));
  SaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(SaveFile, &QAction::triggered, this, &TMainForm::SaveFileClick);

  EditMenu1 = menuBar()->addMenu(QStringLiteral("Правка"));
  UndoItem = EditMenu1->addAction(QStringLiteral("Отменить"));
  UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(UndoItem, &QAction::triggered, this, &TMainForm::UndoClick);
  RedoItem = EditMenu1->addAction(QStringLiteral("Повторить"));
  RedoItem->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(RedoItem, &QAction::triggered, this, &TMainForm::RedoClick);
  EditMenu1->addSeparator();
  ObstaclesItem = EditMenu1->addAction(QStringLiteral("Препятствия"));
  ObstaclesItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  ObstaclesItem->setCheckable(true);

  ViewMenu1 = menuBar()->addMenu(QStringLiteral("Вид"));
  ShowWaveItem = ViewMenu1->addAction(QStringLiteral("Показать волну"));
  ShowWaveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ShowWaveItem->setCheckable(true);
  connect(ShowWaveItem, &QAction::toggled, this, [this](bool On) {
    if (!On)
      ReplayEnd();
    ShowWaveView();
  });
  ReplayItem = ViewMenu1->addAction(QStringLiteral("Воспроизвести волну"));
  ReplayItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(ReplayItem, &QAction::triggered, this, &TMainForm::ReplayClick);
  // While a replay runs: Space pauses and resumes, the arrows step, Esc ends it.
  const auto ReplayKey = [this](Qt::Key Key, auto Handler) {
    auto *Action = new QAction(this);
    Action->setShortcut(QKeySequence(Key));
    Action->setEnabled(false);
    connect(Action, &QAction::triggered, this, Handler);
    addAction(Action);
    ReplayKeys.append(Action);
  };
  ReplayKey(Qt::Key_Space, [this] { ReplayPause(); });
  ReplayKey(Qt::Key_Right, [this] { ReplayStep(1); });
  ReplayKey(Qt::Key_Left, [this] { ReplayStep(-1); });
  ReplayKey(Qt::Key_Escape, [this] { ReplayEnd(); });
  connect(&ReplayTimer, &QTimer::timeout, this, &TMainForm::ReplayTick);

  ToolBar1 = addToolBar(QString());
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(ToolBarHeight);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1->toggleViewAction()->setVisible(false);
  // A picture-only tool button whose hint goes to the status bar, with no pop-up tip; with a
  // Switch, the button and that menu item are one switch.
  const auto AddButton = [this](const char *Picture, const QString &Hint, QAction *Switch) {
    auto *Button = new QToolButton(ToolBar1);
    Button->setIcon(QIcon(QString::fromLatin1(Picture)));
    Button->setAutoRaise(true);
    Button->setStatusTip(Hint);
    ToolBar1->addWidget(Button);
    if (Switch) {
      Button->setCheckable(true);
      connect(Button, &QToolButton::toggled, Switch, &QAction::setChecked);
      connect(Switch, &QAction::toggled, Button, &QToolButton::setChecked);
    }
    return Button;
  };
  ButtonRun = AddButton(":/run.xpm", QStringLiteral("Запустить трасировку"), nullptr);
  connect(ButtonRun, &QToolButton::clicked, this, &TMainForm::ButtonRunClick);
  ButtonObstacles = AddButton(":/wall.xpm", QStringLiteral("Рисовать препятствия"), ObstaclesItem);
  ButtonWave = AddButton(":/wave.xpm", QStringLiteral("Показать волну"), ShowWaveItem);
  SpeedSlider = new QSlider(Qt::Horizontal, ToolBar1);
  SpeedSlider->setRange(1, MaxReplaySpeed);
  SpeedSlider->setValue(DefaultReplaySpeed);
  SpeedSlider->setFixedWidth(120);
  SpeedSlider->setFocusPolicy(Qt::NoFocus);
  SpeedSlider->setStatusTip(QStringLiteral("Скорость воспроизведения волны: проходов в секунду"));
  ToolBar1->addWidget(SpeedSlider);
  connect(SpeedSlider, &QSlider::valueChanged, this,
          [this](int Speed) { ReplayTimer.setInterval(1000 / Speed); });
  ReplayTimer.setInterval(1000 / DefaultReplaySpeed);

  ScrollBox1 = new QScrollArea(this);
  ScrollContents = new QWidget;
  Image1 = new TImage(ScrollContents);
  ScrollBox1->setWidget(ScrollContents);
  ScrollBox1->setWidgetResizable(true);
  setCentralWidget(ScrollBox1);
  FitScrollRange();
  connect(Image1, &TImage::MouseDown, this, &TMainForm::Image1MouseDown);
  connect(Image1, &TImage::MouseMove, this, &TMainForm::Image1MouseMove);
  connect(Image1, &TImage::MouseUp, this, &TMainForm::Image1MouseUp);

  StatusBar1 = statusBar();
  StatusBar1->setSizeGripEnabled(true);
  // A permanent widget keeps its place at the right while hints come and go on the left.
  StatsLabel = new QLabel(StatusBar1);
  StatusBar1->addPermanentWidget(StatsLabel);

  History = std::make_unique<TPictureHistory>(Image1->Picture());
  UpdateEditItems();
  FormCreate();
}

void TMainForm::FormCreate() {
  // Files dragged onto the window are accepted; a dropped PNG opens as a board (dropEvent).
  setAcceptDrops(true);
}

void TMainForm::FormShow() { HintHandler = true; }

void TMainForm::DisplayHint(const QString &Hint) {
  if (Hint.isEmpty())
    StatusBar1->clearMessage();
  else
    StatusBar1->showMessage(Hint);
}

void TMainForm::FitScrollRange() {
  const QRect r = Image1->geometry();
  ScrollContents->setMinimumSize(r.right() + 1, r.bottom() + 1);
}

void TMainForm::NewFileClick() {
  if (NewForm->ShowModal() != mrOk)
    return;
  try {
    NewForm->CheckSize();
    const std::string Width = NewForm->Edit1->text().toStdString();
    const std::string Length = NewForm->Edit2->text().toStdString();
    auto NewSetka = std::make_unique<TSetka>(Image1->Picture(), Width, Length);
    auto NewPlata = std::make_unique<TPlata>(Image1->Picture(), Width, Length);
    Setka = std::move(NewSetka);
    Plata = std::move(NewPlata);
  } catch (const EConvertError &e) {
    // The command ends here; the earlier board, if any, stays.
    ShowException(QString::fromStdString(e.what()));
    return;
  }
  NewPicture(*Plata);
  TBoardSurface &Picture = Image1->Picture();
  Picture.SetBrushColor(clWhite);
  Picture.FillRect(BoardRect(Plata->CellsX, Plata->CellsY));
  Plata->Draw(Plata->CellsX, Plata->CellsY);
}

void TMainForm::NewPicture(const TPlata &Board) {
  const TRect r = BoardRect(Board.CellsX, Board.CellsY);
  ForgetWave();
  StatsLabel->clear();
  Painting = false;
  History->Clear();
  Image1->SetBounds(BoardMargin, BoardMargin, r.Width(), r.Height());
  FitScrollRange();
  UpdateEditItems();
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
  if (QFileInfo(Name).suffix().isEmpty())
    Name += QStringLiteral(".png");
  SaveBoard(Name);
}

bool TMainForm::SaveBoard(const QString &FileName) {
  QImageWriter Writer(FileName, "png");
  if (Writer.write(Image1->Picture().Image()))
    return true;
  ShowError(QStringLiteral("Не удалось сохранить файл «%1».").arg(QFileInfo(FileName).fileName()));
  return false;
}

bool TMainForm::OpenBoard(const QString &FileName) {
  const QString Shown = QFileInfo(FileName).fileName();
  const auto Refuse = [](const QString &Why) {
    ShowError(Why);
    return false;
  };
  const QString NotPng = QStringLiteral("Файл «%1» не является изображением PNG.").arg(Shown);
  QImageReader Reader(FileName, "png");
  // Only the header is read before the size is checked, so no allocation needs limiting.
  Reader.setAllocationLimit(0);
  if (!Reader.canRead())
    return Refuse(NotPng);
  // The size comes from the header: nothing larger than the largest board is ever decoded.
  const QSize Size = Reader.size();
  if (!Size.isValid())
    return Refuse(NotPng);
  if (!IsBoardSize(Size.width(), Size.height()))
    return Refuse(QStringLiteral("Изображение %1x%2 пикселей не является печатной платой: ширина "
                                 "и длина должны быть кратны %3 пикселям, от %3 до %4.")
                      .arg(Size.width())
                      .arg(Size.height())
                      .arg(CmPitch)
                      .arg(CmPitch * MaxBoardCm));
  const QImage Image = Reader.read().convertToFormat(QImage::Format_RGB32);
  if (Image.size() != Size)
    return Refuse(NotPng);
  const int Cols = Size.width() / CellPitch, Rows = Size.height() / CellPitch;
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y) {
      const TPoint p = SamplePixel(x, y);
      if (!CodeOfColor(FromQRgb(Image.pixel(p.X, p.Y))))
        return Refuse(QStringLiteral("Изображение не является печатной платой: в клетке (%1, %2) "
                                     "цвет, которого нет на плате.")
                          .arg(x)
                          .arg(y));
    }

  const std::string Width = std::to_string(Size.width() / CmPitch);
  const std::string Length = std::to_string(Size.height() / CmPitch);
  Setka = std::make_unique<TSetka>(Image1->Picture(), Width, Length);
  Plata = std::make_unique<TPlata>(Image1->Picture(), Width, Length);
  NewPicture(*Plata);
  Image1->Picture().DrawImage(BoardRect(Cols, Rows), Image);
  SetLength(Cells, Cols, Rows);
  return true;
}

void TMainForm::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  ForgetWave();
  TBoardSurface &Picture = Image1->Picture();
  const bool Obstacles = ObstaclesItem->isChecked();
  if (Button == Qt::LeftButton)
    Picture.SetBrushColor(Obstacles ? clBlack : clRed);
  else if (Button == Qt::RightButton)
    Picture.SetBrushColor(Obstacles ? clWhite : clGreen);
  else
    return;
  History->BeginStep();
  if (Obstacles) {
    // A stroke, from here to the release of the button, paints obstacles (or erases them).
    Painting = true;
    LastPaint = QPoint(X, Y);
    PaintTo(X, Y);
    UpdateEditItems();
    return;
  }
  const TPoint Cell = CellAt(X, Y);
  Picture.Ellipse(DiscRect(Cell.X, Cell.Y));
  EndStep();
}

void TMainForm::Image1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (Painting)
    PaintTo(X, Y);
}

void TMainForm::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  if (Painting)
    EndStep();
  Painting = false;
}

void TMainForm::PaintTo(int X, int Y) {
  TBoardSurface &Picture = Image1->Picture();
  const QPoint From = LastPaint;
  LastPaint = QPoint(X, Y);
  // Every pixel of the segment, so that a fast move leaves no cell out.
  const int Steps = std::max({std::abs(X - From.x()), std::abs(Y - From.y()), 1});
  TPoint Last{-1, -1};
  for (int k = 0; k <= Steps; ++k) {
    const int px = From.x() + (X - From.x()) * k / Steps;
    const int py = From.y() + (Y - From.y()) * k / Steps;
    if (px < 0 || py < 0 || px >= Picture.Width() || py >= Picture.Height())
      continue;
    const TPoint Cell = CellAt(px, py);
    if (Cell == Last)
      continue;
    Last = Cell;
    Picture.FillRect(CellFillRect(Cell.X, Cell.Y));
  }
}

void TMainForm::EndStep() {
  History->EndStep();
  UpdateEditItems();
}

void TMainForm::UndoClick() {
  ForgetWave();
  Painting = false;
  History->Undo();
  UpdateEditItems();
}

void TMainForm::RedoClick() {
  ForgetWave();
  Painting = false;
  History->Redo();
  UpdateEditItems();
}

void TMainForm::UpdateEditItems() {
  UndoItem->setEnabled(History->CanUndo());
  RedoItem->setEnabled(History->CanRedo());
}

void TMainForm::ButtonRunClick() {
  if (!Plata) {
    ShowError(QStringLiteral("Не задан размер печатной платы!"));
    return;
  }
  // The Run, its track or its erased points, is one step of the history.
  ForgetWave();
  History->BeginStep();
  const TPointsFound Found = Plata->ReadCells();
  const TArray Read = Cells;
  const auto Began = std::chrono::steady_clock::now();
  PropagateWave(Plata->CellsX, Plata->CellsY, Cells, WaveNo);
  const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Began;
  const int Wave = WaveNo;
  const bool Routed = WaveNo <= MaxTracedWaveNo && Plata->DrawTrack();
  if (!Routed)
    Plata->Track.clear();
  ShowRun(Read, Found, Wave, Took.count());
  if (Routed) {
    EndStep();
    return;
  }
  ShowError(QStringLiteral("Ошибка! Данные точки не соеденить."));
  // Erase the points this Run read, so that new ones can be placed; a position left over from
  // an earlier Run may hold a routed connection's black disc, which stays.
  TBoardSurface &Picture = Image1->Picture();
  Picture.SetBrushColor(clWhite);
  if (Found.Starts > 0)
    Picture.FillRect(CellFillRect(Plata->StartX, Plata->StartY));
  if (Found.Ends > 0)
    Picture.FillRect(CellFillRect(Plata->EndX, Plata->EndY));
  EndStep();
}

void TMainForm::ShowRun(const TArray &Read, const TPointsFound &Found, int WaveNo,
                        double Milliseconds) {
  Wave.emplace(Read, Cells, Plata->Track);
  StatsLabel->setText(
      RunReportText(ReportRun(Read, *Wave, WaveNo, Found.Starts, Found.Ends, Milliseconds)));
  ShowWaveView();
}

void TMainForm::ForgetWave() {
  ReplayEnd();
  Wave.reset();
  Image1->ShowWave(nullptr, 0);
}

void TMainForm::ShowWaveView() {
  if (Wave && ShowWaveItem->isChecked() && !Replaying())
    Image1->ShowWave(&*Wave, Wave->LastFrame());
  else if (!Replaying())
    Image1->ShowWave(nullptr, 0);
}

void TMainForm::ReplayClick() {
  if (!Wave)
    return;
  ReplayEnd();
  ShowWaveItem->setChecked(true);
  ReplayPaused = false;
  for (QAction *Key : ReplayKeys)
    Key->setEnabled(true);
  Image1->ShowWave(&*Wave, 0);
  ReplayTimer.start();
}

void TMainForm::ReplayTick() {
  const int Frame = Image1->WaveFrame() + 1;
  Image1->ShowWave(&*Wave, Frame);
  if (Frame >= Wave->LastFrame())
    ReplayEnd();
}

void TMainForm::ReplayStep(int Delta) {
  if (!ReplayPaused)
    return;
  Image1->ShowWave(&*Wave, std::clamp(Image1->WaveFrame() + Delta, 0, Wave->LastFrame()));
}

void TMainForm::ReplayPause() {
  if (!Replaying())
    return;
  ReplayPaused = !ReplayPaused;
  if (ReplayPaused)
    ReplayTimer.stop();
  else
    ReplayTimer.start();
}

void TMainForm::ReplayEnd() {
  if (!Replaying())
    return;
  ReplayTimer.stop();
  ReplayPaused = false;
  for (QAction *Key : ReplayKeys)
    Key->setEnabled(false);
  ShowWaveView();
}

QString RunReportText(const TRunReport &Report) {
  switch (Report.Failure) {
  case TRunFailure::NoStart:
    return QStringLiteral("Нет начальной точки");
  case TRunFailure::NoEnd:
    return QStringLiteral("Нет конечной точки");
  case TRunFailure::WalledOff:
    return QStringLiteral("Точки разделены препятствиями");
  case TRunFailure::TooLong:
    return QStringLiteral("Трасса длиннее 251 шага");
  case TRunFailure::None:
    break;
  }
  const QLocale Russian(QLocale::Russian, QLocale::Russia);
  const QString Time = Report.Milliseconds >= 0.1
                           ? Russian.toString(Report.Milliseconds, 'f', 1) + QStringLiteral(" мс")
                           : QStringLiteral("%1 мкс").arg(qRound(Report.Milliseconds * 1000));
  return QStringLiteral("Трасса: %1 · волна: %2 · проходов: %3 · %4")
      .arg(CellCount(Report.TrackCells), CellCount(Report.WaveCells))
      .arg(Report.Passes)
      .arg(Time);
}

bool TMainForm::event(QEvent *Event) {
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
  if (Event->mimeData()->hasUrls())
    Event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *Event) {
  Event->acceptProposedAction();
  // A dropped PNG is opened as a board; other files are left alone.
  for (const QUrl &Url : Event->mimeData()->urls()) {
    const QString Name = Url.toLocalFile();
    if (Name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
      OpenBoard(Name);
      return;
    }
  }
}

} // namespace lee
