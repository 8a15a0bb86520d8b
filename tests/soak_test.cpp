// A long random walk over the main window: clicks, strokes, New with good and bad sizes, Run,
// undo and redo, replays, saving and opening, dialogs cancelled mid-stroke. After every action
// the picture holds only board colours, picture, widget and grid agree on the board's size, and
// no modal window is left open.
//
//   ui_soak [--actions N] [--seed S]
#include "named.h"
#include "routing/DinamArray1.h"
#include "routing/Plata.h"
#include "settings.h"
#include "soak_args.h"
#include "ui/mainwindow/Image.h"
#include "ui/mainwindow/Unit1.h"
#include "ui/mainwindow/Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace lee {
namespace {

// Answers every modal window that comes up while an action runs: message boxes with OK, the
// new-board dialog and the file dialogs as the action asks.
class TAnswerer {
public:
  TAnswerer() {
    Timer.setInterval(1);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Answer(); });
    Timer.start();
  }
  std::function<void(TNewForm *)> OnNewForm;
  std::function<void(QFileDialog *)> OnFileDialog;
  int Boxes = 0;

private:
  void Answer() {
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
      return;
    if (auto *Box = qobject_cast<QMessageBox *>(w)) {
      ++Boxes;
      Box->button(QMessageBox::Ok)->click();
    } else if (auto *Form = qobject_cast<TNewForm *>(w)) {
      if (OnNewForm)
        OnNewForm(Form);
      else
        Form->close();
    } else if (auto *Files = qobject_cast<QFileDialog *>(w)) {
      if (OnFileDialog)
        OnFileDialog(Files);
      else
        Files->reject();
    } else {
      w->close();
    }
  }
  QTimer Timer;
};

class TSoak {
public:
  TSoak(unsigned Seed) : Random(Seed) {
    Form = new TMainForm;
    MainForm = Form;
    NewForm = new TNewForm(Form);
    Form->show();
    Activate();
  }
  ~TSoak() { delete Form; }
  int Boxes() const { return Answers.Boxes; }

