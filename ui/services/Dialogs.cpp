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

constexpr char TitleSource[] = QT_TRANSLATE_NOOP("lee::Dialogs", "Волновой алгоритм Ли");

} // namespace

const QString ApplicationTitle = QString::fromUtf8(TitleSource);

QString ShownTitle() { return QCoreApplication::translate("lee::Dialogs", TitleSource); }

namespace {

void ShowBox(QMessageBox::Icon Icon, const QString &Caption, const QString &Text) {
  // No parent: the box is application-modal and centred on the screen.
  QMessageBox Box(Icon, Caption, Text, QMessageBox::Ok);
  Box.exec();
}

} // namespace

QFont TimesNewRoman(int PixelSize) {
  QFont Font(QStringLiteral("Times New Roman"));
  Font.setPixelSize(PixelSize);
  return Font;
}

void ShowWarning(const QString &Text) {
  ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), Text);
}

void ShowError(const QString &Text) {
  ShowBox(QMessageBox::Critical, QStringLiteral("Error"), Text);
}

void ShowTranslatedWarning(const QString &Text) {
  ShowBox(QMessageBox::Warning, QCoreApplication::translate("lee::Dialogs", "Предупреждение"),
          Text);
}

void ShowTranslatedError(const QString &Text) {
  ShowBox(QMessageBox::Critical, QCoreApplication::translate("lee::Dialogs", "Ошибка"), Text);
}

void ShowException(const QString &Message) {
  ShowBox(QMessageBox::Critical, ShownTitle(),
          Message.endsWith(QLatin1Char('.')) ? Message : Message + QLatin1Char('.'));
}

QRect FitOnScreen(const QRect &Designed, const QRect &Available) {
  if (Available.contains(Designed))
    return Designed;
  const int W = std::min(Designed.width(), Available.width());
  const int H = std::min(Designed.height(), Available.height());
  const int X =
      std::clamp(Designed.x(), Available.left(), Available.left() + Available.width() - W);
  const int Y = std::clamp(Designed.y(), Available.top(), Available.top() + Available.height() - H);
  return QRect(X, Y, W, H);
}

void PlaceWindow(QWidget *Window, const QRect &Designed) {
  QScreen *Screen = QGuiApplication::screenAt(Designed.center());
  if (!Screen)
    Screen = QGuiApplication::primaryScreen();
  const QRect Place = Screen ? FitOnScreen(Designed, Screen->availableGeometry()) : Designed;
  Window->resize(Place.size());
  Window->move(Place.topLeft());
}

} // namespace lee
