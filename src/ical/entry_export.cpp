#include "ical/entry_export.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "base/fatal_error.h"
#include "base/number_text.h"
#include "base/text.h"
#include "ical/entry_events.h"
#include "ical/import.h"
#include "ical/sync_state.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "store/file_io.h"
#include "ical/read_file.h"

namespace merido::ical {

namespace {

// Far more than a file of one event needs; a larger file of that name is no file of ours.
constexpr std::size_t kLargestEventFile = 16 * 1024 * 1024;

std::string WithoutStamp(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        if (line.rfind("DTSTAMP", 0) != 0) out += line;
    }
    return out;
}

bool WrittenByUs(std::string_view text) {
    return text.find("\nPRODID:" + std::string(kProductId) + "\r\n") != std::string_view::npos;
}

std::string EventFileText(const EntryEvent& e, const icaltimetype* stamp) {
    Component cal = NewCalendar("Merido");
    icalcomponent_add_component(cal.get(), NewEntryEvent(e, stamp).release());
    return ComponentText(cal.get());
}

void MakeFolder(const std::string& folder) {
    if (!store::MakeFolders(folder)) base::RaiseFromErrno("mkdir " + folder);
}

// Written beside its place and renamed over it when complete; "-" is the standard output. The
// output is synchronised only when asked: the files of a vdir are read by other programs
// and a short one would be taken as foreign and never written again. The vdir's files are many
// in one folder, which is cleared of buffers left by killed runs once for all of them.
struct OutputUse {
    bool synchronised = false;
    bool buffersRemoved = false;
};

void WriteOutput(const std::string& path, std::string_view bytes, OutputUse use) {
    store::Replacement out(store::OutputPath{.path = path, .synchronised = use.synchronised, .buffersRemoved = use.buffersRemoved});
    out.Append(bytes);
    out.Commit();
}

std::string Count(int n, std::string_view one, std::string_view many) {
    return base::DigitsText(n) + " " + std::string(n == 1 ? one : many);
}

// ---- the vdir kept in step both ways ----------------------------------------------------

// One run over a vdir: its files as they are (bytes by name), the entries and the sync state
// as they change.
struct VdirRun {
    const std::string& path;
    std::string scope;
    store::EntrySet store;
    SyncState state;
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;  // kept as they are, and their events with them
    VdirReport& report;
};

std::string FullPath(const std::string& path) {
    char* full = ::realpath(path.c_str(), nullptr);
    std::string out = full != nullptr ? full : path;
    std::free(full);
    return out;
}

void ReadFolderFiles(VdirRun& run) {
    const std::string& vdir = run.path;
    DIR* dir = ::opendir(vdir.c_str());
    if (dir == nullptr) base::RaiseFromErrno("opendir " + vdir);
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir))
        if (IsCalendarFileName(entry->d_name) && entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        std::optional<std::string> bytes = ReadWholeFile(vdir + "/" + name, kLargestEventFile);
        if (bytes) {
            run.files.emplace(name, std::move(*bytes));
        } else {
            run.unreadable.insert(name);
            ++run.report.foreign;
        }
    }
}

const store::EntryRecords& RecordsOfKind(const store::EntrySet& s, PlaceKind kind) {
    return kind == PlaceKind::kYearly ? s.yearly : kind == PlaceKind::kWeekday ? s.weekday : s.absolute;
}

bool AllPresent(const store::EntrySet& s, const SyncedEvent& e) {
    return std::all_of(e.places.begin(), e.places.end(), [&](const Place& p) { return PlacePresent(s, p); });
}

// True when a text of the event was changed in the program: it is gone, and its day has a text
// (a deletion on both sides is no conflict).
bool ChangedInProgram(const store::EntrySet& s, const SyncedEvent& e) {
    return std::any_of(e.places.begin(), e.places.end(), [&](const Place& p) {
        return p.kind != PlaceKind::kMarking && !PlacePresent(s, p) && RecordsOfKind(s, p.kind).count(p.key) > 0;
    });
}

