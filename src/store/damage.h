// Damage in the keyed data files: found as a file is read, never read past, never written.
//
// A file is sound as far as its records are: each key one that the file can hold and above the
// key before it, each text free of NUL bytes, and in the markings "1" and "0" by turns from "1".
// A torn record at the end is no damage, since a write that did not finish leaves it: fewer
// bytes than a record, with a key above the last one as far as its bytes go. It is not read, and
// the next rewrite drops it. Anything else is damage: the file is read only up to its first
// unsound record, and every change to it is refused, so that nothing more of it is lost.
//
// A read that goes through the whole file (an export, an import, a rewrite, the start of the
// interactive program) checks every record as it goes and stops at the first unsound one, so
// that a damaged file costs the time and memory of its sound part, not of its size. A search
// checks the records it probes; where they do not fit, the file is checked through. What was
// found of a file is kept while it stays the same file of the same length and time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.h"
#include "store/data_files.h"
#include "store/file_io.h"

namespace merido::store {

struct Soundness {
    bool damaged = false;
    std::int64_t records = 0;   // whole records in the file
    std::int64_t readable = 0;  // the records before the first unsound one
};

// "Dateboka.dat ist beschädigt und bleibt unverändert: 2500 von 5000 lesbar" (records): what a
// note at the start and a refused change say.
std::string DamageText(std::string_view file, const Soundness& soundness);

// A change refused because the file is damaged; what() is the German text.
class DamagedFile : public base::FatalError {
public:
    explicit DamagedFile(const std::string& text);
};

// Every readable record of the file in order, read in one pass that checks each record as it
// goes and stops at the first unsound one; the text is given with its padding.
Soundness ForEachSoundRecord(const DataFolder& folder, const DataFile& spec, int width,
                             const std::function<void(std::int32_t key, std::string_view text)>& visit);
// The file checked through (once while it stays the same).
Soundness CheckThrough(const DataFolder& folder, const DataFile& spec, int width);
// Throws DamagedFile unless the file, checked through, is sound.
void RequireSound(const DataFolder& folder, const DataFile& spec, int width);

// The file opened for reading, limited to its readable records where they are known.
OpenFile OpenRecords(const DataFolder& folder, const DataFile& spec, int width);
// Whether a record that a search probed can stand where it is: its key one that the file can
// hold, between the keys of the records probed below and above it (nullptr where none was);
// its text free of NUL bytes, in the markings the one of its place (record `number`). A search
// that probes one that cannot calls LimitToSound and searches again.
inline bool ProbeFits(const DataFile& spec, std::int32_t key, const std::int32_t* below, const std::int32_t* above) {
    return key >= spec.lowestKey && key <= spec.highestKey && (below == nullptr || key > *below) && (above == nullptr || key < *above);
}
bool TextTakesItsTurn(std::int64_t number, std::string_view text);
inline bool TextFits(const DataFile& spec, std::int64_t number, std::string_view text) {
    return text.find('\0') == std::string_view::npos && (!spec.byTurns || TextTakesItsTurn(number, text));
}
// Checks the file through and limits the open file to its readable records.
void LimitToSound(const DataFolder& folder, const DataFile& spec, int width, OpenFile& file);

// The notes on the files found damaged since the last call, each file once in a run.
std::vector<std::string> TakeDamageNotes(const DataFolder& folder);
// Forgets what was found, also of the entry files' widths (a new run on the folder).
void ForgetSoundness(const DataFolder& folder);

}  // namespace merido::store
