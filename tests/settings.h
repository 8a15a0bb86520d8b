// Keeps the program's settings in a folder of the test's own, never the user's.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace lee::test {

// While it lives, the user's settings (QSettings() and the lab's own file) are read and written
// under a fresh temporary folder.
class TemporarySettings {
public:
  TemporarySettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.path());
  }
  QString Path() const { return Dir.path(); }

private:
  QTemporaryDir Dir;
};

} // namespace lee::test
