#include "ui/error_messages.h"

#include "base/fatal_error.h"
#include "base/number_text.h"

namespace merido::ui {

std::string FatalErrorMessage(int errorNumber) {
    switch (errorNumber) {
        case base::kErrOutOfMemory:
        case base::kErrOutOfStringSpace: return "Zu wenig Speicher";
        case base::kErrDeviceTimeout: return "Zeitüberschreitung am Gerät";
        case base::kErrDeviceFault: return "Gerätefehler ";  // with the blank it has always had
        case base::kErrOutOfPaper: return "Papier zu Ende";
        case base::kErrDeviceIo: return "Gerätefehler bei Ein/Ausgabe";
        case base::kErrDiskFull: return "Festplatte/Diskette voll";
        case base::kErrDeviceUnavailable: return "Gerät nicht verfügbar";
        case base::kErrPermissionDenied: return "Vor dem Start den Schreibschutz entfernen";
        case base::kErrDiskNotReady: return "Festplatte/Diskette nicht bereit";
        case base::kErrPathAccess: return "Pfad/Datei-Zugriffsfehler";
        case base::kErrFileNotFound: return "Datei oder Verzeichnis nicht gefunden";
        case base::kErrFolderBusy: return "Das Datenverzeichnis ist von einem anderen Merido-Lauf gesperrt";
        // The number stays for a bug report.
        default: return "Unerwarteter Programmfehler Nummer" + base::StandardNumberText(errorNumber);
    }
}

namespace {

using calendar::DateFault;
using calendar::DateSystem;

// The first and the last day that the check of each date system names; the number entries name
// their limits as numbers.
struct NamedRange {
    const char* first;
    const char* last;
};

NamedRange NamedRangeOf(DateSystem system) {
    switch (system) {
        case DateSystem::kGregorian: return {"24.11.-4714", "22.1.3268"};
        case DateSystem::kJulian: return {"1.1.-4713", "31.12.3267"};
        // Those of the civil variants, also for the astronomical ones.
        case DateSystem::kIslamic: return {"16.8.-5498", "15.9.2727"};
        case DateSystem::kJewish: return {"22.4.-952", "16.5.7028"};
        case DateSystem::kCoptic: return {"5.5.-4997", "4.5.2984"};
        case DateSystem::kEthiopian: return {"5.5.-4721", "4.5.3260"};
        case DateSystem::kEgyptian: return {"18.2.-473", "7.8.7513"};
        case DateSystem::kKhayam: return {"30.8.-5335", "2.11.2646"};
        case DateSystem::kBadi: return {"2.14.-6557", "4.17.1424"};
        case DateSystem::kFrench: return {"4.3.-6504", "3.5.1476"};
        // Fixed long counts, whatever the epoch.
        case DateSystem::kMaya: return {"0.0.0.0.0", "16.03.13.06.11"};
        case DateSystem::kChinese: return {"21.10.24.-35", "17.12.24.99"};
        case DateSystem::kJulianDay:
        case DateSystem::kModifiedJulianDay:
        case DateSystem::kDayJump:
        case DateSystem::kYearJump: break;
    }
    return {"", ""};
}

bool NamesItsLimitAsNumber(DateSystem system) {
    return system == DateSystem::kJulianDay || system == DateSystem::kModifiedJulianDay;
}

std::string RangeMessage(const calendar::Validation& v, const char* limit, const char* passed) {
    const std::string named = NamesItsLimitAsNumber(v.system) ? base::StandardNumberText(v.number) : " (" + std::string(limit) + ")";
    return "Zeitrahmen" + named + " " + passed;
}

}  // namespace

std::string DateCheckMessage(const calendar::Validation& v) {
    const bool chinese = v.system == DateSystem::kChinese;
    const NamedRange range = NamedRangeOf(v.system);
    switch (v.fault) {
        case DateFault::kNone: return "";
        case DateFault::kYear: return "Ungültige Jahreszahl";
        case DateFault::kMonth: return chinese ? "Ungültige Monatszahl (1 bis 12 und 1* bis 12*)" : "Ungültige Monatszahl";
        case DateFault::kDay: return chinese ? "Ungültige Tageszahl (1 bis 30)" : "Ungültige Tageszahl";
        case DateFault::kCycle: return "Ungültiger Zyklus (-35 bis -1 und 1 bis 99)";
        case DateFault::kCycleYear: return "Ungültiges Jahr im Zyklus (1 - 60)";
        case DateFault::kLeapMonth: return "Ungültiger Schaltmonat";
        case DateFault::kTooManyNumbers: return "Zu viele Zahlen, max. 5 je zwei Ziffern";
        case DateFault::kNumberTooLarge: return "An der" + base::StandardNumberText(v.number) + ". Zahl ist die Eingabe zu groß";
        case DateFault::kAboveRange: return RangeMessage(v, range.last, "überschritten");
        case DateFault::kBelowRange: return RangeMessage(v, range.first, "unterschritten");
        // "ausserhalb" as the program has always written it.
        case DateFault::kOutsideRange:
            return v.system == DateSystem::kYearJump ? "Berechnung liegt ausserhalb des Zeitrahmens (-4713 bis 3267)"
                                                     : "Berechnung liegt ausserhalb des Zeitrahmens (0 - 2914694)";
        case DateFault::kForm: return "Ungültiges Datum";
    }
    return "";
}

}  // namespace merido::ui
