#pragma once
// Qt's own texts in Brazilian Portuguese: the standard buttons ("Cancelar"), the file and
// folder pickers, the context menus of the edits. Every program installs them right after it
// creates its application, from the distribution's Qt translations.

namespace ui {

// Installs Qt's Brazilian Portuguese catalogue into the running application, once; returns
// whether it is in place (false when the distribution's translations are not installed, and
// Qt's texts then stay in English).
bool installQtTranslations();

} // namespace ui
