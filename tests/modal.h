// Answers the program's modal windows from inside their own message loops, without sleeping.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace lee::test {

// What a message box showed.
struct SeenBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int Buttons = 0;
};

// Calls Answer with the next modal window of type T once it is the active modal widget and is
// not Previous. Polls every few milliseconds from a timer; gives up, failing the test, after
// about five seconds.
template <typename T>
void OnModal(std::function<void(T *)> Answer, QWidget *Previous = nullptr, int Tries = 500) {
  QTimer::singleShot(10,
                     [Answer = std::move(Answer), Previous = QPointer<QWidget>(Previous), Tries] {
                       QWidget *w = QApplication::activeModalWidget();
                       T *Modal = qobject_cast<T *>(w);
                       if (Modal && Modal->isVisible() && w != Previous.data()) {
                         Answer(Modal);
                         return;
                       }
                       if (Tries <= 0) {
                         ADD_FAILURE() << "no modal window appeared";
                         if (w)
                           w->close();
                         return;
                       }
                       OnModal<T>(Answer, Previous, Tries - 1);
                     });
}

// Records the next message box into Seen, when given, and presses its button Answer (Save,
// Discard or Cancel, say); then runs Then, if given.
inline void AnswerBoxWith(QMessageBox::StandardButton Answer, SeenBox *Seen = nullptr,
                          std::function<void()> Then = {}) {
  OnModal<QMessageBox>([Answer, Seen, Then](QMessageBox *Box) {
    if (Seen)
      *Seen = {Box->windowTitle(), Box->text(), Box->icon(),
               static_cast<int>(Box->buttons().size())};
    QAbstractButton *Button = Box->button(Answer);
    EXPECT_NE(Button, nullptr);
    if (Button)
      Button->click();
    else
      Box->close();
    if (Then)
      Then();
  });
}

// Records the next message box into Seen and presses its OK button; then runs Then, if given.
inline void AnswerBox(SeenBox &Seen, std::function<void()> Then = {}) {
  AnswerBoxWith(QMessageBox::Ok, &Seen, std::move(Then));
}

// Closes Window and says whether it closed without a question; a box that comes is recorded
// into Asked and answered Cancel, so that the test goes on.
inline bool ClosesUnasked(QWidget &Window, QString &Asked) {
  QTimer Watch;
  QObject::connect(&Watch, &QTimer::timeout, [&Asked] {
    if (auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      Asked = Box->text();
      Box->button(QMessageBox::Cancel)->click();
    }
  });
  Watch.start(10);
  const bool Closed = Window.close();
  return Closed && Asked.isEmpty();
}

// Runs the program's message loop until something ends it, as a quit does; false when nothing
// did within ten seconds.
inline bool ProgramEnds() {
  QTimer Limit;
  Limit.setSingleShot(true);
  bool Ended = true;
  QObject::connect(&Limit, &QTimer::timeout, [&Ended] {
    Ended = false;
    QCoreApplication::exit(1);
  });
  Limit.start(10000);
  QApplication::exec();
  return Ended;
}

} // namespace lee::test
