// A window's widgets and actions found by their object names, as the tests reach them.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace lee::test {

// The object of type T named Name among Window's children, at any depth. Throws when there is
// none, which fails the test that asked: the window no longer gives that name.
template <typename T> T &Named(const QObject &Window, const char *Name) {
  T *Found = Window.findChild<T *>(QString::fromLatin1(Name));
  if (!Found)
    throw std::logic_error(std::string("no ") + T::staticMetaObject.className() + " named \"" +
                           Name + "\" in " + Window.metaObject()->className());
  return *Found;
}

} // namespace lee::test