// The folder's events by the file that holds them.
std::map<std::string, std::vector<SyncedEvent*>> EventsByFile(VdirRun& run) {
    std::map<std::string, std::vector<SyncedEvent*>> events;
    for (auto& [key, e] : run.state)
        if (e.scope == run.scope) events[e.file].push_back(&e);
    return events;
}

// A file this program wrote that the state does not know yet (a vdir of an older version):
// its events are the program's own entries, which the state takes over without adding them.
bool OwnFile(const std::string& bytes, const EventsByUid& events) {
    return WrittenByUs(bytes) && !events.empty() &&
           std::all_of(events.begin(), events.end(), [](const auto& e) { return e.first.rfind(kUidPrefix, 0) == 0; });
}

// What changed in the folder since the last run comes in: the texts of removed files go, those
// of new and changed files come. Where the program changed an event's texts too, both versions
// stay: the file's come in, and the program's, which no file owns now, go out as an event of
// their own.
void TakeInChanges(VdirRun& run, const Window& window) {
    ImportReport ignored;
    for (auto known = run.state.begin(); known != run.state.end();) {
        SyncedEvent& e = known->second;
        if (e.scope != run.scope || run.files.count(e.file) > 0 || run.unreadable.count(e.file) > 0) {
            ++known;
            continue;
        }
        if (!e.places.empty()) {
            if (ChangedInProgram(run.store, e)) ++run.report.conflicts;
            RemovePlaces(run.store, e.places);
            ++run.report.takenIn;
        }
        known = run.state.erase(known);
    }
    // Taking in a file changes the state's events of that file only.
    const std::map<std::string, std::vector<SyncedEvent*>> byFile = EventsByFile(run);
    for (const auto& [name, bytes] : run.files) {
        const std::string fingerprint = Fingerprint(bytes);
        auto found = byFile.find(name);
        const std::vector<SyncedEvent*> known = found != byFile.end() ? found->second : std::vector<SyncedEvent*>{};
        if (!known.empty() &&
            std::all_of(known.begin(), known.end(), [&](const SyncedEvent* e) { return e->fingerprint == fingerprint; }))
            continue;
        Component root = ParseCalendar(bytes);
        if (!root) {
            ++run.report.foreign;
            continue;
        }
        const EventsByUid events = EventsOfCalendars({root.get()}, window, ignored).front();
        const SyncedEvent file{run.scope, name, "", fingerprint, {}};
        if (known.empty() && OwnFile(bytes, events)) {
            for (const auto& [uid, event] : events) {
                SyncedEvent own = file;
                own.uid = uid;
                own.places = event.places;
                run.state[{run.scope, uid}] = std::move(own);
            }
            continue;
        }
        for (const SyncedEvent* e : known) {
            auto now = events.find(e->uid);
            if (!AllPresent(run.store, *e) && (now == events.end() || now->second.places != e->places)) ++run.report.conflicts;
        }
        TakeInFile(run.store, run.state, file, events, Unchanged::kLeftAsItIs, ignored);
        ++run.report.takenIn;
    }
}

// An event for the text of a place under the UID; false when iCalendar cannot hold its date.
bool EventOfPlace(const std::string& uid, const Place& p, EntryEvent& e) {
    bool valid = true;
    switch (p.kind) {
        case PlaceKind::kAbsolute: e = EntryEvent{uid, p.text, p.key, p.key + 1, ""}; break;
        case PlaceKind::kYearly: e = YearlyEntryEvent(p.key, p.text, valid); break;
        case PlaceKind::kWeekday: e = WeekdayEntryEvent(p.key, p.text, valid); break;
        case PlaceKind::kMarking:
            e = EntryEvent{uid, std::string(kMarkingSummary), p.key,
                           static_cast<DayNumber>(std::strtol(p.text.c_str(), nullptr, 10)), ""};
            break;
    }
    e.uid = uid;
    return valid && IcalDate(e.first) && IcalDate(e.end);
}

