// Helpers of the tests of the astronomy and of the calendars that follow the sky.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_number.h"
#include "test_support.h"

namespace merido::testing {

inline calendar::DayNumber Gregorian(int day, int month, int year) {
    return static_cast<calendar::DayNumber>(calendar::GregorianDateToDayNumber(day, month, year));
}

// A published event: its date and time (as the page's zone shows it) and its name.
struct PublishedEvent {
    int day, month, year, hour, minute;
    const char* name;
};

// The page text "hh.mm name" shows on the event's day only, within `window` days around it,
// with the time within `minutes` of the published one.
inline void ExpectTextOnItsDayOnly(const std::function<std::string(calendar::DayNumber)>& pageText, const PublishedEvent& e,
                                   int window, int minutes) {
    const calendar::DayNumber day = Gregorian(e.day, e.month, e.year);
    for (calendar::DayNumber n = day - window; n <= day + window; ++n) {
        const std::string text = pageText(n);
        if (n != day) {
            EXPECT_EQ(text, "") << n;
            continue;
        }
        ASSERT_EQ(text.size(), 6 + std::string(e.name).size()) << text;
        EXPECT_EQ(text[5], ' ') << text;
        EXPECT_EQ(text.substr(6), e.name);
        EXPECT_NEAR(std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2)), e.hour * 60 + e.minute, minutes) << text;
    }
}

// A typed date and what its entry gives: the day number, or the message of the refusal.
struct EntryCase {
    const char* text;
    calendar::DayNumber day;  // when accepted
    const char* message;      // when refused
};

inline void ExpectEntries(const std::function<calendar::EntryOutcome(std::string_view)>& check, const std::vector<EntryCase>& cases) {
    for (const EntryCase& c : cases) {
        const calendar::EntryOutcome outcome = check(c.text);
        if (c.message == nullptr) {
            EXPECT_TRUE(outcome.accepted) << c.text << ": " << MessageOf(outcome);
            EXPECT_EQ(outcome.day, c.day) << c.text;
        } else {
            EXPECT_FALSE(outcome.accepted) << c.text;
            EXPECT_EQ(MessageOf(outcome), c.message) << c.text;
        }
    }
}

}  // namespace merido::testing
