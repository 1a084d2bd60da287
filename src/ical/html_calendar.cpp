#include "ical/html_calendar.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/legal_holidays.h"
#include "calendar/other_holidays.h"
#include "data/names.h"
#include "sky_calendar/chinese_holidays.h"
#include "store/entries.h"
#include "store/holidays.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"

namespace merido::ical {

using store::kAbsoluteEntryFile;
using store::KeyedEntry;
using store::kYearlyEntryFile;
using store::OutputPath;
using store::ReadBatch;
using store::Replacement;
using store::TableTexts;
using store::YearlyEntryKey;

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

// Bytes that stand for themselves in UTF-8 and in ISO-8859-1 alike, and that markup and the
// document take as they are: the printable ASCII characters, the tab and the line ends.
bool IsPlainByte(char c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n'; }

// The length of the text's start made of plain bytes; whatever follows starts a character.
std::size_t PlainPrefixLength(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsPlainByte(text[n])) ++n;
    return n;
}

// Appends every character through `entity`; the ones it leaves ("") stay as they are.
void AppendReplaced(std::string& out, std::string_view text, std::string_view (*entity)(char32_t)) {
    const auto put = [&](char32_t ch) {
        const std::string_view replacement = entity(ch);
        if (replacement.empty()) base::AppendUtf8(out, ch);
        else out += replacement;
    };
    const std::size_t plain = PlainPrefixLength(text);
    for (char c : text.substr(0, plain)) put(static_cast<unsigned char>(c));
    if (plain < text.size())
        for (char32_t ch : base::DecodeUtf8(text.substr(plain))) put(ch);
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    AppendReplaced(out, text, MarkupReference);
    return out;
}

// Appends the ISO-8859-1 bytes of a text. A character beyond it is written as its numeric
// reference; a control character other than a line end or tab (which a document cannot hold)
// as that of the replacement character.
void AppendLatin1(std::string& out, std::string_view text) {
    const std::size_t plain = PlainPrefixLength(text);
    out += text.substr(0, plain);
    if (plain == text.size()) return;
    for (char32_t ch : base::DecodeUtf8(text.substr(plain))) {
        const bool control = (ch < 0x20 && ch != U'\t' && ch != U'\r' && ch != U'\n') || (ch >= 0x7F && ch < 0xA0);
        if (control) ch = 0xFFFD;
        if (ch <= 0xFF) out += static_cast<char>(static_cast<unsigned char>(ch));
        else out += "&#" + base::DigitsText(static_cast<std::int64_t>(ch)) + ";";
    }
}

void WriteLine(store::Replacement& file, std::string_view text) {
    std::string line;
    AppendLatin1(line, text);
    line += kLineEnd;
    file.Append(line);
}

// Appends a part of a cell (encoded, after "<BR>" unless it is the first); false for an empty
// part, which adds nothing.
bool AppendPart(std::string& cell, std::string_view prefix, std::string_view part) {
    if (part.empty()) return false;
    if (!cell.empty()) cell += kJoin;
    AppendReplaced(cell, prefix, CellEntity);
    AppendReplaced(cell, part, CellEntity);
    return true;
}

enum class HolidayKind { kWhite, kRed, kOther };

template <typename Holidays>
void Note(Holidays& day, HolidayKind kind) {
    if (kind == HolidayKind::kRed) day.red = true;
    if (kind == HolidayKind::kOther) day.other = true;
}

// Hands the holidays of a day to `take(prefix, name, kind)` in the order they are shown, none
// with an empty name: those of the tables when "Feiertage" is on, the white ones first, then
// each tradition that is on. The texts stay valid only while `take` runs, within a read batch.
template <typename Take>
void ForEachHolidayOfDay(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                         const calendar::CalendarDate& date, Take take) {
    const auto offer = [&](std::string_view prefix, std::string_view name, HolidayKind kind) {
        if (!name.empty()) take(prefix, name, kind);
    };
    if (OptionOn(settings.OptionWord, base::kOptHolidays)) {
        const TableTexts texts = TableTextsOf(folder, n, date, calendar::ReformOf(settings));
        offer("", texts.easterWhite, HolidayKind::kWhite);
        offer("", texts.adventWhite, HolidayKind::kWhite);
        for (std::string_view red : {texts.weekdayHoliday, texts.fixedHoliday, texts.easterRed, texts.adventRed})
            offer("", red, HolidayKind::kRed);
        // The Land's legal holidays as red ones, each once where a table already names it.
        if (settings.LegalHolidayLand)
            for (std::string_view legal : calendar::LegalHolidayNamesOn(n, *settings.LegalHolidayLand))
                if (legal != texts.weekdayHoliday && legal != texts.fixedHoliday && legal != texts.easterRed && legal != texts.adventRed)
                    offer("", legal, HolidayKind::kRed);
    }
    struct Tradition {
        int option;
        std::string_view prefix;
        std::vector<std::string> (*holidaysOn)(DayNumber, const base::SettingsState&);
    };
    using Names = std::vector<std::string>;
    static constexpr std::array<Tradition, 5> kTraditions = {{
        {base::kOptJewishHolidays,
         "Jüdisch: ", [](DayNumber x, const base::SettingsState&) { return Names{calendar::JewishHolidayOn(x)}; }},
        {base::kOptOrthodoxHolidays, "Orthodox: ",
         [](DayNumber x, const base::SettingsState& s) { return calendar::OrthodoxHolidaysOn(x, calendar::ReformOf(s)); }},
        {base::kOptCopticHolidays,
         "Koptisch: ", [](DayNumber x, const base::SettingsState& s) { return calendar::CopticHolidaysOn(x, calendar::ReformOf(s)); }},
        {base::kOptIslamicHolidays, "Islamisch: ",
         [](DayNumber x, const base::SettingsState& s) {
             return Names{calendar::IslamicHolidayOn(x, calendar::IslamicVariantOf(s))};
         }},
        {base::kOptChineseHolidays, "Chinesisch: ",
         [](DayNumber x, const base::SettingsState& s) { return Names{calendar::ChineseHolidayOn(x, calendar::ChineseSkyOf(s))}; }},
    }};
    for (const Tradition& t : kTraditions)
        if (OptionOn(settings.OptionWord, t.option))
            for (const std::string& name : t.holidaysOn(n, settings)) offer(t.prefix, name, HolidayKind::kOther);
}

// Day, month and year with dots between them, written from the end and appended at once.
void AppendDateText(std::string& out, const calendar::CalendarDate& d) {
    char text[3 * base::kLongestDigits + 2];
    char* const end = text + sizeof text;
    char* first = base::DigitsBefore(end, d.year);
    *--first = '.';
    first = base::DigitsBefore(first, d.month);
    *--first = '.';
    first = base::DigitsBefore(first, d.day);
    out.append(first, static_cast<std::size_t>(end - first));
}

// The end of a cell's opening tag with the font of its colour, written in one piece.
constexpr std::string_view kBlackFont = "><FONT COLOR=\"#000000\">";
constexpr std::string_view kCellEnd = "</FONT></TD>\r\n";

// The fonts of a row, by its colour.
enum class Font { kBlack, kRed, kOther, kSaturday };
constexpr std::array<std::string_view, 4> kFontOpenings = {kBlackFont, "><FONT COLOR=\"#ff0000\">", "><FONT COLOR=\"#0000b0\">",
                                                           "><FONT COLOR=\"#00a000\">"};

Font FontOf(int weekday, const HolidayCell& holidays) {
    if (weekday == 7 || holidays.red) return Font::kRed;
    if (holidays.other) return Font::kOther;
    if (weekday == 6) return Font::kSaturday;
    return Font::kBlack;
}

std::string_view FontOpening(Font font) { return kFontOpenings[static_cast<std::size_t>(font)]; }

void AppendCell(std::string& row, std::string_view opening, std::string_view font, std::string_view content) {
    row += opening;
    row += font;
    AppendLatin1(row, content);
    row += kCellEnd;
}

// The weekday cells' texts, "Mo" ... "So", in ISO-8859-1 already.
const std::array<std::string, 7>& WeekdayCellTexts() {
    static const std::array<std::string, 7> texts = [] {
        std::array<std::string, 7> made;
        for (std::size_t i = 0; i < made.size(); ++i) AppendLatin1(made[i], base::FirstChars(data::kWeekdayNames[i], 2));
        return made;
    }();
    return texts;
}

// The lines of a row up to its date: the row's opening, the weekday cell (grey on a marked
// day) and the date cell's tag. A week of rows has only so many of them, each made once.
std::string_view RowStart(bool marked, Font font, int weekday) {
    static std::array<std::string, 2 * kFontOpenings.size() * 7> made;
    std::string& start = made[(static_cast<std::size_t>(marked) * kFontOpenings.size() + static_cast<std::size_t>(font)) * 7 +
                              static_cast<std::size_t>(weekday - 1)];
    if (start.empty()) {
        start += "<TR>\r\n";
        start += marked ? "<TD BGCOLOR=\"#F0F0F0\" ALIGN=\"LEFT\"" : "<TD BGCOLOR=\"#FFFFFF\" ALIGN=\"LEFT\"";
        start += FontOpening(font);
        start += WeekdayCellTexts()[static_cast<std::size_t>(weekday - 1)];
        start += kCellEnd;
        start += "<TD ALIGN=\"RIGHT\"";
        start += FontOpening(font);
    }
    return start;
}

// Whether an entry file holds an entry: a folder without any costs no entry search a day.
bool HoldsEntries(const store::DataFolder& folder) {
    for (store::EntryKind kind : {store::EntryKind::kAbsolute, store::EntryKind::kYearly, store::EntryKind::kWeekdayInMonth})
        if (store::EntryCount(folder, kind) > 0) return true;
    return false;
}

// Appends the lines of a day's table row, each ended by CR LF, in ISO-8859-1.
void AppendHtmlRow(const store::DataFolder& folder, std::string& row, const base::SettingsState& settings, DayNumber n, bool entries) {
    const calendar::CalendarDate d = calendar::DateFromDayNumber(n, calendar::ReformOf(settings));
    const int weekday = calendar::WeekdayOf(n);
    const HolidayCell holidays = HolidayCellText(folder, settings, n, d);
    const Font font = FontOf(weekday, holidays);
    row += RowStart(IsMarked(folder, n), font, weekday);
    AppendDateText(row, d);  // digits, a dot and a sign: ISO-8859-1 already
    row += kCellEnd;
    if (!holidays.text.empty()) AppendCell(row, "<TD ALIGN=\"LEFT\"", FontOpening(font), holidays.text);
    // The file has no panel of its own: the entries stand in it whatever the page shows beside them.
    AppendCell(row, "<TD ALIGN=\"LEFT\"", kBlackFont, entries ? EntryCellText(folder, settings, n, d) : std::string(kEmptyCell));
    row += "</TR>\r\n";
}

}  // namespace

