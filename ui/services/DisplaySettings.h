// The display palette both windows show their boards in: one remembered choice.
#pragma once

#include "render/DisplayPalette.h"

#include <QObject>

class QAction;
class QWidget;

namespace lee {

// The palette choice of the program, shared by the main window and the lab, and remembered
// from one run to the next.
class TDisplaySettings : public QObject {
  Q_OBJECT

public:
  // The one instance, made at the first call (with the remembered choice) and owned by the
  // application object.
  static TDisplaySettings &Instance();

  render::PaletteKind Palette() const { return Palette_; }
  const render::DisplayPalette &Colours() const { return render::PaletteOf(Palette_); }
  // Switches every view to Kind's colours and remembers the choice.
  void SetPalette(render::PaletteKind Kind);
  // Takes the remembered choice again (the ordinary palette when there is none).
  void Load();

  // A checkable "Палитра для дальтоников" for Window's "Вид" menu; checking it in any window
  // checks it in all of them. Its text follows Window's language.
  QAction *MakePaletteAction(QWidget *Window);

signals:
  void PaletteChanged(render::PaletteKind Kind);

private:
  explicit TDisplaySettings(QObject *Parent);

  render::PaletteKind Palette_ = render::PaletteKind::Ordinary;
};

} // namespace lee
