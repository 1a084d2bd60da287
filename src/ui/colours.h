// The colours of the program, by what they show. A colour is background x 16 + foreground, of
// the 16 text-mode colours (terminal/text_colours.h); the toolkit's own colours stand in
// toolkit.h.
#pragma once

#include <cstdint>

#include "terminal/text_colours.h"

namespace merido::ui {

// The page.
inline constexpr std::uint8_t kFrameColour = colour::kLightGrey;
inline constexpr std::uint8_t kHeadingColour = colour::kLightCyan;  // month headings
inline constexpr std::uint8_t kCursorColour = colour::kLightBlue;   // the cursor's outer bars
inline constexpr std::uint8_t kCursorMiddleColour = colour::On(colour::kDarkGrey, colour::kLightBlue);
inline constexpr std::uint8_t kClickedRowColour = colour::kBlue;  // the bars of a clicked row
inline constexpr std::uint8_t kDayColour = colour::kWhite;        // the date field and the day's text
inline constexpr std::uint8_t kSundayColour = colour::kLightRed;  // a Sunday or a red holiday
inline constexpr std::uint8_t kMarkedBackground = colour::kBlue;  // a day in a calendar marking
inline constexpr std::uint8_t kWeekNumberColour = colour::kLightGrey;
inline constexpr std::uint8_t kSkyEventColour = colour::kYellow;  // moon phases, seasons, zodiac ...

// The second-calendar column, and the traditions whose holidays colour it: a tradition's rest
// day shows in its colour, and so do its holidays in the day's text and in its column.
inline constexpr std::uint8_t kCalendarColour = colour::kLightGreen;
inline constexpr std::uint8_t kOrthodoxColour = colour::kLightMagenta;  // the Julian Sunday
inline constexpr std::uint8_t kIslamicColour = colour::kBrown;          // Friday
inline constexpr std::uint8_t kJewishColour = colour::kLightBlue;       // the Sabbath
inline constexpr std::uint8_t kCopticColour = colour::kLightGrey;       // Sunday
inline constexpr std::uint8_t kChineseHolidayColour = colour::kCyan;
inline constexpr std::uint8_t kGregorianSundayColour = colour::kRed;
inline constexpr std::uint8_t kFeastColour = colour::kBrown;  // the Badí feast, the French décadi
inline constexpr std::uint8_t kWorldWeekdayColour = colour::kLightGrey;
inline constexpr std::uint8_t kWorldExtraDayColour = colour::kRed;  // world day and leap day
inline constexpr std::uint8_t kFullMoonColour = colour::kYellow;    // Easter-moon day 14
inline constexpr std::uint8_t kEasterLimitColour = colour::kLightMagenta;
inline constexpr std::uint8_t kEmbolismicMonthColour = colour::kGreen;

// The biorhythm across the column.
inline constexpr std::uint8_t kBiorhythmAxisColour = colour::kDarkGrey;
inline constexpr std::uint8_t kBiorhythmZeroColour = colour::kLightGrey;
inline constexpr std::uint8_t kBodyColour = colour::kLightBlue;
inline constexpr std::uint8_t kFeelingColour = colour::kLightRed;
inline constexpr std::uint8_t kMindColour = colour::kLightGreen;
inline constexpr std::uint8_t kAverageColour = colour::kYellow;

// The right half.
inline constexpr std::uint8_t kFarmersRuleColour = colour::kCyan;
inline constexpr std::uint8_t kMoonColour = colour::kYellow;
inline constexpr std::uint8_t kSunColour = colour::kWhite;
inline constexpr std::uint8_t kTwilightColour = colour::kLightGrey;
inline constexpr std::uint8_t kAbsoluteEntryColour = colour::kLightGreen;
inline constexpr std::uint8_t kRecurringEntryColour = colour::kYellow;
inline constexpr std::uint8_t kEntryMarkColour = colour::kLightGreen;  // a day whose entries a panel covers

// The status line, the input line and row 2.
inline constexpr std::uint8_t kStatusColour = colour::kLightCyan;
inline constexpr std::uint8_t kDifferenceColour = colour::kCyan;
inline constexpr std::uint8_t kInputColour = colour::kWhite;
inline constexpr std::uint8_t kMessageColour = colour::On(colour::kBlue, colour::kWhite);
inline constexpr std::uint8_t kQuestionColour = colour::On(colour::kGreen, colour::kDarkGrey);
inline constexpr std::uint8_t kAnswerColour = colour::On(colour::kGreen, colour::kBrown);  // the answer letters

}  // namespace merido::ui
