#pragma once

#include "Game/Fen.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

// A position typed or pasted in Forsyth-Edwards notation, read as it is
// typed: under the line, why our reader refuses it, if it does.
class FenField : public QWidget
{
    Q_OBJECT

public:
    explicit FenField(QWidget* pParent = nullptr);

    void setText(const QString& text);
    // The position the text reads as; none while the reader refuses it.
    const std::optional<FenPosition>& getPosition() const { return m_position; }

    // The position the text reads as, if it is one.
    static std::optional<FenPosition> read(const QString& text, QString* pError = nullptr);

signals:
    // Whether the text now reads as a position.
    void positionChanged(bool isPosition);

private:
    void readText(const QString& text);

    QLineEdit* m_edit;
    QLabel* m_error;
    std::optional<FenPosition> m_position;
};
