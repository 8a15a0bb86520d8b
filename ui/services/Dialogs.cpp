// The program's message boxes, its font and window placement.
#include "ui/services/Dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lee {

namespace {

// Shows the message boxes and fits windows to a screen. The public box functions choose an icon
// and a caption and go through ShowBox or ShowListBox; ShowBox passes a text of too many lines on
// to ShowListBox, which shortens it and moves the full list to the details. Both wait in exec
// until the user closes the box. PlaceWindow finds the screen and leaves the arithmetic to
// FitOnScreen.
constexpr char TitleSource[] = QT_TRANSLATE_NOOP("lee::Dialogs", "Волновой алгоритм Ли");

} // namespace

const QString ApplicationTitle = QString::fromUtf8(TitleSource);

// Looked up at each call, so the caption follows a change of language.
QString ShownTitle() { return QCoreApplication::translate("lee::Dialogs", TitleSource); }

namespace {

void ShowListBox(QMessageBox::Icon Icon, const QString &Caption, const QString &Summary,
                 const QStringList &Items) {
  QStringList Shown{Summary};
  Shown += Items.mid(0, BoxListShown);
  // With 8 items, 5 are shown and Hidden is 3; with 5 or fewer it is zero or negative, and the box
  // gets neither the extra line nor details.
  const qsizetype Hidden = Items.size() - BoxListShown;
  if (Hidden > 0)
    Shown << QCoreApplication::translate("lee::Dialogs", "… и ещё %1 (все — в подробностях)")
                 .arg(Hidden);
  // No parent: the box is application-modal and centred on the screen.
  QMessageBox Box(Icon, Caption, Shown.join(QLatin1Char('\n')), QMessageBox::Ok);
  // By default Qt guesses the format, and an item that looks like markup would be rendered as rich
  // text.
  Box.setTextFormat(Qt::PlainText);
  if (Hidden > 0)
    Box.setDetailedText(Items.join(QLatin1Char('\n')));
  Box.exec();
}

void ShowBox(QMessageBox::Icon Icon, const QString &Caption, const QString &Text) {
  const QStringList Lines = Text.split(QLatin1Char('\n'));
  // The limit is a summary plus BoxListShown items: 6 lines stay as they are, while 7 become a
  // summary and 6 items, one of them hidden.
  if (Lines.size() > BoxListShown + 1) {
    ShowListBox(Icon, Caption, Lines.front(), Lines.mid(1));
    return;
  }
  QMessageBox Box(Icon, Caption, Text, QMessageBox::Ok);
  Box.exec();
}

} // namespace

QFont TimesNewRoman(int PixelSize) {
  QFont Font(QStringLiteral("Times New Roman"));
  // A size in pixels does not vary with the screen's logical resolution, as one in points would.
  Font.setPixelSize(PixelSize);
  return Font;
}

void ShowWarning(const QString &Text) {
  ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), Text);
}

void ShowError(const QString &Text) {
  ShowBox(QMessageBox::Critical, QStringLiteral("Error"), Text);
}

void ShowWarningList(const QString &Summary, const QStringList &Items) {
  ShowListBox(QMessageBox::Warning,
              QCoreApplication::translate("lee::Dialogs", "Предупреждение"), Summary, Items);
}

void ShowTranslatedWarning(const QString &Text) {
  ShowBox(QMessageBox::Warning, QCoreApplication::translate("lee::Dialogs", "Предупреждение"),
          Text);
}

void ShowTranslatedError(const QString &Text) {
  ShowBox(QMessageBox::Critical, QCoreApplication::translate("lee::Dialogs", "Ошибка"), Text);
}

void ShowException(const QString &Message) {
  // A message that already ends in a full stop does not get a second one.
  ShowBox(QMessageBox::Critical, ShownTitle(),
          Message.endsWith(QLatin1Char('.')) ? Message : Message + QLatin1Char('.'));
}

QRect FitOnScreen(const QRect &Designed, const QRect &Available) {
  if (Available.contains(Designed))
    return Designed;
  // The size is cut first: clamp needs its upper bound not below its lower one, which holds only
  // when W and H do not exceed the available area. On an area 1920 wide starting at 0, a window
  // 400 wide designed at x = 1800 moves to 1520.
  const int W = std::min(Designed.width(), Available.width());
  const int H = std::min(Designed.height(), Available.height());
  const int X =
      std::clamp(Designed.x(), Available.left(), Available.left() + Available.width() - W);
  const int Y = std::clamp(Designed.y(), Available.top(), Available.top() + Available.height() - H);
  return QRect(X, Y, W, H);
}

void PlaceWindow(QWidget *Window, const QRect &Designed) {
  QScreen *Screen = QGuiApplication::screenAt(Designed.center());
  // The designed centre may lie on no screen, for instance after a monitor is removed. If there is
  // no primary screen either, the designed place is used unchanged.
  if (!Screen)
    Screen = QGuiApplication::primaryScreen();
  const QRect Place = Screen ? FitOnScreen(Designed, Screen->availableGeometry()) : Designed;
  Window->resize(Place.size());
  Window->move(Place.topLeft());
}

} // namespace lee
