// The new-board dialog: asks for the board's width and length in centimetres.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lee {

// Closing results of a modal form.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TNewForm : public QDialog {
  Q_OBJECT

public:
  explicit TNewForm(QWidget *Parent = nullptr);

  // Shows the dialog modally; mrOk when closed by its OK button (or Enter), mrCancel otherwise.
  int ShowModal();

  // Refuses a width or length of 0, below 0 or above 15 with a warning and shows the dialog
  // again until both are acceptable. Throws EConvertError for a text that is not a number.
  void CheckSize();

  // The width and the length typed, in centimetres. Throws EConvertError for a text that is not
  // a number.
  int WidthCm() const;
  int LengthCm() const;

  // The filters of typed characters: Key is the character typed, set to 0 to discard it.
  void Edit1KeyPress(char16_t &Key);
  void Edit2KeyPress(char16_t &Key);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;

private:
  void FormShow();

  // The widgets, each named after its member (SetObjectNames).
  QLabel *Label1;
  QLineEdit *Edit1;
  QLabel *Label2;
  QLineEdit *Edit2;
  QPushButton *BitBtn1;
};

// The dialog, created at program start after the main window.
extern TNewForm *NewForm;

} // namespace lee
