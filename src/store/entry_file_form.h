// The forms of the three entry files. An entry file whose width line is 0 holds either the text
// form of earlier versions ("key,"text"" items), which is converted once, or, when the settings
// file was lost, records already: those are read at the width their records show.
#pragma once

#include "store/data_folder.h"

namespace merido::store {

// Converts an entry file of the old text form into records when the folder gives it no width;
// an entry whose key no day of the file can have is left out, and the width found is written
// as the file's width line. A file that is neither form is left as it is.
void ConvertOldEntryFile(const DataFolder& folder, StoreFile file);

}  // namespace merido::store
