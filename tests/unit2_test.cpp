// The new-board dialog: typed-character filters, Enter and Esc, closing results, the size check.
#include "modal.h"
#include "named.h"
#include "routing/StrToInt.h"
#include "ui/mainwindow/Unit2.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lee::test {
namespace {

// The two warnings read alike on screen but are different strings, so comparing the text of a
// warning also tells which of the two sizes was refused.
const QString WidthWarning = QStringLiteral("Размер печатной платы не должен превышать 15x15 см!");
const QString LengthWarning = QStringLiteral("Размер печатной платы не должен превышать 15х15 см!");

TEST(NewFormTexts, WarningsDifferInTheirLetterX) {
  EXPECT_TRUE(WidthWarning.contains(QStringLiteral("15x15"))); // Latin x
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, \x85
  // would run on into the 15.
  EXPECT_TRUE(LengthWarning.contains(QString::fromUtf8("15\xd1\x85"
                                                       "15"))); // Cyrillic х
}

// Shows the dialog and makes it the active window before each test, because focus and key presses
// are only dependable in an active window. Tests that need it closed at the start, for a modal
// showing or for CheckSize, hide it first.
class NewFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  // Opens the dialog modally and lets Answer work it; returns its closing result.
  int ShowModalWith(std::function<void(TNewForm *)> Answer) {
    // SetUp left the form visible. The answer is also set up before ShowModal, which does not
    // return until the dialog is closed, so Answer has to close it.
    Form.hide();
    OnModal<TNewForm>(std::move(Answer));
    return Form.ShowModal();
  }
  template <class T> T *Child(const char *Name) { return &Named<T>(Form, Name); }
  // Boxes are numbered 1 and 2 in the case tables; any number but 1 gives Edit2.
  QLineEdit *Box(int n) { return Child<QLineEdit>(n == 1 ? "Edit1" : "Edit2"); }

  TNewForm Form;
};

