// The routing lab window: its actions, menus, tool bar, nets dock and status bar, the course
// files and the figure export, the main board's import, routing on the worker thread and the
// search replay.
#include "ui/lab/LabWindow.h"

#include "render/Figure.h"
#include "ui/lab/BoardImport.h"
#include "ui/lab/CompareWindow.h"
#include "ui/lab/Inspect.h"
#include "ui/lab/LabExport.h"
#include "ui/lab/LabFiles.h"
#include "ui/lab/LabMemory.h"
#include "ui/lab/LabReplay.h"
#include "ui/lab/LabShortest.h"
#include "ui/lab/LabTexts.h"
#include "ui/lab/LabView.h"
#include "ui/lab/NetsModel.h"
#include "ui/lab/NewGridDialog.h"
#include "ui/lab/RoutingJob.h"
#include "ui/lab/SearchNames.h"
#include "ui/services/Dialogs.h"
#include "ui/services/DisplaySettings.h"
#include "ui/services/FigureFiles.h"
#include "ui/services/HelpMenu.h"
#include "ui/services/Language.h"
#include "ui/services/RecentFiles.h"
#include "ui/services/StatusLabel.h"
#include "ui/services/Unsaved.h"
#include "ui/services/WaveReplay.h"
#include "ui/services/WindowHabits.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace lee::lab {

namespace {

// The file filters are marked for translation here and looked up later: tr(GridFilter) runs when a
// dialog opens, so the dialog follows the language chosen by then. The context must stay the class
// name, since that is where a member's tr() searches.
constexpr char GridFilter[] =
    QT_TRANSLATE_NOOP("lee::lab::LabWindow", "Сетки (*.grid *.txt);;Все файлы (*)");
constexpr char NetsFilter[] =
    QT_TRANSLATE_NOOP("lee::lab::LabWindow", "Списки цепей (*.nl *.nets *.txt);;Все файлы (*)");
constexpr char RoutesFilter[] =
    QT_TRANSLATE_NOOP("lee::lab::LabWindow", "Трассы (*.routes *.txt);;Все файлы (*)");

// A run shorter than this shows no progress bar: it would only flash.
constexpr int BlinkMs = 200;

// The one lab window, shared by the callers of ShowLabWindow. A QPointer turns null when the
// window is destroyed, so the next call builds a new window instead of using a dead pointer.
QPointer<LabWindow> OpenLab;

} // namespace

// Builds the window in an order the parts depend on: the worker, replay, view and model, then the
// actions, then the menus, bars and dock that hold those actions, then the stored settings, and
// last the first grid. Moving a step up may hand a null pointer to the one that needs it.
LabWindow::LabWindow(QWidget *Parent)
    : QMainWindow(Parent), Doc(std::make_unique<LabDocument>()),
      Settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lee-wave"),
               QStringLiteral("lab")) {
  KeepHeapReturnable();
  Texts = new TTexts(this);
  Texts->Bind([this] { setWindowTitle(tr("Лаборатория трассировки")); });
  resize(1280, 860);

  // These four come before the Create calls, which use them: the shortest-routes helper takes the
  // view and the replay, the speed slider is made by the replay, the table shows the model, and
  // the Cancel button is connected to the job.
  Job = new RoutingJob(this);
  Replay = new TWaveReplay(this);
  View = new LabView(*Doc, this);
  setCentralWidget(View);
  Nets = new NetsModel(*Doc, this);

  // Actions first, as the menus, the tool bars and the dock's buttons are filled with them.
  // NameParts follows once every widget it lists exists, and ReadSettings needs the tool bar's
  // boxes.
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateNetsDock();
  CreateStatusBar();
  NameParts();
  ReadSettings();
  // While a replay is shown the status bar says which front it shows and where the labels start.
  const auto ShowReplayed = [this] {
    // The replay knows a record but not its table row, and rows can move, so the row is looked up
    // afresh by asking which net's kept record holds the one shown. With nothing held, or the
    // replay not active, the status bar is left alone.
    const SearchKept Record = HeldSearch(*Replay);
    const maze::ReplayCursor *Cursor = HeldCursor(*Replay);
    if (!Record || !Cursor || !Replay->Active())
      return;
    for (int Row = 0; Row < Doc->NetCount(); ++Row)
      if (Doc->Net(Row).Record && Doc->Net(Row).Record->Holds(Record.get()))
        statusBar()->showMessage(
            ReplayText(Doc->Net(Row).Net.Id, *Record, *Cursor, Replay->Paused()));
  };
  // On a step of the replay the shortest-route tint follows first, then the status line is
  // renewed. Shortest was made in CreateActions, so it exists by the time this callback can run.
  Searches = std::make_unique<SearchReplay>(*Replay, std::vector<LabView *>{View}, LabPlan,
                                            [this, ShowReplayed](int) {
                                              Shortest->Follow();
                                              ShowReplayed();
                                            });
  connect(Replay, &TWaveReplay::PauseSwitched, this, ShowReplayed);
  connect(Replay, &TWaveReplay::Ended, statusBar(), &QStatusBar::clearMessage);
  Texts->OnChange(ShowReplayed);
  // The menu item and the replay switch each other. This does not go round in circles, because
  // QAction::setChecked sends no toggled signal when the state is already the one asked for.
  connect(ShowSearchItem, &QAction::toggled, Replay, &TWaveReplay::SetViewOn);
  connect(Replay, &TWaveReplay::ViewSwitched, ShowSearchItem, &QAction::setChecked);

  connect(Job, &RoutingJob::Advanced, this, &LabWindow::ShowProgress);
  connect(Job, &RoutingJob::Finished, this, &LabWindow::RunFinished);
  connect(View, &LabView::Hovered, this, &LabWindow::ShowHover);
  connect(View, &LabView::Message, this,
          [this](const QString &Text) { statusBar()->showMessage(Text); });
  // An edit under a shown search changes what it would show: the search is forgotten.
  connect(Doc.get(), &LabDocument::NetsChanged, this, [this] {
    // Forgetting comes first: the view needs a shown record to stay alive and unchanged, and an
    // edit of the nets may replace it.
    Replay->Forget();
    UpdateActions();
    // Rows may have moved under the selection: the net highlighted is the one selected.
    const std::vector<int> Rows = SelectedRows();
    View->Highlight(Rows.size() == 1 ? Rows.front() : -1);
  });
  // A changed cell cost makes the recorded search untrue of the board, so it is dropped here as
  // well, though the nets themselves have not changed.
  connect(Doc.get(), &LabDocument::CellsChanged, Replay, &TWaveReplay::Forget);
  // A new grid brings its own penalties, so the boxes are set from it; otherwise the next change
  // of one box would write the old value of the other into the new grid.
  connect(Doc.get(), &LabDocument::GridReset, this, [this] {
    Replay->Forget();
    ShowPenalties();
    UpdateActions();
  });
  connect(Doc.get(), &LabDocument::PenaltiesChanged, this, &LabWindow::ShowPenalties);
  // The history tells of undo and redo becoming possible separately from the document's own
  // signals, so both are followed to keep the two actions' state true.
  connect(&Doc->History(), &QUndoStack::canUndoChanged, this, &LabWindow::UpdateActions);
  connect(&Doc->History(), &QUndoStack::canRedoChanged, this, &LabWindow::UpdateActions);

  // The first grid is made after ReadSettings, so that it takes the stored penalties from the
  // boxes, and after the connections above, so that they hear of it. Clearing the history then
  // keeps undo from going behind this grid and leaves the stack clean, so an untouched window has
  // nothing to save.
  Doc->NewGrid(40, 30, BendBox->value(), ViaBox->value());
  Doc->History().clear();
  UpdateActions();
  // The undo stack is clean where the files hold what the document holds (SavedFiles).
  Work = new TUnsavedWork(
      this,
      [this] {
        StopRun();
        return !Doc->History().isClean();
      },
      [this] { return SaveChanges(); },
      [] { return tr("Сетка, цепи или трассы изменены. Сохранить изменения?"); });
}

