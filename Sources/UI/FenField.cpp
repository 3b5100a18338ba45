/*
 * Keeps a parsed position in step with a line of text. Each change of the text runs readText(),
 * which parses it, shows or clears the error and then emits positionChanged(), so a slot on that
 * signal already sees the new getPosition().
 */
#include "FenField.h"

#include "CoreWording.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>

FenField::FenField(QWidget* pParent)
    : QWidget(pParent), m_edit(new QLineEdit(this)), m_error(new QLabel(this))
{
    m_edit->setObjectName(QStringLiteral("fenEdit"));
    m_edit->setPlaceholderText(tr("Paste or type a position in FEN"));
    m_error->setObjectName(QStringLiteral("fenError"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    layout->addWidget(m_error);
    connect(m_edit, &QLineEdit::textChanged, this, &FenField::readText);
    // Setting up the empty line emits no textChanged, so the first reading is made by hand to
    // bring the error label and m_position in line with it.
    readText(QString());
}

void FenField::setText(const QString& text)
{
    m_edit->setText(text);
}

std::optional<FenPosition> FenField::read(const QString& text, QString* pError)
{
    FenPosition position;
    std::string error;
    // Pasted text often brings a line end or spaces around the position.
    if (readFen(text.trimmed().toStdString(), position, error))
        return position;
    if (pError)
        *pError = QString::fromStdString(error);
    return std::nullopt;
}

void FenField::readText(const QString& text)
{
    QString error;
    m_position = read(text, &error);
    m_error->setText(m_position ? QString() : CoreWording::translate(error));
    emit positionChanged(m_position.has_value());
}
