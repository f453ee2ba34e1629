#pragma once
// Music files for a test: copies of the committed fixtures (tests/fixtures) under new names
// in a folder of the test's own.

#include <utility>
#include <vector>

#include <wx/string.h>

// Copies fixture `fixture` to `folder`/`relative`, making the folders between; an empty
// fixture name makes an empty non-music file there instead. The full path.
wxString AddMusic(const wxString& folder, const char* fixture, const wxString& relative);

// AddMusic for each {fixture, relative path}; `folder`.
wxString MakeMusicFolder(const wxString& folder, const std::vector<std::pair<const char*, const char*>>& files);
