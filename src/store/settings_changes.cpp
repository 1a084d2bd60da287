#include "store/settings_changes.h"

#include "store/entry_width.h"
#include "store/folder_lock.h"
#include "store/settings_file.h"

namespace merido::store {

void WriteSettingsChanges(const DataFolder& folder, const base::SettingsState& before, const base::SettingsState& after) {
    using S = base::SettingsState;
    const FolderLock lock(folder);
    S merged = StoredSettings(folder);
    auto take = [&](auto member) {
        if (after.*member != before.*member) merged.*member = after.*member;
    };
    take(&S::OptionWord);
    take(&S::ScreenRows);
    take(&S::ReferenceDay);
    take(&S::StoredLongitude);
    take(&S::StoredLatitude);
    take(&S::StoredTimeZone);
    take(&S::IslamicVariant);
    take(&S::FirstGregorianDay);  // the reform, one value in two lines
    take(&S::ChineseNaming);
    take(&S::MayaLongCountEpoch);
    take(&S::TzolkinEpoch);
    take(&S::HaabEpoch);
    take(&S::AutoEndSeconds);
    take(&S::HomePageAddress);
    take(&S::LegalHolidayLand);
    for (StoreFile file : kEntryFiles) SetWidthLine(merged, file, RecordWidthOf(folder, file));
    WriteSettings(folder, merged);
}

}  // namespace merido::store
