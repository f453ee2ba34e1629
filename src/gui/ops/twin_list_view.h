#pragma once
// Switching between the two MP3 lists must not move the view: the list shown next starts
// where the one left was, with the same column widths.

class MaListe;

void CopyListView(MaListe& from, MaListe& to);
