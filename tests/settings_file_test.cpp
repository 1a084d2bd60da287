#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/settings_state.h"
#include "store/file_io.h"
#include "store/settings_changes.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using testing::FileBytes;
using testing::PutFile;

class SettingsFile : public testing::InTempDir {};

const char kDefaultFile[] =
    "\"20001120\"\r\n"
    "\"0010000000000000000000110111100000000001010101000010010000000000\"\r\n"
    "0\r\n0\r\n-11.27\r\n48.15\r\n1\r\n0\r\n2299161\r\n15821004\r\n0\r\n0\r\n584286\r\n167\r\n303\r\n"
    "0\r\n0\r\n0\r\n0\r\n";

// The default file with lines replaced: (line from 1, its new text).
std::string DefaultFileWith(std::initializer_list<std::pair<int, std::string>> lines) {
    std::string text = kDefaultFile;
    for (const auto& [k, value] : lines) {
        std::size_t start = 0;
        for (int i = 1; i < k; ++i) start = text.find("\r\n", start) + 2;
        text.replace(start, text.find("\r\n", start) - start, value);
    }
    return text;
}

TEST_F(SettingsFile, DefaultsAreWrittenByteForByteAndReadBack) {
    WriteSettings(folder, settings);
    EXPECT_EQ(FileBytes("Datebokp.dat"), kDefaultFile);
    settings.ScreenRows = 50;
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.ScreenRows, base::kWindowLines);
    EXPECT_EQ(settings.OptionWord, base::SettingsState{}.OptionWord);
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
}

// The Land of the legal holidays follows the address, which is then written even when empty, so
// that a file of an earlier version (no Land) reads as before and an earlier version reads the
// address of a newer file and stops.
TEST_F(SettingsFile, TheLandFollowsTheAddressAndFilesWithoutItReadAsBefore) {
    settings.LegalHolidayLand = base::Land::kBY;
    WriteSettings(folder, settings);
    EXPECT_EQ(FileBytes("Datebokp.dat"), std::string(kDefaultFile) + "\"\"\r\n\"BY\"\r\n");
    EXPECT_EQ(ReadSettings(folder).LegalHolidayLand, base::Land::kBY);
    settings.HomePageAddress = "https://example.org/";
    WriteSettings(folder, settings);
    EXPECT_EQ(FileBytes("Datebokp.dat"), std::string(kDefaultFile) + "\"https://example.org/\"\r\n\"BY\"\r\n");
    const base::SettingsState read = ReadSettings(folder);
    EXPECT_EQ(read.LegalHolidayLand, base::Land::kBY);
    EXPECT_EQ(read.HomePageAddress, "https://example.org/");
    for (const std::string& earlier : {std::string(kDefaultFile), std::string(kDefaultFile) + "\"https://example.org/\"\r\n",
                                       std::string(kDefaultFile) + "\"\"\r\n\"XY\"\r\n"}) {
        PutFile("Datebokp.dat", earlier);
        EXPECT_FALSE(ReadSettings(folder).LegalHolidayLand) << earlier;
    }
}

// The panel options exclude each other; a file edited by hand may set several. The first in the
// page's order (rules, rise and set, moon, sun) stays, and the file is written back with it alone.
TEST_F(SettingsFile, SeveralPanelOptionsReadAsTheFirstAndAreWrittenBackClean) {
    using base::kOptFarmersRules, base::kOptRiseSet, base::kOptMoonPosition, base::kOptSunPosition;
    struct Case {
        std::vector<int> set;
        int kept;
    };
    const Case cases[] = {
        {{kOptSunPosition, kOptFarmersRules, kOptRiseSet, kOptMoonPosition}, kOptFarmersRules},
        {{kOptSunPosition, kOptMoonPosition}, kOptMoonPosition},
        {{kOptSunPosition, kOptRiseSet}, kOptRiseSet},
        {{kOptSunPosition}, kOptSunPosition},
    };
    for (const Case& c : cases) {
        std::string options(64, '0');
        options[base::kOptJulianDays] = '1';
        options[base::kOptHolidays] = '1';
        for (int bit : c.set) options[static_cast<std::size_t>(bit)] = '1';
        PutFile("Datebokp.dat", DefaultFileWith({{2, "\"" + options + "\""}}));
        settings = ReadSettings(folder);
        std::string clean(64, '0');
        clean[base::kOptJulianDays] = clean[base::kOptHolidays] = clean[static_cast<std::size_t>(c.kept)] = '1';
        EXPECT_EQ(base::OptionStringFromWord(settings.OptionWord), clean) << c.kept;
        WriteSettings(folder, settings);
        EXPECT_EQ(FileBytes("Datebokp.dat"), DefaultFileWith({{2, "\"" + clean + "\""}})) << c.kept;
    }
}

