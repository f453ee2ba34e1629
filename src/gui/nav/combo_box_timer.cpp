/*
 * Relays each expiry of the batching timer to its combo.
 */
#include "gui/nav/combo_box_timer.h"

#include "gui/nav/combo_box.h"

void ComboBoxTimer::Notify()
{
    m_combo.ShowPendingSuggestions();
}
