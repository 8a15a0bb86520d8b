// A window's widgets and actions found by their object names, as a user finds them by sight.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace lee::test {

// Whether Object belongs to Root: going up from it, Root comes before any other window or
// dialog (a menu's pop-up and a floating panel still belong to the window they came from).
inline bool BelongsTo(const QObject *Object, const QObject *Root) {
  for (const QObject *Up = Object->parent(); Up; Up = Up->parent()) {
    if (Up == Root)
      return true;
    const auto *Widget = qobject_cast<const QWidget *>(Up);
    if (Widget && (Widget->windowType() == Qt::Window || Widget->windowType() == Qt::Dialog))
      return false;
  }
  return false;
}

// Root's one widget or action of type T named Name. The test program stops there, saying so,
// when Root has none or more than one: a test never goes on with the wrong widget.
template <class T> T *ChildOf(const QObject &Root, const char *Name) {
  T *Found = nullptr;
  int Count = 0;
  for (T *Child : Root.findChildren<T *>(QString::fromLatin1(Name)))
    if (BelongsTo(Child, &Root)) {
      Found = Child;
      ++Count;
    }
  if (Count != 1)
    qFatal("%s has %d children named \"%s\" of the type asked for, not one",
           Root.metaObject()->className(), Count, Name);
  return Found;
}

} // namespace lee::test