TEST_F(SettingsFile, EveryValueSurvivesARoundTrip) {
    base::SettingsState& s = settings;
    s.OptionWord = 0x8000000000000001u | (std::uint64_t{1} << base::kOptMaya);
    s.ScreenRows = 43;
    s.ReferenceDay = 2451545;
    s.StoredLongitude = -13.24f;
    s.StoredLatitude = -33.55f;
    s.StoredTimeZone = 10.0f;
    s.IslamicVariant = 3;
    s.FirstGregorianDay = 2361222;  // England: 2.9.1752 the last Julian day
    s.ChineseNaming = 2;
    s.MayaLongCountEpoch = 584285;
    s.TzolkinEpoch = 166;
    s.HaabEpoch = 302;
    s.AbsoluteTextWidth = 40;
    s.YearlyTextWidth = 32767;
    s.WeekdayTextWidth = 1;
    s.AutoEndSeconds = 999;
    s.HomePageAddress = "https://example.org/kalender?a=\"b\"";
    WriteSettings(folder, settings);
    const char expected[] =
        "\"20001120\"\r\n"
        "\"1000000000010000000000000000000000000000000000000000000000000001\"\r\n"
        "43\r\n"
        "2451545\r\n"
        "-13.24\r\n"
        "-33.55\r\n"
        "10\r\n"
        "3\r\n"
        "2361222\r\n"
        "17520902\r\n"
        "3\r\n"
        "2\r\n"
        "584285\r\n"
        "166\r\n"
        "302\r\n"
        "40\r\n"
        "32767\r\n"
        "1\r\n"
        "999\r\n"
        "\"https://example.org/kalender?a=%22b%22\"\r\n";
    const std::string written = FileBytes("Datebokp.dat");
    EXPECT_EQ(written, expected);

    s = base::SettingsState{};
    settings = ReadSettings(folder);
    EXPECT_EQ(s.ObserverLongitude, static_cast<double>(-13.24f));  // the values in use follow
    EXPECT_EQ(s.ObserverLatitude, static_cast<double>(-33.55f));
    EXPECT_EQ(s.TimeZoneHours, 10.0);
    EXPECT_EQ(s.HomePageAddress, "https://example.org/kalender?a=%22b%22");
    std::filesystem::remove("Datebokp.dat");
    WriteSettings(folder, settings);
    EXPECT_EQ(FileBytes("Datebokp.dat"), written);  // every line read into its own setting

    // Without the address the file has its 19 lines, and the address reads as empty.
    PutFile("Datebokp.dat", kDefaultFile);
    settings = ReadSettings(folder);
    EXPECT_EQ(s.HomePageAddress, "");
}

TEST_F(SettingsFile, MissingFileGivesTheDefaultsAndIsCreatedEmpty) {
    settings.ScreenRows = 50;
    settings.StoredLongitude = 5;
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.ScreenRows, base::kWindowLines);
    EXPECT_EQ(settings.StoredLongitude, -11.27f);
    EXPECT_EQ(settings.OptionWord, base::SettingsState{}.OptionWord);
    EXPECT_TRUE(testing::FileExists("Datebokp.dat"));
    EXPECT_EQ(FileBytes("Datebokp.dat"), "");
}

