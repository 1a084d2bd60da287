// Which event of another calendar each entry text and marking came from or went to, kept in
// the data folder beside the entries ("Dateboks.dat") and changed in the same change as they
// are. It lets a new import of a changed event replace its text instead of adding a second
// one, and a vdir be kept in step both ways.
//
// The file is text, one event a line, fields split by tabs (a tab, a line end or a backslash
// in a field written as \t, \n, \\): the scope (the vdir folder, or the file an import read),
// the file's name in a vdir, the UID, the fingerprint of the file as last taken in or written,
// then one field per place: "a:KEY:TEXT", "j:KEY:TEXT", "w:KEY:TEXT" for an entry text,
// "m:FIRST:BOUNDARY" for a marking. A line that cannot be read is left out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/data_folder.h"

namespace merido::ical {

inline constexpr store::StoreFile kSyncStateFile = store::StoreFile::kSyncState;

enum class PlaceKind : char { kAbsolute = 'a', kYearly = 'j', kWeekday = 'w', kMarking = 'm' };

// Where an event's text lies: the entry of a kind and key, one part of its text; or a
// marking from its first day to the day after its last (`text` holds that day's number).
struct Place {
    PlaceKind kind = PlaceKind::kAbsolute;
    std::int32_t key = 0;
    std::string text;
    bool operator==(const Place&) const = default;
};

struct SyncedEvent {
    std::string scope;
    std::string file;  // in a vdir; "" for an import
    std::string uid;
    std::string fingerprint;    // "" for an import
    std::vector<Place> places;  // none: the event gave no entry (a task, a damaged event …)
    bool operator==(const SyncedEvent&) const = default;
};

// By scope and UID.
using SyncState = std::map<std::pair<std::string, std::string>, SyncedEvent>;

SyncState ParseSyncState(std::string_view text);
std::string SyncStateText(const SyncState& state);
// The state as the folder holds it; empty without the file.
SyncState ReadSyncState(const store::DataFolder& folder);

// FNV-1a: a short fingerprint of a text that is the same in every run.
std::string Fingerprint(std::string_view text);

}  // namespace merido::ical
