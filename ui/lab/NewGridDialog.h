// The lab's new-grid dialog: the grid's size and its bend and via penalties.
#pragma once

#include <QDialog>

#include <cstdint>

class QDialogButtonBox;
class QSpinBox;

namespace lee::lab {

class NewGridDialog : public QDialog {
  Q_OBJECT

public:
  explicit NewGridDialog(QWidget *Parent = nullptr);

  // The boxes start at these values (clamped to their ranges).
  void SetValues(int X, int Y, std::int32_t Bend, std::int32_t Via);

  QSpinBox *SizeX;
  QSpinBox *SizeY;
  QSpinBox *Bend;
  QSpinBox *Via;
  QDialogButtonBox *Buttons;
};

} // namespace lee::lab
