// The Maya calendar: Tzolkin, Haab and the long count, each tied to the day numbers by an epoch
// of its own, which the settings hold.
#pragma once

#include <string>
#include <string_view>

#include "base/settings_state.h"
#include "calendar/day_number.h"

namespace merido::calendar {

// The day numbers of the three counts' beginnings: the long count's 0.0.0.0.0, the Tzolkin's
// and the Haab's.
struct MayaEpochs {
    std::int32_t LongCount = 584286;
    std::int32_t Tzolkin = 167;
    std::int32_t Haab = 303;
};
inline MayaEpochs MayaEpochsOf(const base::SettingsState& s) { return {s.MayaLongCountEpoch, s.TzolkinEpoch, s.HaabEpoch}; }

struct LongCount {
    int baktun = 0;  // 144000 days; negative before the epoch
    int katun = 0;   // 7200
    int tun = 0;     // 360
    int uinal = 0;   // 20
    int kin = 0;     // 1
};

LongCount DayNumberToLongCount(DayNumber n, const MayaEpochs& epochs);
// The ten-digit text, two characters per number ("0912110518"; -1 gives "-1").
std::string LongCountDigits(const LongCount& count);
// The day number of a ten-digit text (absolute values of the five pairs).
std::int64_t LongCountToDayNumber(std::string_view digits, const MayaEpochs& epochs);

// The Tzolkin day: number 1 ... 13 and name 0 ... 19 (of data::kTzolkinNames).
struct TzolkinDay {
    int number = 0;
    int name = 0;
};
TzolkinDay TzolkinDayOf(DayNumber n, const MayaEpochs& epochs);
// The Haab day: day 0 ... 19 of month 0 ... 18 (of data::kHaabNames; 18 holds the five days of
// Uayeb).
struct HaabDay {
    int day = 0;
    int month = 0;
};
HaabDay HaabDayOf(DayNumber n, const MayaEpochs& epochs);

// A typed long count (up to five numbers of at most two digits; the fourth 0 ... 17, the others
// 0 ... 19): the ten-digit text, or the fault.
struct MayaParse {
    std::string digits;
    Validation validation;
};
MayaParse ParseMayaText(std::string_view text, const MayaEpochs& epochs);

EntryOutcome CheckMayaEntry(std::string_view text, const MayaEpochs& epochs);  // "Maya Datum:"

}  // namespace merido::calendar