TEST_F(NewFormTest, LaidOutAsDesigned) {
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("Новый файл"));
  EXPECT_EQ(Form.size(), QSize(338, 137));
  EXPECT_EQ(Form.font().family(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(Form.font().pixelSize(), 16);
  EXPECT_EQ(Child<QLabel>("Label1")->text(), QStringLiteral("Ширина"));
  EXPECT_EQ(Child<QLabel>("Label1")->pos(), QPoint(16, 24));
  EXPECT_EQ(Child<QLabel>("Label1")->font().pixelSize(), 19);
  EXPECT_EQ(Child<QLabel>("Label2")->text(), QStringLiteral("Длина"));
  EXPECT_EQ(Child<QLabel>("Label2")->pos(), QPoint(32, 56));
  EXPECT_EQ(Child<QLineEdit>("Edit1")->geometry(), QRect(94, 22, 121, 27));
  EXPECT_EQ(Child<QLineEdit>("Edit2")->geometry(), QRect(94, 54, 121, 27));
  EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), QStringLiteral("2"));
  EXPECT_EQ(Child<QLineEdit>("Edit2")->text(), QStringLiteral("3"));
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->geometry(), QRect(228, 24, 75, 25));
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), QStringLiteral("OK"));
  EXPECT_FALSE(Child<QPushButton>("BitBtn1")->icon().isNull());
  EXPECT_TRUE(Child<QPushButton>("BitBtn1")->isDefault());
  Child<QLineEdit>("Edit1")->setFocus();
  QTest::keyClick(Child<QLineEdit>("Edit1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("Edit2"));
}

// A nonzero Ascii decides how the key is sent and then Key is not used, which is why the AllDigits
// case can leave Key at 0.
struct KeyPress {
  int Key;
  Qt::KeyboardModifiers Mods = Qt::NoModifier;
  char Ascii = 0; // the character typed, for printable keys
};

// One run of keys typed into a box that starts as "1" with the caret at its end. Expected is the
// whole text afterwards, and FocusAfter is the number of the box that should then have the focus.
struct FilterCase {
  const char *Name;
  int InBox;
  QString Clipboard;
  std::vector<KeyPress> Keys;
  QString Expected;
  int FocusAfter;
};

class NewFormFilter : public NewFormTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(NewFormFilter, Typing) {
  const FilterCase &c = GetParam();
  QLineEdit *Edit = Box(c.InBox);
  Edit->setFocus();
  Edit->setText(QStringLiteral("1"));
  // Puts the caret after the "1" with nothing selected, so that a typed 5 gives "15" and does not
  // replace the text.
  Edit->end(false);
  QGuiApplication::clipboard()->setText(c.Clipboard);
  for (const KeyPress &k : c.Keys) {
    if (k.Ascii)
      QTest::keyClick(Edit, k.Ascii, k.Mods);
    else
      QTest::keyClick(Edit, static_cast<Qt::Key>(k.Key), k.Mods);
  }
  EXPECT_EQ(Edit->text(), c.Expected);
  EXPECT_EQ(QApplication::focusWidget(), Box(c.FocusAfter));
  // No key in the table may close the dialog, Escape and Ctrl+Enter included.
  EXPECT_TRUE(Form.isVisible());
  // Shows that Ctrl+C and Ctrl+X copied nothing, which the text of the box alone could not tell.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), c.Clipboard);
}

// Builds every case twice, once for each edit box, so both are held to the same filter.
std::vector<FilterCase> FilterCases() {
  std::vector<FilterCase> Cases;
  for (int b : {1, 2}) {
    // FocusAfter 0 means the focus stays in the box typed into. The default clipboard "9" differs
    // from the box's "1", so a paste would show as "19" and a copy as a changed clipboard.
    const auto Add = [&](const char *Name, std::vector<KeyPress> Keys, const char *Expected,
                         int FocusAfter = 0, QString Clipboard = QStringLiteral("9")) {
      Cases.push_back({Name, b, Clipboard, std::move(Keys), QString::fromUtf8(Expected),
                       FocusAfter ? FocusAfter : b});
    };
    Add("Digit", {{Qt::Key_5, {}, '5'}}, "15");
    Add("AllDigits", {{0, {}, '0'}, {0, {}, '9'}}, "109");
    Add("Letter", {{Qt::Key_A, {}, 'a'}}, "1");
    Add("Minus", {{Qt::Key_Minus, {}, '-'}}, "1");
    Add("Plus", {{Qt::Key_Plus, Qt::ShiftModifier, '+'}}, "1");
    Add("Space", {{Qt::Key_Space, {}, ' '}}, "1");
    Add("Dollar", {{Qt::Key_Dollar, Qt::ShiftModifier, '$'}}, "1");
    Add("Backspace", {{Qt::Key_Backspace}}, "");
    // Were it let through, the word before the caret would be deleted and the box left empty.
    Add("CtrlBackspace", {{Qt::Key_Backspace, Qt::ControlModifier}}, "1");
    Add("CtrlV", {{Qt::Key_V, Qt::ControlModifier}}, "1");
    // Selects all first, so that a working cut would empty the box and put "1" on the clipboard.
    Add("CtrlX", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}}, "1");
    Add("CtrlC", {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}}, "1");
    // The text must stay "14"; an undo would take the typed 4 away again.
    Add("CtrlZ", {{Qt::Key_4, {}, '4'}, {Qt::Key_Z, Qt::ControlModifier}}, "14");
    Add("AltDigit", {{Qt::Key_7, Qt::AltModifier, '7'}}, "1");
    Add("Escape", {{Qt::Key_Escape}}, "1");
    Add("HomeThenDigit", {{Qt::Key_Home}, {Qt::Key_7, {}, '7'}}, "71");
    Add("LeftThenDigit", {{Qt::Key_Left}, {Qt::Key_3, {}, '3'}}, "31");
    Add("HomeDelete", {{Qt::Key_Home}, {Qt::Key_Delete}}, "");
    // This paste goes round the character filter: "x9" lands after the "1" as it is, letter
    // included.
    Add("ShiftInsertPastesUnfiltered", {{Qt::Key_Insert, Qt::ShiftModifier}}, "1x9", 0,
        QStringLiteral("x9"));
    // Moves on to Edit2 from Edit1, and leaves the focus in Edit2 when pressed there.
    Add("ShiftEnter", {{Qt::Key_Return, Qt::ShiftModifier}}, "1", 2);
    Add("CtrlEnter", {{Qt::Key_Return, Qt::ControlModifier}}, "1");
  }
  return Cases;
}

INSTANTIATE_TEST_SUITE_P(NewForm, NewFormFilter, ::testing::ValuesIn(FilterCases()),
                         [](const auto &Info) {
                           // The box number keeps the names unique, as in DigitInEdit1 and
                           // DigitInEdit2; the test library refuses duplicates.
                           return std::string(Info.param.Name) + "InEdit" +
                                  std::to_string(Info.param.InBox);
                         });

struct EnterCase {
  int InBox;
  Qt::Key Key;
  Qt::KeyboardModifiers Mods;
};