void HtmlEncode(std::string& text) {
    std::string out;
    out.reserve(text.size());
    AppendReplaced(out, text, CellEntity);
    text = std::move(out);
}

void WriteHtmlHead(store::Replacement& file, std::string_view title, std::string_view description, std::string_view homePageAddress) {
    WriteLine(file, "<!DOCTYPE HTML PUBLIC \"-//w3c//dtd html 4.0 transitional//en\">");
    WriteLine(file, "<HTML>");
    WriteLine(file, "<HEAD>");
    WriteLine(file, "<TITLE>" + EscapeMarkup(title) + "</TITLE>");
    WriteLine(file, "<META HTTP-EQUIV=\"Content-TYPE\" CONTENT=\"text/html; charset=iso-8859-1\">");
    WriteLine(file, "<META NAME=\"DESCRIPTION\" CONTENT=\"" + EscapeMarkup(description) + "\">");
    WriteLine(file, "<META NAME=\"LANGUAGE\" CONTENT=\"de\">");
    WriteLine(file, "<META NAME=\"HOMEPAGE\" CONTENT=\"" + EscapeMarkup(homePageAddress) + "\">");
    WriteLine(file, "</HEAD>");
    WriteLine(file, "<BODY BGCOLOR=\"#FFFFFF\">");
}

