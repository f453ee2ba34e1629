#pragma once
// Control ids of the options window. Fixed numbers, so that a handler answers the same id
// whichever page sends it (the two player radio buttons share one).

enum OptionsControlId
{
    ID_OPTIONS_CANCEL = 55,
    ID_OPTIONS_SAVE = 56,
    ID_OPTIONS_REPLACEMENT = 57,
    ID_OPTIONS_CHOOSE_PLAYER = 58,
    ID_OPTIONS_PLAYER = 59,
    ID_OPTIONS_PLAYER_RADIO = 60,
    ID_OPTIONS_CAPITALIZE = 61,
    ID_OPTIONS_GENERAL_DEFAULTS = 62,
    ID_OPTIONS_ADVANCED_DEFAULTS = 63,
    // The quick-move field and its "Choose ..." button.
    ID_OPTIONS_QUICK_MOVE = 64,
    ID_OPTIONS_USE_PROXY = 69,
    ID_OPTIONS_USE_LOGIN = 70
};
