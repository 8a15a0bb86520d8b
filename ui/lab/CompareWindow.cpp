// The comparison window: its panes over the one comparison, the shared replay and the table.
#include "ui/lab/CompareWindow.h"

#include "maze/CourseFiles.h"
#include "ui/services/Language.h"
#include "ui/services/WaveReplay.h"
#include "ui/services/WindowHabits.h"
#include "ui/lab/LabMemory.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabReplay.h"
#include "ui/lab/LabView.h"
#include "ui/lab/SearchNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

namespace lee::lab {

namespace {

// Panes side by side up to this many, then in two rows.
constexpr int PanesInARow = 2;

} // namespace

// Builds the window in an order its parts depend on. The actions come before the toolbar and the
// copy button, which use them; the panes come before the search replay, which takes their views;
// and the model's signals are connected once the widgets their handlers touch exist. From then on
// changes run one way: a control asks the model, the model signals, and the handlers here refresh
// panes, lists, table and held searches.
CompareWindow::CompareWindow(LabDocument &Document, QWidget *Parent)
    : QMainWindow(Parent), Doc(Document), Model_(std::make_unique<Comparison>(Document)) {
  setWindowFlag(Qt::Window);
  // Closing destroys the window, so ShowCompareWindow builds a fresh one the next time.
  setAttribute(Qt::WA_DeleteOnClose);
  Texts = new TTexts(this);
  Texts->Bind([this] { setWindowTitle(tr("Сравнение трассировок")); });
  resize(1400, 900);
  Replay = new TWaveReplay(this);

  CreateActions();
  CreateToolBar();

  auto *Split = new QSplitter(Qt::Vertical, this);
  PaneArea = new QWidget(Split);
  // Given PaneArea as its parent, the layout installs itself there; LayOutPanes fetches it back
  // through layout().
  new QGridLayout(PaneArea);
  // All MaxPanes panes are made once and kept. A change of the count only shows, hides and
  // rearranges them, so indices into Panes stay valid.
  for (int P = 0; P < MaxPanes; ++P)
    Panes.push_back(MakePane(P));
  auto *Bottom = new QWidget(Split);
  auto *Column = new QVBoxLayout(Bottom);
  Column->setContentsMargins(0, 0, 0, 0);
  Table = new QTableWidget(Bottom);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->verticalHeader()->setVisible(false);
  Table->horizontalHeader()->setStretchLastSection(true);
  Column->addWidget(Table, 1);
  auto *Row = new QHBoxLayout;
  CopyButton = new QPushButton(Bottom);
  Texts->Bind([this] { CopyButton->setText(CopyItem->text()); });
  connect(CopyButton, &QPushButton::clicked, CopyItem, &QAction::trigger);
  Row->addStretch(1);
  Row->addWidget(CopyButton);
  Column->addLayout(Row);
  Split->addWidget(PaneArea);
  Split->addWidget(Bottom);
  Split->setStretchFactor(0, 4);
  Split->setStretchFactor(1, 1);
  setCentralWidget(Split);
  statusBar();
  NameParts();

  std::vector<LabView *> Views;
  for (const ComparePane &Pane : Panes)
    Views.push_back(Pane.View);
  Searches = std::make_unique<SearchReplay>(*Replay, std::move(Views), ComparePlan,
                                            [this](int Frame) { ShowFrame(Frame); });
  Replay->SetViewOn(true);
  connect(Replay, &TWaveReplay::PauseSwitched, this, &CompareWindow::ShowPosition);
  connect(Model_.get(), &Comparison::PaneChanged, this, [this](int P) {
    ShowPane(P);
    FillTable();
    HoldSearches();
  });
  connect(Model_.get(), &Comparison::BoardTaken, this, [this] {
    for (int P = 0; P < MaxPanes; ++P)
      ShowPane(P);
    FillNets();
    FillTable();
    HoldSearches();
  });
  connect(Model_.get(), &Comparison::PaneCountChanged, this, [this](int N) {
    // The box is being told the model's value; unblocked, it would send the same count back
    // through SetPaneCount.
    const QSignalBlocker Block(PaneCountBox);
    PaneCountBox->setValue(N);
    LayOutPanes();
    FillTable();
    HoldSearches();
  });
  connect(Model_.get(), &Comparison::ReplayRowChanged, this, [this](int Row) {
    const QSignalBlocker Block(NetBox);
    NetBox->setCurrentIndex(Row);
    FillTable();
    HoldSearches();
    ShowNet();
  });
  for (const ComparePane &Pane : Panes)
    FollowPane(Pane.View);

  FillNets();
  LayOutPanes();
  FillTable();
  // The lists and the table are made of words of the language: they are made again.
  Texts->OnChange([this] {
    // Texts are replaced in place, which keeps each box's chosen index and so does not start a new
    // routing choice.
    for (const ComparePane &Pane : Panes) {
      for (int A = 0; A < SearchCount; ++A)
        Pane.SearchBox->setItemText(A, SearchTitle(static_cast<maze::Algorithm>(A)));
      for (int O = 0; O < PaneOrderCount; ++O)
        Pane.OrderBox->setItemText(O, OrderTitle(static_cast<PaneOrder>(O)));
    }
    FillNets();
    FillTable();
    // An empty label means no position has been written yet, and a change of language should not
    // write the first one.
    if (!PositionLabel->text().isEmpty())
      ShowPosition();
  });
  // Comes last, so that whatever the model signals while routing finds its handlers connected and
  // its widgets ready.
  Model_->RouteMissing();
}

// Takes things down from user to used: the replay stops first, then the search replay goes, as it
// was given pointers to the views, then the views, then the model they read. Left to the default
// order, the members would go before the child widgets, and the views would outlive the routings
// they point to.
CompareWindow::~CompareWindow() {
  Replay->End();
  Searches.reset();
  // The views read the model's routings: they go first.
  delete centralWidget();
  // The panes' records go with the model, and the heap they took goes back to the system.
  Model_.reset();
  GiveMemoryBack();
}

void CompareWindow::CreateActions() {
  // Handler is generic so that lambdas and member functions such as CopyTable and QWidget::close
  // can both be connected.
  const auto Make = [this](const char *Text, QKeySequence Key, auto Handler) {
    QAction *A = MakeTextAction(this, Texts, Text, Key);
    connect(A, &QAction::triggered, this, Handler);
    return A;
  };
  RouteAgainItem = Make(QT_TR_NOOP("Трассировать заново"), QKeySequence(Qt::Key_F5),
                        [this] { Model_->RouteAgain(); });
  ReplayItem = Make(QT_TR_NOOP("Воспроизвести"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
    // Takes up the records of the panes as they stand now, before the replay starts over them.
    HoldSearches();
    Replay->Replay();
  });
  // Space, the arrows and Esc are the replay's own keys while it runs.
  PauseItem = Make(QT_TR_NOOP("Пауза"), QKeySequence(), [this] { Replay->Pause(); });
  StepBackItem = Make(QT_TR_NOOP("Шаг назад"), QKeySequence(), [this] {
    // When not paused, the replay is first placed: a running one at its present frame, an idle one
    // at the last frame held. With 40 as that last frame, an idle step back seeks 40 and then asks
    // for one less, 39.
    if (!Replay->Paused())
      Replay->Seek(Replay->Active() ? Replay->Frame() : Replay->HeldLastFrame());
    Replay->Step(-1);
  });
  StepItem = Make(QT_TR_NOOP("Шаг вперёд"), QKeySequence(), [this] {
    // The mirror of the step back: an idle replay is placed at frame 0 first, so the first step
    // leads to frame 1.
    if (!Replay->Paused())
      Replay->Seek(Replay->Active() ? Replay->Frame() : 0);
    Replay->Step(1);
  });
  // The triggered handler is empty on purpose: the work hangs on toggled below, which carries the
  // checked state. Unchecked is layer index 0, checked is index 1.
  LayerItem = Make(QT_TR_NOOP("Слой 2"), QKeySequence(Qt::Key_Tab), [] {});
  LayerItem->setCheckable(true);
  connect(LayerItem, &QAction::toggled, this, [this](bool Second) {
    for (const ComparePane &P : Panes)
      P.View->SetLayer(Second ? 1 : 0);
  });
  CopyItem = Make(QT_TR_NOOP("Копировать таблицу"), QKeySequence(QKeySequence::Copy),
                  &CompareWindow::CopyTable);
  CloseItem = Make(QT_TR_NOOP("Закрыть"), QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close);
  // The toolbar does not carry this action, so the window itself takes it to make its shortcut
  // work.
  addAction(CloseItem);
}

void CompareWindow::FollowPane(LabView *View) {
  // Every other pane takes the zoom and the scroll of the one that moved.
  const auto Others = [this, View](auto Apply) {
    // Moving another pane's scroll bar makes that pane signal in turn. The flag cuts this echo
    // off, so one movement is passed on once and not back and forth.
    if (Syncing)
      return;
    Syncing = true;
    for (const ComparePane &P : Panes)
      if (P.View != View)
        Apply(P.View);
    Syncing = false;
  };
  connect(View, &LabView::ZoomChanged, this, [View, Others](double) {
    Others([View](LabView *V) {
      // The zoom goes before the scroll values, because a scroll bar clamps a value to the range
      // it has at that moment.
      V->SetZoom(View->Zoom());
      V->horizontalScrollBar()->setValue(View->horizontalScrollBar()->value());
      V->verticalScrollBar()->setValue(View->verticalScrollBar()->value());
    });
  });
  connect(View->horizontalScrollBar(), &QScrollBar::valueChanged, this, [Others](int Value) {
    Others([Value](LabView *V) { V->horizontalScrollBar()->setValue(Value); });
  });
  connect(View->verticalScrollBar(), &QScrollBar::valueChanged, this, [Others](int Value) {
    Others([Value](LabView *V) { V->verticalScrollBar()->setValue(Value); });
  });
}

// Marks the replayed net in all panes, hidden ones included, so a pane shown later already has it.
// A negative row, no net, is still passed to Highlight but scrolls nothing.
void CompareWindow::ShowNet() {
  const int Row = Model_->ReplayRow();
  for (const ComparePane &P : Panes)
    P.View->Highlight(Row);
  // The panes follow the first, which brings the net into view.
  if (Row >= 0)
    Panes.front().View->ShowNet(Row);
}

void CompareWindow::CreateToolBar() {
  QToolBar *Bar = addToolBar(QString());
  Texts->Bind([Bar] { Bar->setWindowTitle(tr("Сравнение")); });
  // A label of the bar in the window's language.
  const auto AddLabel = [this, Bar](const char *Text) {
    // Text is kept as a bare pointer and translated afresh at each call, so callers pass string
    // literals marked with QT_TR_NOOP.
    auto *Label = new QLabel(Bar);
    Texts->Bind([Label, Text] { Label->setText(tr(Text)); });
    Bar->addWidget(Label);
  };
  Bar->setObjectName(QStringLiteral("compareToolBar"));
  Bar->setMovable(false);
  // Hiding the toggle action keeps the bar out of the main window's context menu, where it could
  // be switched off.
  Bar->toggleViewAction()->setVisible(false);
  AddLabel(QT_TR_NOOP(" Панелей: "));
  PaneCountBox = new QSpinBox(Bar);
  PaneCountBox->setRange(MinPanes, MaxPanes);
  // Set before the connection below, so the starting value is not sent to the model as a choice.
  PaneCountBox->setValue(Model_->PaneCount());
  connect(PaneCountBox, &QSpinBox::valueChanged, this, [this](int N) { Model_->SetPaneCount(N); });
  Bar->addWidget(PaneCountBox);
  Bar->addAction(RouteAgainItem);
  Bar->addAction(LayerItem);
  Bar->addSeparator();

  AddLabel(QT_TR_NOOP(" Цепь: "));
  NetBox = new QComboBox(Bar);
  connect(NetBox, &QComboBox::currentIndexChanged, this,
          [this](int Row) { Model_->SetReplayRow(Row); });
  Bar->addWidget(NetBox);
  Bar->addActions({ReplayItem, PauseItem, StepBackItem, StepItem});
  SpeedSlider = Replay->MakeSpeedSlider(Bar, QString());
  Texts->Bind([this] {
    SpeedSlider->setStatusTip(tr("Скорость воспроизведения"));
    SpeedSlider->setToolTip(SpeedSlider->statusTip());
  });
  Bar->addWidget(SpeedSlider);
  AddLabel(QT_TR_NOOP(" Шаг: "));
  PositionSlider = new QSlider(Qt::Horizontal, Bar);
  PositionSlider->setFixedWidth(240);
  // Without focus the slider cannot take the arrow keys, which step the replay.
  PositionSlider->setFocusPolicy(Qt::NoFocus);
  Texts->Bind([this] { PositionSlider->setToolTip(tr("Шаг поиска, один для всех панелей")); });
  // Dragging seeks the replay; the way back, from replay to slider, is ShowFrame, which blocks
  // this signal.
  connect(PositionSlider, &QSlider::valueChanged, Replay, &TWaveReplay::Seek);
  Bar->addWidget(PositionSlider);
  PositionLabel = new QLabel(Bar);
  Bar->addWidget(PositionLabel);
}

// Runs after the toolbar, panes and table are made, since it reads the pointers to them all.
void CompareWindow::NameParts() {
  SetObjectNames({
      {PaneCountBox, "comparePaneCountBox"},
      {RouteAgainItem, "compareRouteAgainAction"},
      {NetBox, "compareNetBox"},
      {ReplayItem, "compareReplayAction"},
      {PauseItem, "comparePauseAction"},
      {StepBackItem, "compareStepBackAction"},
      {StepItem, "compareStepAction"},
      {LayerItem, "compareLayerAction"},
      {CopyItem, "compareCopyAction"},
      {CloseItem, "compareCloseAction"},
      {SpeedSlider, "compareSpeedSlider"},
      {PositionSlider, "comparePositionSlider"},
      {PositionLabel, "comparePositionLabel"},
      {Table, "compareTable"},
      {CopyButton, "compareCopyButton"},
      {Replay, "compareReplay"},
  });
  // Pane 1 to MaxPanes, as their labels number them: "comparePane1", "comparePane1View", ...
  for (int P = 0; P < MaxPanes; ++P) {
    const QString Pane = QStringLiteral("comparePane%1").arg(P + 1);
    Panes[P].Box->setObjectName(Pane);
    Panes[P].SearchBox->setObjectName(Pane + QStringLiteral("SearchBox"));
    Panes[P].OrderBox->setObjectName(Pane + QStringLiteral("OrderBox"));
    Panes[P].View->setObjectName(Pane + QStringLiteral("View"));
  }
}

// Makes pane P's widgets and returns the record for the constructor to append. The handlers
// capture the index P rather than the local Pane, which is gone by the time they run.
ComparePane CompareWindow::MakePane(int P) {
  ComparePane Pane;
  Pane.Box = new QWidget(PaneArea);
  auto *Column = new QVBoxLayout(Pane.Box);
  Column->setContentsMargins(2, 2, 2, 2);
  auto *Row = new QHBoxLayout;
  Row->addWidget(new QLabel(QStringLiteral("%1.").arg(P + 1), Pane.Box));
  Pane.SearchBox = new QComboBox(Pane.Box);
  for (int A = 0; A < SearchCount; ++A)
    Pane.SearchBox->addItem(SearchTitle(static_cast<maze::Algorithm>(A)));
  Pane.OrderBox = new QComboBox(Pane.Box);
  for (int O = 0; O < PaneOrderCount; ++O)
    Pane.OrderBox->addItem(OrderTitle(static_cast<PaneOrder>(O)));
  // The starting indices are set before Choose is connected: it reads Panes[P], which does not
  // exist until the constructor has appended this pane.
  Pane.SearchBox->setCurrentIndex(static_cast<int>(Model_->Settings(P).Search));
  Pane.OrderBox->setCurrentIndex(static_cast<int>(Model_->Settings(P).Order));
  const auto Choose = [this, P] {
    PaneSettings S;
    S.Search = static_cast<maze::Algorithm>(Panes[P].SearchBox->currentIndex());
    S.Order = static_cast<PaneOrder>(Panes[P].OrderBox->currentIndex());
    Model_->SetSettings(P, S);
  };
  connect(Pane.SearchBox, &QComboBox::currentIndexChanged, this, Choose);
  connect(Pane.OrderBox, &QComboBox::currentIndexChanged, this, Choose);
  Row->addWidget(Pane.SearchBox);
  Row->addWidget(Pane.OrderBox);
  Row->addStretch(1);
  Column->addLayout(Row);
  Pane.View = new LabView(Doc, Pane.Box);
  Pane.View->SetTool(LabToolKind::Inspect);
  // The view gets a pointer to the model's routes, not a copy. ShowPane therefore only has to tell
  // it that they changed, and the model has to outlive the view.
  Pane.View->SetRoutes(&Model_->Routes(P));
  // A scroll area receives its mouse events on the viewport, so the filter sits there and not on
  // the view.
  Pane.View->viewport()->installEventFilter(this);
  connect(Pane.View, &LabView::Hovered, this,
          [this, P](const maze::Cell &C, bool Inside) { ShowHover(P, C, Inside); });
  Column->addWidget(Pane.View, 1);
  return Pane;
}

void CompareWindow::LayOutPanes() {
  auto *Grid = static_cast<QGridLayout *>(PaneArea->layout());
  const int N = Model_->PaneCount();
  for (int P = 0; P < MaxPanes; ++P) {
    // Every box leaves the grid first, so that none keeps its cell from the former arrangement.
    Grid->removeWidget(Panes[P].Box);
    Panes[P].Box->setVisible(P < N);
  }
  // Rounds up, so the upper row takes the odd pane: 2 panes stand in one row, 3 make 2 and 1, 4
  // make 2 and 2.
  const int PerRow = N <= PanesInARow ? N : (N + 1) / 2;
  for (int P = 0; P < N; ++P)
    Grid->addWidget(Panes[P].Box, P / PerRow, P % PerRow);
  // Fitted once the layout has given the views their sizes.
  QTimer::singleShot(0, this, [this] {
    for (const ComparePane &P : Panes)
      if (P.Box->isVisible())
        P.View->ZoomFit();
    ShowNet();
  });
}

void CompareWindow::ShowPane(int P) {
  const ComparePane &Pane = Panes[P];
  // Both boxes are blocked until both are set. Otherwise the first change would run Choose with
  // the new search and the old order, and send that mixture to the model.
  const QSignalBlocker B1(Pane.SearchBox), B2(Pane.OrderBox);
  Pane.SearchBox->setCurrentIndex(static_cast<int>(Model_->Settings(P).Search));
  Pane.OrderBox->setCurrentIndex(static_cast<int>(Model_->Settings(P).Order));
  Pane.View->RoutesChanged();
}

void CompareWindow::FillNets() {
  // Clearing and refilling moves the current index; unblocked, each move would reach the model as
  // a choice of net.
  const QSignalBlocker Block(NetBox);
  NetBox->clear();
  for (const maze::Net &N : Model_->Nets())
    NetBox->addItem(tr("цепь %1").arg(N.Id));
  NetBox->setCurrentIndex(Model_->ReplayRow());
}

void CompareWindow::FillTable() {
  const QStringList Header = Model_->Header();
  const std::vector<QStringList> Rows = Model_->Rows();
  Table->setColumnCount(static_cast<int>(Header.size()));
  Table->setHorizontalHeaderLabels(Header);
  Table->setRowCount(static_cast<int>(Rows.size()));
  for (int R = 0; R < static_cast<int>(Rows.size()); ++R) {
    // A pane without a result is still being routed; its column 3 says so in place of a figure.
    const bool Routing = !Model_->Result(R);
    for (int C = 0; C < static_cast<int>(Header.size()); ++C) {
      QString Text = Rows[R].value(C);
      if (Routing && C == 3)
        Text = tr("трассируется...");
      auto *Item = new QTableWidgetItem(Text);
      if (C >= 3)
        Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the item and deletes the one it replaces, so refilling leaks nothing.
      Table->setItem(R, C, Item);
    }
  }
  Table->resizeColumnsToContents();
  // Every pane's row in view, however the splitter is dragged: the header, the rows, and room
  // for the scroll bar beneath them.
  int Height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth() +
               Table->horizontalScrollBar()->sizeHint().height();
  for (int R = 0; R < Table->rowCount(); ++R)
    Height += Table->rowHeight(R);
  // A minimum and not a fixed height: the splitter can still give the table more.
  Table->setMinimumHeight(Height);
}

void CompareWindow::CopyTable() {
  QApplication::clipboard()->setText(Model_->TableText());
  statusBar()->showMessage(tr("Таблица скопирована"));
}

void CompareWindow::HoldSearches() {
  // Holds one record for each pane in use, in pane order, so position P in the list belongs to
  // view P. Hidden panes are left out.
  std::vector<std::shared_ptr<const maze::KeptRecord>> Records;
  for (int P = 0; P < Model_->PaneCount(); ++P)
    Records.push_back(Model_->ReplayRecord(P));
  Searches->HoldKept(Records);
}

void CompareWindow::ShowFrame(int Frame) {
  // A negative frame, meaning none is shown, counts as step 0.
  ShownStep = Frame >= 0 ? Frame : 0;
  {
    const QSignalBlocker Block(PositionSlider);
    // The range goes before the value, which the slider clamps: moving to step 25 under an old
    // range of 0 to 10 would stop at 10. The blocker keeps both calls from seeking the replay
    // again.
    PositionSlider->setRange(0, Replay->Holding() ? Replay->HeldLastFrame() : 0);
    PositionSlider->setValue(ShownStep);
  }
  ShowPosition();
}

// Works from the stored ShownStep, so a pause or a change of language can refresh the text without
// a new frame.
void CompareWindow::ShowPosition() {
  PositionLabel->setText(
      tr(" %1 из %2 ").arg(ShownStep).arg(Replay->Holding() ? Replay->HeldLastFrame() : 0));
  if (Replay->Holding())
    statusBar()->showMessage(ReplayPlace(*Replay));
}

void CompareWindow::ShowHover(int P, const maze::Cell &C, bool Inside) {
  if (!Inside) {
    statusBar()->clearMessage();
    return;
  }
  QString Line = tr("Слой %1, x %2, y %3").arg(maze::FileLayer(C.Layer)).arg(C.X).arg(C.Y);
  // The label each pane's search gave the cell at the step shown, the pane under the pointer
  // first among equals.
  for (int Q = 0; Q < Model_->PaneCount(); ++Q) {
    // Panes keep their number order and an asterisk marks the one under the pointer, as in "1: 12
    // · 2*: 9 · 3: —". The test is for presence, so a label of 0 is printed and only a missing one
    // gives the dash.
    const std::optional<std::int64_t> Label = Panes[Q].View->ShownLabel(C);
    Line += QStringLiteral(" · %1%2: %3")
                .arg(Q + 1)
                .arg(Q == P ? QStringLiteral("*") : QString())
                .arg(Label ? QString::number(*Label) : QStringLiteral("—"));
  }
  statusBar()->showMessage(Line);
}

// Picks the net to replay from a click. A pin's owner is looked up first and is the same in all
// panes; failing that, the route through the cell in pane P decides, so one cell may pick
// different nets in different panes. A click outside the board or on an unowned cell leaves the
// choice alone.
void CompareWindow::Press(int P, const QPointF &At) {
  const std::optional<QPoint> Xy = Panes[P].View->CellAt(At);
  if (!Xy)
    return;
  const maze::Cell C{Panes[P].View->Layer(), Xy->x(), Xy->y()};
  int Row = Doc.PinOwner(C);
  if (Row < 0)
    Row = Model_->Routes(P).RouteOwner(C);
  if (Row >= 0)
    Model_->SetReplayRow(Row);
}

bool CompareWindow::eventFilter(QObject *Watched, QEvent *Event) {
  // A pane's clicks pick the net replayed; they never reach its tool, which would edit the lab.
  const QEvent::Type T = Event->type();
  // Only presses, releases and double clicks are held back; mouse moves pass on, so hovering still
  // works.
  if (T != QEvent::MouseButtonPress && T != QEvent::MouseButtonRelease &&
      T != QEvent::MouseButtonDblClick)
    return QMainWindow::eventFilter(Watched, Event);
  for (int P = 0; P < MaxPanes; ++P)
    if (Watched == Panes[P].View->viewport()) {
      const auto *Mouse = static_cast<QMouseEvent *>(Event);
      if (T == QEvent::MouseButtonPress && Mouse->button() == Qt::LeftButton)
        Press(P, Mouse->position());
      // Returning true swallows the event, for the other buttons as well as the left one.
      return true;
    }
  return QMainWindow::eventFilter(Watched, Event);
}

void CompareWindow::closeEvent(QCloseEvent *Event) {
  // Stops the replay as soon as the window closes; the destructor's own End then finds nothing
  // running.
  Replay->End();
  QMainWindow::closeEvent(Event);
}

CompareWindow *ShowCompareWindow(const CompareSource &Source) {
  // Looks only among the owner's direct children, where the constructor call below puts the
  // window, so each owner has one comparison to bring back.
  CompareWindow *W = Source.Owner.findChild<CompareWindow *>(QString(), Qt::FindDirectChildrenOnly);
  if (!W)
    W = new CompareWindow(Source.Document, &Source.Owner);
  // A negative row means nothing is chosen in the source, and the comparison keeps the net it has.
  if (Source.ChosenRow >= 0)
    W->Model().SetReplayRow(Source.ChosenRow);
  W->show();
  W->raise();
  W->activateWindow();
  return W;
}

} // namespace lee::lab
