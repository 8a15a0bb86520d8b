// The shared palette choice, kept in the program's settings.
#include "ui/services/DisplaySettings.h"

#include "ui/services/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace lee {

namespace {

// Holds one palette choice for the whole process, keeps it in an INI file and announces changes
// through PaletteChanged. Load and SetPalette update Palette_ before they emit, so a receiver that
// asks for Palette or Colours gets the new ones. They emit only on a real change, which also ends
// the round trip between the menu items and the settings.
const QString PaletteKey = QStringLiteral("palette");
const QString ColourBlindValue = QStringLiteral("colour-blind");
const QString OrdinaryValue = QStringLiteral("ordinary");

// The settings file the choice is kept in, beside the lab's.
struct TStore : QSettings {
  TStore()
      : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lee-wave"),
                  QStringLiteral("view")) {}
};

// Becomes null when the application object deletes the instance, so no dangling pointer is left
// here.
QPointer<TDisplaySettings> TheSettings;

} // namespace

TDisplaySettings::TDisplaySettings(QObject *Parent) : QObject(Parent) { Load(); }

TDisplaySettings &TDisplaySettings::Instance() {
  if (!TheSettings)
    TheSettings = new TDisplaySettings(QCoreApplication::instance());
  return *TheSettings;
}

void TDisplaySettings::Load() {
  // A missing or unknown value counts as the ordinary palette. The temporary store closes at the
  // end of the statement.
  const render::PaletteKind Kind = TStore().value(PaletteKey).toString() == ColourBlindValue
                                       ? render::PaletteKind::ColourBlind
                                       : render::PaletteKind::Ordinary;
  if (Kind == Palette_)
    return;
  Palette_ = Kind;
  emit PaletteChanged(Palette_);
}

void TDisplaySettings::SetPalette(render::PaletteKind Kind) {
  // Written before the comparison, so the choice is stored even when it equals the current one.
  TStore().setValue(PaletteKey,
                    Kind == render::PaletteKind::ColourBlind ? ColourBlindValue : OrdinaryValue);
  if (Kind == Palette_)
    return;
  Palette_ = Kind;
  emit PaletteChanged(Palette_);
}

QAction *TDisplaySettings::MakePaletteAction(QWidget *Window) {
  auto *Item = new QAction(Window);
  WindowTexts(Window)->Bind([Item] { Item->setText(tr("Палитра для дальтоников")); });
  Item->setCheckable(true);
  // Set before the connection below, so that the initial check does not write to the settings.
  Item->setChecked(Palette_ == render::PaletteKind::ColourBlind);
  connect(Item, &QAction::toggled, this, [this](bool On) {
    SetPalette(On ? render::PaletteKind::ColourBlind : render::PaletteKind::Ordinary);
  });
  // Checking one window's item checks the others, whose toggled calls SetPalette again and stops
  // there, as the palette is already set. With Item as the context, the connection ends when the
  // item is destroyed.
  connect(this, &TDisplaySettings::PaletteChanged, Item, [Item](render::PaletteKind Kind) {
    Item->setChecked(Kind == render::PaletteKind::ColourBlind);
  });
  return Item;
}

} // namespace lee
