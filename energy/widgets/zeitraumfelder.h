#pragma once
// The month and year boxes the energy period dialogs share: "Monat" or
// "Monat von … bis", "Jahr" or "Jahr von … bis", each with its check box.
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QWidget;

struct Zeitraumfelder {
  QGroupBox* GroupBox1;  // "Monat"
  QCheckBox* CheckBox2;  // one month
  QComboBox* ComboBox2;
  QCheckBox* CheckBox3;  // a range of months
  QComboBox* ComboBox3;
  QComboBox* ComboBox4;
  QGroupBox* GroupBox2;  // "Jahr"
  QCheckBox* CheckBox4;  // one year
  QSpinBox* RxSpinEdit1;
  QCheckBox* CheckBox5;  // a range of years
  QSpinBox* RxSpinEdit2;
  QSpinBox* RxSpinEdit3;
};

// The two boxes on `eltern`, laid out, each input named by its label.
Zeitraumfelder Zeitraumfelder_bauen(QWidget* eltern);
