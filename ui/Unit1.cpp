// The main window: layout, commands, mouse handling on the picture, and the routing variables.
#include "ui/Unit1.h"

#include "routing/StrToInt.h"
#include "ui/Dialogs.h"
#include "ui/Image.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

// The picture of ButtonRun lives in the library's resources, which a static library must load.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace lee {

std::unique_ptr<TPlata> Plata;
std::unique_ptr<TSetka> Setka;
bool Painting = false;
TMainForm *MainForm = nullptr;

namespace {

constexpr int BoardMargin = 25; // the picture's place inside the scroll box
constexpr int ToolBarHeight = 29;

QFont TimesNewRoman16() {
  QFont Font(QStringLiteral("Times New Roman"));
  Font.setPixelSize(16);
  return Font;
}

} // namespace

TMainForm::TMainForm(QWidget *Parent) : QMainWindow(Parent) {
  InitResources();
  setWindowTitle(ApplicationTitle);
  setFont(TimesNewRoman16());
  PlaceWindow(this, QRect(1034, 101, 645, 431));

  File1 = menuBar()->addMenu(QStringLiteral("Файл"));
  NewFile = File1->addAction(QStringLiteral("Новый"));
  NewFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewFile, &QAction::triggered, this, &TMainForm::NewFileClick);

  ToolBar1 = addToolBar(QString());
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(ToolBarHeight);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1->toggleViewAction()->setVisible(false);
  ButtonRun = new QToolButton(ToolBar1);
  ButtonRun->setIcon(QIcon(QStringLiteral(":/run.xpm")));
  ButtonRun->setAutoRaise(true);
  // The hint goes to the status bar only; no pop-up tip.
  ButtonRun->setStatusTip(QStringLiteral("Запустить трасировку"));
  ToolBar1->addWidget(ButtonRun);
  connect(ButtonRun, &QToolButton::clicked, this, &TMainForm::ButtonRunClick);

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

  FormCreate();
}

void TMainForm::FormCreate() {
  // Files dragged onto the window are accepted; nothing is done with them.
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
  const TRect Board = BoardRect(Plata->CellsX, Plata->CellsY);
  Image1->SetBounds(BoardMargin, BoardMargin, Board.Width(), Board.Height());
  FitScrollRange();
  TBoardSurface &Picture = Image1->Picture();
  Picture.SetBrushColor(clWhite);
  Picture.FillRect(Board);
  Plata->Draw(Plata->CellsX, Plata->CellsY);
}

void TMainForm::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  TBoardSurface &Picture = Image1->Picture();
  if (Button == Qt::LeftButton)
    Picture.SetBrushColor(clRed);
  else if (Button == Qt::RightButton)
    Picture.SetBrushColor(clGreen);
  else
    return;
  const TPoint Cell = CellAt(X, Y);
  Picture.Ellipse(DiscRect(Cell.X, Cell.Y));
}

void TMainForm::Image1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (!Painting)
    return;
  const TPoint Cell = CellAt(X, Y);
  Image1->Picture().FillRect(CellFillRect(Cell.X, Cell.Y));
}

void TMainForm::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  Painting = false;
}

void TMainForm::ButtonRunClick() {
  if (!Plata) {
    ShowError(QStringLiteral("Не задан размер печатной платы!"));
    return;
  }
  const TPointsFound Found = Plata->ReadCells();
  PropagateWave(Plata->CellsX, Plata->CellsY, Cells, WaveNo);
  if (WaveNo <= MaxTracedWaveNo && Plata->DrawTrack())
    return;
  ShowError(QStringLiteral("Ошибка! Данные точки не соеденить."));
  // Erase the points this Run read, so that new ones can be placed; a position left over from
  // an earlier Run may hold a routed connection's black disc, which stays.
  TBoardSurface &Picture = Image1->Picture();
  Picture.SetBrushColor(clWhite);
  if (Found.Starts > 0)
    Picture.FillRect(CellFillRect(Plata->StartX, Plata->StartY));
  if (Found.Ends > 0)
    Picture.FillRect(CellFillRect(Plata->EndX, Plata->EndY));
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

void TMainForm::dropEvent(QDropEvent *Event) { Event->acceptProposedAction(); }

} // namespace lee
