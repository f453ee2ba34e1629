#pragma once
// Command ids of the operations notebook. They are fixed: other windows (the preview window,
// the options window) and the organize worker address the notebook with them, and several
// controls share one id when one handler serves them.

enum BookCommandId
{
    ID_BOOK_SAVE_ID3V2 = 637,      // save button of the right (ID3v2) tag box
    ID_BOOK_AUTO_TRACK = 638,      // "Auto track" of the Generate tab
    ID_BOOK_GENERATE = 639,        // "Generate !"
    ID_BOOK_TAG_COPY = 640,        // "Copy" of the tag copy tab
    ID_BOOK_SAVE_TAGS = 641,       // save button of the left tag box
    ID_BOOK_COPY_TO = 643,         // "Copy to..."
    ID_BOOK_MOVE_TO = 644,         // "Move to..."
    ID_BOOK_QUICK_MOVE = 645,      // "Quick move"
    ID_BOOK_RENAME_PREVIEW = 646,  // "Preview" of the Rename tab
    ID_BOOK_ORGANIZE_PATTERN = 647,
    ID_BOOK_RENAME_PATTERN = 648,  // also the track format field: both refresh the rename preview
    ID_BOOK_TRACK_FIELD = 649,     // Track field of either tag box
    ID_BOOK_YEAR_FIELD = 650,      // Year field of either tag box
    ID_BOOK_TASK_EVENT = 756,      // posted by the organize worker
    ID_PREVIEW_TAGS_OK = 757,      // OK of the tags-from-names preview
    ID_PREVIEW_CANCEL = 1758,      // Cancel (then Close) of either preview
    ID_PREVIEW_RENAME_OK = 1759    // OK of the rename preview
};
