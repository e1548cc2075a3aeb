#pragma once
// Layout: an invisible container (list rows). It draws nothing and, by default, does not
// hit-test, so the pointer goes to its children or to what lies below.

#include "platform/ui/control.h"

namespace ui {

class Layout : public Control {
    Q_OBJECT
public:
    explicit Layout(Component* owner = nullptr);
};

} // namespace ui
