#pragma once
// The two pickers of the settings dialog, behind functions that tests replace with answers of
// their own. Each returns the empty text when the user cancels.

#include <QString>

#include <functional>

class QWidget;

namespace panel {

struct Pickers {
    // The database file (no filter, no title): its full name.
    std::function<QString(QWidget* parent)> openFile;
    // A folder of the file system, starting at `start` when it is one.
    std::function<QString(QWidget* parent, const QString& title, const QString& start)> chooseFolder;
};

// The pickers in use; by default the file dialogs of the platform.
Pickers& pickers();

} // namespace panel
