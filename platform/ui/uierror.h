#pragma once
// Errors raised by the ui layer. what() is UTF-8, so the message shown to the user keeps its
// accents (ui::guarded reads it back with QString::fromUtf8).

#include <QString>

#include <stdexcept>

namespace ui {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// An error about a component's name: name() is the name in question.
class ComponentNameError : public Error {
public:
    ComponentNameError(const QString& message, const QString& name) : Error(message), name_(name) {}
    QString name() const { return name_; }

private:
    QString name_;
};

// Setting a component name that another component of the same owner already has.
class DuplicateNameError : public ComponentNameError {
public:
    explicit DuplicateNameError(const QString& name)
        : ComponentNameError(QStringLiteral("Já existe um componente chamado \"%1\".").arg(name), name)
    {
    }
};

// Looking up by name a component that its owner does not have, where the caller built it
// under that name: the name is misspelt, and the caller must not go on as if it had written.
class ComponentNotFoundError : public ComponentNameError {
public:
    explicit ComponentNotFoundError(const QString& name)
        : ComponentNameError(QStringLiteral("Não existe um componente chamado \"%1\".").arg(name), name)
    {
    }
};

} // namespace ui