// The texts of the program that no event of the folder owns: what is left of a record without
// the parts the folder's events own, and the markings none of them owns.
std::vector<Place> UnownedTexts(const VdirRun& run) {
    std::map<std::pair<PlaceKind, std::int32_t>, std::vector<const Place*>> owned;
    for (const auto& [key, e] : run.state)
        if (e.scope == run.scope)
            for (const Place& p : e.places)
                if (PlacePresent(run.store, p)) owned[{p.kind, p.key}].push_back(&p);
    std::vector<Place> unowned;
    for (PlaceKind kind : {PlaceKind::kAbsolute, PlaceKind::kYearly, PlaceKind::kWeekday}) {
        for (const auto& [key, text] : RecordsOfKind(run.store, kind)) {
            std::string rest = text;
            auto parts = owned.find({kind, key});
            if (parts != owned.end())
                for (const Place* p : parts->second) rest = WithoutPart(rest, p->text).value_or(rest);
            if (!rest.empty()) unowned.push_back({kind, key, rest});
        }
    }
    for (const auto& [start, boundary] : run.store.markings)
        if (owned.count({PlaceKind::kMarking, start}) == 0)
            unowned.push_back({PlaceKind::kMarking, start, base::DigitsText(boundary)});
    return unowned;
}

// The folder's events of one text that is gone from the program, by its kind and key.
using EditedEvents = std::map<std::pair<PlaceKind, std::int32_t>, std::vector<SyncedEvent*>>;
EditedEvents EventsOfGoneTexts(VdirRun& run) {
    EditedEvents edited;
    for (auto& [key, e] : run.state)
        if (e.scope == run.scope && e.places.size() == 1 && !PlacePresent(run.store, e.places.front()) && !run.unreadable.count(e.file))
            edited[{e.places.front().kind, e.places.front().key}].push_back(&e);
    return edited;
}

// The event that goes out with an unowned text: one of the folder whose only text there was
// changed in the program (an edit, not a new text), else the entry's own UID, once it is free.
SyncedEvent& OwnerOf(VdirRun& run, const Place& text, const EditedEvents& edited, std::set<const SyncedEvent*>& claimed) {
    if (auto found = edited.find({text.kind, text.key}); found != edited.end()) {
        std::vector<SyncedEvent*> open;
        for (SyncedEvent* e : found->second)
            if (!claimed.count(e)) open.push_back(e);
        if (open.size() == 1) return *open.front();
    }
    const std::string base = EntryUid(text.kind, text.key);
    std::string uid = base;
    for (int n = 2;; ++n) {
        auto known = run.state.find({run.scope, uid});
        if (known == run.state.end()) break;
        SyncedEvent& e = known->second;
        if (!claimed.count(&e) && !run.unreadable.count(e.file) && !e.places.empty() &&
            std::none_of(e.places.begin(), e.places.end(), [&](const Place& p) { return PlacePresent(run.store, p); }))
            return e;
        uid = base + "-" + base::DigitsText(n);
    }
    std::string name = uid + ".ics";
    for (int n = 2; run.files.count(name) > 0 || run.unreadable.count(name) > 0; ++n)
        name = uid + "-" + base::DigitsText(n) + ".ics";
    SyncedEvent& e = run.state[{run.scope, uid}];
    e = SyncedEvent{run.scope, name, uid, "", {}};
    return e;
}