  // Runs one random action; false, after a message, when a check failed afterwards.
  bool Step(int k) {
    const int Kind = Pick(100);
    Last = Act(Kind);
    return Check(k);
  }

private:
  // The window's widget or action of type T named Name.
  template <class T> T *Child(const char *Name) { return &test::Named<T>(*Form, Name); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
  QPoint AnyPoint() {
    const QSize s = Child<TImage>("Image1")->size();
    // Mostly on the picture, sometimes just off it.
    return QPoint(Pick(s.width() + 40) - 20, Pick(s.height() + 40) - 20);
  }
  void Activate() {
    if (!Form->isActiveWindow()) {
      Form->activateWindow();
      Inactive = !QTest::qWaitForWindowActive(Form);
    }
  }

  const char *Act(int Kind) {
    Activate();
    if (Kind < 30) {
      QTest::mouseClick(Child<TImage>("Image1"),
                        Pick(5) == 0 ? Qt::MiddleButton
                        : Pick(2)    ? Qt::LeftButton
                                     : Qt::RightButton,
                        {}, AnyPoint());
      return "click";
    }
    if (Kind < 45) {
      if (Pick(3) == 0)
        Child<QAction>("ObstaclesItem")->trigger();
      const Qt::MouseButton Button = Pick(2) ? Qt::LeftButton : Qt::RightButton;
      QTest::mousePress(Child<TImage>("Image1"), Button, {}, AnyPoint());
      for (int i = Pick(6); i > 0; --i)
        QTest::mouseMove(Child<TImage>("Image1"), AnyPoint());
      if (Pick(8) == 0) {
        // The stroke is interrupted by a dialog, and the button let go elsewhere.
        if (Pick(2))
          Child<QAction>("OpenFile")->trigger();
        else
          Child<QAction>("NewFile")->trigger();
        return "stroke interrupted";
      }
      QTest::mouseRelease(Child<TImage>("Image1"), Button, {}, AnyPoint());
      return "stroke";
    }
    if (Kind < 52) {
      static const char *const Texts[] = {"1", "2", "3", "15", "0", "16", "", "x1", "99999999999"};
      const QString Width = QString::fromLatin1(Texts[Pick(9)]);
      const QString Length = QString::fromLatin1(Texts[Pick(4)]);
      int Shown = 0;
      Answers.OnNewForm = [&Shown, Width, Length](TNewForm *f) {
        // The first answer may be refused; the dialog shown again gets sizes it accepts.
        test::Named<QLineEdit>(*f, "Edit1").setText(Shown == 0 ? Width : QStringLiteral("2"));
        test::Named<QLineEdit>(*f, "Edit2").setText(Shown == 0 ? Length : QStringLiteral("3"));
        ++Shown;
        test::Named<QPushButton>(*f, "BitBtn1").click();
      };
      Child<QAction>("NewFile")->trigger();
      Answers.OnNewForm = nullptr;
      return "new";
    }
    if (Kind < 67) {
      Child<QToolButton>("ButtonRun")->click();
      return "run";
    }
    if (Kind < 77) {
      Form->UndoClick();
      return "undo";
    }
    if (Kind < 83) {
      Form->RedoClick();
      return "redo";
    }
    if (Kind < 90) {
      switch (Pick(5)) {
      case 0:
        Child<QAction>("ShowWaveItem")->trigger();
        return "wave view";
      case 1:
        Form->ReplayClick();
        return "replay";
      default:
        QTest::keyClick(Form, Pick(3) == 0   ? Qt::Key_Space
                              : Pick(2) == 0 ? Qt::Key_Right
                                             : Qt::Key_Escape);
        return "replay key";
      }
    }
    if (Kind < 96) {
      const QString Name = Dir.filePath(QStringLiteral("board%1.png").arg(Pick(3)));
      if (Pick(2) && Plata)
        Form->SaveBoard(Name);
      else if (QFile::exists(Name))
        Form->OpenBoard(Name);
      return "save or open";
    }
    // A file dialog, cancelled.
    Answers.OnFileDialog = [](QFileDialog *d) { d->reject(); };
    (Pick(2) ? Child<QAction>("OpenFile") : Child<QAction>("SaveFile"))->trigger();
    Answers.OnFileDialog = nullptr;
    return "dialog cancelled";
  }

  bool Fail(int k, const std::string &What) {
    std::fprintf(stderr, "ui_soak: after action %d (%s): %s\n", k, Last, What.c_str());
    return false;
  }

  bool Check(int k) {
    if (Inactive)
      return Fail(k, "the window could not be made active again");
    if (QApplication::activeModalWidget())
      return Fail(k, "a modal window is still open");
    const QImage &Image = Child<TImage>("Image1")->Picture().Image();
    if (Child<TImage>("Image1")->size() != Image.size())
      return Fail(k, "the widget and the picture differ in size");
    if (Plata) {
      const TRect r = BoardRect(Plata->CellsX, Plata->CellsY);
      if (Image.size() != QSize(r.Width(), r.Height()))
        return Fail(k, "the picture is not the board's size");
      if (Cells.size() != Plata->CellsX ||
          (!Cells.empty() && Cells.front().size() != Plata->CellsY))
        return Fail(k, "the grid is not the board's shape");
      for (int y = 0; y < Image.height(); ++y) {
        const QRgb *Row = reinterpret_cast<const QRgb *>(Image.constScanLine(y));
        for (int x = 0; x < Image.width(); ++x)
          if (!CodeOfColor(FromQRgb(Row[x])))
            return Fail(k, "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                               ") is not a board colour");
      }
    }
    return true;
  }

  std::mt19937 Random;
  TMainForm *Form;
  TAnswerer Answers;
  QTemporaryDir Dir;
  const char *Last = "";
  bool Inactive = false;
};

QtMessageHandler Previous = nullptr;

// The headless platform's warning at every dialog it shows says nothing about lee-wave.
void Filter(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (!Message.contains(QLatin1String("does not support propagateSizeHints")))
    Previous(Type, Context, Message);
}

} // namespace
} // namespace lee

int main(int argc, char **argv) {
  QApplication Application(argc, argv);
  const lee::test::TemporarySettings
      Settings; // the boards it opens are not the user's recent files
  lee::Previous = qInstallMessageHandler(lee::Filter);
  const auto [Actions, Seed] = lee::test::ParseSoakArgs(argc, argv);
  lee::TSoak Soak(Seed);
  QElapsedTimer Clock;
  Clock.start();
  for (int k = 1; k <= Actions; ++k)
    if (!Soak.Step(k))
      return 1;
  std::printf("ui_soak: %d actions, seed %u, %d message boxes answered, %.1f s: every check held\n",
              Actions, Seed, Soak.Boxes(), static_cast<double>(Clock.elapsed()) / 1000);
  return 0;
}
