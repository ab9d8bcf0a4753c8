#pragma once
// The data screen's energy view as the energy book brings it: one call that
// fills the data screen's table with the active flat's book of Energieendung
// summed per year, and one for a double click on a year row. Until the
// energy book installs them (and in tests that install none) the view shows
// its empty table and a double click opens nothing.
#include <QString>
#include <functional>

class TFilterGrid;

struct Energieansicht {
  std::function<void(TFilterGrid& grid)> fuellen{};
  // `jahr`: the trimmed text of column 0 of the row, never empty nor "Summen".
  std::function<void(const QString& jahr)> Doppelklick{};
};

inline Energieansicht& Energieansicht_eingerichtet() {
  static Energieansicht ansicht;
  return ansicht;
}
inline void Energieansicht_setzen(Energieansicht ansicht) { Energieansicht_eingerichtet() = std::move(ansicht); }