// Items are read as INPUT # reads them: commas or line ends (CR LF, CR, LF) between them, blanks
// around them, a Ctrl-Z ends the file. Only three numbers: the default place.
TEST_F(SettingsFile, ItemsAsInputReadsThem) {
    PutFile("Datebokp.dat",
            "\"20001120\",\"0000000000000000000000000000000000000000000000000000000000000000\"\n"
            " 43 ,  5\r-3.5\x1A"
            "7,8\r\n");
    settings.StoredLongitude = 5;
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.OptionWord, base::SettingsState{}.OptionWord);  // all "0": the default
    EXPECT_EQ(settings.ScreenRows, 43);
    EXPECT_EQ(settings.ReferenceDay, 5);
    EXPECT_EQ(settings.StoredLongitude, -11.27f);
    EXPECT_EQ(settings.StoredLatitude, 48.15f);
    EXPECT_EQ(settings.StoredTimeZone, 1.0f);

    PutFile("Datebokp.dat", "\"20001120\",\"1101\"\r\n28,100,13.5,52.3,2,2\r\n");
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.OptionWord, 0b1011u);
    EXPECT_EQ(settings.ScreenRows, 28);
    EXPECT_EQ(settings.StoredLongitude, 13.5f);
    EXPECT_EQ(settings.StoredLatitude, 52.3f);
    EXPECT_EQ(settings.StoredTimeZone, 2.0f);
    EXPECT_EQ(settings.IslamicVariant, 2);  // the first copy counts where the second is missing
    EXPECT_EQ(settings.FirstGregorianDay, 2299161);

    // Without the tag the first item is skipped, and the numbers start with the second.
    PutFile("Datebokp.dat", "19991231\r\n50\r\n0\r\n13.5\r\n52.3\r\n");
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.ScreenRows, 50);
    EXPECT_EQ(settings.StoredLatitude, 52.3f);
    EXPECT_EQ(settings.StoredTimeZone, 0.0f);
    EXPECT_EQ(settings.OptionWord, base::SettingsState{}.OptionWord);

    // Further items are ignored, and so is an 18th item that is no quoted address.
    PutFile("Datebokp.dat", std::string(kDefaultFile) + "4711\r\n\"nicht gelesen\"\r\n");
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.HomePageAddress, "");
    EXPECT_EQ(settings.ScreenRows, base::kWindowLines);
}

// Values that cannot be used give their defaults; usable neighbours pass unchanged.
TEST_F(SettingsFile, UnusableValuesGetTheirDefaults) {
    using Check = std::function<bool(const base::SettingsState&)>;
    struct Case {
        int line;
        const char* value;
        Check check;
    };
    const Case cases[] = {
        {3, "30", [](auto& s) { return s.ScreenRows == base::kWindowLines; }},
        {3, "25", [](auto& s) { return s.ScreenRows == 25; }},
        {3, "49.6", [](auto& s) { return s.ScreenRows == 50; }},
        {4, "-1", [](auto& s) { return s.ReferenceDay == 0; }},
        {4, "2914695", [](auto& s) { return s.ReferenceDay == 0; }},
        {4, "2914694", [](auto& s) { return s.ReferenceDay == 2914694; }},
        {5, "180.5", [](auto& s) { return s.StoredLongitude == -11.27f; }},
        {5, "1e999", [](auto& s) { return s.StoredLongitude == -11.27f && s.ObserverLongitude == double{-11.27f}; }},
        {5, "-180", [](auto& s) { return s.StoredLongitude == -180.0f; }},
        {6, "-90.01", [](auto& s) { return s.StoredLatitude == 48.15f; }},
        {7, "12.5", [](auto& s) { return s.StoredTimeZone == 1.0f; }},
        {7, "-11", [](auto& s) { return s.StoredTimeZone == -11.0f; }},
        {11, "5", [](auto& s) { return s.IslamicVariant == 0; }},
        {11, "4", [](auto& s) { return s.IslamicVariant == 4; }},
        {9, "2361222",
         [](auto& s) { return s.FirstGregorianDay == 2299161 && calendar::ReformOf(s).LastJulianDateKey() == 15821004; }},
        {10, "15821304",
         [](auto& s) { return s.FirstGregorianDay == 2299161 && calendar::ReformOf(s).LastJulianDateKey() == 15821004; }},
        {10, "1e12", [](auto& s) { return calendar::ReformOf(s).LastJulianDateKey() == 15821004; }},
        {12, "3", [](auto& s) { return s.ChineseNaming == 0; }},
        {13, "-5", [](auto& s) { return s.MayaLongCountEpoch == 584286; }},
        {13, "2914695", [](auto& s) { return s.MayaLongCountEpoch == 584286; }},
        {14, "0", [](auto& s) { return s.TzolkinEpoch == 167; }},
        {15, "9999999", [](auto& s) { return s.HaabEpoch == 303; }},
        {16, "-1", [](auto& s) { return s.AbsoluteTextWidth == 0; }},
        {17, "40000", [](auto& s) { return s.YearlyTextWidth == 0; }},
        {18, "32767", [](auto& s) { return s.WeekdayTextWidth == 32767; }},
        {19, "3", [](auto& s) { return s.AutoEndSeconds == 0; }},
        {19, "1000", [](auto& s) { return s.AutoEndSeconds == 0; }},
        {19, "5", [](auto& s) { return s.AutoEndSeconds == 5; }},
        // Without the tag the option string is read as the first number: everything moves on.
        {1, "\"kein Kennzeichen\"",
         [](auto& s) {
             return s.ScreenRows == base::kWindowLines && s.StoredLatitude == -11.27f &&
                    s.OptionWord == base::SettingsState{}.OptionWord;
         }},
        {3, "\xFF\x01garbage", [](auto& s) { return s.ScreenRows == base::kWindowLines; }},
    };
    for (const Case& c : cases) {
        std::string file = DefaultFileWith({{c.line, c.value}});
        PutFile("Datebokp.dat", file);
        settings = base::SettingsState{};
        settings.ScreenRows = 28;
        settings = ReadSettings(folder);
        EXPECT_TRUE(c.check(settings)) << "line " << c.line << ": " << c.value;
        EXPECT_EQ(FileBytes("Datebokp.dat"), file);  // reading never changes the file
    }
}

