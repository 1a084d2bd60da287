#include "store/markings.h"

#include <cstdint>
#include <string>

#include "base/number_text.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"

namespace merido::store {

namespace {

// The key of the record `delta` places from where the search for `key` stopped; the key itself
// when there is none.
std::int32_t NeighbourKey(std::int32_t key, int delta) {
    std::string text;
    StepRecord(kMarkingFile, key, text, delta);
    return key;
}

// Whether the marking file holds any record, known once per read batch for as long as the
// batch's files stay the same: most folders hold none, and the export asks for every day.
bool AnyMarkingRecord() {
    static std::uint64_t knownFor = 0;
    static bool any = false;
    const std::uint64_t generation = BatchGeneration();
    if (generation == 0 || generation != knownFor) {
        any = HasMarkings();
        knownFor = generation;
    }
    return any;
}

}  // namespace

bool HasMarkings() {
    OpenFile f = OpenDataFile(kMarkingFile, FileAccess::Read);
    return RecordCount(FileLength(f), RecordWidthOf(kMarkingFile)) > 0;
}

MarkingResult AddMarkingPeriod(DayNumber start, DayNumber end) {
    if (end < start) return MarkingResult::kEndBeforeStart;
    const DayNumber boundary = end + 1;
    if (HasMarkings()) {
        // The free gap that holds the new start, between the boundaries `lower` and `upper`.
        FoundRecord found = FindRecord(kMarkingFile, start);
        std::int64_t lower = 0;
        std::int64_t upper = 0;
        if (found.probeText == "1" && found.probeIndex == 1) {
            upper = found.probeKey;
        } else if (found.probeText == "0" && found.appendIndex != 0) {
            lower = found.probeKey;
            upper = std::int64_t{boundary} + 1;
        } else if (found.probeText == "1") {
            upper = found.probeKey;
            lower = NeighbourKey(found.probeKey, -1);
        } else {
            lower = found.probeKey;
            upper = NeighbourKey(found.probeKey, 1);
        }
        if (!(boundary < upper && start > lower)) return MarkingResult::kOverlap;
    }
    StoreRecord(kMarkingFile, start, "1");
    StoreRecord(kMarkingFile, boundary, "0");
    return MarkingResult::kStored;
}

bool IsMarked(DayNumber n) {
    if (!AnyMarkingRecord()) return false;
    FoundRecord found = FindRecord(kMarkingFile, n);
    if (found.exactIndex != 0) return base::Val(found.text) == 1;
    // The state of a day is that of the last boundary at or before it.
    const bool probeMarks = base::Val(found.probeText) == 1;
    return n < found.probeKey ? !probeMarks : probeMarks;
}

MarkedPeriod MarkingAt(DayNumber n) {
    MarkedPeriod period;
    FoundRecord found = FindRecord(kMarkingFile, n);
    if (found.probeIndex == 0) return period;
    if (found.probeText == "1") {
        period.start = found.probeKey;
        period.boundary = NeighbourKey(found.probeKey, 1);
    } else {
        period.boundary = found.probeKey;
        period.start = NeighbourKey(found.probeKey, -1);
    }
    period.found = n >= period.start && n < period.boundary;
    return period;
}

void RemoveMarkingPeriod(const MarkedPeriod& period) {
    DeleteRecord(kMarkingFile, period.start, "1");
    DeleteRecord(kMarkingFile, period.boundary, "0");
}

}  // namespace merido::store