class NewFormEnter : public NewFormTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(NewFormEnter, ClicksOk) {
  const EnterCase c = GetParam();
  const int Result = ShowModalWith([&](TNewForm *f) {
    QTest::keyClick(&Named<QLineEdit>(*f, c.InBox == 1 ? "Edit1" : "Edit2"), c.Key, c.Mods);
  });
  EXPECT_EQ(Result, mrOk);
  // Pins the number behind mrOk as well as the name.
  EXPECT_EQ(Result, 1);
}

// Return and the keypad's Enter are different key codes in Qt, so each is tried in both boxes.
INSTANTIATE_TEST_SUITE_P(NewForm, NewFormEnter,
                         ::testing::Values(EnterCase{1, Qt::Key_Return, Qt::NoModifier},
                                           EnterCase{2, Qt::Key_Return, Qt::NoModifier},
                                           EnterCase{1, Qt::Key_Enter, Qt::KeypadModifier},
                                           EnterCase{2, Qt::Key_Enter, Qt::KeypadModifier}));

TEST_F(NewFormTest, EscapeDoesNothingAndTheCloseBoxCancels) {
  // Starts false, so the test also fails if the callback never runs. It is read before close(),
  // since the form is hidden by the time ShowModal returns.
  bool StillOpen = false;
  const int Result = ShowModalWith([&](TNewForm *f) {
    QTest::keyClick(&Named<QLineEdit>(*f, "Edit1"), Qt::Key_Escape);
    QTest::keyClick(&Named<QPushButton>(*f, "BitBtn1"), Qt::Key_Escape);
    QTest::keyClick(f, Qt::Key_Escape);
    StillOpen = f->isVisible();
    f->close(); // the title bar's close box
  });
  EXPECT_TRUE(StillOpen);
  EXPECT_EQ(Result, mrCancel);
  EXPECT_EQ(Result, 2);
}

// The first showing ends with the focus moved to Edit2, so finding it in Edit1 at the second
// showing proves that it was set anew and not just left there.
TEST_F(NewFormTest, ShownAgainKeepsTextsFocusesAndSelectsWidth) {
  ShowModalWith([](TNewForm *f) {
    Named<QLineEdit>(*f, "Edit1").setText(QStringLiteral("7"));
    Named<QLineEdit>(*f, "Edit2").setText(QStringLiteral("11"));
    Named<QLineEdit>(*f, "Edit2").setFocus();
    Named<QPushButton>(*f, "BitBtn1").click();
  });
  QWidget *Focused = nullptr;
  QString Selected, Width, Length;
  ShowModalWith([&](TNewForm *f) {
    Focused = QApplication::focusWidget();
    Selected = Named<QLineEdit>(*f, "Edit1").selectedText();
    Width = Named<QLineEdit>(*f, "Edit1").text();
    Length = Named<QLineEdit>(*f, "Edit2").text();
    // Tabbing into Edit2 must select its whole text too, so that typing replaces it.
    QTest::keyClick(&Named<QLineEdit>(*f, "Edit1"), Qt::Key_Tab);
    EXPECT_EQ(Named<QLineEdit>(*f, "Edit2").selectedText(), QStringLiteral("11"));
    Named<QPushButton>(*f, "BitBtn1").click();
  });
  EXPECT_EQ(Focused, Child<QLineEdit>("Edit1"));
  EXPECT_EQ(Selected, QStringLiteral("7"));
  EXPECT_EQ(Width, QStringLiteral("7"));
  EXPECT_EQ(Length, QStringLiteral("11"));
}

// One refusal in the size check: the warning expected, then what the user does in the dialog
// shown again.
struct Retry {
  QString Warning;
  QString Width, Length;
  bool CloseBox = false;
};

// Width and Length are the texts at the start; an empty Retries means they are accepted with no
// warning.
struct CheckCase {
  const char *Name;
  QString Width, Length;
  std::vector<Retry> Retries;
};

class NewFormCheckSize : public NewFormTest, public ::testing::WithParamInterface<CheckCase> {};

