// Runs the window and dialog tests inside one application object.
#include "settings.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler Previous = nullptr;

// The headless platform warns about window size hints at every dialog it shows; that says
// nothing about lee-wave, so it is left out of the test output.
void Filter(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (Message.contains(QLatin1String("does not support propagateSizeHints")))
    return;
  Previous(Type, Context, Message);
}

} // namespace

int main(int argc, char **argv) {
  QApplication Application(argc, argv);
  // Boards opened and windows closed leave recent files and places in settings: not the user's.
  const lee::test::TemporarySettings Settings;
  Previous = qInstallMessageHandler(Filter);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
