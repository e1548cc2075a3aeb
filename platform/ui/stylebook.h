#pragma once
// StyleBook: named styles a form can make active (Form::setStyleBook). Only label text
// colours are kept; names match in any letter case, as style lookups do.
//
//   auto* sb = new ui::StyleBook(hostForm); sb->setName("StyleBook1");
//   sb->setLabelStyle("labelstyle", QColor::fromRgba(0xFFA9A9A9));
//   hostForm->setStyleBook(sb);

#include "platform/ui/component.h"

#include <QColor>
#include <QMap>

#include <optional>

namespace ui {

class StyleBook : public Component {
    Q_OBJECT
public:
    explicit StyleBook(Component* owner = nullptr);

    void setLabelStyle(const QString& name, const QColor& textColor);
    std::optional<QColor> labelTextColor(const QString& name) const;
    bool hasStyle(const QString& name) const;

signals:
    void stylesChanged();

private:
    QMap<QString, QColor> labelColors_;   // by lower-case name
};

} // namespace ui
