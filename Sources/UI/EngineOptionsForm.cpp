/*
 * Turns the options held by an EngineSetup into editable fields. The constructor makes one row for
 * each option, createField() picks the widget by the option's type, and the widget's change signal
 * calls EngineSetup::setValue(), so there is no separate save step. A field gets its starting
 * value before its signal is connected, so opening the form writes nothing to the settings.
 */
#include "EngineOptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

EngineOptionsForm::EngineOptionsForm(const DetectedEngine& engine, QWidget* pParent)
    : QWidget(pParent), m_setup(engine)
{
    auto* layout = new QFormLayout(this);
    if (m_setup.options().empty())
        layout->addRow(new QLabel(tr("%1 offers no options.").arg(engine.name), this));
    for (const EngineOption& option : m_setup.options()) {
        QWidget* field = createField(option);
        field->setObjectName(QStringLiteral("option:") + QString::fromStdString(option.name));
        layout->addRow(QString::fromStdString(option.name), field);
    }
}

QWidget* EngineOptionsForm::createField(const EngineOption& option)
{
    const QString value = m_setup.value(option);
    switch (option.type) {
    case EngineOption::Type::Spin: {
        auto* box = new QSpinBox(this);
        box->setRange(option.min, option.max);
        // toInt() gives 0 for text that is no number, and the box then clamps it to the range:
        // with a range of 1 to 512 it shows 1.
        box->setValue(value.toInt());
        connect(box, &QSpinBox::valueChanged, this,
                [this, option](int number) { m_setup.setValue(option, QString::number(number)); });
        return box;
    }
    case EngineOption::Type::Check: {
        auto* tick = new QCheckBox(this);
        tick->setChecked(value == QLatin1String("true"));
        connect(tick, &QCheckBox::toggled, this, [this, option](bool isOn) {
            m_setup.setValue(option, isOn ? QStringLiteral("true") : QStringLiteral("false"));
        });
        return tick;
    }
    case EngineOption::Type::Combo: {
        auto* list = new QComboBox(this);
        for (const std::string& choice : option.choices)
            list->addItem(QString::fromStdString(choice));
        list->setCurrentText(value);
        connect(list, &QComboBox::currentTextChanged, this,
                [this, option](const QString& choice) { m_setup.setValue(option, choice); });
        return list;
    }
    case EngineOption::Type::String: {
        auto* line = new QLineEdit(value, this);
        // Stored on Enter or when the line loses focus, so half-typed text is not written at every
        // key.
        connect(line, &QLineEdit::editingFinished, this, [this, option, line] { m_setup.setValue(option, line->text()); });
        return line;
    }
    // A button has no value to edit, so it leaves the switch for the tick box below.
    case EngineOption::Type::Button:
        break;
    }
    auto* press = new QCheckBox(tr("Press at the start of each game"), this);
    press->setChecked(value == QLatin1String(EngineSetup::pressed));
    // Unticking sets an empty value, which setupLines() does not take for a press.
    connect(press, &QCheckBox::toggled, this, [this, option](bool isOn) {
        m_setup.setValue(option, isOn ? QLatin1String(EngineSetup::pressed) : QString());
    });
    return press;
}
