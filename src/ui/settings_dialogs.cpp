/*
 * Runs three modal dialogs that edit the settings: the observer's coordinates, the Maya epochs and
 * the calendar reform. Each sets the field width limit, builds its controls and then loops on
 * RunDialog, whose result tells the control left, the key or the button, until the user accepts or
 * cancels. The coordinate and Maya dialogs write into the settings while still open, so they take
 * a copy first and put it back on cancelling. The reform dialog works on local values and writes
 * only after acceptance.
 */
#include "ui/settings_dialogs.h"

#include <cmath>
#include <string>
#include <vector>
#include "base/number_text.h"
#include "base/numeric.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/date_text.h"
#include "calendar/main_date_check.h"
#include "toolkit/dialog.h"
#include "ui/error_messages.h"
#include "toolkit/input.h"
#include "ui/status_line.h"


namespace merido::ui {

namespace {

// The picture pads to a fixed width; trimming lets the number start at the left edge of its field.
std::string FieldNumber(std::string_view picture, double value) { return base::TrimLeft(base::FormatPicture(picture, value)); }

// The fault of a coordinate typed in d.mm, whose value is taken where there is one: no number
// at all (which would silently be 0°), beyond the limit, or minutes above 59 (which wins).
std::string CoordinateFault(const std::string& text, double& value, double limit, const char* missing, const char* tooLarge,
                            const char* badMinutes) {
    // Returns before the value is touched, so an emptied field leaves the caller's earlier number
    // standing.
    if (base::Trim(text).empty()) return missing;
    value = base::Val(text);
    std::string fault;
    if (std::fabs(value) > limit) fault = tooLarge;
    double a = std::fabs(value);
    // The fraction holds the minutes as hundredths: 12.59 passes, 12.60 does not. The bound sits
    // just below 0.6 because 12.6 - 12 comes out in binary as slightly less than 0.6 and would
    // slip past an exact comparison.
    if (a - std::trunc(a) > 0.5999999) fault = badMinutes;
    return fault;
}

// The values the calculations use now, as opposed to the Stored... fields, which change here only
// through the "Als Standard übernehmen" box.
Coordinates InUse(const base::SettingsState& settings) {
    return {settings.ObserverLongitude, settings.ObserverLatitude, settings.TimeZoneHours};
}

void SetInUse(base::SettingsState& settings, const Coordinates& c) {
    settings.ObserverLongitude = c.longitude;
    settings.ObserverLatitude = c.latitude;
    settings.TimeZoneHours = c.timeZone;
}

// Splits a key of the form year * 10000 + month * 100 + day: 15821004 gives day 4, month 10, year
// 1582.
calendar::CalendarDate DateOfKey(std::int32_t key) {
    return {static_cast<std::int16_t>(key % 100), static_cast<std::int16_t>(key / 100 % 100), key / 10000};
}

}  // namespace

Coordinates CoordinatesDialog(Toolkit& tk, base::SettingsState& settings) {
    // Needed for cancelling, since the loop below writes edited values to the settings before the
    // dialog is accepted.
    const Coordinates copy = InUse(settings);
    Coordinates c = copy;
    // The limit outlasts a dialog: the other two set it to 7 and 10, so it has to be set again
    // before fields are added here.
    SetFieldWidthLimit(tk, kDefaultFieldWidthLimit);
    // Beside each field the form it is typed in: a map's decimal degrees east, typed as they
    // stand, would put the place far to the west.
    Dialog* d = OpenDialog(tk, 0, 0, 13, 69, " Ortskoordinaten ");
    const int longitudeField =
        AddFormattedField(tk, d, 2, 2, "Längengrad (-180° bis 180°)  ", 2, 32, 'N', 8, 2, FieldNumber("####.##", c.longitude));
    AddLabel(d, 2, 42, "Grad.Minuten, Ost negativ");
    const int latitudeField =
        AddFormattedField(tk, d, 4, 2, "Breitengrad (-90° bis 90°)   ", 4, 32, 'N', 7, 2, FieldNumber("###.##", c.latitude));
    AddLabel(d, 4, 42, "Grad.Minuten, Süd negativ");
    const int timeZoneField =
        AddFormattedField(tk, d, 6, 2, "Zeitzone (-11 Std bis 12 Std)", 6, 32, 'N', 6, 1, FieldNumber("###.#", c.timeZone));
    AddLabel(d, 6, 42, "Stunden, MEZ = 1");
    const int takeOverBox = AddCheckBox(d, 8, 2, "     ", 8, 7, "Als Standard übernehmen", 0);
    const int apply = AddButton(d, 10, 55, "Übernehmen");
    const int cancel = AddButton(d, 10, 2, "Abbruch");
    // Kept across the passes of the loop: a field is judged when it is left, and "Übernehmen"
    // looks at the latest verdict on each. An untouched field has no fault.
    std::string faults[3];  // of the longitude, the latitude and the time zone
    for (;;) {
        const DialogExit left = RunDialog(tk, d);
        const int control = left.control;
        const int key = left.key;
        // Tested before the fields, so leaving a field with Esc neither judges nor takes its text.
        // Values written on earlier passes are undone.
        if (left.Pressed(cancel) || key == keys::kEsc) {
            SetInUse(settings, copy);
            CloseDialog(tk, d);
            return copy;
        }
        // A fault is only noted here, not shown, so the user can move freely between the fields
        // and correct them in any order.
        if (control == longitudeField) {
            faults[0] = CoordinateFault(DialogText(d, longitudeField), c.longitude, 180, "Eingabe beim Längengrad fehlt",
                                        "Eingabe beim Längengrad max. +- 180°", "Nachkommastelle beim Längengrad max. 59'");
        } else if (control == latitudeField) {
            faults[1] = CoordinateFault(DialogText(d, latitudeField), c.latitude, 90, "Eingabe beim Breitengrad fehlt",
                                        "Eingabe beim Breitengrad max. +- 90°", "Nachkommastelle beim Breitengrad max. 59'");
        } else if (control == timeZoneField) {
            const std::string text = base::Trim(DialogText(d, timeZoneField));
            // Both ends of the range are allowed, and so are fractions such as 5.5. An empty field
            // keeps the earlier zone but still blocks acceptance.
            if (!text.empty()) c.timeZone = base::Val(text);
            faults[2] = text.empty()                            ? "Eingabe bei der Zeitzone fehlt"
                        : (c.timeZone < -11 || c.timeZone > 12) ? "Zeitzone max. 12, min.-11"
                                                                : "";
        } else if (left.Pressed(apply)) {
            // The only way out with new values: all three verdicts must be empty. Otherwise each
            // fault is shown in field order and the dialog goes on.
            if (faults[0].empty() && faults[1].empty() && faults[2].empty()) break;
            for (const std::string& fault : faults)
                if (!fault.empty()) ShowMessage(tk, fault);
            // A second chance where the first fault is.
            const int fields[] = {longitudeField, latitudeField, timeZoneField};
            for (int i = 0; i < 3; ++i) {
                if (faults[i].empty()) continue;
                FocusControl(d, fields[i]);
                break;
            }
        }
        // Reached after each exit that neither cancels nor accepts, so the settings follow the
        // fields while the dialog is open.
        SetInUse(settings, c);
    }
    // Bit 0 is the tick. It is read before CloseDialog, while the dialog still exists.
    const bool takeOver = DialogValue(d, takeOverBox) & 1u;
    CloseDialog(tk, d);
    SetInUse(settings, c);
    if (takeOver) {
        // The defaults are narrowed to float, while the returned coordinates keep their double
        // values.
        settings.StoredLongitude = static_cast<float>(c.longitude);
        settings.StoredLatitude = static_cast<float>(c.latitude);
        settings.StoredTimeZone = static_cast<float>(c.timeZone);
    }
    return c;
}

// The fields are read on "Übernehmen" alone. Each value that passes is written at once, so a fault
// in a later field leaves the earlier ones already changed; the copy lets Esc or "Abbruch" take
// those back too.
void MayaEpochDialog(Toolkit& tk, base::SettingsState& settings) {
    // Seven places hold the largest day number the messages name, 2914694.
    SetFieldWidthLimit(tk, 7);
    const std::int32_t copy[3] = {settings.TzolkinEpoch, settings.HaabEpoch, settings.MayaLongCountEpoch};
    Dialog* d = OpenDialog(tk, 0, 0, 11, 29, " Mayaepoche (JD) ");
    const int tzolkinField = AddTextField(tk, d, 2, 3, "Tzolkin.....:", 2, 18, 7, base::DigitsText(settings.TzolkinEpoch));
    const int haabField = AddTextField(tk, d, 4, 3, "Haab........:", 4, 18, 7, base::DigitsText(settings.HaabEpoch));
    const int longCountField = AddTextField(tk, d, 6, 3, "Tageszählung:", 6, 18, 7, base::DigitsText(settings.MayaLongCountEpoch));
    const int apply = AddButton(d, 8, 14, "Übernehmen");
    const int cancel = AddButton(d, 8, 2, "Abbruch");
    FocusControl(d, tzolkinField);
    struct Check {
        int control;
        std::int32_t* epoch;
        const char* missing;
        const char* tooSmall;
        const char* tooLarge;
    };
    // The order of checking, not of the screen: the long count comes first, so its fault is
    // reported before one in the Tzolkin or the Haab.
    const Check checks[] = {
        {longCountField, &settings.MayaLongCountEpoch, "Eingabe in der Tageszählung fehlt", "JD in der Tageszählung kleiner 1",
         "JD in der Tageszählung größer 2914694"},
        {tzolkinField, &settings.TzolkinEpoch, "Eingabe im Tzolkin fehlt", "JD im Tzolkin kleiner 1", "JD im Tzolkin größer 2914694"},
        {haabField, &settings.HaabEpoch, "Eingabe im Haab fehlt", "JD im Haab kleiner 1", "JD im Haab größer 2914694"},
    };
    for (;;) {
        const DialogExit left = RunDialog(tk, d);
        const int key = left.key;
        if (key == keys::kEsc || left.Pressed(cancel)) {
            settings.TzolkinEpoch = copy[0];
            settings.HaabEpoch = copy[1];
            settings.MayaLongCountEpoch = copy[2];
            break;
        }
        if (!left.Pressed(apply)) continue;
        // 0 stands for "no fault", so no control checked here may have the number 0.
        int fault = 0;
        for (const Check& check : checks) {
            std::string text = base::Trim(DialogText(d, check.control));
            double value = base::Val(text);
            if (text.empty()) ShowMessage(tk, check.missing);
            if (value < 1) ShowMessage(tk, check.tooSmall);
            if (value > calendar::kMaxDayNumber) ShowMessage(tk, check.tooLarge);
            if (text.empty() || value < 1 || value > calendar::kMaxDayNumber) {
                // Stops at the first faulty field, which then gets the focus; the fields after it
                // are neither checked nor written on this pass.
                fault = check.control;
                break;
            }
            *check.epoch = base::RoundToInt32(value);
        }
        if (fault == 0) break;
        FocusControl(d, fault);
    }
    CloseDialog(tk, d);
}

bool ReformDialog(Toolkit& tk, base::SettingsState& settings, calendar::DayNumber& day) {
    SetFieldWidthLimit(tk, 10);
    // Holds the last Julian date throughout, not the first Gregorian one; the field shows it and
    // acceptance converts it.
    calendar::CalendarDate working = DateOfKey(calendar::ReformOf(settings).LastJulianDateKey());
    // List entries count from 1, the presets first. This value, one past the last preset, stays
    // when the reform in use matches none of them.
    int choice = static_cast<int>(calendar::ReformPresets.size()) + 1;  // "Sonstiges Datum"
    for (std::size_t i = 0; i < calendar::ReformPresets.size(); ++i)
        if (calendar::ReformPresets[i].firstGregorianDay == settings.FirstGregorianDay) choice = static_cast<int>(i) + 1;
    std::string names;
    // The colon separates the entries of the option list, so a preset's name must not contain one.
    for (const calendar::ReformPreset& p : calendar::ReformPresets) names += std::string(p.name) + ":";
    names += "Sonstiges Datum";
    // From row 2 and one row lower than the list needs: box and shadow end above the status line.
    Dialog* d = OpenDialog(tk, 2, 0, 22, 62, " Gregorianische Kalenderreform ");
    const int presetList = AddOptionList(d, 2, 2, " ", 2, 2, names, choice);
    const int dateField = AddTextField(tk, d, 18, 2, "Datum:", 18, 9, 10, calendar::DateText(working));
    const int apply = AddButton(d, 20, 48, "Übernehmen");
    const int cancel = AddButton(d, 20, 2, "Abbruch");
    bool accepted = false;
    for (;;) {
        const DialogExit left = RunDialog(tk, d);
        const int control = left.control;
        const int key = left.key;
        if (key == keys::kEsc || left.Pressed(cancel)) break;
        if (control == presetList) {
            int now = static_cast<int>(DialogValue(d, presetList));
            // Guards the index, as entry 1 is preset 0. "Sonstiges Datum" lies outside the range
            // and leaves the date as it was, ready to be edited.
            if (now >= 1 && now <= static_cast<int>(calendar::ReformPresets.size()))
                working = DateOfKey(calendar::ReformPresets[static_cast<std::size_t>(now - 1)].lastJulianDateKey);
            SetDialogText(d, dateField, calendar::DateText(working));
            // Only a changed choice moves on to the date; passing through the list without
            // changing it leaves the focus alone.
            if (now != choice) FocusControl(d, dateField);
            choice = now;
        } else if (control == dateField) {
            working = calendar::ParseDateText(DialogText(d, dateField), calendar::YearWindow::kOff, Today());
            // Judged by the reform still in the settings, because the new one is not written
            // before acceptance.
            calendar::Validation v = calendar::ValidateMainDate(working.day, working.month, working.year, calendar::ReformOf(settings));
            if (!v.Ok()) {
                ShowMessage(tk, DateCheckMessage(v));
                FocusControl(d, dateField);
            }
        } else if (left.Pressed(apply)) {
            accepted = true;
            break;
        }
    }
    CloseDialog(tk, d);
    // Up to here neither the settings nor the day has changed, so cancelling needs no restoring.
    if (!accepted) return false;
    // The reform is stored by its first Gregorian day, which is derived from the last Julian date:
    // 4.10.1582 is followed by 15.10.1582. The day handed back is the Julian one, hence the Julian
    // conversion below.
    settings.FirstGregorianDay = calendar::ReformEndingOn(working.day, working.month, working.year).FirstGregorianDay;
    day = static_cast<calendar::DayNumber>(calendar::JulianDateToDayNumber(working.day, working.month, working.year));
    return true;
}

}  // namespace merido::ui
