#pragma once
// Command ids the main window answers or sends. They are fixed numbers because windows
// built elsewhere (lists, tree, options window) post them to the main window by value.

enum FrameCommandId
{
    // Sent by the main window's Edit menu to the "MP3 ID3 V2" list.
    ID_LIST_REFRESH = 13,
    ID_LIST_DELETE_SELECTED = 14,
    ID_LIST_SELECT_ALL = 15,

    ID_MENU_REFRESH = 130,
    ID_MENU_DELETE = 131,
    ID_MENU_SELECT_ALL = 132,
    ID_MENU_OPTIONS = 133,

    ID_MENU_QUIT = 1000,
    ID_MENU_ABOUT = 1001,
    ID_MENU_HELP = 1002,

    // The quick-move folder setting changed (posted by the options window).
    ID_QUICK_MOVE_CHANGED = 1760,

    // Edit menu state; the event's integer is one of the EditMenuState values.
    ID_EDIT_MENU_STATE = 7777,

    // The stored folder history changed; integer -1 from the tree, 1 from the options window.
    ID_HISTORY_CHANGED = 10101,
    // History entry k (1 to 10) has the menu id ID_HISTORY_CHANGED + k.
    ID_HISTORY_FIRST = 10102,
    ID_HISTORY_LAST = 10111,

    ID_SPLITTER = 128
};

// The integer carried by ID_EDIT_MENU_STATE.
enum EditMenuState
{
    EDIT_STATE_LIST_EMPTY = -1,
    EDIT_STATE_ROWS_SELECTED = 0,
    EDIT_STATE_DELETE_ONLY = 1,
    EDIT_STATE_NONE_SELECTED = 2
};
