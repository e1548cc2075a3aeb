/*
 * A control that neither hit-tests nor paints, only holding children.
 */
#include "platform/ui/layout.h"

namespace ui {

Layout::Layout(Component* owner) : Control(owner)
{
    setHitTest(false);
    setFlag(ItemHasNoContents);
}

} // namespace ui