// What changed in the program goes out: a file for each unowned text (written only when its
// content changed, the time stamp aside), and the files of events whose texts are all gone are
// removed. An event with some of its texts left (a rule's days, a marking's text) keeps its file.
void WriteChanges(VdirRun& run, const icaltimetype& stamp) {
    std::set<const SyncedEvent*> claimed;
    const EditedEvents edited = EventsOfGoneTexts(run);
    for (const Place& text : UnownedTexts(run)) {
        EntryEvent event;
        if (!EventOfPlace(EntryUid(text.kind, text.key), text, event)) {
            ++run.report.leftOut;
            continue;
        }
        SyncedEvent& owner = OwnerOf(run, text, edited, claimed);
        claimed.insert(&owner);
        owner.places = {text};
        EventOfPlace(owner.uid, text, event);
        auto existing = run.files.find(owner.file);
        if (existing != run.files.end() && WithoutStamp(existing->second) == EventFileText(event, nullptr)) {
            owner.fingerprint = Fingerprint(existing->second);
            ++run.report.unchanged;
            continue;
        }
        const std::string bytes = EventFileText(event, &stamp);
        WriteOutput(run.path + "/" + owner.file, bytes, {.synchronised = true, .buffersRemoved = true});
        owner.fingerprint = Fingerprint(bytes);
        run.files[owner.file] = bytes;
        ++run.report.written;
    }
    for (auto known = run.state.begin(); known != run.state.end();) {
        SyncedEvent& e = known->second;
        if (e.scope != run.scope || claimed.count(&e) || e.places.empty()) {
            ++known;
            continue;
        }
        std::erase_if(e.places, [&](const Place& p) { return !PlacePresent(run.store, p); });
        if (!e.places.empty()) {
            ++run.report.unchanged;
            ++known;
            continue;
        }
        const std::string path = run.path + "/" + e.file;
        if (run.files.count(e.file) > 0 && ::unlink(path.c_str()) != 0 && errno != ENOENT) base::RaiseFromErrno("remove " + path);
        ++run.report.removed;
        known = run.state.erase(known);
    }
}

}  // namespace

EntryExportReport ExportEntries(const store::DataFolder& folder, const std::string& path) {
    EntryEvents collected = CollectEntryEvents(folder);
    WriteOutput(path, EntryCalendarText(collected.events), {});
    return {static_cast<int>(collected.events.size()), collected.leftOut};
}

VdirReport SyncVdir(const store::DataFolder& folder, const base::SettingsState& settings, const std::string& vdir) {
    MakeFolder(vdir);
    store::RemoveStaleOutputBuffers(vdir);
    VdirReport report;
    icalerror_set_errors_are_fatal(0);
    std::optional<QuietStandardError> quiet(std::in_place);
    const store::FolderLock lock(folder);
    RequireSoundEntryFiles(folder);
    VdirRun run{vdir, FullPath(vdir), store::ReadEntrySet(folder), ReadSyncState(folder), {}, {}, report};
    ReadFolderFiles(run);
    TakeInChanges(run, WindowOf(settings));
    quiet.reset();
    WriteChanges(run, NowUtc());
    // The folder's files are written first: a run stopped before the state is written finds
    // them changed next time, and taking in the program's own texts again changes nothing.
    WriteEntriesAndState(folder, run.store, run.state);
    return report;
}

std::string EntryExportText(const EntryExportReport& report, std::string_view path) {
    std::string text = Count(report.events, "Termin", "Termine") + " nach '" + base::ControlsEscaped(path) + "' geschrieben";
    if (report.leftOut > 0) text += ", " + Count(report.leftOut, "Eintrag", "Einträge") + " vor dem Jahr 1 ausgelassen";
    return text;
}

std::string VdirText(const VdirReport& report, std::string_view folder) {
    std::string text = "Verzeichnis '" + base::ControlsEscaped(folder) + "': ";
    if (report.takenIn > 0) text += Count(report.takenIn, "geänderte Datei", "geänderte Dateien") + " übernommen, ";
    text += Count(report.written, "Datei", "Dateien") + " geschrieben, " + base::DigitsText(report.unchanged) + " unverändert, " +
            base::DigitsText(report.removed) + " entfernt";
    if (report.foreign > 0) text += ", " + Count(report.foreign, "fremde Datei", "fremde Dateien") + " nicht angetastet";
    if (report.leftOut > 0) text += ", " + Count(report.leftOut, "Eintrag", "Einträge") + " vor dem Jahr 1 ausgelassen";
    if (report.conflicts > 0)
        text += ", " + Count(report.conflicts, "Termin", "Termine") + " auf beiden Seiten geändert: beide Fassungen behalten";
    return text;
}

}  // namespace merido::ical