// A consistent reform pair is taken as it stands; an inconsistent one gives both defaults.
TEST_F(SettingsFile, ReformIsReadAsAPair) {
    PutFile("Datebokp.dat", DefaultFileWith({{9, "2361222"}, {10, "17520902"}}));
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.FirstGregorianDay, 2361222);
    EXPECT_EQ(calendar::ReformOf(settings).LastJulianDateKey(), 17520902);
    PutFile("Datebokp.dat", DefaultFileWith({{9, "2361223"}, {10, "17520902"}}));
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.FirstGregorianDay, 2299161);
    EXPECT_EQ(calendar::ReformOf(settings).LastJulianDateKey(), 15821004);
}

// The file copied from elsewhere in capitals is read, and written back under the program's name
// without leaving a second copy.
TEST_F(SettingsFile, NameMatchesWhateverItsCase) {
    PutFile("DATEBOKP.DAT", DefaultFileWith({{3, "50"}}));
    settings = ReadSettings(folder);
    EXPECT_EQ(settings.ScreenRows, 50);
    WriteSettings(folder, settings);
    EXPECT_EQ(testing::DirectoryNames(), (std::vector<std::string>{"Datebok.lck", "Datebokp.dat"}));
    EXPECT_EQ(FileBytes("Datebokp.dat"), DefaultFileWith({{3, "50"}}));
}

// Within a read batch the folder is looked through once for the names of other spellings; a
// file that the program writes or removes meanwhile is found, or missed, under any spelling.
TEST_F(SettingsFile, NamesOfAnySpellingFollowTheProgramsChangesInABatch) {
    const ReadBatch batch(folder);
    EXPECT_FALSE(DataFileExists(folder, kSettingsFile));
    {
        Replacement written(folder, "DATEBOKP.DAT");
        written.Append(DefaultFileWith({{3, "50"}}));
        EXPECT_FALSE(DataFileExists(folder, kSettingsFile));
        written.Commit();
    }
    EXPECT_TRUE(DataFileExists(folder, kSettingsFile));
    EXPECT_EQ(ReadSettings(folder).ScreenRows, 50);
    RemoveDataFile(folder, kSettingsFile);
    EXPECT_FALSE(DataFileExists(folder, "DATEBOKP.DAT"));
    EXPECT_EQ(testing::DirectoryNames(), std::vector<std::string>{});
}

// The settings saved at the end of a run write over the file as it is then only what the run
// changed: a value another process saved meanwhile and the entry widths stay as the file has them.
TEST_F(SettingsFile, SavedChangesKeepWhatAnotherProcessSaved) {
    WriteSettings(folder, settings);
    const base::SettingsState read = settings;  // as the run read it
    base::SettingsState run = settings;
    run.ScreenRows = 50;
    base::SetOption(run.OptionWord, base::kOptMoonPhases, false);
    run.AbsoluteTextWidth = 3;             // the width the run once knew
    base::SettingsState other = settings;  // another process, meanwhile
    other.StoredLatitude = 52.31f;
    other.AbsoluteTextWidth = 9;
    PutFile("Dateboka.dat", testing::RecordBytes(2461407, "Neujahr 9", 9));
    WriteSettings(folder, other);

    WriteSettingsChanges(folder, read, run);
    base::SettingsState expected = other;
    expected.ScreenRows = 50;
    expected.OptionWord = run.OptionWord;
    EXPECT_EQ(FileBytes("Datebokp.dat"), SettingsFileText(expected));
}


}  // namespace
}  // namespace merido::store
