// The new-grid dialog's layout and ranges.
#include "ui/lab/NewGridDialog.h"

#include "maze/Grid.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace lee::lab {

namespace {

constexpr int MaxSide = 2000;

QSpinBox *Box(QWidget *Parent, int Min, int Max, int Value) {
  auto *B = new QSpinBox(Parent);
  B->setRange(Min, Max);
  B->setValue(Value);
  B->setGroupSeparatorShown(true);
  return B;
}

} // namespace

NewGridDialog::NewGridDialog(QWidget *Parent) : QDialog(Parent) {
  setWindowTitle(QStringLiteral("Новая сетка"));
  SizeX = Box(this, 1, MaxSide, 40);
  SizeY = Box(this, 1, MaxSide, 30);
  Bend = Box(this, 0, maze::MaxPenalty, 0);
  Via = Box(this, 0, maze::MaxPenalty, 0);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *Form = new QFormLayout(this);
  Form->addRow(QStringLiteral("X (клеток):"), SizeX);
  Form->addRow(QStringLiteral("Y (клеток):"), SizeY);
  Form->addRow(QStringLiteral("Штраф за изгиб:"), Bend);
  Form->addRow(QStringLiteral("Штраф за переход между слоями:"), Via);
  Form->addRow(Buttons);
}

void NewGridDialog::SetValues(int X, int Y, std::int32_t BendPenalty, std::int32_t ViaPenalty) {
  SizeX->setValue(X);
  SizeY->setValue(Y);
  Bend->setValue(BendPenalty);
  Via->setValue(ViaPenalty);
}

} // namespace lee::lab
