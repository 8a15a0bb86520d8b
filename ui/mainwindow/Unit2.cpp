// The new-board dialog: its layout, its key filters and its size check.
#include "ui/mainwindow/Unit2.h"

#include "routing/DinamArray1.h"
#include "routing/StrToInt.h"
#include "ui/services/Dialogs.h"
#include "ui/services/Language.h"
#include "ui/services/WindowHabits.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <optional>

namespace lee {

TNewForm *NewForm = nullptr;

namespace {

constexpr char16_t chBackspace = 8;
constexpr char16_t chEnter = 13;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The character a key types into a one-line box, the way the keyboard produces characters:
// none for keys that move the caret or edit without typing (arrows, Home, End, Delete, Insert
// and their Shift and Ctrl forms, Tab), a control character for Ctrl with a letter, 0 for other
// keys held with Ctrl or Alt.
std::optional<char16_t> TypedCharacter(const QKeyEvent &Key) {
  const Qt::KeyboardModifiers Mods = Key.modifiers() & ~Qt::KeypadModifier;
  const bool Held = Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (Key.key()) {
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Home:
  case Qt::Key_End:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
  case Qt::Key_Delete:
  case Qt::Key_Insert:
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return std::nullopt;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return Mods & Qt::ControlModifier ? char16_t{10} : chEnter;
  case Qt::Key_Backspace:
    return Held ? char16_t{127} : chBackspace;
  case Qt::Key_Escape:
    return char16_t{27};
  default:
    break;
  }
  if (Held) {
    if ((Mods & Qt::ControlModifier) && Key.key() >= Qt::Key_A && Key.key() <= Qt::Key_Z)
      return static_cast<char16_t>(Key.key() - Qt::Key_A + 1);
    return char16_t{0};
  }
  const QString Text = Key.text();
  if (Text.isEmpty())
    return std::nullopt;
  return Text.at(0).unicode();
}

void Place(QWidget *w, int Left, int Top, int Width, int Height) {
  w->setGeometry(Left, Top, Width, Height);
}

} // namespace

TNewForm::TNewForm(QWidget *Parent) : QDialog(Parent) {
  auto *Texts = new TTexts(this);
  Texts->Bind([this] { setWindowTitle(tr("Новый файл")); });
  setFont(TimesNewRoman(16));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFixedSize(338, 137);
  PlaceWindow(this, QRect(489, 408, 338, 137));

  Label1 = new QLabel(this);
  Label1->setFont(TimesNewRoman(19));
  Label1->move(16, 24);
  Texts->Bind([this] {
    Label1->setText(tr("Ширина"));
    Label1->adjustSize();
  });
  Edit1 = new QLineEdit(QStringLiteral("2"), this);
  Place(Edit1, 94, 22, 121, 27);
  Label2 = new QLabel(this);
  Label2->setFont(TimesNewRoman(19));
  Label2->move(32, 56);
  Texts->Bind([this] {
    Label2->setText(tr("Длина"));
    Label2->adjustSize();
  });
  Edit2 = new QLineEdit(QStringLiteral("3"), this);
  Place(Edit2, 94, 54, 121, 27);
  BitBtn1 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  Place(BitBtn1, 228, 24, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, BitBtn1);
  for (QLineEdit *Edit : {Edit1, Edit2})
    Edit->installEventFilter(this);
  SetObjectNames({{Label1, "Label1"},
                  {Edit1, "Edit1"},
                  {Label2, "Label2"},
                  {Edit2, "Edit2"},
                  {BitBtn1, "BitBtn1"}});
}

int TNewForm::ShowModal() { return exec() == QDialog::Accepted ? mrOk : mrCancel; }

void TNewForm::CheckSize() {
  const auto Refused = [](int Cm) { return !IsBoardCm(Cm); };
  if (Refused(WidthCm())) {
    ShowWarning(tr("Размер печатной платы не должен превышать 15x15 см!"));
    ShowModal();
    CheckSize();
  }
  if (Refused(LengthCm())) {
    // The second warning writes the Cyrillic letter in "15х15".
    ShowWarning(tr("Размер печатной платы не должен превышать 15х15 см!"));
    ShowModal();
    CheckSize();
  }
}

int TNewForm::WidthCm() const { return StrToInt(Edit1->text().toStdString()); }

int TNewForm::LengthCm() const { return StrToInt(Edit2->text().toStdString()); }

void TNewForm::Edit1KeyPress(char16_t &Key) {
  if (Key == chEnter) {
    Edit2->setFocus();
    return;
  }
  if (Key != chBackspace && !IsDigit(Key))
    Key = 0;
}

void TNewForm::Edit2KeyPress(char16_t &Key) {
  if (Key != chBackspace && Key != chEnter && !IsDigit(Key))
    Key = 0;
}

bool TNewForm::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched != Edit1 && Watched != Edit2)
    return QDialog::eventFilter(Watched, Event);
  auto *Edit = static_cast<QLineEdit *>(Watched);
  if (Event->type() == QEvent::FocusIn) {
    Edit->selectAll();
    return false;
  }
  if (Event->type() != QEvent::KeyPress)
    return false;

  const auto *Key = static_cast<QKeyEvent *>(Event);
  const Qt::KeyboardModifiers Mods = Key->modifiers() & ~Qt::KeypadModifier;
  if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) && Mods == Qt::NoModifier) {
    // The default button takes a plain Enter before the box sees it.
    BitBtn1->click();
    return true;
  }
  const std::optional<char16_t> Typed = TypedCharacter(*Key);
  if (!Typed)
    return false; // caret movement and editing keys work as usual
  char16_t Ch = *Typed;
  if (Edit == Edit1)
    Edit1KeyPress(Ch);
  else
    Edit2KeyPress(Ch);
  // A discarded character, or an Enter that a one-line box has no use for, goes no further.
  return Ch == 0 || Ch == chEnter;
}

void TNewForm::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  FormShow();
}

void TNewForm::FormShow() { Edit1->setFocus(); }

void TNewForm::keyPressEvent(QKeyEvent *Event) {
  // The dialog has no cancel button: Esc does nothing.
  if (Event->key() == Qt::Key_Escape &&
      (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
    return;
  QDialog::keyPressEvent(Event);
}

} // namespace lee
