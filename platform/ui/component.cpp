#include "platform/ui/component.h"

#include "platform/ui/uierror.h"

namespace ui {

Component::Component(Component* owner) : QObject(owner), owner_(owner)
{
    if (owner_)
        owner_->components_.append(this);
}

Component::~Component()
{
    // Owned components go before our list does: QObject would free them only after this
    // body, when their destructors could no longer leave the list.
    destroyComponents();
    if (owner_)
        owner_->components_.removeOne(this);
}

void Component::destroyComponents()
{
    while (!components_.isEmpty()) {
        Component* c = components_.takeLast();
        c->owner_ = nullptr;
        delete c;
    }
}

void Component::setName(const QString& name)
{
    if (name == objectName())
        return;
    if (owner_ && !name.isEmpty()) {
        for (Component* c : std::as_const(owner_->components_)) {
            if (c != this && c->objectName().compare(name, Qt::CaseInsensitive) == 0)
                throw DuplicateNameError(name);
        }
    }
    setObjectName(name);
}

Component* Component::findComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (Component* c : components_) {
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return nullptr;
}

} // namespace ui
