#pragma once

#include "EngineCatalog.h"

#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;
class QtUciHandshake;

// The UCI engines the person added beside GNU Chess and Stockfish: "Add…"
// takes a program by its path and lists it only once it has answered the
// UCI handshake; "Remove" takes the chosen one off. The list is kept in the
// user's settings at once, for the New Game dialog.
class EnginesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EnginesDialog(QWidget* pParent = nullptr);

    // Checks the program and adds it if it is a UCI engine not yet listed;
    // returns at once, the status line tells how it went.
    void addEngine(const QString& program);
    // How long a program has to answer the handshake.
    void setCheckTimeout(int milliseconds);

signals:
    // After each check, the engine added or not.
    void checked();

private:
    void chooseEngine();
    void removeEngine();
    void addCheckedEngine(const QString& program, const QString& name);
    void refuse(const QString& reason);
    void showEngines();
    // The name, or the name with a number after it when another engine,
    // or the dialog's "Player", already goes by it.
    QString getUniqueName(const QString& name) const;

    QList<EngineChoice> m_engines;
    QListWidget* m_list = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QLabel* m_status = nullptr;
    QtUciHandshake* m_handshake = nullptr;
};