LabWindow::~LabWindow() {
  // A run still going is cancelled and waited for before the document goes; its result, which
  // would come to a window gone, is dropped.
  Job->disconnect(this);
  // Deleted by hand, not left to the window's child clean-up, which comes after the members are
  // destroyed: the document would be gone by then.
  delete Job;
  // The widgets and the model that read the document go before it, which is a member and would
  // otherwise go first.
  Doc->disconnect(this);
  Doc->History().disconnect(this); // its end says it can no longer undo
  // The comparison window was given the document by reference, so it must go before it. findChild
  // gives null when no comparison is open, and deleting null does nothing.
  delete findChild<CompareWindow *>(QString(), Qt::FindDirectChildrenOnly);
  // The dock takes its table along, so the table is gone before the model it reads, deleted below.
  delete NetsDock;
  Searches.reset(); // the replay shows on the view no more
  delete View;
  delete Nets;
}

// Creates the actions and the two exclusive groups. The menus, tool bars and dock buttons share
// these objects, so enabling or checking one here shows wherever it appears. Several handlers use
// widgets made later, such as DearCost and NetsTable; that works because they run when triggered,
// not now.
void LabWindow::CreateActions() {
  // Makes a command from an untranslated text, which the text service needs to name it again when
  // the language changes. Handler may be a member function or a lambda, as connect accepts both
  // with this as the context.
  const auto Make = [this](const char *Text, QKeySequence Key, auto Handler) {
    QAction *A = MakeTextAction(this, Texts, Text, Key);
    connect(A, &QAction::triggered, this, Handler);
    return A;
  };
  NewGridItem = Make(QT_TR_NOOP("Новая сетка..."), QKeySequence(Qt::CTRL | Qt::Key_N),
                     &LabWindow::NewGridClick);
  OpenItem =
      Make(QT_TR_NOOP("Открыть..."), QKeySequence(Qt::CTRL | Qt::Key_O), &LabWindow::OpenClick);
  OpenRoutesItem =
      Make(QT_TR_NOOP("Открыть трассы..."), QKeySequence(), &LabWindow::OpenRoutesClick);
  SaveRoutesItem =
      Make(QT_TR_NOOP("Сохранить трассы..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
           &LabWindow::SaveRoutesClick);
  SaveGridItem = Make(QT_TR_NOOP("Сохранить сетку..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                      &LabWindow::SaveGridClick);
  ExportItem = Make(QT_TR_NOOP("Экспорт..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                    &LabWindow::ExportClick);
  TakeBoardItem =
      Make(QT_TR_NOOP("Взять плату из главного окна"), QKeySequence(), [this] { TakeMainBoard(); });
  CloseItem = Make(QT_TR_NOOP("Закрыть"), QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close);

  UndoItem = Make(QT_TR_NOOP("Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                  [this] { Doc->History().undo(); });
  RedoItem = Make(QT_TR_NOOP("Повторить"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                  [this] { Doc->History().redo(); });
  // setShortcuts replaces the key Make has set, so Ctrl+Y is listed again beside Ctrl+Shift+Z. The
  // zoom-in item below does the same.
  RedoItem->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  DeleteNetsItem = Make(QT_TR_NOOP("Удалить цепи"), QKeySequence(Qt::Key_Delete),
                        [this] { Doc->DeleteNets(SelectedRows()); });
  ShortFirstItem =
      Make(QT_TR_NOOP("Короткие сначала"), QKeySequence(), [this] { Doc->SortShortFirst(); });

  // Made without Make because its text is not fixed: it names the layer shown, which depends on
  // the checked state as well as on the language. NameLayer therefore runs both on a toggle and
  // from the text binding.
  LayerItem = new QAction(this);
  LayerItem->setShortcut(QKeySequence(Qt::Key_Tab));
  addAction(LayerItem);
  LayerItem->setCheckable(true);
  const auto NameLayer = [this] {
    LayerItem->setText(LayerItem->isChecked() ? tr("Слой 2") : tr("Слой 1"));
  };
  // Unchecked is layer index 0, named as layer 1; checked is index 1, named as layer 2.
  connect(LayerItem, &QAction::toggled, this, [this, NameLayer](bool Second) {
    View->SetLayer(Second ? 1 : 0);
    NameLayer();
  });
  Texts->Bind(NameLayer);
  ZoomInItem = Make(QT_TR_NOOP("Увеличить"), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                    [this] { View->ZoomIn(); });
  ZoomInItem->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  ZoomOutItem = Make(QT_TR_NOOP("Уменьшить"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                     [this] { View->ZoomOut(); });
  // The main window's zoom keys: Ctrl+0 the actual size, Ctrl+9 all of the board.
  FitItem = Make(QT_TR_NOOP("По размеру окна"), QKeySequence(Qt::CTRL | Qt::Key_9),
                 [this] { View->ZoomFit(); });
  ActualSizeItem = Make(QT_TR_NOOP("Исходный размер"), QKeySequence(Qt::CTRL | Qt::Key_0),
                        [this] { View->ZoomActual(); });
  PaletteItem = TDisplaySettings::Instance().MakePaletteAction(this);
  addAction(PaletteItem);
  // The handler is empty on purpose: the work hangs on the toggled signal, which the constructor
  // connects to the replay, so that a change made by code counts as much as a click.
  ShowSearchItem = Make(QT_TR_NOOP("Показать поиск"), QKeySequence(Qt::CTRL | Qt::Key_E), [] {});
  ShowSearchItem->setCheckable(true);
  ReplayItem = Make(QT_TR_NOOP("Воспроизвести поиск"), QKeySequence(Qt::CTRL | Qt::Key_R),
                    &LabWindow::ReplayClick);
  // Made here and not with the other helpers, because the action it owns has to exist when
  // CreateMenus adds it to the View menu.
  Shortest = new ShortestRoutes(*View, *Replay, this);
  ShortestItem = Shortest->Action;
  addAction(ShortestItem);

  // An empty row list asks for the whole table. Routing the selection does not send one by
  // accident, since UpdateActions disables that action while nothing is selected.
  RouteAllItem = Make(QT_TR_NOOP("Трассировать все"), QKeySequence(Qt::Key_F5),
                      [this] { StartRun({}, false); });
  RouteSelectedItem = Make(QT_TR_NOOP("Трассировать выбранные"), QKeySequence(Qt::Key_F6),
                           [this] { StartRun(SelectedRows(), false); });
  RipUpItem = Make(QT_TR_NOOP("Снять выбранные трассы"), QKeySequence(),
                   [this] { Doc->RipUp(SelectedRows()); });
  RerouteItem = Make(QT_TR_NOOP("Снять и проложить заново"), QKeySequence(Qt::Key_F7),
                     [this] { StartRun({}, true); });
  // The comparison starts from a net when exactly one row is selected; with none or several, -1
  // says that no row is chosen.
  CompareItem =
      Make(QT_TR_NOOP("Сравнить"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] {
        const std::vector<int> Rows = SelectedRows();
        ShowCompareWindow(
            {.Owner = *this, .Document = *Doc, .ChosenRow = Rows.size() == 1 ? Rows.front() : -1});
      });

  // A QActionGroup is exclusive by default: checking one tool unchecks the others, so code that
  // switches tools needs to check just the new one.
  auto *Tools = new QActionGroup(this);
  BrushTool = Make(QT_TR_NOOP("Кисть"), QKeySequence(Qt::Key_B),
                   [this] { View->SetTool(LabToolKind::Brush); });
  AddNetTool = Make(QT_TR_NOOP("Новая цепь"), QKeySequence(Qt::Key_N),
                    [this] { View->SetTool(LabToolKind::AddNet); });
  InspectTool = Make(QT_TR_NOOP("Осмотр"), QKeySequence(Qt::Key_I),
                     [this] { View->SetTool(LabToolKind::Inspect); });
  for (QAction *A : {BrushTool, AddNetTool, InspectTool}) {
    A->setCheckable(true);
    Tools->addAction(A);
  }
  // setChecked sends toggled but not triggered, so SetTool does not run here. The mark agrees with
  // the view because LabView itself starts with the brush.
  BrushTool->setChecked(true);

  auto *Brushes = new QActionGroup(this);
  FreeBrush = Make(QT_TR_NOOP("Свободная клетка"), QKeySequence(Qt::Key_1),
                   [this] { ChooseBrush(maze::MinCellCost); });
  DearBrush = Make(QT_TR_NOOP("Дорогая клетка"), QKeySequence(),
                   [this] { ChooseBrush(DearCost->value()); });
  // -1 is the cost the view knows as BlockedCost, and the test Cost < 0 in ChooseBrush picks this
  // brush by it.
  BlockedBrush =
      Make(QT_TR_NOOP("Препятствие"), QKeySequence(Qt::Key_0), [this] { ChooseBrush(-1); });
  for (QAction *A : {FreeBrush, DearBrush, BlockedBrush}) {
    A->setCheckable(true);
    Brushes->addAction(A);
  }
  // Matches the view's own starting brush, BlockedCost; as with the tool above, checking by code
  // does not run the handler.
  BlockedBrush->setChecked(true);
  // Keys 2 to 9 pick the dear brush at that cost.
  for (int Cost = 2; Cost <= 9; ++Cost) {
    // These actions have no text and sit in no menu; adding them to the window is what makes their
    // shortcuts work. Qt's digit keys are consecutive, so Cost 5 gives Qt::Key_0 + 5, which is
    // Qt::Key_5.
    auto *Key = new QAction(this);
    Key->setShortcut(QKeySequence(Qt::Key_0 + Cost));
    connect(Key, &QAction::triggered, this, [this, Cost] { ChooseBrush(Cost); });
    addAction(Key);
  }
}

// Menus are created with empty titles and named through a binding, so that a change of language
// renames them in place. The order of the calls is the order on screen.
void LabWindow::CreateMenus() {
  FileMenu = menuBar()->addMenu(QString());
  Texts->Bind([this] { FileMenu->setTitle(tr("Файл")); });
  FileMenu->addActions({NewGridItem, OpenItem, OpenRoutesItem});
  AddRecentMenu(FileMenu, nullptr, RecentGrids, [this](const QString &File) { OpenGrid(File); });
  FileMenu->addSeparator();
  FileMenu->addActions({SaveGridItem, SaveRoutesItem});
  FileMenu->addAction(ExportItem);
  FileMenu->addSeparator();
  FileMenu->addAction(TakeBoardItem);
  FileMenu->addSeparator();
  FileMenu->addAction(CloseItem);
  QuitItem = AddQuitItem(FileMenu, this, Texts);
  EditMenu = menuBar()->addMenu(QString());
  Texts->Bind([this] { EditMenu->setTitle(tr("Правка")); });
  EditMenu->addActions({UndoItem, RedoItem});
  EditMenu->addSeparator();
  EditMenu->addActions({DeleteNetsItem, ShortFirstItem});
  ViewMenu = menuBar()->addMenu(QString());
  Texts->Bind([this] { ViewMenu->setTitle(tr("Вид")); });
  ViewMenu->addAction(LayerItem);
  ViewMenu->addSeparator();
  ViewMenu->addActions({ZoomInItem, ZoomOutItem, ActualSizeItem, FitItem});
  ViewMenu->addSeparator();
  ViewMenu->addAction(PaletteItem);
  ViewMenu->addSeparator();
  ViewMenu->addActions({ShowSearchItem, ReplayItem});
  ViewMenu->addAction(ShortestItem);
  ViewMenu->addSeparator();
  AddLanguageMenu(ViewMenu, Texts);
  RouteMenu = menuBar()->addMenu(QString());
  Texts->Bind([this] { RouteMenu->setTitle(tr("Трассировка")); });
  RouteMenu->addActions({RouteAllItem, RouteSelectedItem, RipUpItem, RerouteItem});
  RouteMenu->addSeparator();
  RouteMenu->addAction(CompareItem);
  ToolsMenu = menuBar()->addMenu(QString());
  Texts->Bind([this] { ToolsMenu->setTitle(tr("Инструменты")); });
  ToolsMenu->addActions({BrushTool, AddNetTool, InspectTool});
  ToolsMenu->addSeparator();
  ToolsMenu->addActions({FreeBrush, DearBrush, BlockedBrush});
  AddHelpMenu(this, HelpLab);
}

void LabWindow::CreateToolBar() {
  // Two rows: what edits the board, then what routes it and shows its searches.
  const auto MakeBar = [this](const char *Name, const char *Id) {
    QToolBar *B = addToolBar(QString());
    Texts->Bind([B, Name] { B->setWindowTitle(tr(Name)); });
    B->setObjectName(QString::fromLatin1(Id));
    B->setMovable(false);
    // Hides the bar's entry in the window's context menu, through which the user could otherwise
    // switch the bar off.
    B->toggleViewAction()->setVisible(false);
    return B;
  };
  QToolBar *Bar = MakeBar(QT_TR_NOOP("Правка"), "editToolBar");
  Bar->addAction(LayerItem);
  Bar->addSeparator();
  Bar->addActions({BrushTool, AddNetTool, InspectTool});
  Bar->addSeparator();
  Bar->addActions({FreeBrush, DearBrush});
  DearCost = new QSpinBox(Bar);
  // The range starts at 2 because a cost of 1 is the free brush; the upper end agrees with the
  // number keys, which stop at 9.
  DearCost->setRange(2, 9);
  DearCost->setValue(5);
  Texts->Bind([this] { DearCost->setToolTip(tr("Цена дорогой клетки")); });
  // Changing the number repaints the brush only while the dear brush is the one chosen. Without
  // the test, turning the box while the obstacle brush is in use would change the brush under the
  // user's hand.
  connect(DearCost, &QSpinBox::valueChanged, this, [this](int Cost) {
    if (DearBrush->isChecked())
      ChooseBrush(Cost);
  });
  Bar->addWidget(DearCost);
  Bar->addAction(BlockedBrush);
  addToolBarBreak();
  Bar = MakeBar(QT_TR_NOOP("Трассировка"), "routeToolBar");
  RouteAllItem->setIcon(QIcon(QStringLiteral(":/run.xpm")));
  Bar->addAction(RouteAllItem);
  Bar->addAction(CompareItem);
  Bar->addSeparator();

  const auto Penalty = [this, Bar](const char *Label) {
    auto *L = new QLabel(Bar);
    Texts->Bind([L, Label] { L->setText(tr(Label)); });
    Bar->addWidget(L);
    auto *Box = new QSpinBox(Bar);
    Box->setRange(0, maze::MaxPenalty);
    Box->setGroupSeparatorShown(true);
    // Without keyboard tracking the box reports a typed number when it is finished, by Enter or by
    // leaving the box. Otherwise typing 150 would set the document's penalty to 1, then 15, then
    // 150.
    Box->setKeyboardTracking(false);
    Bar->addWidget(Box);
    return Box;
  };
  BendBox = Penalty(QT_TR_NOOP(" Изгиб: "));
  ViaBox = Penalty(QT_TR_NOOP(" Переход: "));
  // Both penalties go to the document together, whichever box changed, and not when the grid has
  // them already, so no needless change is made. The settings are written in either case; they
  // give the penalties for the next window's first grid.
  const auto SetPenalties = [this] {
    const maze::Grid &G = Doc->Grid();
    if (G.BendPenalty != BendBox->value() || G.ViaPenalty != ViaBox->value())
      Doc->SetPenalties(BendBox->value(), ViaBox->value());
    Settings.setValue(QStringLiteral("bend"), BendBox->value());
    Settings.setValue(QStringLiteral("via"), ViaBox->value());
  };
  connect(BendBox, &QSpinBox::valueChanged, this, SetPenalties);
  connect(ViaBox, &QSpinBox::valueChanged, this, SetPenalties);
  Bar->addSeparator();

  auto *SearchLabel = new QLabel(Bar);
  Texts->Bind([SearchLabel] { SearchLabel->setText(tr(" Поиск: ")); });
  Bar->addWidget(SearchLabel);
  SearchBox = new QComboBox(Bar);
  // An item's index is the number of its algorithm, and both the handler below and ReadSettings
  // cast between the two, so the items must stay in the enumeration's order. The box is filled
  // before it is connected, as the first item added would otherwise count as a choice.
  for (int A = 0; A < SearchCount; ++A)
    SearchBox->addItem(SearchTitle(static_cast<maze::Algorithm>(A)));
  // Renames the items in place; clearing and refilling the box would change the current index and
  // so the document's search.
  Texts->OnChange([this] {
    for (int I = 0; I < SearchBox->count(); ++I)
      SearchBox->setItemText(I, SearchTitle(static_cast<maze::Algorithm>(I)));
  });
  // The choice is stored by name, not by index, so a stored setting keeps its meaning if the
  // algorithms are ever reordered.
  connect(SearchBox, &QComboBox::currentIndexChanged, this, [this](int I) {
    Doc->SetSearch(static_cast<maze::Algorithm>(I));
    Settings.setValue(QStringLiteral("search"),
                      QString::fromLatin1(maze::AlgorithmName(Doc->Search()).data()));
  });
  Bar->addWidget(SearchBox);
  Bar->addSeparator();

  Bar->addAction(ReplayItem);
  SpeedSlider = Replay->MakeSpeedSlider(Bar, QString());
  Texts->Bind([this] {
    SpeedSlider->setStatusTip(tr("Скорость воспроизведения поиска"));
    SpeedSlider->setToolTip(SpeedSlider->statusTip());
  });
  connect(SpeedSlider, &QSlider::valueChanged, this,
          [this](int Speed) { Settings.setValue(QStringLiteral("speed"), Speed); });
  Bar->addWidget(SpeedSlider);
  NameToolButtons(this);
}

// Builds the table of nets with its summary and buttons. Selecting a row drives the actions and
// the view's highlight, and a net picked in the view comes back as a selection, so the table's
// selection is the one record of which nets are meant.
void LabWindow::CreateNetsDock() {
  NetsDock = new QDockWidget(this);
  Texts->Bind([this] { NetsDock->setWindowTitle(tr("Цепи")); });
  RenameDockButtons(NetsDock, Texts);
  NetsDock->setObjectName(QStringLiteral("netsDock"));
  // Closable is left out of the features: the dock can be moved and floated but not closed, since
  // the window offers no command to bring it back.
  NetsDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  auto *Box = new QWidget(NetsDock);
  auto *Column = new QVBoxLayout(Box);
  NetsTable = new QTableView(Box);
  // The model is set before the connections below, because the table has no selection model until
  // then and setModel would replace one it had.
  NetsTable->setModel(Nets);
  NetsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  NetsTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
  NetsTable->setDragEnabled(true);
  NetsTable->setAcceptDrops(true);
  NetsTable->setDropIndicatorShown(true);
  // Rows are dragged within the table to reorder the nets. With overwrite mode off, a drop lands
  // between rows instead of replacing the contents of the row under it.
  NetsTable->setDragDropMode(QAbstractItemView::InternalMove);
  NetsTable->setDefaultDropAction(Qt::MoveAction);
  NetsTable->setDragDropOverwriteMode(false);
  NetsTable->verticalHeader()->setVisible(false);
  NetsTable->horizontalHeader()->setStretchLastSection(true);
  NetsTable->horizontalHeader()->setTextElideMode(Qt::ElideRight);
  RememberColumns(NetsTable, LabNetsColumns);
  // The model tells the table each row it changes, so the selection stays on its nets.
  connect(NetsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &LabWindow::UpdateActions);
  connect(NetsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &LabWindow::ShowSelectedNet);
  // A click on the board selects the row and does no more: the change of selection runs
  // ShowSelectedNet, which highlights the net. A net already selected causes no change, and so no
  // scroll of the board.
  connect(View, &LabView::NetPicked, this, [this](int Row) {
    NetsTable->selectionModel()->setCurrentIndex(
        Nets->index(Row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    NetsTable->scrollTo(Nets->index(Row, 0));
  });
  // Rows are just noted while they arrive; SelectNewNet decides when the history's index moves,
  // with the edit complete. The persistent index keeps pointing at the row if others move in
  // between.
  connect(Nets, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex &, int First, int Last) {
            NewRow = Nets->index(First, 0);
            RowsInserted += Last - First + 1;
          });
  connect(&Doc->History(), &QUndoStack::indexChanged, this, &LabWindow::SelectNewNet);
  Column->addWidget(NetsTable, 1);
  Summary = new QLabel(Box);
  Summary->setWordWrap(true);
  Column->addWidget(Summary);

  // A button is a second face of an action: it takes the action's text and triggers it. Its
  // enabled state is not linked by this, so UpdateActions copies that.
  const auto Button = [this, Box](QAction *A) {
    auto *B = new QPushButton(Box);
    // After the actions' own bindings, which come first.
    Texts->Bind([A, B] { B->setText(A->text()); });
    connect(B, &QPushButton::clicked, A, &QAction::trigger);
    return B;
  };
  RouteAllButton = Button(RouteAllItem);
  RouteSelectedButton = Button(RouteSelectedItem);
  RipUpButton = Button(RipUpItem);
  RerouteButton = Button(RerouteItem);
  ShortFirstButton = Button(ShortFirstItem);
  DeleteButton = Button(DeleteNetsItem);
  auto *Row1 = new QHBoxLayout;
  Row1->addWidget(RouteAllButton);
  Row1->addWidget(RouteSelectedButton);
  auto *Row2 = new QHBoxLayout;
  Row2->addWidget(RipUpButton);
  Row2->addWidget(RerouteButton);
  auto *Row3 = new QHBoxLayout;
  Row3->addWidget(ShortFirstButton);
  Row3->addWidget(DeleteButton);
  Column->addLayout(Row1);
  Column->addLayout(Row2);
  Column->addLayout(Row3);
  NetsDock->setWidget(Box);
  addDockWidget(Qt::RightDockWidgetArea, NetsDock);
  resizeDocks({NetsDock}, {460}, Qt::Horizontal);
  const auto ShowSummary = [this] { Summary->setText(RoutingSummary(*Doc)); };
  connect(Doc.get(), &LabDocument::NetsChanged, this, ShowSummary);
  connect(Doc.get(), &LabDocument::GridReset, this, ShowSummary);
  Texts->OnChange(ShowSummary);
}

void LabWindow::CreateStatusBar() {
  QStatusBar *Bar = statusBar();
  RunLabel = new TStatusLabel(Bar);
  Progress = new QProgressBar(Bar);
  Progress->setFixedWidth(220);
  Progress->setTextVisible(true);
  Progress->hide();
  CancelButton = new QPushButton(Bar);
  Texts->Bind([this] { CancelButton->setText(tr("Отмена")); });
  CancelButton->hide();
  // Cancel only asks the run to stop. The bar and the button stay until RunFinished hides them,
  // when the job reports its end.
  connect(CancelButton, &QPushButton::clicked, Job, &RoutingJob::Cancel);
  Bar->addPermanentWidget(RunLabel);
  Bar->addPermanentWidget(Progress);
  Bar->addPermanentWidget(CancelButton);
  // The note of the run that laid the routing shown; a message about another routing goes.
  const auto ShowRunNote = [this] { RunLabel->setText(RunNoteOf(*Doc)); };
  // Clears the temporary message whenever the routing changes. Code that edits the document and
  // reports it must therefore show its message after the edit, or the text is wiped at once.
  const auto RoutingChanged = [this, ShowRunNote] {
    statusBar()->clearMessage();
    ShowRunNote();
  };
  connect(Doc.get(), &LabDocument::NetsChanged, this, RoutingChanged);
  connect(Doc.get(), &LabDocument::GridReset, this, RoutingChanged);
  Texts->OnChange(ShowRunNote);
}

// Gives the parts fixed object names that do not change with the language, so that they can be
// found by name. The list copies the pointers as they are now, so a part created after this call
// would go in as null; a new one belongs in a Create method above.
void LabWindow::NameParts() {
  SetObjectNames({
      {FileMenu, "fileMenu"},
      {NewGridItem, "newGridAction"},
      {OpenItem, "openAction"},
      {OpenRoutesItem, "openRoutesAction"},
      {SaveRoutesItem, "saveRoutesAction"},
      {SaveGridItem, "saveGridAction"},
      {ExportItem, "exportAction"},
      {TakeBoardItem, "takeBoardAction"},
      {CloseItem, "closeAction"},
      {QuitItem, "quitAction"},
      {EditMenu, "editMenu"},
      {UndoItem, "undoAction"},
      {RedoItem, "redoAction"},
      {DeleteNetsItem, "deleteNetsAction"},
      {ShortFirstItem, "shortFirstAction"},
      {ViewMenu, "viewMenu"},
      {LayerItem, "layerAction"},
      {ZoomInItem, "zoomInAction"},
      {ZoomOutItem, "zoomOutAction"},
      {FitItem, "fitAction"},
      {ActualSizeItem, "actualSizeAction"},
      {PaletteItem, "paletteAction"},
      {ShowSearchItem, "showSearchAction"},
      {ReplayItem, "replayAction"},
      {ShortestItem, "shortestAction"},
      {RouteMenu, "routeMenu"},
      {RouteAllItem, "routeAllAction"},
      {RouteSelectedItem, "routeSelectedAction"},
      {RipUpItem, "ripUpAction"},
      {RerouteItem, "rerouteAction"},
      {CompareItem, "compareAction"},
      {ToolsMenu, "toolsMenu"},
      {BrushTool, "brushToolAction"},
      {AddNetTool, "addNetToolAction"},
      {InspectTool, "inspectToolAction"},
      {FreeBrush, "freeBrushAction"},
      {DearBrush, "dearBrushAction"},
      {BlockedBrush, "blockedBrushAction"},
      {DearCost, "dearCostBox"},
      {BendBox, "bendBox"},
      {ViaBox, "viaBox"},
      {SearchBox, "searchBox"},
      {SpeedSlider, "speedSlider"},
      {View, "boardView"},
      {NetsTable, "netsTable"},
      {Nets, "netsModel"},
      {Summary, "summaryLabel"},
      {RouteAllButton, "routeAllButton"},
      {RouteSelectedButton, "routeSelectedButton"},
      {RipUpButton, "ripUpButton"},
      {RerouteButton, "rerouteButton"},
      {ShortFirstButton, "shortFirstButton"},
      {DeleteButton, "deleteNetsButton"},
      {Progress, "progressBar"},
      {CancelButton, "cancelButton"},
      {RunLabel, "runLabel"},
      {Replay, "searchReplay"},
      {Shortest, "shortestRoutes"},
  });
}

void LabWindow::ReadSettings() {
  // The blockers keep the boxes' handlers from running, which would write the settings back while
  // they are being read and change the document before it has its first grid. The search and the
  // speed are therefore passed on by hand below; the penalties reach the document through NewGrid
  // in the constructor.
  const QSignalBlocker B1(BendBox), B2(ViaBox), B3(SearchBox), B4(SpeedSlider);
  BendBox->setValue(Settings.value(QStringLiteral("bend"), 0).toInt());
  ViaBox->setValue(Settings.value(QStringLiteral("via"), 0).toInt());
  // AStar is the default for a first start. The result of ParseAlgorithm is not looked at, so the
  // default rests on A being left as it is when the stored name is empty or unknown.
  maze::Algorithm A = maze::Algorithm::AStar;
  maze::ParseAlgorithm(Settings.value(QStringLiteral("search")).toString().toStdString(), A);
  SearchBox->setCurrentIndex(static_cast<int>(A));
  Doc->SetSearch(A);
  SpeedSlider->setValue(Settings.value(QStringLiteral("speed"), TWaveReplay::DefaultSpeed).toInt());
  Replay->SetSpeed(SpeedSlider->value());
  Doc->SetRecordBudget(RecordBudgetSetting(Settings));
}

// Copies the grid's penalties into the boxes without their handlers. With signals on, a grid of 3
// and 7 opened over boxes at 0 and 0 would go wrong: setting the first box to 3 would call
// SetPenalties(3, 0) and lose the grid's 7.
void LabWindow::ShowPenalties() {
  const QSignalBlocker B1(BendBox), B2(ViaBox);
  BendBox->setValue(Doc->Grid().BendPenalty);
  ViaBox->setValue(Doc->Grid().ViaPenalty);
}

// Works out anew what can be done from three things: whether a run is going, what is selected and
// what the document holds. It keeps no state, so it may be called at any time after the widgets
// exist, and must be called when one of the three changes.
void LabWindow::UpdateActions() {
  const bool Idle = !Job->Running();
  const bool Selected = !SelectedRows().empty();
  const bool HasNets = Doc->NetCount() > 0;
  for (QAction *A : {NewGridItem, OpenItem, OpenRoutesItem, TakeBoardItem, ShortFirstItem})
    A->setEnabled(Idle);
  UndoItem->setEnabled(Idle && Doc->History().canUndo());
  RedoItem->setEnabled(Idle && Doc->History().canRedo());
  RouteAllItem->setEnabled(Idle && HasNets);
  // Rip-up and reroute negotiates nets of two pins only.
  bool Trees = false;
  for (int Row = 0; Row < Doc->NetCount() && !Trees; ++Row)
    Trees = Doc->Net(Row).Net.IsTree();
  RerouteItem->setEnabled(Idle && HasNets && !Trees);
  for (QAction *A : {RouteSelectedItem, RipUpItem, DeleteNetsItem})
    A->setEnabled(Idle && Selected);
  const std::vector<int> Rows = SelectedRows();
  // Replay does not ask for an idle job, since it only reads a finished record. It needs exactly
  // one net, with a record to show.
  ReplayItem->setEnabled(Rows.size() == 1 && Doc->Net(Rows.front()).Record != nullptr);
  // The buttons copy their actions' state, so this loop has to stay below the lines that set those
  // actions.
  for (auto [Button, A] :
       {std::pair{RouteAllButton, RouteAllItem}, std::pair{RouteSelectedButton, RouteSelectedItem},
        std::pair{RipUpButton, RipUpItem}, std::pair{RerouteButton, RerouteItem},
        std::pair{ShortFirstButton, ShortFirstItem}, std::pair{DeleteButton, DeleteNetsItem}})
    Button->setEnabled(A->isEnabled());
  BendBox->setEnabled(Idle);
  ViaBox->setEnabled(Idle);
}

// One selected net is highlighted and brought into view. With several there is no single place to
// scroll to, so the highlight is taken off, as it is with none.
void LabWindow::ShowSelectedNet() {
  const std::vector<int> Rows = SelectedRows();
  if (Rows.size() == 1)
    View->ShowNet(Rows.front());
  else
    View->Highlight(-1);
}

// Runs after a step of the history and selects the net that step brought in. If three rows came
// in, RowsInserted is 3 and the selection stays as it was.
void LabWindow::SelectNewNet() {
  // The one row selected, whatever keys are held (Ctrl, after Ctrl+Z).
  if (RowsInserted == 1 && NewRow.isValid())
    NetsTable->selectionModel()->setCurrentIndex(NewRow, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
  // Reset whether or not a row was selected; a count left over would be added to the next step's
  // rows and hide a single new net.
  RowsInserted = 0;
  NewRow = QPersistentModelIndex();
}

// The selected rows in ascending order, each a valid row of the document. Callers index Doc->Net
// with them unchecked, so both tests here matter.
std::vector<int> LabWindow::SelectedRows() const {
  std::vector<int> Rows;
  if (!NetsTable->selectionModel())
    return Rows;
  // The document's signals may arrive before the table has heard of removed rows, so rows past the
  // document's last net are left out.
  for (const QModelIndex &I : NetsTable->selectionModel()->selectedRows())
    if (I.row() < Doc->NetCount())
      Rows.push_back(I.row());
  // The selection model lists rows in no promised order, so they are sorted into table order.
  std::sort(Rows.begin(), Rows.end());
  return Rows;
}

// Reads the brush from the checked actions, with the same codes ChooseBrush takes: -1 for an
// obstacle, 2 to 9 for a dear cell, the minimum cost for a free one.
std::int32_t LabWindow::BrushCost() const {
  if (BlockedBrush->isChecked())
    return -1;
  return DearBrush->isChecked() ? DearCost->value() : maze::MinCellCost;
}

// The single way to change the brush, used by the menu, the number keys and the cost box, which
// keeps the actions, the box and the view in step. Key 7 gives Cost 7: the dear brush is checked,
// the box shows 7, the brush becomes the tool and the view paints with 7.
void LabWindow::ChooseBrush(std::int32_t Cost) {
  if (Cost < 0) {
    BlockedBrush->setChecked(true);
  } else if (Cost == maze::MinCellCost) {
    FreeBrush->setChecked(true);
  } else {
    DearBrush->setChecked(true);
    // The dear brush is checked by now, so without the blocker the box's handler would call
    // ChooseBrush again from within.
    const QSignalBlocker Block(DearCost);
    DearCost->setValue(Cost);
  }
  BrushTool->setChecked(true);
  View->SetTool(LabToolKind::Brush);
  View->SetBrushCost(Cost);
}

QString LabWindow::Folder() const { return Settings.value(QStringLiteral("folder")).toString(); }

// Ties the document to a grid file: later dialogs propose names from GridFile. A new grid and an
// imported board clear it, so that saving them does not propose the file opened before.
void LabWindow::TakeGridFile(const QString &Grid) {
  GridFile = Grid;
  RememberFolder(Grid);
  AddRecentFile(RecentGrids, Grid);
}

void LabWindow::RememberFolder(const QString &File) {
  Settings.setValue(QStringLiteral("folder"), QFileInfo(File).absolutePath());
}

void LabWindow::NewGridClick() {
  NewGridDialog Dialog(this);
  // The dialog starts from the present size and penalties, so that accepting it unchanged gives a
  // grid of the same shape.
  Dialog.SetValues(Doc->Grid().X, Doc->Grid().Y, BendBox->value(), ViaBox->value());
  if (Dialog.exec() != QDialog::Accepted)
    return;
  Doc->NewGrid(Dialog.SizeX->value(), Dialog.SizeY->value(), Dialog.Bend->value(),
               Dialog.Via->value());
  GridFile.clear();
  View->ZoomFit();
  statusBar()->showMessage(tr("Новая сетка %1 x %2").arg(Doc->Grid().X).arg(Doc->Grid().Y));
}

void LabWindow::OpenClick() {
  const QString Name =
      QFileDialog::getOpenFileName(this, tr("Открыть сетку"), Folder(), tr(GridFilter));
  if (!Name.isEmpty())
    OpenGrid(Name);
}

// Opens a grid with its netlist: the one given, else the one found beside the grid, else one the
// user picks. Backing out of that choice returns false before the document is touched. Returns
// true once the grid is open, whatever becomes of its routes.
bool LabWindow::OpenGrid(const QString &Grid, QString NetsFile) {
  if (NetsFile.isEmpty())
    NetsFile = NetlistBeside(Grid);
  if (NetsFile.isEmpty()) {
    NetsFile = QFileDialog::getOpenFileName(this, tr("Открыть список цепей"),
                                            QFileInfo(Grid).absolutePath(), tr(NetsFilter));
    if (NetsFile.isEmpty())
      return false;
  }
  const QString Error = Doc->Open(Grid, NetsFile);
  if (!Error.isEmpty()) {
    ShowTranslatedError(Error);
    return false;
  }
  // Both parts are noted as kept before the document is marked clean: what is in memory is what
  // the files hold, and a board just opened has no routes of its own to save.
  Saved.GridKept(*Doc);
  Saved.RoutesKept(*Doc);
  Saved.MarkClean(*Doc);
  TakeGridFile(Grid);
  View->ZoomFit();
  const QString Shown =
      tr("Открыты %1 и %2").arg(QFileInfo(Grid).fileName(), QFileInfo(NetsFile).fileName());
  statusBar()->showMessage(Shown);
  // Routes go on last, as they are laid on the grid and nets opened above. Their result is not
  // passed on, since the grid is open either way; OpenRoutes reports its own errors and, on
  // success, replaces the message just shown.
  if (const QString Routes = RoutesBeside(Grid); !Routes.isEmpty())
    OpenRoutes(Routes);
  return true;
}

void LabWindow::OpenRoutesClick() {
  const QString Start = GridFile.isEmpty() ? Folder() : QFileInfo(GridFile).absolutePath();
  const QString Name =
      QFileDialog::getOpenFileName(this, tr("Открыть трассы"), Start, tr(RoutesFilter));
  if (!Name.isEmpty())
    OpenRoutes(Name);
}

bool LabWindow::OpenRoutes(const QString &RoutesFile) {
  // An error changes nothing; routes that are not valid come back as lines, the rest laid.
  const std::uint64_t Before = Doc->Generation();
  const QString Error = Doc->OpenRoutes(RoutesFile);
  // An error text alone does not mean failure, as a partly laid file returns one too. An unchanged
  // generation does: nothing was loaded, so the saved state must stay as it was.
  if (Doc->Generation() == Before) {
    ShowTranslatedError(Error);
    return false;
  }
  Saved.RoutesKept(*Doc);
  Saved.MarkClean(*Doc);
  RememberFolder(RoutesFile);
  statusBar()->showMessage(
      tr("Открыты трассы %1: %2").arg(QFileInfo(RoutesFile).fileName(), RoutingSummary(*Doc)));
  if (!Error.isEmpty()) {
    // One fault a line. Empty parts are skipped so that a closing line break is not counted: two
    // lines with a break after each give 2, not 3.
    const QStringList Faults = Error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ShowWarningList(tr("Не проложены трассы: %1").arg(Faults.size()), Faults);
  }
  return true;
}

// Returns false both when the dialog is dismissed and when writing fails; SaveChanges relies on
// that to stop.
bool LabWindow::SaveRoutesClick() {
  const QString Start = GridFile.isEmpty() ? QDir(Folder()).filePath(tr("сетка.routes"))
                                           : Beside(GridFile, QStringLiteral("routes"));
  const QString Name =
      QFileDialog::getSaveFileName(this, tr("Сохранить трассы"), Start, tr(RoutesFilter));
  return !Name.isEmpty() && SaveRoutes(Name);
}

bool LabWindow::SaveRoutes(const QString &RoutesFile) {
  const QString Error = Doc->SaveRoutes(RoutesFile);
  if (!Error.isEmpty()) {
    ShowTranslatedError(Error);
    return false;
  }
  // Noted after the write has succeeded, so a failed save leaves the document counted as unsaved.
  Saved.RoutesKept(*Doc);
  Saved.MarkClean(*Doc);
  RememberFolder(RoutesFile);
  statusBar()->showMessage(tr("Трассы сохранены в %1").arg(QFileInfo(RoutesFile).fileName()));
  return true;
}

bool LabWindow::SaveGridClick() {
  const QString Start = GridFile.isEmpty() ? QDir(Folder()).filePath(tr("сетка.grid")) : GridFile;
  const QString Name =
      QFileDialog::getSaveFileName(this, tr("Сохранить сетку"), Start, tr(GridFilter));
  return !Name.isEmpty() && SaveGrid(Name);
}

// Saves what the files do not hold yet, asking for a name for those parts alone: with only the
// routes changed, the grid's dialog does not appear. False means that something stays unsaved, by
// a dismissed dialog or a failed write.
bool LabWindow::SaveChanges() {
  if (!Saved.GridSaved(*Doc) && !SaveGridClick())
    return false;
  // The routes come second so that the grid's save has set GridFile, from which this dialog takes
  // the name it proposes.
  if (!Saved.RoutesSaved(*Doc) && !SaveRoutesClick())
    return false;
  // Both files hold the document now, though undo and redo may have led back to it.
  Doc->History().setClean();
  return true;
}

// Writes the grid and its netlist together; the user names the grid, and the netlist's name is
// derived from it. Routes are a separate file and remain unsaved if they were.
bool LabWindow::SaveGrid(const QString &Grid) {
  const QString NetsFile = Beside(Grid, QStringLiteral("nets"));
  const QString Error = Doc->SaveGrid(Grid, NetsFile);
  if (!Error.isEmpty()) {
    ShowTranslatedError(Error);
    return false;
  }
  Saved.GridKept(*Doc);
  Saved.MarkClean(*Doc);
  TakeGridFile(Grid);
  statusBar()->showMessage(tr("Сетка сохранена в %1, цепи в %2")
                               .arg(QFileInfo(Grid).fileName(), QFileInfo(NetsFile).fileName()));
  return true;
}

void LabWindow::ExportClick() {
  const QString Start = GridFile.isEmpty() ? QDir(Folder()).filePath(tr("сетка.png"))
                                           : Beside(GridFile, QStringLiteral("png"));
  QString Filter;
  // The dialog writes the chosen filter into Filter, which decides the format when the typed name
  // does not tell it.
  QString Name =
      QFileDialog::getSaveFileName(this, tr("Экспорт рисунка"), Start, FigureFilters(), &Filter);
  if (Name.isEmpty())
    return;
  // A name typed without a suffix takes the one of the filter chosen.
  if (!render::FigureFormatOf(Name))
    Name += FigureSuffixOf(Filter);
  ExportFigure(Name);
}

bool LabWindow::ExportFigure(const QString &File) {
  const QString Error = ExportView(*View, File);
  if (!Error.isEmpty()) {
    ShowTranslatedError(Error);
    return false;
  }
  RememberFolder(File);
  statusBar()->showMessage(tr("Рисунок сохранён в %1").arg(QFileInfo(File).fileName()));
  return true;
}

bool LabWindow::TakeMainBoard() {
  // The main window's board is asked for at the moment of the click, so it is the current one. No
  // source set and a source without a board are treated alike: an error, with the document left as
  // it is.
  const std::optional<TArray> Codes = MainBoard ? MainBoard() : std::nullopt;
  if (!Codes) {
    ShowTranslatedError(tr("Не задан размер печатной платы!"));
    return false;
  }
  ImportedBoard B = ImportBoard(*Codes, BendBox->value(), ViaBox->value());
  // Counted before the nets are moved into the document, after which B.Nets can no longer be
  // relied on for its size.
  const int Count = static_cast<int>(B.Nets.size());
  Doc->Replace(std::move(B.G), std::move(B.Nets), tr("Плата из главного окна"));
  GridFile.clear();
  View->ZoomFit();
  statusBar()->showMessage(tr("Плата из главного окна: %1 x %2, цепей: %3")
                               .arg(Doc->Grid().X)
                               .arg(Doc->Grid().Y)
                               .arg(Count));
  return true;
}

bool LabWindow::Routing() const { return Job->Running(); }

// Starts a run on the worker thread and returns at once; the result comes to RunFinished. Does
// nothing while another run is going or when there are no nets. Rows are the nets to route, and
// Reroute asks for rip-up and reroute.
void LabWindow::StartRun(std::vector<int> Rows, bool Reroute) {
  if (Job->Running() || Doc->NetCount() == 0)
    return;
  // The search shown is let go before the run, whose result will replace the records the view may
  // be reading.
  Replay->Forget();
  LabDocument::RunRequest Request;
  Request.Rows = std::move(Rows);
  Request.Reroute = Reroute;
  // The request carries the job's own cancel flag and progress sink, which link the routing on the
  // worker to the Cancel button and to ShowProgress.
  Request.Cancel = Job->CancelFlag();
  Request.Progress = Job->ProgressSink();
  if (!Job->Start(Doc->MakeRun(std::move(Request))))
    return;
  // A range of 0 to 0 makes the bar a busy indicator until the first report brings a number of
  // nets.
  Progress->setRange(0, 0);
  Progress->setFormat(QString());
  CancelButton->setEnabled(true);
  statusBar()->showMessage(tr("Трассировка..."));
  // After Start, since it reads Job->Running() to disable what must not happen during a run.
  UpdateActions();
  // The bar and its Cancel appear only when the run outlasts a blink.
  QTimer::singleShot(BlinkMs, this, [this] {
    if (!Job->Running())
      return;
    Progress->show();
    CancelButton->show();
  });
}

void LabWindow::ShowProgress(const maze::RoutingProgress &P) {
  switch (P.Phase) {
  case maze::RoutingPhase::NetByNet:
  case maze::RoutingPhase::Refinement:
    // The maximum is kept at 1 or more, because 0 to 0 would turn the bar into a busy indicator,
    // and the value is held within it. With no nets the range is 0 to 1 and the value 0. The bar
    // itself fills in %v and %m; arg replaces only %1.
    Progress->setRange(0, std::max(P.Nets, 1));
    Progress->setValue(std::min(P.Net, std::max(P.Nets, 1)));
    Progress->setFormat(P.Phase == maze::RoutingPhase::NetByNet
                            ? tr("цепь %v из %m")
                            : tr("уточнение %1: цепь %v из %m").arg(P.Iteration));
    break;
  case maze::RoutingPhase::Negotiation:
    // Negotiation repeats until it settles, with no known number of rounds, so the bar shows
    // activity, and the text gives the round and the cells still shared.
    Progress->setRange(0, 0);
    Progress->setFormat(tr("согласование %1, общих клеток %2").arg(P.Iteration).arg(P.SharedCells));
    break;
  }
}

// Takes in the result on the window's side. RoutingEnded is sent on both ways out, after the
// actions are renewed, so a listener finds the window ready for the next run.
void LabWindow::RunFinished(RoutingRun Run, const QString &Error) {
  // reset() and hide(), not close(): the bar ends without a signal of its own.
  Progress->reset();
  Progress->hide();
  CancelButton->hide();
  if (!Error.isEmpty()) {
    statusBar()->clearMessage();
    UpdateActions();
    ShowTranslatedError(Error);
    emit RoutingEnded();
    return;
  }
  // These are copied first because Run is moved into TakeRun, and the message below still needs
  // them.
  const bool Cancelled = Run.Cancelled;
  const bool Reroute = Run.Reroute;
  const QString Note = Run.Note;
  // False means that the grid is no longer the one the run was made for, so its routes could not
  // be laid. The message comes after this call, as a NetsChanged sent from it clears the status
  // bar.
  if (!Doc->TakeRun(std::move(Run))) {
    statusBar()->showMessage(tr("Сетка изменилась во время трассировки: результат отброшен"));
  } else {
    // The run's note holds its figures and what stopped it or cut its replays.
    statusBar()->showMessage(Cancelled && Reroute ? Note
                             : Cancelled ? tr("Трассировка прервана: ") + Note
                                         : tr("Готово: ") + Note);
  }
  UpdateActions();
  emit RoutingEnded();
}

void LabWindow::ReplayClick() {
  const std::vector<int> Rows = SelectedRows();
  if (Rows.size() != 1 || !Doc->Net(Rows.front()).Record)
    return;
  // The shared pointer is copied, so the record lives through this method even if the net gets
  // another.
  const std::shared_ptr<const maze::KeptRecord> Record = Doc->Net(Rows.front()).Record;
  Searches->HoldKept({Record});
  Replay->Replay();
  // Said after the replay has started, so that the warning takes the place of the line about the
  // front shown. The record is cut, so the replay stops short of the search's end.
  if (Record->Cut())
    statusBar()->showMessage(tr("Повтор поиска цепи %1 обрезан; записано состояний: %2")
                                 .arg(Doc->Net(Rows.front()).Net.Id)
                                 .arg(Record->Size()));
}

// Describes the cell under the pointer, using the record and the number of states the view shows
// now, so that the text agrees with the picture during a replay.
void LabWindow::ShowHover(const maze::Cell &C, bool Inside) {
  if (!Inside) {
    statusBar()->clearMessage();
    return;
  }
  statusBar()->showMessage(InspectCell(*Doc, C, View->ShownRecord(), View->ShownStates()));
}

void LabWindow::showEvent(QShowEvent *Event) {
  QMainWindow::showEvent(Event);
  // Only the first showing fits the board to the window; later ones keep the zoom the user has
  // set.
  if (Shown_)
    return;
  Shown_ = true;
  // The first fit waits for the window's layout, which gives the view its size.
  QTimer::singleShot(0, View, &LabView::ZoomFit);
}

// Cancels the run and waits until its result has been dealt with. The local event loop lets
// Finished be delivered; without the test for a running job it would wait for a signal that does
// not come.
void LabWindow::StopRun() {
  if (!Job->Running())
    return;
  Job->Cancel();
  QEventLoop Wait;
  // The constructor connected RunFinished to this signal earlier, and Qt calls slots in the order
  // of connection, so the result is already in the document when the loop ends.
  connect(Job, &RoutingJob::Finished, &Wait, &QEventLoop::quit);
  Wait.exec();
}

void LabWindow::closeEvent(QCloseEvent *Event) {
  // A run in progress is cancelled with the window; what it finished is still taken in, and
  // asked about with the rest.
  StopRun();
  if (!Work->MayClose()) {
    Event->ignore();
    return;
  }
  // Reached only once the window is sure to close, so a refused close leaves the replay as it was.
  Replay->End();
  QMainWindow::closeEvent(Event);
}

// Shows the one lab window, creating it when there is none. An open window keeps its document and
// is brought to the front.
LabWindow *ShowLabWindow(QWidget *Parent, BoardSource MainBoard) {
  if (!OpenLab) {
    OpenLab = new LabWindow(Parent);
    RememberGeometry(OpenLab, LabWindowGeometry);
  }
  // Set on every call, not just on creation, so that the import reads from the source given last.
  OpenLab->SetMainBoard(std::move(MainBoard));
  OpenLab->show();
  OpenLab->raise();
  OpenLab->activateWindow();
  return OpenLab;
}

} // namespace lee::lab
