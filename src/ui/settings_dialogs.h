// The three dialogs of the "Programm" menu that change what the calculations read: the place,
// the Maya epochs and the calendar reform. Each changes the settings it is handed.
#pragma once

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

struct Coordinates {
    double longitude = 0;  // d.mm, east negative
    double latitude = 0;   // d.mm, south negative
    double timeZone = 0;   // hours
};

// Runs the dialog and gives the accepted values (or those in use after Esc / "Abbruch").
Coordinates CoordinatesDialog(Toolkit& tk, base::SettingsState& settings);

void MayaEpochDialog(Toolkit& tk, base::SettingsState& settings);

// On acceptance the day becomes the new last Julian day and the result is true.
bool ReformDialog(Toolkit& tk, base::SettingsState& settings, calendar::DayNumber& day);

}  // namespace merido::ui