DayHolidays HolidaysOfDay(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                          const calendar::CalendarDate& date) {
    const ReadBatch batch(folder);
    DayHolidays day;
    ForEachHolidayOfDay(folder, settings, n, date, [&](std::string_view prefix, std::string_view name, HolidayKind kind) {
        std::string& added = day.names.emplace_back();
        added.reserve(prefix.size() + name.size());
        added += prefix;
        added += name;
        Note(day, kind);
    });
    return day;
}

HolidayCell HolidayCellText(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                            const calendar::CalendarDate& date) {
    const ReadBatch batch(folder);
    HolidayCell cell;
    ForEachHolidayOfDay(folder, settings, n, date, [&](std::string_view prefix, std::string_view name, HolidayKind kind) {
        AppendPart(cell.text, prefix, name);
        Note(cell, kind);
    });
    if (OptionOn(settings.OptionWord, base::kOptHolidays) && cell.text.empty()) cell.text = kEmptyCell;
    return cell;
}

std::string EntryCellText(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                          const calendar::CalendarDate& date) {
    std::string cell;
    AppendPart(cell, "", FindText(folder, kAbsoluteEntryFile, n));
    AppendPart(cell, "", FindText(folder, kYearlyEntryFile, YearlyEntryKey(date.day, date.month)));
    for (const KeyedEntry& e : WeekdayEntriesOfDate(folder, settings, n)) AppendPart(cell, "", e.text);
    return cell.empty() ? std::string(kEmptyCell) : cell;
}

void WriteHtmlCalendar(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end) {
    Replacement file(OutputPath{.path = folder.PathOf(kHtmlFile)});
    WriteHtmlCalendar(folder, settings, start, end, file);
}

void WriteHtmlCalendar(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end,
                       store::Replacement& file) {
    if (start > end) std::swap(start, end);
    // Every day searches the same tables and entry files again.
    const ReadBatch batch(folder);
    WriteHtmlHead(file, "HTML-Kalender", "Ein vom Programm Merido erstellter HTML-Kalender", settings.HomePageAddress);
    WriteLine(file, "<TABLE ALIGN=\"CENTER\" BORDER=\"1\">");
    const bool entries = HoldsEntries(folder);
    std::string row;
    for (DayNumber x = start; x <= end; ++x) {
        row.clear();
        AppendHtmlRow(folder, row, settings, x, entries);
        file.Append(row);
    }
    for (std::string_view line : {"</TABLE>", "</BODY>", "</HTML>"}) WriteLine(file, line);
    file.Commit();
}

}  // namespace merido::ical