// Answers each warning and the dialog shown after it, in order.
void AnswerRetries(const std::vector<Retry> &Retries, std::size_t i, std::vector<SeenBox> &Seen) {
  // Every refusal has been answered, so nothing more is set up and the next check has to pass.
  if (i == Retries.size())
    return;
  // The entry is added when its answer is set up, not when the warning appears, so the comparison
  // of texts in the test is what shows that the warning came.
  Seen.emplace_back();
  // The index is captured by value because this call has returned by the time the lambda runs; the
  // two vectors belong to the test and outlive it.
  AnswerBox(Seen.back(), [&Retries, i, &Seen] {
    OnModal<TNewForm>([&Retries, i, &Seen](TNewForm *f) {
      Named<QLineEdit>(*f, "Edit1").setText(Retries[i].Width);
      Named<QLineEdit>(*f, "Edit2").setText(Retries[i].Length);
      // The next warning's answer must be in place before this dialog closes, because closing it
      // leads straight to the next check.
      AnswerRetries(Retries, i + 1, Seen);
      if (Retries[i].CloseBox)
        f->close();
      else
        Named<QPushButton>(*f, "BitBtn1").click();
    });
  });
}

TEST_P(NewFormCheckSize, WarnsUntilBothSizesAreAcceptable) {
  const CheckCase &c = GetParam();
  Form.hide();
  Child<QLineEdit>("Edit1")->setText(c.Width);
  Child<QLineEdit>("Edit2")->setText(c.Length);
  std::vector<SeenBox> Seen;
  // Nested calls append to Seen while references to earlier entries may still be held; reserving
  // the full size keeps the vector from moving them.
  Seen.reserve(c.Retries.size());
  AnswerRetries(c.Retries, 0, Seen);
  Form.CheckSize();

  // Stops here on a mismatch, since the loop uses one index for both vectors.
  ASSERT_EQ(Seen.size(), c.Retries.size());
  for (std::size_t i = 0; i < Seen.size(); ++i) {
    EXPECT_EQ(Seen[i].Text, c.Retries[i].Warning) << i;
    EXPECT_EQ(Seen[i].Caption, QStringLiteral("Warning"));
    EXPECT_EQ(Seen[i].Icon, QMessageBox::Warning);
    EXPECT_EQ(Seen[i].Buttons, 1);
  }
  EXPECT_FALSE(Form.isVisible());
}

// Both limits are inclusive: 1 and 15 pass, 0 and 16 do not. BothZero shows that the width is
// checked first: 0 and 0 warn of the width, 5 and 0 of the length, 5 and 6 pass. Closing the
// dialog by its close box with 20 in it only brings the width warning again.
INSTANTIATE_TEST_SUITE_P(
    NewForm, NewFormCheckSize,
    ::testing::Values(
        CheckCase{"Accepted", "2", "3", {}}, CheckCase{"Limits", "1", "15", {}},
        CheckCase{"LeadingZero", "07", "015", {}},
        CheckCase{"WidthTooLarge", "16", "3", {{WidthWarning, "15", "3"}}},
        CheckCase{"LengthZero", "3", "0", {{LengthWarning, "3", "4"}}},
        CheckCase{"BothZero", "0", "0", {{WidthWarning, "5", "0"}, {LengthWarning, "5", "6"}}},
        CheckCase{"WidthNegative", "-1", "3", {{WidthWarning, "2", "3"}}},
        CheckCase{"LengthNegative", "3", "-2", {{LengthWarning, "3", "2"}}},
        CheckCase{"HugeWidth", "2147483647", "3", {{WidthWarning, "1", "3"}}},
        CheckCase{"CloseBoxDoesNotLeave",
                  "16",
                  "3",
                  {{WidthWarning, "20", "3", true}, {WidthWarning, "2", "3"}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct BadText {
  const char *Width, *Length;
  const char *Message;
};

class NewFormCheckSizeRaises : public NewFormTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(NewFormCheckSizeRaises, TheConversionError) {
  const BadText &c = GetParam();
  Form.hide();
  Child<QLineEdit>("Edit1")->setText(QString::fromUtf8(c.Width));
  Child<QLineEdit>("Edit2")->setText(QString::fromUtf8(c.Length));
  // The error has to leave CheckSize as an exception; a normal return reaches FAIL.
  try {
    Form.CheckSize();
    FAIL() << "no conversion error";
  } catch (const EConvertError &e) {
    EXPECT_STREQ(e.what(), c.Message);
  }
}

// 99999999999 does not fit a 32-bit int, so it fails to convert, while 2147483647 in the table
// above still fits and gets the size warning. Cases with width "2" get past the width and fail on
// the length.
INSTANTIATE_TEST_SUITE_P(
    NewForm, NewFormCheckSizeRaises,
    ::testing::Values(BadText{"", "3", "'' is not a valid integer value"},
                      BadText{"2", "", "'' is not a valid integer value"},
                      BadText{"99999999999", "3", "'99999999999' is not a valid integer value"},
                      BadText{"2", "3 см", "'3 см' is not a valid integer value"}));

} // namespace
} // namespace lee::test
