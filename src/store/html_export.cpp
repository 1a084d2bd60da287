#include "store/html_export.h"

#include <array>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "data/names.h"
#include "store/entries.h"
#include "store/holidays.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/other_holidays.h"

namespace merido::store {

using base::OptionOn;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kJoin = "<BR>";
constexpr std::string_view kEmptyCell = "&nbsp;";

// The replacement of a character that markup would read, "" for any other.
std::string_view MarkupReference(char32_t ch) {
    switch (ch) {
        case U'&': return "&amp;";
        case U'<': return "&lt;";
        case U'>': return "&gt;";
        case U'"': return "&quot;";
        default: return {};
    }
}

std::string_view CellEntity(char32_t ch) {
    switch (ch) {
        case U' ': return "&nbsp;";
        case U'Ä': return "&Auml;";
        case U'Ö': return "&Ouml;";
        case U'Ü': return "&Uuml;";
        case U'ä': return "&auml;";
        case U'ö': return "&ouml;";
        case U'ü': return "&uuml;";
        case U'ß': return "&szlig;";
        default: return MarkupReference(ch);
    }
}

// Every character through `entity`; the ones it leaves ("") stay as they are.
std::string Replaced(std::string_view text, std::string_view (*entity)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : base::DecodeUtf8(text)) {
        const std::string_view replacement = entity(ch);
        if (replacement.empty()) base::AppendUtf8(out, ch);
        else out += replacement;
    }
    return out;
}

std::string EscapeMarkup(std::string_view text) { return Replaced(text, MarkupReference); }

// The ISO-8859-1 bytes of a text. A character beyond it is written as its numeric reference;
// a control character other than a line end or tab (which a document cannot hold) as that of
// the replacement character.
std::string Latin1Text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : base::DecodeUtf8(text)) {
        const bool control = (ch < 0x20 && ch != U'\t' && ch != U'\r' && ch != U'\n') || (ch >= 0x7F && ch < 0xA0);
        if (control) ch = 0xFFFD;
        if (ch <= 0xFF) out += static_cast<char>(static_cast<unsigned char>(ch));
        else out += "&#" + base::DigitsText(static_cast<std::int64_t>(ch)) + ";";
    }
    return out;
}

void WriteLine(Replacement& file, std::string_view text) {
    file.Append(Latin1Text(text));
    file.Append(kLineEnd);
}

// Appends a part of a cell (encoded, after "<BR>" unless it is the first); false for an empty
// part, which adds nothing.
bool AppendPart(std::string& cell, std::string_view prefix, std::string_view part) {
    if (part.empty()) return false;
    std::string encoded = std::string(prefix) + std::string(part);
    HtmlEncode(encoded);
    if (!cell.empty()) cell += kJoin;
    cell += encoded;
    return true;
}

bool AppendParts(std::string& cell, std::string_view prefix, const std::vector<std::string>& parts) {
    bool any = false;
    for (const std::string& part : parts) any = AppendPart(cell, prefix, part) || any;
    return any;
}

std::string DateText(const calendar::CalendarDate& d) {
    return base::DigitsText(d.day) + "." + base::DigitsText(d.month) + "." + base::DigitsText(d.year);
}

std::string_view FontColour(int weekday, const HolidayCell& holidays) {
    if (weekday == 7 || holidays.red) return "#ff0000";
    if (holidays.other) return "#0000b0";
    if (weekday == 6) return "#00a000";
    return "#000000";
}

void AppendCell(std::string& row, std::string_view opening, std::string_view colour, std::string_view content) {
    row += opening;
    row += "><FONT COLOR=\"";
    row += colour;
    row += "\">";
    row += content;
    row += "</FONT></TD>";
    row += kLineEnd;
}

// The lines of a day's table row, each ended by CR LF.
std::string HtmlRow(DayNumber n) {
    const calendar::CalendarDate d = calendar::DateFromDayNumber(n, calendar::ReformOf(base::Settings));
    const int weekday = calendar::WeekdayOf(n);
    const HolidayCell holidays = HolidayCellText(n, d);
    const std::string_view font = FontColour(weekday, holidays);
    const std::string background = IsMarked(n) ? "#F0F0F0" : "#FFFFFF";
    std::string row = "<TR>" + std::string(kLineEnd);
    AppendCell(row, "<TD BGCOLOR=\"" + background + "\" ALIGN=\"LEFT\"", font,
               base::FirstChars(data::kWeekdayNames[static_cast<std::size_t>(weekday - 1)], 2));
    AppendCell(row, "<TD ALIGN=\"RIGHT\"", font, DateText(d));
    if (!holidays.text.empty()) AppendCell(row, "<TD ALIGN=\"LEFT\"", font, holidays.text);
    // The page shows the entries only while no panel covers them; the file follows it.
    if (!base::AnyPanelOptionOn()) AppendCell(row, "<TD ALIGN=\"LEFT\"", "#000000", EntryCellText(n, d));
    row += "</TR>";
    row += kLineEnd;
    return row;
}

}  // namespace

