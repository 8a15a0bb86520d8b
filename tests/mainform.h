// The main window under test: a fresh window and dialog per test, and ways to work them.
#pragma once

#include "modal.h"
#include "named.h"
#include "ui/app/Windows.h"
#include "ui/mainwindow/Image.h"
#include "ui/mainwindow/Unit1.h"
#include "ui/mainwindow/Unit2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lee::test {

class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    Plata.reset();
    Setka.reset();
    Painting = false;
    Cells.clear();
    Form = std::make_unique<TMainForm>();
    ConnectWindows(*Form); // as the program's start does
    MainForm = Form.get();
    Dialog = new TNewForm(Form.get());
    NewForm = Dialog;
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Image1 = Child<TImage>("Image1");
  }
  void TearDown() override {
    Form.reset();
    MainForm = nullptr;
    NewForm = nullptr;
    Plata.reset();
    Setka.reset();
  }

  // New through the menu item, answering the dialog with these sizes and OK.
  void New(const QString &Width, const QString &Length) {
    OnModal<TNewForm>([=](TNewForm *f) {
      Named<QLineEdit>(*f, "Edit1").setText(Width);
      Named<QLineEdit>(*f, "Edit2").setText(Length);
      Named<QPushButton>(*f, "BitBtn1").click();
    });
    Child<QAction>("NewFile")->trigger();
    // A desktop gives the window back its activation when the dialog closes; shortcuts need it.
    Form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  // The window's widget or action of type T named Name (its member's name); the test fails
  // when the window has none.
  template <class T> T *Child(const char *Name) { return &Named<T>(*Form, Name); }
  TBoardSurface &Picture() { return Image1->Picture(); }
  // A mouse click on the picture at pixel (X, Y).
  void Click(Qt::MouseButton Button, int X, int Y) {
    QTest::mouseClick(Image1, Button, Qt::NoModifier, QPoint(X, Y));
  }
  void ClickCell(Qt::MouseButton Button, int x, int y) { Click(Button, 21 * x + 10, 21 * y + 10); }
  // Run through its tool button; a message box, if one comes, is recorded into Seen.
  void Run(SeenBox *Seen = nullptr) {
    if (Seen)
      AnswerBox(*Seen);
    Child<QToolButton>("ButtonRun")->click();
    if (Seen) {
      Form->activateWindow(); // as a desktop does when the box closes
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
  }
  // The picture's cells by their sample pixels: '.' white, '#' black, 'R' red, 'G' green.
  std::vector<std::string> Board() {
    std::vector<std::string> Rows;
    for (int y = 0; 21 * y < Picture().Height(); ++y) {
      Rows.emplace_back();
      for (int x = 0; 21 * x < Picture().Width(); ++x) {
        const TPoint s = SamplePixel(x, y);
        const TColor c = Picture().Pixel(s.X, s.Y);
        Rows.back() += c == clWhite   ? '.'
                       : c == clBlack ? '#'
                       : c == clRed   ? 'R'
                       : c == clGreen ? 'G'
                                      : '?';
      }
    }
    return Rows;
  }
  // Whether every pixel of the cell (x, y) inside its lattice lines is white.
  bool CellIsWhite(int x, int y) {
    const TRect r = CellFillRect(x, y);
    for (int py = r.Top; py < r.Bottom; ++py)
      for (int px = r.Left; px < r.Right; ++px)
        if (Picture().Pixel(px, py) != clWhite)
          return false;
    return true;
  }

  std::unique_ptr<TMainForm> Form;
  TNewForm *Dialog = nullptr;
  // The board's picture control, which lives as long as Form.
  TImage *Image1 = nullptr;
};

} // namespace lee::test
