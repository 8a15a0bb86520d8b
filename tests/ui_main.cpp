// Runs the window and dialog tests inside one application object.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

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
  // The windows read and keep settings (the palette, the lab's choices): the tests keep theirs
  // apart from the user's.
  QTemporaryDir Settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings.path());
  Previous = qInstallMessageHandler(Filter);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
