#include "panel/pickers.h"

#include <QFileDialog>

namespace panel {

Pickers& pickers()
{
    static Pickers p{
        [](QWidget* parent) { return QFileDialog::getOpenFileName(parent); },
        [](QWidget* parent, const QString& title, const QString& start) {
            return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
        },
    };
    return p;
}

} // namespace panel
