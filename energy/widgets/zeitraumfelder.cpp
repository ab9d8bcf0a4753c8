/*
 * Builds two group boxes of period inputs, one for months and one for years, and hands back plain
 * pointers to them. Each input is a child of its group box and each group box a child of the
 * passed parent, so Qt's parent ownership frees them and the returned struct owns nothing. No
 * signal is connected and no check box is ticked here; that, and placing the two boxes, is left to
 * the caller.
 */
#include "energy/widgets/zeitraumfelder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "energy/core/energiebuch.h"
#include "platform/widgets/dialogbausteine.h"
#include "records/core/auswertungskriterien.h"

namespace {

QComboBox* Monatsliste(QWidget* eltern, const QString& name) {
  auto* c = Benannt(new QComboBox(eltern), name);
  // Added in calendar order, so a month is currentIndex() + 1: month 3 sits at index 2.
  for (int m = 1; m <= 12; ++m) c->addItem(Monatsname(m));
  return c;
}

QSpinBox* Jahresfeld(QWidget* eltern, const QString& name) {
  auto* s = Benannt(new QSpinBox(eltern), name);
  // QSpinBox stops at 99 by default, which would clamp a year such as 2024. The field shows 0
  // until a value is set.
  s->setRange(0, kJahr_max);
  s->setFixedWidth(80);
  return s;
}

}  // namespace

Zeitraumfelder Zeitraumfelder_bauen(QWidget* eltern) {
  Zeitraumfelder z{};
  z.GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Monat"), eltern), QStringLiteral("GroupBox1"));
  // Qt's tab order follows creation order, so moving these lines changes how the keyboard walks
  // the box.
  z.CheckBox2 = Benannt(new QCheckBox(QStringLiteral("Monat"), z.GroupBox1), QStringLiteral("CheckBox2"));
  z.ComboBox2 = Monatsliste(z.GroupBox1, QStringLiteral("ComboBox2"));
  z.CheckBox3 = Benannt(new QCheckBox(QStringLiteral("Monat von"), z.GroupBox1), QStringLiteral("CheckBox3"));
  z.ComboBox3 = Monatsliste(z.GroupBox1, QStringLiteral("ComboBox3"));
  z.ComboBox4 = Monatsliste(z.GroupBox1, QStringLiteral("ComboBox4"));
  z.ComboBox2->setAccessibleName(QStringLiteral("Monat"));
  z.ComboBox3->setAccessibleName(QStringLiteral("Monat von"));
  z.ComboBox4->setAccessibleName(QStringLiteral("Monat bis"));
  QLabel* bis1 = Beschriftung(QStringLiteral("bis"), z.GroupBox1, QStringLiteral("Label2"), z.ComboBox4);
  auto* g1 = new QGridLayout(z.GroupBox1);
  g1->addWidget(z.CheckBox2, 0, 0);
  g1->addWidget(z.ComboBox2, 0, 1);
  g1->addWidget(z.CheckBox3, 1, 0);
  g1->addWidget(z.ComboBox3, 1, 1);
  g1->addWidget(bis1, 1, 2);
  g1->addWidget(z.ComboBox4, 1, 3);

  z.GroupBox2 = Benannt(new QGroupBox(QStringLiteral("Jahr"), eltern), QStringLiteral("GroupBox2"));
  z.CheckBox4 = Benannt(new QCheckBox(QStringLiteral("Jahr"), z.GroupBox2), QStringLiteral("CheckBox4"));
  z.RxSpinEdit1 = Jahresfeld(z.GroupBox2, QStringLiteral("RxSpinEdit1"));
  z.CheckBox5 = Benannt(new QCheckBox(QStringLiteral("Jahr von"), z.GroupBox2), QStringLiteral("CheckBox5"));
  z.RxSpinEdit2 = Jahresfeld(z.GroupBox2, QStringLiteral("RxSpinEdit2"));
  z.RxSpinEdit3 = Jahresfeld(z.GroupBox2, QStringLiteral("RxSpinEdit3"));
  z.RxSpinEdit1->setAccessibleName(QStringLiteral("Jahr"));
  z.RxSpinEdit2->setAccessibleName(QStringLiteral("Jahr von"));
  z.RxSpinEdit3->setAccessibleName(QStringLiteral("Jahr bis"));
  QLabel* bis2 = Beschriftung(QStringLiteral("bis"), z.GroupBox2, QStringLiteral("Label3"), z.RxSpinEdit3);
  auto* g2 = new QGridLayout(z.GroupBox2);
  g2->addWidget(z.CheckBox4, 0, 0);
  g2->addWidget(z.RxSpinEdit1, 0, 1);
  g2->addWidget(z.CheckBox5, 1, 0);
  g2->addWidget(z.RxSpinEdit2, 1, 1);
  g2->addWidget(bis2, 1, 2);
  g2->addWidget(z.RxSpinEdit3, 1, 3);
  // Column 4 holds no widget and takes the surplus width, which keeps the year inputs together at
  // the left.
  g2->setColumnStretch(4, 1);
  return z;
}
