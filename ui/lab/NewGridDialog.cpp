// The new-grid dialog's layout and ranges.
#include "ui/lab/NewGridDialog.h"

#include "maze/Grid.h"
#include "ui/Language.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace lee::lab {

namespace {

// The range is set before the value: a new QSpinBox stops at 99 and would cut a larger start
// value. Parent owns the box.
QSpinBox *Box(QWidget *Parent, int Min, int Max, int Value) {
  auto *B = new QSpinBox(Parent);
  B->setRange(Min, Max);
  B->setValue(Value);
  B->setGroupSeparatorShown(true);
  return B;
}

} // namespace

NewGridDialog::NewGridDialog(QWidget *Parent) : QDialog(Parent) {
  auto *Texts = new TTexts(this);
  Texts->Bind([this] { setWindowTitle(tr("Новая сетка")); });
  SizeX = Box(this, 1, maze::MaxEditedSide, 40);
  SizeY = Box(this, 1, maze::MaxEditedSide, 30);
  Bend = Box(this, 0, maze::MaxPenalty, 0);
  Via = Box(this, 0, maze::MaxPenalty, 0);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Set once and outside Bind, as this text does not go through tr().
  Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  Texts->Bind([this] { Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена")); });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *Form = new QFormLayout(this);
  // The bound function keeps the Label pointer and reads it whenever it runs, so Label must be a
  // string literal or live as long. QT_TR_NOOP only marks the literals for translation; tr(Label)
  // looks them up.
  const auto Row = [this, Form, Texts](const char *Label, QSpinBox *Box) {
    auto *L = new QLabel(this);
    L->setBuddy(Box);
    Texts->Bind([L, Label] { L->setText(tr(Label)); });
    Form->addRow(L, Box);
  };
  Row(QT_TR_NOOP("X (клеток):"), SizeX);
  Row(QT_TR_NOOP("Y (клеток):"), SizeY);
  Row(QT_TR_NOOP("Штраф за изгиб:"), Bend);
  Row(QT_TR_NOOP("Штраф за переход между слоями:"), Via);
  Form->addRow(Buttons);
}

// setValue clamps to the ranges set in the constructor, so a size of 0 becomes 1 and a negative
// penalty 0.
void NewGridDialog::SetValues(int X, int Y, std::int32_t BendPenalty, std::int32_t ViaPenalty) {
  SizeX->setValue(X);
  SizeY->setValue(Y);
  Bend->setValue(BendPenalty);
  Via->setValue(ViaPenalty);
}

} // namespace lee::lab