void HtmlEncode(std::string& text) { text = Replaced(text, CellEntity); }

void WriteHtmlHead(Replacement& file, std::string_view title, std::string_view description) {
    WriteLine(file, "<!DOCTYPE HTML PUBLIC \"-//w3c//dtd html 4.0 transitional//en\">");
    WriteLine(file, "<HTML>");
    WriteLine(file, "<HEAD>");
    WriteLine(file, "<TITLE>" + EscapeMarkup(title) + "</TITLE>");
    WriteLine(file, "<META HTTP-EQUIV=\"Content-TYPE\" CONTENT=\"text/html; charset=iso-8859-1\">");
    WriteLine(file, "<META NAME=\"DESCRIPTION\" CONTENT=\"" + EscapeMarkup(description) + "\">");
    WriteLine(file, "<META NAME=\"LANGUAGE\" CONTENT=\"de\">");
    WriteLine(file, "<META NAME=\"HOMEPAGE\" CONTENT=\"" + EscapeMarkup(base::Settings.HomePageAddress) + "\">");
    WriteLine(file, "</HEAD>");
    WriteLine(file, "<BODY BGCOLOR=\"#FFFFFF\">");
}

HolidayCell HolidayCellText(DayNumber n, const calendar::CalendarDate& date) {
    HolidayCell cell;
    const bool holidays = OptionOn(base::kOptHolidays);
    if (holidays) {
        const ColouredText easter = EasterDayOf(n, date.day, date.month, date.year);
        const ColouredText advent = AdventDayOf(n, date.year);
        AppendPart(cell.text, "", easter.white);
        AppendPart(cell.text, "", advent.white);
        cell.red = AppendParts(cell.text, "", {WeekdayHolidayOf(n, date.day, date.month, date.year),
                                               FixedHolidayOf(date.day, date.month), easter.red, advent.red});
    }
    struct Tradition {
        int option;
        std::string_view prefix;
        std::vector<std::string> (*holidaysOn)(DayNumber);
    };
    static constexpr std::array<Tradition, 5> kTraditions = {{
        {base::kOptJewishHolidays, "Jüdisch: ", [](DayNumber x) { return std::vector<std::string>{JewishHolidayOn(x)}; }},
        {base::kOptOrthodoxHolidays, "Orthodox: ", OrthodoxHolidaysOn},
        {base::kOptCopticHolidays, "Koptisch: ", CopticHolidaysOn},
        {base::kOptIslamicHolidays, "Islamisch: ", [](DayNumber x) { return std::vector<std::string>{IslamicHolidayOn(x)}; }},
        {base::kOptChineseHolidays, "Chinesisch: ", [](DayNumber x) { return std::vector<std::string>{ChineseHolidayOn(x)}; }},
    }};
    for (const Tradition& t : kTraditions)
        if (OptionOn(t.option) && AppendParts(cell.text, t.prefix, t.holidaysOn(n))) cell.other = true;
    if (holidays && cell.text.empty()) cell.text = kEmptyCell;
    return cell;
}

std::string EntryCellText(DayNumber n, const calendar::CalendarDate& date) {
    std::string cell;
    AppendPart(cell, "", FindRecord(kAbsoluteEntryFile, n).text);
    AppendPart(cell, "", FindRecord(kYearlyEntryFile, YearlyEntryKey(date.day, date.month)).text);
    for (const KeyedEntry& e : WeekdayEntriesOfDate(n)) AppendPart(cell, "", e.text);
    return cell.empty() ? std::string(kEmptyCell) : cell;
}

void WriteHtmlCalendar(DayNumber start, DayNumber end) {
    if (start > end) std::swap(start, end);
    // Every day searches the same tables and entry files again.
    const ReadBatch batch;
    Replacement file(kHtmlFile);
    WriteHtmlHead(file, "HTML-Kalender", "Ein vom Programm Merido erstellter HTML-Kalender");
    WriteLine(file, "<TABLE ALIGN=\"CENTER\" BORDER=\"1\">");
    for (DayNumber x = start; x <= end; ++x) file.Append(Latin1Text(HtmlRow(x)));
    for (std::string_view line : {"</TABLE>", "</BODY>", "</HTML>"}) WriteLine(file, line);
    file.Commit();
}

}  // namespace merido::store
