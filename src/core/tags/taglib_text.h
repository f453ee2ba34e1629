#pragma once
// The one bridge between TagLib's strings and wxString, and the text forms of the numbers
// TagLib reports. Text always crosses as UTF-8, so no locale decides what a tag says.

#include <taglib/audioproperties.h>
#include <taglib/tstring.h>

#include <wx/string.h>

wxString FromTagLib(const TagLib::String& text);
TagLib::String ToTagLib(const wxString& text);

// A track or year number in decimal; "" for 0, which tags use for "no number".
wxString NumberText(unsigned number);

// The play length as FormatLength gives it, or the translated "?" when TagLib found no
// audio to measure.
wxString LengthText(const TagLib::AudioProperties* properties);
