#pragma once
// Component: something with an owner, a name and an ordered list of the components it owns.
//
//   auto* panel = new ui::Rectangle(gadgetRect);     // owned by gadgetRect
//   panel->setName("rtgResumo");                     // throws DuplicateNameError if taken
//   gadgetRect->findComponent("RTGRESUMO");          // case-insensitive, direct list only
//   for (ui::Component* c : gadgetRect->components()) ...   // creation order
//
// Rules:
// - The owner frees what it owns (in reverse creation order). Deleting an owned component
//   directly is fine too: it leaves its owner's list.
// - The name is the QObject objectName, and the owner is the QObject parent, so
//   form->findChild<ui::Label*>("lblDesc1") finds any named control below a form.
//   Use components() for the owned walk, never QObject::children() (Qt adds its own objects).
// - Ownership is not the visual tree: a Control's visual parent is set apart
//   (Control::setParentControl). A component without an owner has no name check.

#include <QList>
#include <QObject>
#include <QString>

namespace ui {

class Component : public QObject {
    Q_OBJECT
public:
    explicit Component(Component* owner = nullptr);
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* owner() const { return owner_; }
    const QList<Component*>& components() const { return components_; }
    int componentCount() const { return int(components_.size()); }
    Component* component(int index) const { return components_.value(index); }

    QString name() const { return objectName(); }
    // An empty name is always accepted. A name that another component of the same owner
    // has (in any letter case) throws DuplicateNameError and leaves the name unchanged.
    void setName(const QString& name);

    // The directly owned component with that name, in any letter case; nullptr if none.
    Component* findComponent(const QString& name) const;

protected:
    // Frees every owned component now; subclasses call it when owned components must go
    // before their own members (a form before its scene).
    void destroyComponents();

private:
    Component* owner_ = nullptr;
    QList<Component*> components_;
};

} // namespace ui
