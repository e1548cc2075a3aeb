#pragma once
// Qt's own texts in Brazilian Portuguese: the standard buttons ("Cancelar"), the file and
// folder pickers, the context menus of the edits. Every program installs them right after it
// creates its application, from the distribution's Qt translations.

#include <QString>

class QFileDialog;
class QWidget;

namespace ui {

// Installs Qt's Brazilian Portuguese catalogue into the running application, once, and makes
// Brazilian Portuguese the default locale (the names Qt takes from the locale or from the
// desktop's MIME database follow it); returns whether the catalogue is in place (false when
// the distribution's translations are not installed, and Qt's texts then stay in English).
bool installQtTranslations();

// A file dialog of Qt's own (never the desktop's native one), in Portuguese throughout: Qt's
// catalogue gives its labels, the desktop's MIME database its names of file types ("Pasta" for
// a folder), and Brazilian Portuguese its dates, whatever the session's language. The caller
// owns it.
QFileDialog* makeFileDialog(QWidget* parent, const QString& caption = {}, const QString& directory = {});

// The pickers on such a dialog; the empty text when the user cancels.
QString chooseExistingFile(QWidget* parent);
QString chooseFolder(QWidget* parent, const QString& caption, const QString& start);

} // namespace ui
