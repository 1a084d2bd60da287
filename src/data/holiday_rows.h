// Built-in rows of the four holiday tables, each in ascending key order.
// The holidays of the German-speaking church year, with the old customary names of the days
// around Shrovetide and Holy Week.
#pragma once

#include "data/keyed_text.h"

namespace merido::data {

// Fixed-date holidays, key 100 x month + day.
inline constexpr int kFixedHolidayCount = 8;
inline constexpr KeyedText kFixedHolidays[kFixedHolidayCount] = {
    {101, "Hochfest Mariens"},      {106, "Erscheinung des Herrn"}, {501, "Maifeiertag"},
    {815, "Mariä Himmelfahrt"},     {1003, "Tag der Dt. Einheit"},  {1101, "Allerheiligen"},
    {1225, "Weihnachten"},          {1226, "Märtyrer Stephanus"},
};

// Days counted from Easter Sunday (negative before it); the text starts with its colour digit,
// "1" red (a public holiday) or "0" white.
inline constexpr int kEasterDayCount = 27;
inline constexpr KeyedText kEasterDays[kEasterDayCount] = {
    {-52, "0Unsinniger Pfinztag"},  {-51, "0Rußiger Freitag"},     {-50, "0Schmalziger Samstag"},
    {-48, "0Rosenmontag"},          {-47, "0Faschingsdienstag"},   {-46, "0Aschermittwoch"},
    {-7, "1Palmsonntag"},           {-6, "0Der stille Montag"},    {-5, "0Der blaue Erchtag"},
    {-4, "0Der krumme Mittwoch"},   {-3, "0Gründonnerstag"},       {-2, "1Karfreitag"},
    {-1, "0Karsamstag"},            {0, "1Ostersonntag"},          {1, "1Ostermontag"},
    {6, "0Weißer Samstag"},         {7, "1Weißer Sonntag"},        {36, "01. Bittag"},
    {37, "02. Bittag"},             {38, "03. Bittag"},            {39, "1Christi Himmelfahrt"},
    {40, "0Schauerfreitag"},        {48, "0Pfingstabend"},         {49, "1Pfingstsonntag"},
    {50, "1Pfingstmontag"},         {56, "1Dreifaltigkeitssonntag"}, {60, "1Fronleichnam"},
};

// Days counted from the first Sunday of Advent, with the colour digit as above.
inline constexpr int kAdventDayCount = 7;
inline constexpr KeyedText kAdventDays[kAdventDayCount] = {
    {-14, "1Volkstrauertag"}, {-11, "0Buß- und Bettag"}, {-7, "1Christkönigsfest"}, {0, "11. Advent"},
    {7, "12. Advent"},        {14, "13. Advent"},       {21, "14. Advent"},
};

// Holidays on the n-th weekday of a month, key 100 x month + 10 x n + weekday (7 = Sunday).
inline constexpr int kWeekdayHolidayCount = 3;
inline constexpr KeyedText kWeekdayHolidays[kWeekdayHolidayCount] = {
    {527, "Muttertag"},      // second Sunday in May
    {1017, "Erntedankfest"}, // first Sunday in October
    {1037, "Kirchweih"},     // third Sunday in October
};

}  // namespace merido::data
