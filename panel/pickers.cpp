/*
 * Holds the dialog's two pickers in one function-local static, by default calling the platform's
 * file and folder dialogs.
 */
#include "panel/pickers.h"

#include "platform/ui/translations.h"

namespace panel {

Pickers& pickers()
{
    static Pickers p{
        [](QWidget* parent) { return ui::chooseExistingFile(parent); },
        [](QWidget* parent, const QString& title, const QString& start) {
            return ui::chooseFolder(parent, title, start);
        },
    };
    return p;
}

} // namespace panel
