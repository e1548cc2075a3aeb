/*
 * Keeps label text colours under lower-cased style names. setLabelStyle() adds a name or replaces
 * its colour and then emits stylesChanged, and lookups lower-case the name they are given.
 */
#include "platform/ui/stylebook.h"

namespace ui {

StyleBook::StyleBook(Component* owner) : Component(owner) {}

void StyleBook::setLabelStyle(const QString& name, const QColor& textColor)
{
    labelColors_.insert(name.toLower(), textColor);
    emit stylesChanged();
}

std::optional<QColor> StyleBook::labelTextColor(const QString& name) const
{
    auto it = labelColors_.constFind(name.toLower());
    if (it == labelColors_.constEnd())
        return std::nullopt;
    return *it;
}

bool StyleBook::hasStyle(const QString& name) const
{
    return labelColors_.contains(name.toLower());
}

} // namespace ui
