#pragma once
// EdicaoData: Quillet's day picker, a date edit whose day is chosen from its drop-down
// calendar only. Typed keys, the wheel and the step menu never change it; a date set by the
// program emits no change (set it through setDataSemAviso), so only the user's choice of a
// day reaches dateChanged.

#include <QDateEdit>

class EdicaoData : public QDateEdit {
    Q_OBJECT
public:
    explicit EdicaoData(QWidget* parent = nullptr);

    // Sets the date without emitting dateChanged.
    void setDataSemAviso(const QDate& Data);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
